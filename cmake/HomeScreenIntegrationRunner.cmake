# The integration runner (Tests/Integration/Runner): a home screen with recording host services in a
# real window. The integration tests and the real-engine measurement share it; whichever asks first
# defines it. Needs the desktop backend and Xvfb.
function(homescreen_integration_runner)
  if(TARGET HomeScreenIntegrationRunner)
    return()
  endif()
  find_program(HS_XVFB Xvfb REQUIRED)
  set(runner "${PROJECT_SOURCE_DIR}/Tests/Integration/Runner")
  file(GLOB runner_sources CONFIGURE_DEPENDS "${runner}/*.cpp")
  list(REMOVE_ITEM runner_sources "${runner}/Main.cpp")
  add_library(HomeScreenIntegrationRunner OBJECT ${runner_sources})
  homescreen_target_defaults(HomeScreenIntegrationRunner)
  target_include_directories(HomeScreenIntegrationRunner PUBLIC "${PROJECT_SOURCE_DIR}/Tests/Integration")
  include(HomeScreenTestSupport)
  homescreen_test_support()
  target_compile_definitions(HomeScreenIntegrationRunner PUBLIC HOMESCREEN_XVFB="${HS_XVFB}")
  # The entries are registered as the sample host registers them (Host/HomeScreenContent).
  target_link_libraries(HomeScreenIntegrationRunner PUBLIC HomeScreenObjects HomeScreenPlatformGtk HomeScreenHostContent
    HomeScreenTestSupport)
endfunction()
