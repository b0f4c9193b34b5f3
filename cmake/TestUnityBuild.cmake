# Test programs whose sources compile in batches. Most of a test source's
# compile time goes to GoogleTest's, the standard library's and the
# framework's headers and to the inline functions they bring, which a batch
# parses and optimizes once for all its sources (a third of the time).
#
# Sources in one batch share a translation unit: a helper at file scope (in
# the unnamed namespace too) must not take a name that another source of the
# same program uses, or the batch fails to compile. A source that must keep
# such a name is listed with EXCLUDE and compiles on its own.
#
# ORVANTA_TEST_UNITY=OFF compiles every test source on its own.
include(${CMAKE_CURRENT_LIST_DIR}/UnityBuild.cmake)
option(ORVANTA_TEST_UNITY "Compile the sources of the batched test programs together" ON)
set(ORVANTA_TEST_UNITY_BATCH 8 CACHE STRING "Test sources per batch")
# Test code is glue around the framework, which keeps the build type's
# optimization; optimizing the tests themselves costs almost half of their
# compile time and gains nothing measurable in their run time.
set(ORVANTA_TEST_OPTIMIZATION "-Og" CACHE STRING "Optimization of the test programs' own sources")

#   orvanta_batch_test_sources(<target> [EXCLUDE <sources relative to tests/>...])
function(orvanta_batch_test_sources target)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  if(ORVANTA_TEST_OPTIMIZATION)
    target_compile_options(${target} PRIVATE ${ORVANTA_TEST_OPTIMIZATION})
  endif()
  if(NOT ORVANTA_TEST_UNITY)
    return()
  endif()
  list(TRANSFORM ARG_EXCLUDE PREPEND ${PROJECT_SOURCE_DIR}/tests/)
  orvanta_unity_batches(${target} ${ORVANTA_TEST_UNITY_BATCH} ${ARG_EXCLUDE})
endfunction()
