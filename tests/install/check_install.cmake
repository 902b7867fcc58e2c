# Installs the build into PREFIX as distributions do, without the debug information, and checks
# what lands there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
    bin/vornel1
    ${DOCDIR}/README.md
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
endif()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

if(READELF)
  execute_process(COMMAND ${READELF} --section-headers --wide ${PREFIX}/bin/vornel1
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR out MATCHES "\\.debug_")
    message(FATAL_ERROR "the installed program keeps its debug information: ${rc}")
  endif()
endif()

# The installed program runs, says which it is, and its help names the README installed with it.
execute_process(COMMAND ${PREFIX}/bin/vornel1 --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^vornel1 [0-9]")
  message(FATAL_ERROR "installed vornel1 --version: ${rc} ${out}")
endif()
execute_process(COMMAND ${PREFIX}/bin/vornel1 --help OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(FIND "${out}" "listed in ${PREFIX}/${DOCDIR}/README.md." at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "installed vornel1 --help does not name ${PREFIX}/${DOCDIR}/README.md: ${out}")
endif()

find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # Not even a hint: a second main category, for one, shows the program twice in some menus.
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop entry: ${out}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "metadata: ${out}")
  endif()
endif()
