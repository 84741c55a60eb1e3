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
    ./usr/share/icons/hicolor/256x256/apps/tessel.png
    ./usr/share/doc/tessel/copyright
    ./usr/share/tessel/screenshots/play.png)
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

# A PNG is as big as it is said to be: width and height stand in its header.
function(check_png_size png width height)
    if(NOT EXISTS "${png}")
        message(FATAL_ERROR "no ${png}")
    endif()
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    set(digits)
    foreach(side IN ITEMS ${width} ${height})
        math(EXPR hex "${side}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${hex}" 2 -1 hex)
        string(LENGTH "${hex}" length)
        math(EXPR padding "8 - ${length}")
        string(REPEAT "0" ${padding} zeros)
        string(APPEND digits "${zeros}${hex}")
    endforeach()
    if(NOT header STREQUAL "${digits}")
        message(FATAL_ERROR "${png} is not ${width} x ${height} pixels (header ${header})")
    endif()
endfunction()

foreach(size IN ITEMS 48 128 256)
    check_png_size("${root}/usr/share/icons/hicolor/${size}x${size}/apps/tessel.png" ${size} ${size})
endforeach()

# The copyright file is machine-readable and names the licences of the fonts and of the pictures
# drawn from the emoji font.
file(READ "${root}/usr/share/doc/tessel/copyright" copyright)
foreach(needed IN ITEMS
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "\nFiles: Fonts/NotoColorEmoji.ttf\n[^\n]*\n[^\n]*\nLicense: OFL-1.1\n"
        "\nFiles: Images/Icons/Game/Animals/\\*\n"
        "\nFiles: Fonts/wqy-microhei.ttc\n"
        "License: Apache-2.0 or GPL-3\\+ with Font exception\n"
        "\nLicense: Apache-2.0\n" "\nLicense: OFL-1.1\n" "\nLicense: GPL-3\\+ with Font exception\n")
    if(NOT copyright MATCHES "${needed}")
        message(FATAL_ERROR "the copyright file lacks ${needed}")
    endif()
endforeach()

# The AppStream file names the keyboard and the gamepad among the controls, and every screenshot
# it lists is installed at the size it states.
file(READ "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(control IN ITEMS pointing touch keyboard gamepad)
    if(NOT metainfo MATCHES "<control>${control}</control>")
        message(FATAL_ERROR "the AppStream file lists no ${control} control")
    endif()
endforeach()
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>"
       images "${metainfo}")
list(LENGTH images count)
if(count LESS 1)
    message(FATAL_ERROR "the AppStream file lists no screenshot")
endif()
foreach(image IN LISTS images)
    string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)</image>" _ "${image}")
    check_png_size("${root}/usr/share/tessel/screenshots/${CMAKE_MATCH_3}" ${CMAKE_MATCH_1}
                   ${CMAKE_MATCH_2})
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
