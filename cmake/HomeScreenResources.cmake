# Build-time embedding of a library's resources: string lists, dialog templates, icons drawn as
# SVG (rasterised by rsvg-convert into the 96 and 192 dpi PNG pairs) and framed data resources.
# HomeScreenResourceCompiler checks every file against the requirements (what the code reads) and
# writes one C++ source that defines the LD::ModuleImage; a bad file stops the build with its name
# and the reason.

find_program(HS_RSVG_CONVERT rsvg-convert)
if(NOT HS_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to rasterise the icons: install the Debian package librsvg2-bin "
    "(tools/setup does so)")
endif()

if(NOT TARGET HomeScreenResourceCompiler)
  add_executable(HomeScreenResourceCompiler "${PROJECT_SOURCE_DIR}/Platform/LD/Compiler/ResourceCompiler.cpp")
  homescreen_target_defaults(HomeScreenResourceCompiler)
  target_include_directories(HomeScreenResourceCompiler PRIVATE "${PROJECT_SOURCE_DIR}/Platform")
  # Object libraries give their objects only to a target that links them directly: FL and the KR it builds on.
  target_link_libraries(HomeScreenResourceCompiler PRIVATE HomeScreenPlatformFL HomeScreenPlatformKR
    nlohmann_json::nlohmann_json)
endif()

# homescreen_embed_resources(<target> RESOURCES <folder> REQUIREMENTS <file> NAMESPACE <ns> SYMBOL <name>
#                            [IDS <header>] [DATA <id> <file> ...])
# Adds the generated source to <target> and its header folder to the include path; the header
# "EmbeddedResources.hpp" declares <ns>::<name>. With IDS, <header> holds the ids' names as constants
# (<ns>::Icons::..., see the requirements' "names"), for <target> and whoever links it.
function(homescreen_embed_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "RESOURCES;REQUIREMENTS;NAMESPACE;SYMBOL;IDS" "DATA")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/EmbeddedResources")
  file(GLOB strings CONFIGURE_DEPENDS "${ARG_RESOURCES}/Strings/*.json")
  file(GLOB dialogs CONFIGURE_DEPENDS "${ARG_RESOURCES}/Dialogs/*.json")
  file(GLOB icons CONFIGURE_DEPENDS "${ARG_RESOURCES}/Icons/*.svg")

  set(args --requirements "${ARG_REQUIREMENTS}" --namespace ${ARG_NAMESPACE} --symbol ${ARG_SYMBOL}
    --output "${out}/EmbeddedResources.cpp" --header "${out}/EmbeddedResources.hpp")
  set(inputs "${ARG_REQUIREMENTS}" ${strings} ${dialogs})
  foreach(file IN LISTS strings)
    list(APPEND args --strings "${file}")
  endforeach()
  foreach(file IN LISTS dialogs)
    list(APPEND args --dialog "${file}")
  endforeach()
  foreach(svg IN LISTS icons)
    get_filename_component(id "${svg}" NAME_WE)
    set(small "${out}/Icons/${id}-96.png")
    set(large "${out}/Icons/${id}-192.png")
    add_custom_command(OUTPUT "${small}" "${large}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/Icons"
      COMMAND ${HS_RSVG_CONVERT} --zoom 1 --output "${small}" "${svg}"
      COMMAND ${HS_RSVG_CONVERT} --zoom 2 --output "${large}" "${svg}"
      DEPENDS "${svg}"
      COMMENT "Rasterising icon ${id}"
      VERBATIM)
    list(APPEND args --icon ${id} "${small}" "${large}")
    list(APPEND inputs "${small}" "${large}")
  endforeach()
  set(data ${ARG_DATA})
  while(data)
    list(POP_FRONT data id file)
    list(APPEND args --data ${id} "${file}")
    list(APPEND inputs "${file}")
  endwhile()

  set(id_header)
  if(ARG_IDS)
    set(id_header "${out}/${ARG_IDS}")
    list(APPEND args --ids "${id_header}")
  endif()

  add_custom_command(OUTPUT "${out}/EmbeddedResources.cpp" "${out}/EmbeddedResources.hpp"
      "${out}/EmbeddedResources.S" "${out}/EmbeddedResources.bin" ${id_header}
    COMMAND HomeScreenResourceCompiler ${args}
    DEPENDS HomeScreenResourceCompiler ${inputs}
    COMMENT "Checking and embedding the resources of ${target}"
    VERBATIM)
  # The assembler's .incbin is no include the dependency scanner sees: name the bytes here.
  set_source_files_properties("${out}/EmbeddedResources.S" PROPERTIES
    OBJECT_DEPENDS "${out}/EmbeddedResources.bin")
  target_sources(${target} PRIVATE "${out}/EmbeddedResources.cpp" "${out}/EmbeddedResources.S" ${id_header})
  target_include_directories(${target} PUBLIC "${out}")
endfunction()

# The resource tests run the compiler on broken files; they learn where it is once the test
# targets exist, at the end of the top-level directory.
function(_homescreen_wire_resource_compiler_tests)
  if(TARGET LDTests)
    target_compile_definitions(LDTests PRIVATE
      HS_RESOURCE_COMPILER="$<TARGET_FILE:HomeScreenResourceCompiler>")
    add_dependencies(LDTests HomeScreenResourceCompiler)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _homescreen_wire_resource_compiler_tests)
