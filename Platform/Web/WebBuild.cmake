# The game as a web page: the same sources compiled to WebAssembly by Emscripten, linked against
# the web builds of its libraries (tools/web/libs), with the desktop's cooked data packaged in.
# Configured by `make web` with emcmake; the desktop build and its tests are not part of it.

set(TESSEL_WEB_LIBS "" CACHE PATH "the prefix of the libraries built for the web")
set(TESSEL_WEB_DATA "" CACHE PATH "the packaged data folder a desktop build cooked")
set(TESSEL_WEB_ICONS "" CACHE PATH "the folder of the page's icons the cooker drew")
set(TESSEL_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "where the page's files go")
foreach(needed IN ITEMS TESSEL_WEB_LIBS TESSEL_WEB_DATA TESSEL_WEB_ICONS)
    if(NOT IS_DIRECTORY "${${needed}}")
        message(FATAL_ERROR "${needed} must name a folder (make web sets it)")
    endif()
endforeach()

# Every library comes from the web prefix, never from the machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH ${TESSEL_WEB_LIBS})
list(APPEND CMAKE_PREFIX_PATH ${TESSEL_WEB_LIBS})
set(ENV{PKG_CONFIG_LIBDIR} ${TESSEL_WEB_LIBS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# A new prefix (the libraries' script changed) is searched anew, not taken from the cache.
if(NOT TESSEL_WEB_LIBS STREQUAL TESSEL_WEB_LIBS_SEARCHED)
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(variable IN LISTS cached)
        if(variable MATCHES "^(pkgcfg_lib_WEB_LIBS_|__pkg_config_checked_WEB_LIBS|nlohmann_json_DIR)")
            unset(${variable} CACHE)
        endif()
    endforeach()
    set(TESSEL_WEB_LIBS_SEARCHED ${TESSEL_WEB_LIBS} CACHE INTERNAL "the prefix last searched")
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(WEB_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf libpng vorbisfile physfs sqlite3)
find_package(nlohmann_json 3 REQUIRED)

# Its libc++ keeps the coroutine library under std::experimental, where its compiler looks for it
# (warning that a later one will not), and converts no floats to text: the headers of
# Platform/Web/include fill both gaps.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/Platform/Web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
include_directories(${CMAKE_SOURCE_DIR})

# The desktop's edges that a page has its own side of: the HTTP module, post threads, the
# desktop's clipboard, browser opener and window loop, the name of its kind of device; and the
# Java bridge.
set(desktop_only
    Platform/Host/HttpPostModule.cpp Platform/Host/HttpPostLoader.cpp
    Platform/Host/HttpPostSend.cpp Platform/Host/BackgroundPost.cpp Platform/App/Clipboard.cpp
    Platform/App/WebBrowser.cpp Platform/App/ApplicationWindow.cpp Platform/App/DeviceKind.cpp)
set(sources)
foreach(dir IN ITEMS Platform/Base Platform/Assets Platform/Store Platform/Core Platform/Render
        Platform/UI Platform/Audio Platform/Host Platform/App Platform/Web
        Games/Tessel/Scripts Games/Tessel/DesktopHost Games/Common SSTools/Scripts)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
endforeach()
foreach(file IN LISTS desktop_only)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
endforeach()
list(FILTER sources EXCLUDE REGEX "/Games/Tessel/Scripts/Host/Jni/")

add_executable(tessel Games/Tessel/Main.cpp Games/Tessel/GameComponents.cpp ${sources})
target_link_libraries(tessel PRIVATE PkgConfig::WEB_LIBS nlohmann_json::nlohmann_json)
set(TESSEL_USER_AGREEMENT_URL "" CACHE STRING "address of the user agreement page")
set(TESSEL_PRIVACY_POLICY_URL "" CACHE STRING "address of the privacy policy page")
target_compile_definitions(tessel PRIVATE TESSEL_VERSION="${PROJECT_VERSION}"
    TESSEL_DATA_DIR="/data" TESSEL_USER_AGREEMENT_URL="${TESSEL_USER_AGREEMENT_URL}"
    TESSEL_PRIVACY_POLICY_URL="${TESSEL_PRIVACY_POLICY_URL}")

# The packaged data is read from /data, the saves live in /save (the page keeps it in the
# browser's storage); the page starts the program with its flags.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${TESSEL_WEB_DATA}/*)
set(page_sources ${CMAKE_SOURCE_DIR}/Platform/Web/page)
set_target_properties(tessel PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TESSEL_WEB_OUT}
    LINK_DEPENDS "${data_files};${page_sources}/tessel-pre.js")
target_link_options(tessel PRIVATE
    "SHELL:--preload-file ${TESSEL_WEB_DATA}@/data"
    "SHELL:--pre-js ${page_sources}/tessel-pre.js"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's sound on Web Audio calls these of Emscripten's library; from a file, since their
    # names begin with a $ that no shell keeps.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/Platform/Web/library-functions.json
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8,FS,IDBFS
    -sINVOKE_RUN=1 -sEXIT_RUNTIME=0 -sMINIFY_HTML=0)
target_compile_options(tessel PRIVATE -fexceptions)
target_link_options(tessel PRIVATE -fexceptions)

# The page around the program, its icons and the worker that keeps every file for offline play.
set(page_files index.html tessel-page.js service-worker.js manifest.webmanifest)
set(page_outputs)
foreach(file IN LISTS page_files)
    add_custom_command(OUTPUT ${TESSEL_WEB_OUT}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${page_sources}/${file} ${TESSEL_WEB_OUT}/${file}
        DEPENDS ${page_sources}/${file} VERBATIM)
    list(APPEND page_outputs ${TESSEL_WEB_OUT}/${file})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${TESSEL_WEB_ICONS} ${TESSEL_WEB_OUT}/icons
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons.stamp
    VERBATIM)
add_custom_target(tessel_page ALL DEPENDS ${page_outputs} ${CMAKE_BINARY_DIR}/icons.stamp)
