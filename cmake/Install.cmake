# Install rules and the Debian package: binaries, assets, desktop entry, icons, AppStream metainfo,
# man pages and the Debian documents, then CPack's .deb with dependencies from dpkg-shlibdeps.
# Included at the end of the top CMakeLists.txt; tools/package.sh builds the .deb.
include_guard(GLOBAL)
if(EMSCRIPTEN)
  return() # the browser build packs its assets into the page
endif()

set(NUMZO_INSTALL_BINDIR "games" CACHE STRING "Folder under the prefix for numzo, numzo-worksheet and numzo-progress (games or bin)")
set(NUMZO_INSTALL_DATADIR "share/numzo" CACHE STRING "Folder under the prefix for the game's assets")
foreach(dir IN ITEMS "${NUMZO_INSTALL_BINDIR}" "${NUMZO_INSTALL_DATADIR}")
  if(IS_ABSOLUTE "${dir}")
    message(FATAL_ERROR "NUMZO_INSTALL_BINDIR and NUMZO_INSTALL_DATADIR are relative to the prefix, not '${dir}'")
  endif()
endforeach()

# The installed binary finds its assets from its own folder, so any prefix or DESTDIR works unbuilt.
file(RELATIVE_PATH NUMZO_INSTALLED_ASSETS "/${NUMZO_INSTALL_BINDIR}" "/${NUMZO_INSTALL_DATADIR}")
target_compile_definitions(numzo_engine PRIVATE NUMZO_INSTALLED_ASSETS="${NUMZO_INSTALLED_ASSETS}")

set(NUMZO_APP_ID "com.example.numzo")
set(NUMZO_PACKAGING "${PROJECT_SOURCE_DIR}/packaging")
# The version is that of the newest release in the metainfo, so the two never differ.
file(STRINGS "${NUMZO_PACKAGING}/${NUMZO_APP_ID}.metainfo.xml.in" NUMZO_RELEASE REGEX "<release version=" LIMIT_COUNT 1)
string(REGEX REPLACE ".*version=\"([^\"]+)\".*" "\\1" NUMZO_VERSION "${NUMZO_RELEASE}")

# The .deb links the bundled fonts to Debian's font packages (the same files) and depends on them.
option(NUMZO_SYSTEM_FONTS "Install links to Debian's fonts-quicksand and fonts-font-awesome in place of the fonts" OFF)
set(NUMZO_SYSTEM_FONT_FILES
  "Quicksand-Bold.ttf=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
  "Quicksand-Regular.ttf=/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf"
  "FontAwesome.ttf=/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf")
