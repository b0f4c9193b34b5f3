# Fails when a tracked C++ source differs from what clang-format makes of it
# (.clang-format at the root); scripts/format.sh formats them all. Without
# clang-format or git the check says so and is skipped.
#
#     cmake -DROOT=<source folder> -P cmake/CheckFormat.cmake

cmake_minimum_required(VERSION 3.25)

find_program(CLANG_FORMAT NAMES clang-format clang-format-19 clang-format-18 clang-format-17 clang-format-16
  clang-format-15 clang-format-14)
find_package(Git QUIET)
if(NOT CLANG_FORMAT OR NOT GIT_FOUND)
  message("format check skipped: clang-format or git is not installed (scripts/setup.sh installs them)")
  return()
endif()

execute_process(COMMAND ${GIT_EXECUTABLE} ls-files -- *.h *.hpp *.cpp *.cc *.cxx
  WORKING_DIRECTORY "${ROOT}" OUTPUT_VARIABLE files RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message("format check skipped: ${ROOT} is not a git checkout")
  return()
endif()
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
list(LENGTH files count)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
  WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result ERROR_VARIABLE errors)

string(REGEX MATCHALL "[^\n]+: error: " findings "${errors}")
list(LENGTH findings findingCount)
set(unformatted "")
foreach(finding IN LISTS findings)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error: $" "" file "${finding}")
  list(APPEND unformatted "${file}")
endforeach()
list(REMOVE_DUPLICATES unformatted)
list(LENGTH unformatted fileCount)
if(NOT result EQUAL 0)
  list(JOIN unformatted "\n  " listing)
  message(FATAL_ERROR "${findingCount} formatting difference(s) in ${fileCount} of ${count} files "
    "(scripts/format.sh formats them):\n  ${listing}")
endif()
message("${count} sources formatted as .clang-format asks")
