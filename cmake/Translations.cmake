# Translation catalogues: po/<lang>.po for each language listed in po/LINGUAS, compiled by msgfmt
# into <build>/locale/<lang>/LC_MESSAGES/numzo.mo, where the game finds them from the build tree;
# installed where Debian keeps them (share/locale). The target numzo_pot rewrites po/numzo.pot
# from the sources' tr()/trn()/textIn() calls and the desktop entry's and metainfo's fields.
include_guard(GLOBAL)

find_program(NUMZO_MSGFMT msgfmt REQUIRED)
find_program(NUMZO_XGETTEXT xgettext)
find_program(NUMZO_MSGMERGE msgmerge)

set(NUMZO_LOCALE_BUILD_DIR "${PROJECT_BINARY_DIR}/locale")
file(STRINGS "${PROJECT_SOURCE_DIR}/po/LINGUAS" NUMZO_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS po/LINGUAS)

set(NUMZO_CATALOGUES "")
foreach(lang IN LISTS NUMZO_LANGUAGES)
  string(STRIP "${lang}" lang)
  set(po "${PROJECT_SOURCE_DIR}/po/${lang}.po")
  set(dir "${NUMZO_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES")
  file(MAKE_DIRECTORY "${dir}")
  add_custom_command(OUTPUT "${dir}/numzo.mo"
    COMMAND "${NUMZO_MSGFMT}" --check -o "${dir}/numzo.mo" "${po}"
    DEPENDS "${po}" COMMENT "Compiling the ${lang} catalogue" VERBATIM)
  list(APPEND NUMZO_CATALOGUES "${dir}/numzo.mo")
  if(NOT EMSCRIPTEN)
    install(FILES "${dir}/numzo.mo" DESTINATION "share/locale/${lang}/LC_MESSAGES")
  endif()
endforeach()
add_custom_target(numzo_catalogues ALL DEPENDS ${NUMZO_CATALOGUES})

if(NUMZO_XGETTEXT AND NUMZO_MSGMERGE)
  file(GLOB_RECURSE NUMZO_TRANSLATED_SOURCES CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
       src/*.cpp src/*.h app/*.cpp app/*.h)
  # The desktop entry and the metainfo: xgettext knows their translatable fields by their names.
  set(NUMZO_TRANSLATED_PACKAGING packaging/com.example.numzo.desktop.in packaging/com.example.numzo.metainfo.xml.in)
  set(merge "")
  foreach(lang IN LISTS NUMZO_LANGUAGES)
    string(STRIP "${lang}" lang)
    list(APPEND merge COMMAND "${NUMZO_MSGMERGE}" --quiet --update --backup=none --no-fuzzy-matching
         "po/${lang}.po" po/numzo.pot)
  endforeach()
  # The man pages' own catalogues, po/man/numzo-man.pot and po/man/<lang>.po, when po4a is there.
  find_program(NUMZO_PO4A po4a)
  if(NUMZO_PO4A)
    list(APPEND merge COMMAND "${NUMZO_PO4A}" --no-translations po/man/po4a.cfg)
  endif()
  add_custom_target(numzo_pot
    COMMAND "${NUMZO_XGETTEXT}" --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=trn:1,2
            --keyword=textIn:1c,2 --keyword=trLater --keyword=trnLater:1,2 --add-comments=TRANSLATORS: --sort-by-file --package-name=numzo
            --msgid-bugs-address=numzo@example.com -o po/numzo.pot ${NUMZO_TRANSLATED_SOURCES}
    COMMAND "${NUMZO_XGETTEXT}" --from-code=UTF-8 --join-existing --sort-by-file --package-name=numzo
            --msgid-bugs-address=numzo@example.com -o po/numzo.pot ${NUMZO_TRANSLATED_PACKAGING}
    ${merge}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" COMMENT "Extracting the texts into po/numzo.pot" VERBATIM)
endif()
