# Makes the Debian package from an optimized build as its users do (`cpack -G DEB`) and holds it
# to lintian: no error, no warning, and none of the notes of a program built unhardened or
# shipped with the compilers' notes. Skipped where lintian or dpkg-shlibdeps (which finds the
# package's dependencies) cannot be had.
# Run by CTest: cmake -DBUILD_DIR=... -DPACKAGE_DIR=... -DCPACK=... -P this.
cmake_minimum_required(VERSION 3.25)

find_program(LINTIAN lintian)
find_program(SHLIBDEPS dpkg-shlibdeps)
if(NOT LINTIAN OR NOT SHLIBDEPS)
  message("Package not checked: it needs lintian and dpkg-shlibdeps "
    "(Debian packages lintian and dpkg-dev)")
  return()
endif()

file(REMOVE_RECURSE ${PACKAGE_DIR})
execute_process(
  COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${PACKAGE_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB package ${PACKAGE_DIR}/*.deb)
list(LENGTH package packages)
if(NOT status EQUAL 0 OR NOT packages EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB failed (${status}), made ${packages} packages:\n${output}")
endif()

# Notes (--info) are shown so that the hardening ones can be looked for.
execute_process(COMMAND ${LINTIAN} --info --fail-on error,warning ${package}
  RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR tags MATCHES "hardening-|binary-has-unneeded-section")
  message(FATAL_ERROR "lintian ${package} gave status ${status}:\n${tags}${errors}")
endif()
file(REMOVE_RECURSE ${PACKAGE_DIR})
