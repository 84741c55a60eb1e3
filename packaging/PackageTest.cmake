# Builds the .deb of the finished build, checks what it holds and what it depends on, unpacks it
# and runs the game from there the way an installed game runs. Inputs: CPACK_CONFIG, SCRATCH,
# APP_ID, HTTP_MODULE (its path under the prefix), and DESKTOP_FILE_VALIDATE and APPSTREAMCLI
# when found.
file(REMOVE_RECURSE "${SCRATCH}")

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE exitCode OUTPUT_VARIABLE output
        ERROR_VARIABLE error)
    if(NOT exitCode EQUAL 0)
        message(FATAL_ERROR "${what} failed (${exitCode}):\n${output}${error}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run("cpack" ${CMAKE_CPACK_COMMAND} -G DEB --config "${CPACK_CONFIG}" -B "${SCRATCH}")
file(GLOB debs "${SCRATCH}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${SCRATCH}, found ${count}: ${debs}")
endif()

run("dpkg-deb -c" dpkg-deb -c "${debs}")
set(expected
    ./usr/bin/tessel
    ./usr/${HTTP_MODULE}
    ./usr/share/tessel/data.zip
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/icons/hicolor/48x48/apps/tessel.png
    ./usr/share/icons/hicolor/128x128/apps/tessel.png
    ./usr/share/icons/hicolor/256x256/apps/tessel.png)
foreach(path IN LISTS expected)
    string(FIND "${output}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package holds no ${path}:\n${output}")
    endif()
endforeach()
# Nothing of the build tree or of a developer's machine rides along.
if(output MATCHES "\\./(home|work|tmp|root)/|/build/|CMakeFiles")
    message(FATAL_ERROR "the package holds files outside the installed layout:\n${output}")
endif()

# The dependencies come from the libraries the program and its HTTP module link.
run("dpkg-deb -f" dpkg-deb -f "${debs}" Depends)
foreach(library IN ITEMS libsdl2-2\\.0-0 libpng16 libsdl2-ttf libvorbisfile libphysfs
                         libsqlite3 libcpp-httplib libc6)
    if(NOT output MATCHES "(${library})")
        message(FATAL_ERROR "the package does not depend on ${library}: ${output}")
    endif()
endforeach()

set(root "${SCRATCH}/root")
run("dpkg-deb -x" dpkg-deb -x "${debs}" "${root}")
set(game "${root}/usr/bin/tessel")

# Each icon is as big as its folder says: width and height stand in the PNG header.
foreach(size IN ITEMS 48 128 256)
    set(icon "${root}/usr/share/icons/hicolor/${size}x${size}/apps/tessel.png")
    file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
        message(FATAL_ERROR "${icon} is not ${size} x ${size} pixels (header ${header})")
    endif()
endforeach()

# The unpacked program reads the archive installed with it, not the build's data folder.
run("tessel --help" "${game}" --help)
string(FIND "${output}" "${root}/usr/share/tessel/data.zip" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the unpacked program does not read its installed data.zip:\n${output}")
endif()

# A player's first start: saves go to the user's XDG data folder.
set(home "${SCRATCH}/home")
file(MAKE_DIRECTORY "${home}")
run("tessel --headless --frames 10" ${CMAKE_COMMAND} -E env "HOME=${home}"
    "XDG_DATA_HOME=${home}/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    "${game}" --headless --frames 10)
if(NOT EXISTS "${home}/data/tessel/preferences.sqlite")
    message(FATAL_ERROR "the game kept no preferences under ${home}/data/tessel")
endif()

if(DESKTOP_FILE_VALIDATE)
    run("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}"
        "${root}/usr/share/applications/${APP_ID}.desktop")
endif()
if(APPSTREAMCLI)
    run("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net
        "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml")
endif()
