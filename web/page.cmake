# The game as a web page: quillmere.js, quillmere.wasm and the start pack quillmere.data, each
# room's own pack and the shared one under rooms/, with the page (index.html), its web app
# manifest, service worker and icons, all in page/ of the build folder: the folder to serve, and nothing else.

# The art tool runs natively; the page packs what a native build drew.
set(QM_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "the native build whose assets are packed")
set(QM_WEB_STAGE ${CMAKE_BINARY_DIR}/stage)
set(QM_PAGE ${CMAKE_BINARY_DIR}/page)
find_program(QM_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# The rooms' pictures are a pack per room, fetched as the player needs them; what the
# screens past the menu share is one more pack, fetched right after the start, and the music
# one more, fetched when nothing else is asked for: the first screen waits only for the start
# pack, which holds what the menu draws and plays.

# The fonts cut down to the letters the game can show (Latin, punctuation, arrows, the maths
# and shape signs, and whatever its sources hold beyond): 1.4 MB of glyphs become 150 KB.
find_program(QM_FONT_SUBSET pyftsubset REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(QM_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(QM_WEB_FONTS ${QM_WEB_STAGE}/start-fonts)
set(QM_WEB_LETTERS ${QM_WEB_STAGE}/letters.txt)
set(QM_FONT_LETTERS "U+0020-007E,U+00A0-017F,U+2010-2044,U+20AC,U+2122,U+2190-21FF,U+2212-2215,U+2260-2265,U+25A0-25FF")
file(GLOB_RECURSE QM_TEXT_SOURCES CONFIGURE_DEPENDS app/*.cpp engine/*.cpp game/*.cpp rooms/*.cpp
     screens/*.cpp services/*.cpp)
set(qm_fonts "")
foreach(font DejaVuSans DejaVuSans-Bold)
  add_custom_command(
    OUTPUT ${QM_WEB_FONTS}/${font}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_WEB_FONTS}
    COMMAND ${CMAKE_COMMAND} -E cat ${QM_TEXT_SOURCES} > ${QM_WEB_LETTERS}
    COMMAND ${QM_FONT_SUBSET} ${QM_FONT_DIR}/${font}.ttf --unicodes=${QM_FONT_LETTERS}
            --text-file=${QM_WEB_LETTERS} --layout-features=* --drop-tables+=FFTM
            --output-file=${QM_WEB_FONTS}/${font}.ttf
    DEPENDS ${QM_FONT_DIR}/${font}.ttf ${QM_TEXT_SOURCES}
    COMMENT "Cutting the font ${font} down to the game's letters")
  list(APPEND qm_fonts ${QM_WEB_FONTS}/${font}.ttf)
endforeach()
# The start pack holds the menu's files and the fonts, at the paths the game looks for them
# (the fonts where fontconfig finds them on a desktop).
add_custom_command(
  OUTPUT ${QM_WEB_STAGE}/.stamp ${QM_PAGE}/rooms/index.json ${QM_PAGE}/quillmere.data
  COMMAND ${CMAKE_SOURCE_DIR}/web/stage-assets.sh ${QM_NATIVE_BUILD}/assets ${QM_WEB_STAGE}
  COMMAND ${QM_NODE} ${CMAKE_SOURCE_DIR}/web/pack-rooms.mjs ${QM_WEB_STAGE}/rooms/assets ${QM_PAGE}
          shared=${QM_WEB_STAGE}/shared/assets music=${QM_WEB_STAGE}/music/assets
          --start /game/assets=${QM_WEB_STAGE}/start/assets ${QM_FONT_DIR}=${QM_WEB_FONTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QM_WEB_STAGE}/.stamp
  DEPENDS ${QM_NATIVE_BUILD}/assets/.stamp ${CMAKE_SOURCE_DIR}/web/stage-assets.sh
          ${CMAKE_SOURCE_DIR}/web/start-files.txt ${CMAKE_SOURCE_DIR}/web/pack-rooms.mjs ${qm_fonts}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Laying out the game's files for the page")
add_custom_target(web_assets DEPENDS ${QM_WEB_STAGE}/.stamp)

add_executable(quillmere app/web_main.cpp)
target_link_libraries(quillmere PRIVATE qm_app)
add_dependencies(quillmere web_assets)
set_target_properties(quillmere PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${QM_PAGE})
target_link_options(quillmere PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # SDL's renderer asks for no WebGL extension; enabling every one the browser has, one slow
  # call each, would cost the first frame a dozen milliseconds.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  # SDL's audio resumes the browser's audio context on the first touch with one of these
  # and calls back into the game with the other (a file: CMake would mangle the "$").
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")

# The page around it, and the service worker stamped with the build's files; run on every
# build (it is quick), so a change to the page alone is picked up too.
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUT=${QM_PAGE}
          -DNATIVE=${QM_NATIVE_BUILD} -DLIBS=${QM_WEB_LIBS} -P ${CMAKE_SOURCE_DIR}/web/finish-page.cmake
  COMMENT "Writing the page, its manifest and its service worker")
add_dependencies(page quillmere)

# The bare SDL2 page that bench/web_figures.mjs times beside the game's: bench/bare_sdl.cpp,
# built with the same emscripten, SDL2 and options, drawing the menu background alone. Kept
# out of the served folder.
add_executable(bench_bare_sdl_page bench/bare_sdl.cpp)
target_link_libraries(bench_bare_sdl_page PRIVATE PkgConfig::SDL2)
add_dependencies(bench_bare_sdl_page web_assets)
set_target_properties(bench_bare_sdl_page PROPERTIES
  OUTPUT_NAME bare SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bare-page
  LINK_DEPENDS "${QM_WEB_STAGE}/.stamp")
target_link_options(bench_bare_sdl_page PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # "@@" is an "@" of the file's name, not the packer's "from@to".
  "SHELL:--preload-file ${QM_WEB_STAGE}/start/assets/background@@2x.jpg@/assets/background.jpg")
add_custom_command(TARGET bench_bare_sdl_page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/bare_sdl_page.html
          ${CMAKE_BINARY_DIR}/bench/bare-page/index.html)
