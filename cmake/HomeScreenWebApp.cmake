# Builds the embedded web application (HomeScreen/WebUI) into one HTML document in the build
# tree, again whenever its sources, configuration or lock file change, and next to it the header
# WebAppInlineHashes.hpp with the policy hashes of the document's inline script and style.
function(homescreen_build_web_app out_document out_hashes_header)
  set(webui "${PROJECT_SOURCE_DIR}/HomeScreen/WebUI")
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/WebApp")
  set(document "${out_dir}/index.html")
  set(hashes_header "${out_dir}/WebAppInlineHashes.hpp")

  find_program(HS_NPM npm)
  if(NOT HS_NPM)
    message(FATAL_ERROR "npm is needed to build the web application: install Debian's nodejs (tools/setup does so)")
  endif()
  if(NOT EXISTS "${webui}/node_modules")
    message(FATAL_ERROR "The web application's packages are missing: run tools/setup (npm ci in ${webui})")
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${webui}/src/*")
  list(FILTER sources EXCLUDE REGEX "\\.test\\.jsx?$")
  find_program(HS_NODE node REQUIRED)
  add_custom_command(OUTPUT "${document}" "${hashes_header}"
    COMMAND ${CMAKE_COMMAND} -E env "HOMESCREEN_OUT_DIR=${out_dir}" ${HS_NPM} run build --silent
    COMMAND ${HS_NODE} "${PROJECT_SOURCE_DIR}/cmake/WebAppInlineHashes.mjs" "${document}" "${hashes_header}"
    WORKING_DIRECTORY "${webui}"
    DEPENDS ${sources} "${webui}/index.html" "${webui}/package.json" "${webui}/package-lock.json"
      "${webui}/vite.config.js" "${webui}/tailwind.config.js" "${webui}/postcss.config.js"
      "${PROJECT_SOURCE_DIR}/cmake/WebAppInlineHashes.mjs"
    COMMENT "Building the web application"
    VERBATIM)
  set(${out_document} "${document}" PARENT_SCOPE)
  set(${out_hashes_header} "${hashes_header}" PARENT_SCOPE)
endfunction()
