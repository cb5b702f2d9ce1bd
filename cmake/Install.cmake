# Installs the library, the platform's modules, the headers of the library's exported API with every header they
# include, the host program and the SDK folder, and a package configuration for find_package(QxPlatformInterface).
include(CMakePackageConfigHelpers)

get_property(qx_modules GLOBAL PROPERTY VELA_MODULES)
install(TARGETS QxPlatformInterface ${qx_modules} EXPORT QxPlatformInterfaceTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(RELATIVE_PATH qx_libraries_from_programs /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_LIBDIR})
set_target_properties(qxhost PROPERTIES INSTALL_RPATH "$ORIGIN/${qx_libraries_from_programs}")
install(TARGETS qxhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Platform/Sdk/ DESTINATION ${QX_SDK_DIR})

# The headers: those that carry the library's export macro and the inline public headers, then every header they
# include, found as the compiler finds them (beside the including file, then in the include roots).
set(qx_include_roots
  ${PROJECT_SOURCE_DIR}/DefaultBehavior/QxPlatformInterface ${PROJECT_SOURCE_DIR}/CoreDb ${PROJECT_SOURCE_DIR}/Platform)
file(GLOB_RECURSE qx_library_headers ${PROJECT_SOURCE_DIR}/DefaultBehavior/QxPlatformInterface/*.h)
file(GLOB qx_pending ${PROJECT_SOURCE_DIR}/CoreDb/*/Public/*.h)
foreach(header IN LISTS qx_library_headers)
  file(STRINGS ${header} exported REGEX "QX_PLATFORM_INTERFACE_API")
  if(exported)
    list(APPEND qx_pending ${header})
  endif()
endforeach()
set(qx_installed_headers "")
while(qx_pending)
  list(POP_FRONT qx_pending header)
  if(header IN_LIST qx_installed_headers)
    continue()
  endif()
  list(APPEND qx_installed_headers ${header})
  get_filename_component(folder ${header} DIRECTORY)
  file(STRINGS ${header} includes REGEX "^#include \"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*$" "\\1" name "${include}")
    foreach(root IN ITEMS ${folder} LISTS qx_include_roots)
      if(EXISTS ${root}/${name})
        list(APPEND qx_pending ${root}/${name})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
foreach(header IN LISTS qx_installed_headers)
  foreach(root IN LISTS qx_include_roots)
    file(RELATIVE_PATH relative ${root} ${header})
    if(NOT relative MATCHES "^\\.\\./")
      get_filename_component(subfolder ${relative} DIRECTORY)
      install(FILES ${header} DESTINATION ${QX_INCLUDE_DIR}/${subfolder})
      break()
    endif()
  endforeach()
endforeach()

set(qx_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QxPlatformInterface)
install(EXPORT QxPlatformInterfaceTargets NAMESPACE QxPlatformInterface:: DESTINATION ${qx_package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QxPlatformInterfaceConfig.cmake.in
  ${CMAKE_BINARY_DIR}/QxPlatformInterfaceConfig.cmake INSTALL_DESTINATION ${qx_package_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/QxPlatformInterfaceConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/QxPlatformInterfaceConfig.cmake
  ${CMAKE_BINARY_DIR}/QxPlatformInterfaceConfigVersion.cmake DESTINATION ${qx_package_dir})
