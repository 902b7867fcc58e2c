# Runs PROGRAM --script SCRIPT and checks how it ended:
#   CODE      the exit code expected (0 when not given);
#   OUT_FILE  a file holding a regular expression the whole standard output must match
#             (when not given, standard output must be empty);
#   ERR       a regular expression standard error must contain (when given);
#   LANG      the language asked for with --lang (none when not given).
# With NO_DISPLAY the program starts without --script and is given a display that does not
# exist (a stale DISPLAY).
if(NOT DEFINED CODE)
  set(CODE 0)
endif()
set(command ${PROGRAM})
if(NO_DISPLAY)
  set(command ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
              DISPLAY=:4079 ${PROGRAM})
endif()
if(DEFINED LANG)
  list(APPEND command --lang ${LANG})
endif()
if(DEFINED SCRIPT)
  list(APPEND command --script ${SCRIPT})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}\n--- output:\n${out}\n--- errors:\n${err}")
endif()
if(DEFINED OUT_FILE)
  file(READ ${OUT_FILE} expected)
  if(NOT out MATCHES "^${expected}$")
    message(FATAL_ERROR "unexpected output:\n${out}\n--- expected (regular expression):\n${expected}")
  endif()
elseif(NOT out STREQUAL "")
  message(FATAL_ERROR "unexpected output:\n${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "unexpected errors:\n${err}\n--- expected to contain: ${ERR}")
endif()
