# Fails unless every object of the named targets was compiled with the flag,
# as the compile database of a build says, and each target has objects there:
# libFuzzer sees the coverage of instrumented code only.
#
#     cmake -DCOMMANDS=<build>/compile_commands.json -DTARGETS=<target>,...
#           -DFLAG=-fsanitize=fuzzer-no-link -P cmake/CheckFuzzFlags.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" TARGETS "${TARGETS}")

if(NOT EXISTS "${COMMANDS}")
  message(FATAL_ERROR "${COMMANDS}: no compile database")
endif()
# CMake writes each entry's command on a line of its own; a line-wise read
# stays fast on a large database.
file(STRINGS "${COMMANDS}" lines REGEX "^[ \t]*\"command\": ")
set(findings 0)
foreach(target IN LISTS TARGETS)
  set(objects_${target} 0)
endforeach()
foreach(command IN LISTS lines)
  if(command MATCHES " -o ([^ ]+) ")
    set(output "${CMAKE_MATCH_1}")
    foreach(target IN LISTS TARGETS)
      if(output MATCHES "(^|/)CMakeFiles/${target}\\.dir/")
        math(EXPR objects_${target} "${objects_${target}} + 1")
        string(FIND "${command}" "${FLAG}" at)
        if(at LESS 0)
          message(NOTICE "${output}: built without ${FLAG}")
          math(EXPR findings "${findings} + 1")
        endif()
      endif()
    endforeach()
  endif()
endforeach()
foreach(target IN LISTS TARGETS)
  if(objects_${target} EQUAL 0)
    message(NOTICE "${target}: no object in the compile database")
    math(EXPR findings "${findings} + 1")
  endif()
endforeach()
if(findings GREATER 0)
  message(FATAL_ERROR "${findings} instrumentation finding(s)")
endif()
list(LENGTH TARGETS count)
message("${count} targets, every object built with ${FLAG}")
