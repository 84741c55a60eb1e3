# Runs one tessel-levels command and compares what it does with what a case expects.
# Inputs: COMMAND (the program and its arguments, separated by "|"), EXPECTED_EXIT, and either
# EXPECTED_LINES (standard output, lines separated by "|"; empty for no output) or
# EXPECTED_ERROR (text that standard error must contain, with nothing on standard output).
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command}
    RESULT_VARIABLE exitCode OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT exitCode STREQUAL EXPECTED_EXIT)
    message(FATAL_ERROR "exit code ${exitCode}, expected ${EXPECTED_EXIT}\n"
        "stdout:\n${output}\nstderr:\n${error}")
endif()
if(DEFINED EXPECTED_LINES)
    set(expected "")
    if(NOT EXPECTED_LINES STREQUAL "")
        string(REPLACE "|" "\n" expected "${EXPECTED_LINES}\n")
    endif()
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "stdout:\n${output}\nexpected:\n${expected}")
    endif()
endif()
if(DEFINED EXPECTED_ERROR)
    string(FIND "${error}" "${EXPECTED_ERROR}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stderr:\n${error}\nshould contain: ${EXPECTED_ERROR}")
    endif()
    if(NOT output STREQUAL "")
        message(FATAL_ERROR "nothing expected on stdout, got:\n${output}")
    endif()
endif()
