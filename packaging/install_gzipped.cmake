# morvane_install_gzipped(<destination> <file>...): installs each file compressed as <file>.gz,
# made at build time with `gzip -9n` (best compression, no name or time stored) as Debian
# ships its manual pages and documents, so that the same sources give the same package.
include_guard(GLOBAL)
find_program(MORVANE_GZIP gzip REQUIRED)

function(morvane_install_gzipped destination)
  set(compressed)
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(GET source FILENAME name)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
    add_custom_command(OUTPUT ${copy}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      COMMAND ${MORVANE_GZIP} -9nf ${copy}
      DEPENDS ${source}
      COMMENT "Compressing ${name}"
      VERBATIM)
    list(APPEND compressed ${copy}.gz)
  endforeach()
  string(MAKE_C_IDENTIFIER "gzipped_${destination}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
