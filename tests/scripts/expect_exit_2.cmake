# Runs PROGRAM --script SCRIPT and passes when it stops with exit code 2, an error naming the
# line, and nothing printed after the bad line.
execute_process(COMMAND ${PROGRAM} --script ${SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit code ${code}, expected 2\n${out}\n${err}")
endif()
if(NOT err MATCHES "script line 2: window Form8 has no control Command99")
  message(FATAL_ERROR "unexpected error output: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "output after the bad line: ${out}")
endif()
