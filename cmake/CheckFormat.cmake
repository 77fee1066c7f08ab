# Fails when a C++ file of the tree is not formatted as .clang-format says, naming each file.
# Run as: cmake -DCLANG_FORMAT=... -DROOT=... -P CheckFormat.cmake
set(folders Platform HomeScreen/Source Host Tests Benchmarks)
set(files)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found LIST_DIRECTORIES false
    "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.c")
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "/(node_modules|build)/")
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "format check: no C++ files found below ${ROOT}")
endif()

set(unformatted)
foreach(source IN LISTS files)
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror "${source}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    list(APPEND unformatted "${name}")
  endif()
endforeach()

if(unformatted)
  list(JOIN unformatted "\n  " names)
  message(FATAL_ERROR "format check: not formatted as .clang-format says (run clang-format -i on them):\n  ${names}")
endif()
message(STATUS "format check: ${count} files formatted")
