# Runs the sample host in its screenshot mode under a virtual display of its own and checks that
# it saved a real picture of every stop of its tour, as `--list-screenshots` names them: exit
# code 0, each PNG present and no other, of the window's size, not a blank image, and no two alike.
# Variables: HOST (the HomeScreenHost program), XVFB_RUN, WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)

foreach(var HOST XVFB_RUN WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The host keeps everything in the XDG folders; a scratch home gives it a first run.
set(ENV{XDG_DATA_HOME} "${WORK}/data")
set(ENV{XDG_CONFIG_HOME} "${WORK}/config")
set(ENV{XDG_CACHE_HOME} "${WORK}/cache")
set(ENV{HOME} "${WORK}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

execute_process(COMMAND "${HOST}" --list-screenshots
  RESULT_VARIABLE result OUTPUT_VARIABLE names ERROR_VARIABLE problem TIMEOUT 30)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "HomeScreenHost --list-screenshots ended with ${result}: ${problem}")
endif()
string(REGEX REPLACE "\n$" "" names "${names}")
string(REPLACE "\n" ";" PAGES "${names}")
if(NOT PAGES)
  message(FATAL_ERROR "HomeScreenHost --list-screenshots names no pictures")
endif()
foreach(page IN LISTS PAGES)
  if(NOT page MATCHES "^[a-z0-9-]+\\.png$")
    message(FATAL_ERROR "\"${page}\" is not the name of a picture file")
  endif()
endforeach()

execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x900x24" "${HOST}" --screenshots "${WORK}/shots"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 270)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "HomeScreenHost --screenshots ended with ${result}")
endif()

set(hashes)
foreach(page IN LISTS PAGES)
  set(file "${WORK}/shots/${page}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${page} was not saved")
  endif()
  file(READ "${file}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${page} is not a PNG file")
  endif()
  # IHDR: width and height, four bytes each, big-endian.
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(width LESS 600 OR height LESS 400)
    message(FATAL_ERROR "${page} is only ${width} x ${height} pixels")
  endif()
  # A blank or single-coloured window of this size compresses to a few kilobytes; the navigator
  # bar alone makes about twenty.
  file(SIZE "${file}" size)
  if(size LESS 12000)
    message(FATAL_ERROR "${page} holds almost nothing (${size} bytes)")
  endif()
  file(SHA256 "${file}" hash)
  if(hash IN_LIST hashes)
    message(FATAL_ERROR "${page} is the same picture as an earlier page")
  endif()
  list(APPEND hashes "${hash}")
endforeach()
file(GLOB saved RELATIVE "${WORK}/shots" "${WORK}/shots/*")
list(REMOVE_ITEM saved ${PAGES})
if(saved)
  message(FATAL_ERROR "Saved beside the listed pictures: ${saved}")
endif()
file(REMOVE_RECURSE "${WORK}")
