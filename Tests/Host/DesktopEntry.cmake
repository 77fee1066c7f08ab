# Installs the build into a scratch prefix and checks what the desktop gets from it: a desktop
# entry named after the application id that desktop-file-validate accepts, the icon it names in
# the hicolor theme (an SVG that renders), and the program it starts, which runs from there.
# Variables: BUILD (the build tree), WORK (a scratch folder), APPLICATION_ID, VALIDATE
# (desktop-file-validate), RSVG_CONVERT.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD WORK APPLICATION_ID VALIDATE RSVG_CONVERT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
set(prefix "${WORK}/prefix")

set(entry "${prefix}/share/applications/${APPLICATION_ID}.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate does not accept ${entry}:\n${output}")
endif()

# The keys of the main group.
file(STRINGS "${entry}" lines)
set(icon)
set(exec)
foreach(line IN LISTS lines)
  if(line MATCHES "^Icon=(.*)$")
    set(icon "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Exec=([^ ]*)")
    set(exec "${CMAKE_MATCH_1}")
  endif()
endforeach()

if(NOT icon STREQUAL APPLICATION_ID)
  message(FATAL_ERROR "the entry's icon is \"${icon}\", not the application id ${APPLICATION_ID}")
endif()
set(icon_file "${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg")
if(NOT EXISTS "${icon_file}")
  message(FATAL_ERROR "the icon ${icon} is not installed at ${icon_file}")
endif()
execute_process(COMMAND "${RSVG_CONVERT}" -w 64 -h 64 -o "${WORK}/icon.png" "${icon_file}"
  RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the icon does not render:\n${output}")
endif()

set(program "${prefix}/bin/${exec}")
if(exec STREQUAL "" OR NOT EXISTS "${program}")
  message(FATAL_ERROR "the entry starts \"${exec}\", which is not installed in ${prefix}/bin")
endif()
# Found in the launcher's PATH, it runs with the libraries installed beside it.
execute_process(COMMAND "${program}" --help RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "--screenshots")
  message(FATAL_ERROR "the installed ${exec} does not run (${result}):\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
