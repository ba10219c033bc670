# A session recorded in a window names, in its script's header, the flags its replay needs and
# the settings it started from; the headless runner then replays it under them. GAME, ARGS
# (the flags), WORK.
cmake_policy(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${GAME} --record ${WORK}/session.qms --documents ${WORK}/docs
                        --exit-after-first-frame ${args}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recording window ended with ${rc}")
endif()
file(STRINGS ${WORK}/session.qms lines)
list(GET lines 0 first)
if(NOT first STREQUAL "#! args: ${ARGS}")
  message(FATAL_ERROR "the header is \"${first}\", not \"#! args: ${ARGS}\"")
endif()
# Then the settings it started from, whole, on one line.
list(GET lines 1 second)
if(NOT second MATCHES "^#! settings: {.*\"lastLevelOpened\": 1,.*}$")
  message(FATAL_ERROR "the second line is \"${second}\", not the settings it started from")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DGAME=${GAME} -DSCRIPT=${WORK}/session.qms
                        -DWORK=${WORK}/replay -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recording does not replay")
endif()
