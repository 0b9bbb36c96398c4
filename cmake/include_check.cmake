# Refuses, at configure, a quoted include that names a folder or climbs out of one
# ("../x.h", "text/number.h"): a file includes headers by their bare names, which only the
# libraries it links make visible. The first such include of each file is named.
function(morvane_check_includes)
  file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/*.h)
  file(RELATIVE_PATH build_folder ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  list(FILTER sources EXCLUDE REGEX "^(build|${build_folder})/")
  set(pathed_include "#[ \t]*include[ \t]*\"[^\"]*/[^\"]*\"")
  foreach(source IN LISTS sources)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${source} found REGEX "^[ \t]*${pathed_include}")
    if(found)
      list(GET found 0 include)
      file(READ ${PROJECT_SOURCE_DIR}/${source} text)
      string(FIND "${text}" "${include}" offset)
      string(SUBSTRING "${text}" 0 ${offset} before)
      string(REGEX MATCHALL "\n" line_ends "${before}")
      list(LENGTH line_ends line)
      math(EXPR line "${line} + 1")
      message(SEND_ERROR "${source}:${line}: ${include}: include a header by its bare name, "
        "and link its library to see it.")
    endif()
  endforeach()
endfunction()
