# Install: `cmake --install build --prefix DIR` lays the game out as a Linux game, and the
# `deb` target makes the Debian package from the same rules (CPack), building the game alone.
# The desktop's name for the game: its desktop entry, icons and AppStream metadata.
set(QM_APP_ID com.quillmere.roomescape)
set(QM_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
# Installing and packaging take what is built; they do not build everything (the tests) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The manual page, made from the game's own --help (its flag table) by help2man, and the
# changelog as Debian keeps it: both compressed reproducibly.
find_program(QM_HELP2MAN help2man)
find_program(QM_GZIP gzip REQUIRED)
set(QM_MAN_PAGE ${QM_PACKAGING_OUT}/quillmere.6.gz)
set(QM_CHANGELOG ${QM_PACKAGING_OUT}/changelog.gz)
add_custom_command(
  OUTPUT ${QM_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_PACKAGING_OUT}
  COMMAND ${QM_GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${QM_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
set(QM_PACKAGING_FILES ${QM_CHANGELOG})
if(QM_HELP2MAN)
  add_custom_command(
    OUTPUT ${QM_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_PACKAGING_OUT}
    COMMAND ${QM_HELP2MAN} --section 6 --no-info --no-discard-stderr
            --name "escape-room puzzle game" --version-string ${PROJECT_VERSION}
            --output ${QM_PACKAGING_OUT}/quillmere.6 $<TARGET_FILE:quillmere>
    COMMAND ${QM_GZIP} -9nf ${QM_PACKAGING_OUT}/quillmere.6
    DEPENDS quillmere
    COMMENT "Writing the manual page from the game's flags")
  list(APPEND QM_PACKAGING_FILES ${QM_MAN_PAGE})
  install(FILES ${QM_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no manual page (scripts/install-deps.sh installs it)")
endif()
# Screenshots for the AppStream metadata, drawn by the game itself at twice the canvas.
set(QM_SCREENSHOTS menu levels room1)
set(QM_SCREENSHOT_CAPTIONS "The main menu" "The level select" "Room 1, a code-pad room")
set(QM_SCREENSHOT_DIR ${QM_PACKAGING_OUT}/screenshots)
list(TRANSFORM QM_SCREENSHOTS PREPEND ${QM_SCREENSHOT_DIR}/ OUTPUT_VARIABLE qm_shot_files)
list(TRANSFORM qm_shot_files APPEND .png)
add_custom_command(
  OUTPUT ${qm_shot_files}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QM_SCREENSHOT_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_SCREENSHOT_DIR}/docs
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy $<TARGET_FILE:quillmere> --headless
          --ads none --documents ${QM_SCREENSHOT_DIR}/docs --shots ${QM_SCREENSHOT_DIR}
          --shot-scale 2 --script ${CMAKE_SOURCE_DIR}/packaging/screenshots.qms > /dev/null
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QM_SCREENSHOT_DIR}/docs
  DEPENDS quillmere assets ${CMAKE_SOURCE_DIR}/packaging/screenshots.qms
  COMMENT "Drawing the store screenshots")
list(APPEND QM_PACKAGING_FILES ${qm_shot_files})
add_custom_target(packaging_files ALL DEPENDS ${QM_PACKAGING_FILES})

# The AppStream metadata names only addresses that exist: the studio's homepage and where it
# serves the screenshots above are settings of the build, left out while unset.
set(QM_HOMEPAGE_URL "" CACHE STRING "the game's homepage, for the AppStream metadata")
set(QM_SCREENSHOT_URL "" CACHE STRING "where the screenshots are served (URL of their folder)")
set(QM_METAINFO_URLS "")
if(QM_HOMEPAGE_URL)
  string(APPEND QM_METAINFO_URLS "  <url type=\"homepage\">${QM_HOMEPAGE_URL}</url>\n")
endif()
set(QM_METAINFO_SCREENSHOTS "")
if(QM_SCREENSHOT_URL)
  string(APPEND QM_METAINFO_SCREENSHOTS "  <screenshots>\n")
  foreach(shot caption IN ZIP_LISTS QM_SCREENSHOTS QM_SCREENSHOT_CAPTIONS)
    set(kind "")
    if(shot STREQUAL menu)
      set(kind " type=\"default\"")
    endif()
    string(APPEND QM_METAINFO_SCREENSHOTS "    <screenshot${kind}>\n"
           "      <caption>${caption}</caption>\n"
           "      <image>${QM_SCREENSHOT_URL}/${shot}.png</image>\n    </screenshot>\n")
  endforeach()
  string(APPEND QM_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
set(QM_METAINFO ${QM_PACKAGING_OUT}/${QM_APP_ID}.metainfo.xml)
configure_file(packaging/${QM_APP_ID}.metainfo.xml.in ${QM_METAINFO} @ONLY)

install(TARGETS quillmere RUNTIME DESTINATION ${QM_INSTALL_BINDIR})
# The drawn pictures and sounds and the studio's config.json, without the art tool's own lists
# and the page's WebP copies.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${QM_INSTALL_DATA}
        PATTERN .stamp EXCLUDE PATTERN manifest.txt EXCLUDE PATTERN *.webp EXCLUDE)
# The walkthrough guide beside them, where the game finds it (Show Answer).
install(DIRECTORY ${QM_GUIDE} DESTINATION ${QM_INSTALL_DATA})
install(FILES packaging/${QM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QM_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${qm_shot_files} DESTINATION ${QM_INSTALL_DATA}/screenshots)
# The hicolor icons the art tool draws at every size.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        PATTERN web EXCLUDE)
install(FILES README.md packaging/copyright ${QM_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR "Quillmere Games")
set(CPACK_PACKAGE_CONTACT "Quillmere Games <support@quillmere.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-room puzzle game of fifty rooms")
# Debian's description lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Each room is one screen with a closed door: look around, pick up and use
items, and solve the room's puzzle (code pads, turning rings, sliding strips,
sorting and selection panels) to open the door into the next one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The runtime libraries come from what the binary links (dpkg-shlibdeps); the font is found
# through fontconfig at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

# `cmake --build build --target deb`: the game, its assets and these files, then the package.
# (A plain `cpack` would first build everything, the tests too.)
add_custom_target(
  deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the Debian package"
  VERBATIM)
add_dependencies(deb quillmere assets packaging_files)
