# Installs the build into a fresh prefix, then configures and builds a small
# project that finds the framework with find_package(orvanta). The prefix and
# the consumer's build are removed afterwards, whether or not it passed.
#
#     cmake -DBUILD=<build folder> -DCONSUMER=<consumer source> -DWORK=<scratch folder>
#           -DGENERATOR=<generator> -DCOMPILER=<C++ compiler> -P cmake/TestPackage.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
set(consumerBuild "${WORK}/consumer")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE "${WORK}")
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

run("Installing" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}")
run("Configuring the consumer" ${CMAKE_COMMAND} -S "${CONSUMER}" -B "${consumerBuild}" -G "${GENERATOR}"
  -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run("Building the consumer" ${CMAKE_COMMAND} --build "${consumerBuild}")
file(REMOVE_RECURSE "${WORK}")
message("find_package(orvanta) from ${prefix}: the consumer built")
