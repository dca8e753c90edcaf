# Browser build: under emscripten, stands in for the desktop packages with the wasm libraries that
# tools/web/build-libs.sh built, and makes the game binary numzo.js + numzo.wasm + its packed assets.
# Include it right after project(); it does nothing in a desktop build.
include_guard(GLOBAL)
if(NOT EMSCRIPTEN)
  return()
endif()

set(NUMZO_WEB_LIBS "" CACHE PATH "Folder of the wasm libraries (what tools/web/build-libs.sh prints)")
if(NOT EXISTS "${NUMZO_WEB_LIBS}/stamp")
  message(FATAL_ERROR "NUMZO_WEB_LIBS='${NUMZO_WEB_LIBS}' holds no built libraries: "
    "run tools/web/build-libs.sh and pass the folder it prints (./web.sh does both)")
endif()

# The page holds only the game: no test runner, no benchmark harness, no printer, no sanitizers.
set(NUMZO_TESTS OFF CACHE BOOL "Build the tests" FORCE)
set(NUMZO_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
set(NUMZO_SANITIZE OFF CACHE BOOL "Build with sanitizers" FORCE)
set(NUMZO_WEB_DESKTOP_ONLY numzo-worksheet numzo-progress CACHE STRING "Targets left out of the browser build")

# Emscripten aborts on every throw unless catching is compiled in; the game catches parse and file errors.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang 14 has coroutines only under std::experimental, which our Coroutine.h picks on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(_numzo_web_dir "${CMAKE_CURRENT_LIST_DIR}")
set(_numzo_web_packages "${CMAKE_BINARY_DIR}/web-packages")
file(READ "${NUMZO_WEB_LIBS}/stamp" _numzo_web_stamp)

# Upstream version of a Debian source package listed in the stamp ("libsdl2 2.26.5+dfsg-1" gives 2.26.5).
function(_numzo_web_version source out)
  string(REGEX MATCH "\n${source} ([0-9]+:)?([0-9.]+)" _ "\n${_numzo_web_stamp}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# Defines TARGET over lib/ARCHIVE of the cache and lets find_package(PACKAGE CONFIG) find it as found.
#   ARCHIVE  the library's own .a          LINK  further .a names or targets it needs
#   INCLUDE  include folders under the cache (default: include)
function(_numzo_web_library target)
  cmake_parse_arguments(arg "" "PACKAGE;SOURCE;ARCHIVE" "LINK;INCLUDE" ${ARGN})
  if(NOT arg_INCLUDE)
    set(arg_INCLUDE include)
  endif()
  set(includes "")
  foreach(dir IN LISTS arg_INCLUDE)
    list(APPEND includes "${NUMZO_WEB_LIBS}/${dir}")
  endforeach()
  set(links "")
  foreach(item IN LISTS arg_LINK)
    if(item MATCHES "\\.a$")
      set(item "${NUMZO_WEB_LIBS}/lib/${item}")
      if(NOT EXISTS "${item}")
        message(FATAL_ERROR "${item} is missing: run tools/web/build-libs.sh again")
      endif()
    endif()
    list(APPEND links "${item}")
  endforeach()

  if(arg_ARCHIVE)
    set(archive "${NUMZO_WEB_LIBS}/lib/${arg_ARCHIVE}")
    if(NOT EXISTS "${archive}")
      message(FATAL_ERROR "${archive} is missing: run tools/web/build-libs.sh again")
    endif()
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${archive}")
  else()
    add_library(${target} INTERFACE IMPORTED GLOBAL)
  endif()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_LINK_LIBRARIES "${links}")

  if(arg_PACKAGE)
    _numzo_web_version(${arg_SOURCE} version)
    set(dir "${_numzo_web_packages}/${arg_PACKAGE}")
    file(WRITE "${dir}/${arg_PACKAGE}Config.cmake"
      "# The browser build defines ${target} itself (tools/web/web.cmake).\n")
    file(WRITE "${dir}/${arg_PACKAGE}ConfigVersion.cmake"
      "set(PACKAGE_VERSION \"${version}\")\n"
      "set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
      "if(PACKAGE_FIND_VERSION AND PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)\n"
      "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
      "endif()\n"
      "if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)\n"
      "  set(PACKAGE_VERSION_EXACT TRUE)\n"
      "endif()\n")
    set(${arg_PACKAGE}_DIR "${dir}" CACHE PATH "" FORCE)
  endif()
endfunction()

_numzo_web_library(SDL2::SDL2 PACKAGE SDL2 SOURCE libsdl2 ARCHIVE libSDL2.a INCLUDE include/SDL2 include)
_numzo_web_library(SDL2_ttf::SDL2_ttf PACKAGE SDL2_ttf SOURCE libsdl2-ttf
  ARCHIVE libSDL2_ttf.a LINK libfreetype.a libz.a SDL2::SDL2 INCLUDE include/SDL2)
_numzo_web_library(SDL2_mixer::SDL2_mixer PACKAGE SDL2_mixer SOURCE libsdl2-mixer
  ARCHIVE libSDL2_mixer.a LINK libvorbisfile.a libvorbis.a libogg.a SDL2::SDL2 INCLUDE include/SDL2)
_numzo_web_library(SDL2_image::SDL2_image PACKAGE SDL2_image SOURCE libsdl2-image
  ARCHIVE libSDL2_image.a LINK libpng16.a libz.a SDL2::SDL2 INCLUDE include/SDL2)
_numzo_web_library(box2d::box2d PACKAGE box2d SOURCE box2d ARCHIVE libbox2d.a)
_numzo_web_library(nlohmann_json::nlohmann_json PACKAGE nlohmann_json SOURCE nlohmann-json3)
# SQLite is found by CMake's own FindSQLite3 module, which uses these and then keeps the target above.
_numzo_web_library(SQLite::SQLite3 ARCHIVE libsqlite3.a)
set(SQLite3_INCLUDE_DIR "${NUMZO_WEB_LIBS}/include" CACHE PATH "" FORCE)
set(SQLite3_LIBRARY "${NUMZO_WEB_LIBS}/lib/libsqlite3.a" CACHE FILEPATH "" FORCE)

# The page's copy of assets/ (tools/web/web-assets.py): pictures with their image data stored for
# brotli to pack, sounds in Ogg, fonts without what the page never uses. The name a file of
# assets/ has there: Sounds/coin.wav becomes Sounds/coin.ogg, unless assets/ has that .ogg.
set(_numzo_web_assets "${CMAKE_BINARY_DIR}/web-assets/assets")
function(_numzo_web_name relative out)
  set(name "${relative}")
  if(relative MATCHES "^(.*)\\.[wW][aA][vV]$" AND NOT EXISTS "${CMAKE_SOURCE_DIR}/assets/${CMAKE_MATCH_1}.ogg")
    set(name "${CMAKE_MATCH_1}.ogg")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# The packs of packs.json: for each, the file packager's NAME.data and its loader NAME.js, made
# from the asset files it names (their copies in the page's assets). Sets EXCLUDES to the link options that keep those files out of
# numzo.data, OUTPUTS to the packs' files, and SCENES to a script for the page that tells which
# packs each scene needs. A name that matches no file, or a file in two packs, stops the build.
function(_numzo_web_packs excludes_out outputs_out scenes_out)
  set(table "${_numzo_web_dir}/packs.json")
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(READ "${table}" json)
  string(JSON count LENGTH "${json}" packs)
  set(assets "${CMAKE_SOURCE_DIR}/assets")
  set(packager "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py")
  if(NOT EXISTS "${packager}")
    message(FATAL_ERROR "tools/web/web.cmake: emscripten's file packager is not at ${packager}")
  endif()
  set(excludes "")
  set(outputs "")
  set(taken "")
  set(scenes "{}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name MEMBER "${json}" packs ${i})
    string(JSON patterns GET "${json}" packs ${name} files)
    string(JSON npatterns LENGTH "${patterns}")
    math(EXPR plast "${npatterns} - 1")
    set(files "")
    foreach(j RANGE ${plast})
      string(JSON pattern GET "${patterns}" ${j})
      file(GLOB matched CONFIGURE_DEPENDS "${assets}/${pattern}")
      if(NOT matched)
        message(FATAL_ERROR "tools/web/packs.json: '${pattern}' of the ${name} pack names no file under assets/")
      endif()
      list(APPEND files ${matched})
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(preloads "")
    set(copies "")
    foreach(file IN LISTS files)
      file(RELATIVE_PATH relative "${assets}" "${file}")
      if(relative IN_LIST taken)
        message(FATAL_ERROR "tools/web/packs.json: ${relative} is in two packs (the second: ${name})")
      endif()
      list(APPEND taken "${relative}")
      _numzo_web_name("${relative}" relative)
      list(APPEND excludes "SHELL:--exclude-file */assets/${relative}")
      list(APPEND preloads --preload "${_numzo_web_assets}/${relative}@/assets/${relative}")
      list(APPEND copies "${_numzo_web_assets}/${relative}")
    endforeach()
    set(data "${CMAKE_BINARY_DIR}/${name}.data")
    set(loader "${CMAKE_BINARY_DIR}/${name}.js")
    # (the program has the file system already: a pack's loader puts its files in place at once)
    add_custom_command(OUTPUT "${data}" "${loader}"
      COMMAND "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs
        python3 "${packager}" "${data}" ${preloads} "--js-output=${loader}"
      DEPENDS ${copies} numzo-web-assets "${table}"
      COMMENT "Packing the ${name} pack"
      VERBATIM)
    list(APPEND outputs "${data}" "${loader}")
    string(JSON scene_list GET "${json}" packs ${name} scenes)
    string(JSON nscenes LENGTH "${scene_list}")
    math(EXPR slast "${nscenes} - 1")
    foreach(j RANGE ${slast})
      string(JSON scene GET "${scene_list}" ${j})
      string(JSON have ERROR_VARIABLE none GET "${scenes}" ${scene})
      if(none)
        set(have "[]")
      endif()
      string(JSON at LENGTH "${have}")
      string(JSON have SET "${have}" ${at} "\"${name}\"")
      string(JSON scenes SET "${scenes}" ${scene} "${have}")
    endforeach()
  endforeach()
  set(script "${CMAKE_BINARY_DIR}/packs-table.js")
  file(CONFIGURE OUTPUT "${script}" CONTENT
    "// Made by the build from tools/web/packs.json: the packs each scene needs.\nnumzoPacks.scenes = @scenes@;\n"
    @ONLY)
  set(${excludes_out} "${excludes}" PARENT_SCOPE)
  set(${outputs_out} "${outputs}" PARENT_SCOPE)
  set(${scenes_out} "${script}" PARENT_SCOPE)
endfunction()

# Link settings of the page, applied once every target of the project exists.
function(_numzo_web_finish)
  foreach(target IN LISTS NUMZO_WEB_DESKTOP_ONLY)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
  if(NOT TARGET numzo)
    message(FATAL_ERROR "tools/web/web.cmake: the project defines no target 'numzo' to build for the page")
  endif()

  # The game looks for assets/ beside its program, which is the root of the page's file system;
  # the page's copy of it is remade, where a file changed, at every build.
  set(assets "${CMAKE_SOURCE_DIR}/assets")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${assets}/*")
  set(asset_copies "")
  foreach(file IN LISTS asset_files)
    file(RELATIVE_PATH relative "${assets}" "${file}")
    _numzo_web_name("${relative}" relative)
    list(APPEND asset_copies "${_numzo_web_assets}/${relative}")
  endforeach()
  add_custom_target(numzo-web-assets
    COMMAND /usr/bin/python3 "${_numzo_web_dir}/web-assets.py" "${assets}" "${_numzo_web_assets}"
      "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/app"
    BYPRODUCTS ${asset_copies}
    COMMENT "The page's copy of the assets"
    VERBATIM)
  add_dependencies(numzo numzo-web-assets)
  # What only some games need is left out of numzo.data and packed by itself (packs.json; below).
  _numzo_web_packs(pack_excludes pack_outputs pack_scenes)
  target_link_options(numzo PRIVATE
    "SHELL:--preload-file ${_numzo_web_assets}@/assets"
    ${pack_excludes}
    # The compiled translation catalogues, where the game looks for them beside its assets.
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/locale@/assets/locale"
    -sUSE_SDL=0 # SDL comes from the cache, never from emscripten's own JavaScript SDL or its ports
    # JavaScript helpers that SDL's audio calls; emscripten adds them by itself only for its own SDL port.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_numzo_web_dir}/sdl-js-functions.txt"
    # The page's side: saves in IndexedDB, the script entry point, the back button, sound on touch.
    "SHELL:--pre-js ${_numzo_web_dir}/page.js"
    "SHELL:--pre-js ${pack_scenes}"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -lidbfs.js)
  add_dependencies(numzo numzo_catalogues)
  set_property(TARGET numzo APPEND PROPERTY
    LINK_DEPENDS ${asset_copies} ${NUMZO_CATALOGUES} "${_numzo_web_dir}/sdl-js-functions.txt" "${_numzo_web_dir}/page.js")
  set_target_properties(numzo PROPERTIES OUTPUT_NAME numzo RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
    # Debian's emscripten finds its JavaScript tools only through NODE_PATH, also in a plain cmake --build.
    RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
  configure_file("${_numzo_web_dir}/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
  configure_file("${_numzo_web_dir}/manifest.webmanifest" "${CMAKE_BINARY_DIR}/manifest.webmanifest" COPYONLY)
  configure_file("${CMAKE_SOURCE_DIR}/packaging/icons/numzo-256.png" "${CMAKE_BINARY_DIR}/icon.png" COPYONLY)
  foreach(icon icon-192.png icon-512.png icon-maskable-512.png)
    configure_file("${_numzo_web_dir}/icons/${icon}" "${CMAKE_BINARY_DIR}/icons/${icon}" COPYONLY)
  endforeach()

  # The installable, offline page: the service worker stamped with this build's version, and
  # precompressed copies of the big files. numzo-site is what ./web.sh builds.
  set(site_inputs "${CMAKE_BINARY_DIR}/numzo.js" "${CMAKE_BINARY_DIR}/index.html" ${pack_outputs}
    "${CMAKE_BINARY_DIR}/manifest.webmanifest" "${_numzo_web_dir}/sw.js" "${_numzo_web_dir}/finish.mjs"
    "${_numzo_web_dir}/packs.json")
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/sw.js"
    COMMAND node "${_numzo_web_dir}/finish.mjs" "${CMAKE_BINARY_DIR}" "${_numzo_web_dir}/sw.js"
    DEPENDS numzo ${site_inputs}
    COMMENT "Stamping the service worker and compressing the page's files"
    VERBATIM)
  add_custom_target(numzo-site ALL DEPENDS "${CMAKE_BINARY_DIR}/sw.js")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _numzo_web_finish)
