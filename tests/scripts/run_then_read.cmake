# Runs PROGRAM --script SCRIPT in the folder WORK, then PYTHON READER WORK/CSV ROWS.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} --script ${SCRIPT} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "exit code ${code}\n--- output:\n${out}\n--- errors:\n${err}")
endif()
execute_process(COMMAND ${PYTHON} ${READER} ${WORK}/${CSV} ${ROWS} RESULT_VARIABLE code
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "Python could not read ${CSV} as recorded:\n${err}")
endif()
