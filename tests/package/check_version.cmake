# Runs PROGRAM --version (through EMULATOR, if given) and expects exactly one line, EXPECTED.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --version
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --version ended with '${status}': ${err}")
endif()
if(NOT out STREQUAL "${EXPECTED}\n")
    message(FATAL_ERROR "${PROGRAM} --version printed '${out}', expected '${EXPECTED}'")
endif()
