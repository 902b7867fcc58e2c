# Checks that a part's translation is finished: gathers the part's texts into a copy of its
# .ts file, as the update target would, and fails on a text without a finished translation or
# a translation of a text the sources no longer have.
# cmake -DLUPDATE=… -DSOURCE_DIR=… -DPART=… -DTS=… -DWORK=… -P check_complete.cmake
if(NOT EXISTS ${TS})
  message(FATAL_ERROR "${TS} does not exist: gather the texts of ${PART}/ into it first")
endif()
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(
  COMMAND ${LUPDATE} -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VTR_NOOP ${PART}
          -ts ${copy}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()
file(READ ${copy} ts)
# CMake's lists are split at semicolons (and kept together by brackets): neither is needed to
# tell a finished translation.
string(REPLACE ";" "," ts "${ts}")
string(REPLACE "[" "(" ts "${ts}")
string(REPLACE "]" ")" ts "${ts}")
# One message a line, to find the messages whose translation is not finished.
string(REPLACE "\n" " " ts "${ts}")
string(REPLACE "<message" "\n<message" ts "${ts}")
string(REPLACE "</message>" "</message>\n" ts "${ts}")
string(REGEX MATCHALL "<message[^\n]*</message>" messages "${ts}")
set(faults "")
set(count 0)
foreach(m IN LISTS messages)
  math(EXPR count "${count} + 1")
  if(m MATCHES "type=\"(unfinished|obsolete|vanished)\"")
    set(kind ${CMAKE_MATCH_1})
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${m}")
    string(APPEND faults "  ${kind}: ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR
          "${TS}: texts of ${PART}/ without a finished translation, or translations of texts "
          "${PART}/ no longer has:\n${faults}"
          "Gather them with `cmake --build build --target update_translations_${PART}`, then "
          "translate or remove them.")
endif()
message(STATUS "${PART}: ${count} texts, every one translated")
