# The Windows package: `cpack -G ZIP` in the build folder gives one folder of the six programs,
# README.txt (how to start the suite, its files and its printer) and the licence, unpacked and
# started where the user likes. Both texts have Windows line ends, for every editor there.
set(MORVANE_VERSION ${PROJECT_VERSION})
# The name printer_setting.cpp gives on Windows, beside the stored files.
set(MORVANE_PRINTER_FILE printer.prn)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${CMAKE_BINARY_DIR}/package/README.txt
  @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt
  @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/package/README.txt ${CMAKE_BINARY_DIR}/package/LICENSE.txt
  DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
