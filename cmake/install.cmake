# Installs the library, its headers and the package that find_package(gamecfg) reads.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/gamecfg)
install(TARGETS gamecfg EXPORT gamecfg INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/gamecfg TYPE INCLUDE)
install(EXPORT gamecfg NAMESPACE gamecfg:: FILE gamecfgConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(gamecfgConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/gamecfgConfigVersion.cmake DESTINATION ${package_dir})
