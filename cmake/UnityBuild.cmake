# Libraries whose sources compile in batches. A framework source spends most
# of its compile time on the standard library's, Boost's and the framework's
# own headers, which a batch parses and optimizes once for all its sources
# (a batch of eight elements sources: 4.8 s instead of 21.6 s).
#
# Sources in one batch share a translation unit: a helper at file scope (in
# the unnamed namespace too) must not take a name that another source of the
# same target uses, or the batch fails to compile. A source that must keep
# such a name is listed with EXCLUDE and compiles on its own.
#
# ORVANTA_UNITY=OFF compiles every source on its own (the test programs have
# their own switch, ORVANTA_TEST_UNITY).
include_guard(GLOBAL)
option(ORVANTA_UNITY "Compile the sources of the framework, the stand-in host and Migration in batches" ON)
set(ORVANTA_UNITY_BATCH 8 CACHE STRING "Library sources per batch")

#   orvanta_unity_batches(<target> <sources per batch> [<excluded sources, absolute>...])
function(orvanta_unity_batches target batch)
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${batch})
  # A type in the unnamed namespace is the tree's habit; GCC takes an
  # included source for a header and would warn about every class using one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARGN)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

#   orvanta_batch_sources(<target> [EXCLUDE <sources relative to the project root>...])
function(orvanta_batch_sources target)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  if(NOT ORVANTA_UNITY OR NOT TARGET ${target})
    return()
  endif()
  list(TRANSFORM ARG_EXCLUDE PREPEND ${PROJECT_SOURCE_DIR}/)
  orvanta_unity_batches(${target} ${ORVANTA_UNITY_BATCH} ${ARG_EXCLUDE})
endfunction()
