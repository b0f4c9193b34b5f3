# Installs the framework, the host's interface, the stand-in's module library
# (what a program in place of the host links) and their headers, with
# a package config so that another add-on builds on them with
#
#     find_package(orvanta REQUIRED)
#     target_link_libraries(MyAddOn PRIVATE orvanta::framework $<LINK_ONLY:orvanta::standin>)
#
# (the stand-in's library only for the host modules' symbols, as an add-on
# links a real host's import libraries).
#
# The headers keep the folders they are included by: include/orvanta/foundation,
# include/orvanta/runtime, include/orvanta/host, ...
#
# The framework's folder targets (orvanta::foundation, ...) are not installed:
# they are the build's own layering, and all their code is in
# orvanta::framework, which carries the usage requirements they have.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORVANTA_INCLUDE_DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvanta)
set(ORVANTA_PACKAGE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanta)

# Sanitized libraries call the sanitizers' runtime: a program that links the
# installed ones links that runtime too.
if(ORVANTA_SANITIZE)
  foreach(target orvanta hoststandin)
    target_link_options(${target} INTERFACE $<INSTALL_INTERFACE:${ORVANTA_SANITIZER_FLAGS}>)
  endforeach()
endif()

install(TARGETS orvanta hostinterface hoststandin
  EXPORT orvantaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY framework/ DESTINATION ${ORVANTA_INCLUDE_DESTINATION} FILES_MATCHING PATTERN "*.h")
install(DIRECTORY host/interface/host DESTINATION ${ORVANTA_INCLUDE_DESTINATION} FILES_MATCHING PATTERN "*.h")

install(EXPORT orvantaTargets
  NAMESPACE orvanta::
  DESTINATION ${ORVANTA_PACKAGE_DESTINATION})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/orvantaConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/orvantaConfig.cmake
  INSTALL_DESTINATION ${ORVANTA_PACKAGE_DESTINATION})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/orvantaConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/orvantaConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/orvantaConfigVersion.cmake
  DESTINATION ${ORVANTA_PACKAGE_DESTINATION})
