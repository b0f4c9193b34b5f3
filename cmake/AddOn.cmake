# Builds an add-on: a shared library over the framework that exports only the
# two entry functions of the host's add-on interface. Everything else is
# hidden, so that two add-ons loaded into one host (each with its own copy of
# the framework and its globals) never interpose on each other.
#
#   orvanta_add_addon(<target> SOURCES <files...> RESOURCES <source.ors>)
set(ORVANTA_ADDON_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/AddOnExports.map)

function(orvanta_add_addon target)
  cmake_parse_arguments(ARG "" "RESOURCES" "SOURCES" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${ORVANTA_ADDON_EXPORTS})
  # A real add-on links the import libraries of the host's modules, and the
  # host process resolves those calls when it loads the add-on. The stand-in's
  # library plays those modules here: linked for its symbols alone, so the
  # add-on still compiles against the host's interface only.
  target_link_libraries(${target} PRIVATE orvanta $<LINK_ONLY:hoststandin>)
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${ORVANTA_ADDON_EXPORTS}
    -Wl,-Bsymbolic)
  # clang links the address sanitizer's runtime into executables only; an
  # add-on leaves its symbols to the host program.
  if(NOT ORVANTA_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  if(ARG_RESOURCES)
    orvanta_add_resources(${target} ${ARG_RESOURCES})
  endif()
endfunction()