set(NUMZO_FONTS_LEFT_OUT "")
if(NUMZO_SYSTEM_FONTS)
  foreach(pair IN LISTS NUMZO_SYSTEM_FONT_FILES)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 target)
    list(APPEND NUMZO_FONTS_LEFT_OUT PATTERN "${name}" EXCLUDE)
    # Relative under /usr, as Debian wants links within one top folder.
    install(CODE "
      set(dir \"\${CMAKE_INSTALL_PREFIX}/${NUMZO_INSTALL_DATADIR}/fonts\")
      set(target \"${target}\")
      if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
        file(RELATIVE_PATH target \"\${dir}\" \"${target}\")
      endif()
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${dir}\")
      file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${dir}/${name}\" SYMBOLIC)")
  endforeach()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-font-awesome")
endif()

install(TARGETS numzo numzo-worksheet numzo-progress RUNTIME DESTINATION "${NUMZO_INSTALL_BINDIR}")
# The licence texts and the credits are documents; the copyright file carries the licences.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${NUMZO_INSTALL_DATADIR}"
        PATTERN "*.txt" EXCLUDE PATTERN "*.md" EXCLUDE ${NUMZO_FONTS_LEFT_OUT})
foreach(size IN ITEMS 48 64 128 256 512)
  install(FILES "${NUMZO_PACKAGING}/icons/numzo-${size}.png" RENAME numzo.png
          DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${NUMZO_PACKAGING}/icons/numzo.svg" DESTINATION share/icons/hicolor/scalable/apps)

# Man pages and the changelog go in compressed, without a time stamp, as Debian wants them.
# Ninja makes an output's folder itself, Make does not.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
set(NUMZO_GZIPPED "")
foreach(source IN ITEMS man/numzo.6 man/numzo-worksheet.6 man/numzo-progress.6 changelog)
  get_filename_component(name "${source}" NAME)
  set(out "${PROJECT_BINARY_DIR}/packaging/${name}.gz")
  add_custom_command(OUTPUT "${out}"
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh "${NUMZO_PACKAGING}/${source}" "${out}"
    DEPENDS "${NUMZO_PACKAGING}/${source}" VERBATIM)
  list(APPEND NUMZO_GZIPPED "${out}")
endforeach()
# The desktop entry and the metainfo are written in Turkish and carry every language of po/.
set(NUMZO_CATALOGUE_FILES "")
foreach(lang IN LISTS NUMZO_LANGUAGES)
  string(STRIP "${lang}" lang)
  list(APPEND NUMZO_CATALOGUE_FILES "${PROJECT_SOURCE_DIR}/po/${lang}.po")
endforeach()
foreach(pair IN ITEMS "desktop=desktop" "metainfo.xml=xml")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 kind)
  list(GET pair 1 mode)
  set(out "${PROJECT_BINARY_DIR}/packaging/${NUMZO_APP_ID}.${kind}")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${NUMZO_MSGFMT}" --${mode} --template "${NUMZO_PACKAGING}/${NUMZO_APP_ID}.${kind}.in"
            -d "${PROJECT_SOURCE_DIR}/po" -o "${out}"
    DEPENDS "${NUMZO_PACKAGING}/${NUMZO_APP_ID}.${kind}.in" ${NUMZO_CATALOGUE_FILES} "${PROJECT_SOURCE_DIR}/po/LINGUAS"
    COMMENT "Translating ${NUMZO_APP_ID}.${kind}" VERBATIM)
  list(APPEND NUMZO_GZIPPED "${out}")
endforeach()
# The man pages in the languages of po/man/po4a.cfg, as share/man/<lang>/man6 holds them; a
# language whose catalogue covers less than po4a's threshold gets none.
find_program(NUMZO_PO4A po4a)
if(NUMZO_PO4A)
  file(STRINGS "${PROJECT_SOURCE_DIR}/po/man/po4a.cfg" NUMZO_MAN_LANGUAGES REGEX "^\\[po4a_langs\\]")
  string(REGEX REPLACE "^\\[po4a_langs\\] *" "" NUMZO_MAN_LANGUAGES "${NUMZO_MAN_LANGUAGES}")
  string(REPLACE " " ";" NUMZO_MAN_LANGUAGES "${NUMZO_MAN_LANGUAGES}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS po/man/po4a.cfg)
  set(NUMZO_MAN_CATALOGUES "")
  foreach(lang IN LISTS NUMZO_MAN_LANGUAGES)
    list(APPEND NUMZO_MAN_CATALOGUES "${PROJECT_SOURCE_DIR}/po/man/${lang}.po")
  endforeach()
  set(stamp "${PROJECT_BINARY_DIR}/packaging/man/translated.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${PROJECT_BINARY_DIR}/packaging/man"
    COMMAND "${NUMZO_PO4A}" --no-update --srcdir "${PROJECT_SOURCE_DIR}" --destdir "${PROJECT_BINARY_DIR}/packaging"
            "${PROJECT_SOURCE_DIR}/po/man/po4a.cfg"
    COMMAND sh -c "find \"$1\" -name '*.6' -exec gzip -9nf {} +" sh "${PROJECT_BINARY_DIR}/packaging/man"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS "${PROJECT_SOURCE_DIR}/po/man/po4a.cfg" ${NUMZO_MAN_CATALOGUES} "${NUMZO_PACKAGING}/man/numzo.6"
            "${NUMZO_PACKAGING}/man/numzo-worksheet.6" "${NUMZO_PACKAGING}/man/numzo-progress.6"
    COMMENT "Translating the man pages" VERBATIM)
  list(APPEND NUMZO_GZIPPED "${stamp}")
  install(DIRECTORY "${PROJECT_BINARY_DIR}/packaging/man/" DESTINATION share/man FILES_MATCHING PATTERN "*.6.gz")
else()
  message(WARNING "po4a is missing: the man pages are installed in Turkish only")
endif()
add_custom_target(numzo_packaging_files ALL DEPENDS ${NUMZO_GZIPPED})
install(FILES "${PROJECT_BINARY_DIR}/packaging/${NUMZO_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${NUMZO_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_BINARY_DIR}/packaging/numzo.6.gz" "${PROJECT_BINARY_DIR}/packaging/numzo-worksheet.6.gz"
              "${PROJECT_BINARY_DIR}/packaging/numzo-progress.6.gz"
        DESTINATION share/man/man6)
install(FILES "${PROJECT_BINARY_DIR}/packaging/changelog.gz" "${NUMZO_PACKAGING}/copyright"
              "${PROJECT_SOURCE_DIR}/assets/CREDITS.md" DESTINATION share/doc/numzo)
install(FILES "${NUMZO_PACKAGING}/lintian-overrides" RENAME numzo DESTINATION share/lintian/overrides)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numzo)
set(CPACK_PACKAGE_VERSION "${NUMZO_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic and number-learning game for children")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Numzo developers <numzo@example.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://numzo.example.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION "Numzo is an arithmetic and number-learning game for children aged 4 to 10.
A child picks a game and an operation (addition, subtraction,
multiplication, division or mixed), picks a level on a level map, plays a
short mini-game and earns up to three stars, gold and score. The texts are
Turkish and English; progress is kept in a local file and never sent anywhere.

The package also holds numzo-worksheet, which prints practice sheets from
the game's questions, as text, JSON or a printable A4 page with an answer
key, and numzo-progress, which writes the child's record of answers and
runs as CSV or JSON for a spreadsheet.")
include(CPack)

# The install test stages the build into a temporary folder and plays the staged game from there.
if(NUMZO_TESTS)
  add_test(NAME InstallTest
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/install/install_test.sh" "${PROJECT_BINARY_DIR}")
  set_tests_properties(InstallTest PROPERTIES TIMEOUT 240)
endif()
