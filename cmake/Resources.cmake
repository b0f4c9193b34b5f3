# Compiles an add-on's resource source file (the project's own format, see
# tools/ResourceCompiler.cpp) into a C++ source added to target.
# The source defines `const GS::ResourceModule <SYMBOL>` (default
# addonResources), which the add-on hands to the host in its entry table.
#
#   orvanta_add_resources(<target> <source.ors> [SYMBOL <name>] [DEPENDS <included.ors>...])
function(orvanta_add_resources target source)
  cmake_parse_arguments(ARG "" "SYMBOL" "DEPENDS" ${ARGN})
  if(NOT ARG_SYMBOL)
    set(ARG_SYMBOL addonResources)
  endif()
  get_filename_component(source_path ${source} ABSOLUTE)
  get_filename_component(source_name ${source} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${source_name}_resources.cpp)
  # The pictures the source names live in icons/ beside it.
  get_filename_component(source_dir ${source_path} DIRECTORY)
  file(GLOB icons CONFIGURE_DEPENDS ${source_dir}/icons/*.png)
  add_custom_command(
    OUTPUT ${output}
    COMMAND orvanta_rc ${source_path} ${output} ${ARG_SYMBOL}
    # Every add-on's resources include the framework's own texts; DEPENDS
    # names the other files the source includes.
    DEPENDS orvanta_rc ${source_path} ${PROJECT_SOURCE_DIR}/framework/runtime/Framework.ors ${ARG_DEPENDS} ${icons}
    COMMENT "Compiling resources ${source_name} for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
