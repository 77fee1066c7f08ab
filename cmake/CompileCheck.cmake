# Compiles one source for syntax only and checks the outcome: EXPECT "pass", or "fail" with
# REASON appearing in the compiler's messages (so an unrelated error does not count).
execute_process(
  COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${INCLUDE_DIR}" "${SOURCE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(EXPECT STREQUAL "pass")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE} should compile:\n${output}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled but must not")
elseif(NOT output MATCHES "${REASON}")
  message(FATAL_ERROR "${SOURCE} failed for another reason than ${REASON}:\n${output}")
endif()
