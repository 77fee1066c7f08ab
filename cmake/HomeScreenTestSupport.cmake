# Tests/Support: the recording fakes of the module's interfaces (Support/Fakes/), the test server
# and the small helpers that the unit tests, the integration runner and the benchmarks share. An
# interface target, so that every user compiles the same headers and nobody keeps a copy; whichever
# asks first defines it.
function(homescreen_test_support)
  if(TARGET HomeScreenTestSupport)
    return()
  endif()
  add_library(HomeScreenTestSupport INTERFACE)
  target_include_directories(HomeScreenTestSupport INTERFACE "${PROJECT_SOURCE_DIR}/Tests")
endfunction()
