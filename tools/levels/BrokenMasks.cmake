# Copies the packaged masks, breaks some of them on purpose, and makes sure that `check` names
# every broken file with the rule it breaks (and no sound file), and that `report` and `solve`
# show a known mask's row and name the unreadable ones. Inputs: LEVELS (the tessel-levels program), ASSETS (the assets folder), SCRATCH.
file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${ASSETS}/LinkMap" DESTINATION "${SCRATCH}")
set(maps "${SCRATCH}/LinkMap")

file(WRITE "${maps}/iPhone/map_5.csv" "1,1,1\n1,1,0\n")
file(WRITE "${maps}/small_iPhone/map_7.csv" "1,1\n1\n")
file(REMOVE "${maps}/iPad/map_9.csv")
file(WRITE "${maps}/iPhone/map_40.csv" "1,1,1,1\n1,1,1,1\n")
string(REPEAT "1,1,1,1\n" 12 tall)
file(WRITE "${maps}/small_iPhone/map_20.csv" "${tall}")
file(READ "${maps}/iPad/map_30.csv" text)
string(FIND "${text}" "0" at)
string(SUBSTRING "${text}" 0 ${at} before)
math(EXPR after "${at} + 1")
string(SUBSTRING "${text}" ${after} -1 rest)
file(WRITE "${maps}/iPad/map_30.csv" "${before}2${rest}")
file(WRITE "${maps}/iPhone/map_60.csv" "")

execute_process(COMMAND "${LEVELS}" check --data "${SCRATCH}"
    RESULT_VARIABLE exitCode OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT exitCode EQUAL 1)
    message(FATAL_ERROR "check answered ${exitCode}, expected 1\n${output}${error}")
endif()
set(expected
    "LinkMap/iPhone/map_5.csv: odd number of filled cells (5)"
    "LinkMap/small_iPhone/map_7.csv line 2: 1 fields, expected 2 as on line 1"
    "LinkMap/iPad/map_9.csv: missing"
    "LinkMap/iPhone/map_40.csv: 8 tiles, more than 15% fewer than level 39"
    "LinkMap/small_iPhone/map_20.csv: does not fit the play area on 1400x2000 (widest)"
    "LinkMap/iPad/map_30.csv: line "
    "a field other than 0 or 1, which the game reads as an empty cell"
    "LinkMap/iPhone/map_60.csv is empty")
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "check did not report \"${line}\":\n${output}")
    endif()
endforeach()
foreach(sound IN ITEMS "iPhone/map_1.csv" "small_iPhone/map_90.csv" "iPad/map_45.csv")
    string(FIND "${output}" "LinkMap/${sound}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "check reported the sound mask ${sound}:\n${output}")
    endif()
endforeach()

execute_process(COMMAND "${LEVELS}" report --data "${SCRATCH}" --deals 4
    RESULT_VARIABLE exitCode OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT exitCode EQUAL 1)
    message(FATAL_ERROR "report answered ${exitCode}, expected 1 for the unreadable masks")
endif()
# 8 tiles: 4 kinds, 8 x 2 x 1.1 = 17.6 s; a share of the 4 deals cleared.
foreach(pattern IN ITEMS "\n +40 +iPhone +2 +4 +8 +4 +17\\.6 +[0-9]+\\.[0-9]+ +(0|25|50|75|100)\\.0%\n"
                          "\n +9 +iPad +unreadable: missing\n")
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "report has no row matching ${pattern}:\n${output}")
    endif()
endforeach()

execute_process(COMMAND "${LEVELS}" solve --data "${SCRATCH}" --deals 4 --jobs 2
    RESULT_VARIABLE exitCode OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT exitCode EQUAL 1)
    message(FATAL_ERROR "solve answered ${exitCode}, expected 1 for the unreadable masks")
endif()
foreach(pattern IN ITEMS "\n +40 +iPhone +8 +(0|25|50|75|100)\\.0% +0\\.0% +[-0-9.]+\n"
                          "\n +9 +iPad +unreadable: missing\n"
                          "\ntessel-levels solve: [0-9]+ deals, 4 per mask")
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "solve has no row matching ${pattern}:\n${output}")
    endif()
endforeach()
