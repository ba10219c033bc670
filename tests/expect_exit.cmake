# Runs GAME with ARGS, one shell command line in which @WORK@ stands for a fresh scratch
# folder, after PREFIX (optional, same form), and checks that it ends with exit EXPECTED and
# prints SAYS (default "quillmere:"). With UNTOUCHED set (a folder, @WORK@ allowed), no
# settings file may be there afterwards: a run that is refused leaves no trace.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "@WORK@" "${WORK}" args "${ARGS}")
string(REPLACE "@WORK@" "${WORK}" prefix "${PREFIX}")
string(REPLACE "@WORK@" "${WORK}" untouched "${UNTOUCHED}")
if(NOT DEFINED SAYS)
  set(SAYS "quillmere:")
endif()
execute_process(COMMAND sh -c "${prefix} \"${GAME}\" ${args}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECTED)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECTED}: ${out}${err}")
endif()
string(FIND "${out}${err}" "${SAYS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no message with \"${SAYS}\": ${out}${err}")
endif()
if(untouched)
  file(GLOB left "${untouched}/settings.json*")
  if(left)
    message(FATAL_ERROR "the refused run left ${left}")
  endif()
endif()
