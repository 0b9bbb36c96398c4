# Stages an install as a packager does (DESTDIR, prefix /usr) and checks the tree: the six
# programs alone in the binary folder, as the one program image named mvstart and the five other
# names as links to it beside it, each of them the program its name says and able to run from
# there, a compressed manual page for each once the pages are installed, the changelog and the
# copyright file, and nothing else anywhere.
# Run by CTest: cmake -DBUILD_DIR=... -DSTAGE=... -DBINDIR=... -DMANDIR=... -DDOCDIR=...
# -DVERSION=... -P this.
cmake_minimum_required(VERSION 3.25)
set(programs mvstart mvmenu mvguide mvincome mvprint mvwithld)

file(REMOVE_RECURSE ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(problems)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
set(expected)
foreach(program IN LISTS programs)
  list(APPEND expected usr/${BINDIR}/${program})
endforeach()
list(APPEND expected usr/${DOCDIR}/changelog.gz usr/${DOCDIR}/copyright)
file(GLOB pages RELATIVE ${STAGE} ${STAGE}/usr/${MANDIR}/man1/*)
if(pages)
  foreach(program IN LISTS programs)
    if(NOT usr/${MANDIR}/man1/${program}.1.gz IN_LIST pages)
      list(APPEND problems "no manual page usr/${MANDIR}/man1/${program}.1.gz")
    endif()
  endforeach()
endif()
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected AND NOT file MATCHES "^usr/${MANDIR}/man[1-9]/[^/]+\\.[1-9]\\.gz$")
    list(APPEND problems "installed but not part of the suite: ${file}")
  endif()
endforeach()
foreach(document IN ITEMS changelog.gz copyright)
  if(NOT usr/${DOCDIR}/${document} IN_LIST installed)
    list(APPEND problems "no usr/${DOCDIR}/${document}")
  endif()
endforeach()

# Compressed as `gzip -9n` does: no name and no time stored, best compression, so that the same
# sources give the same package.
foreach(file IN LISTS installed)
  if(file MATCHES "\\.gz$")
    file(READ ${STAGE}/${file} header LIMIT 10 HEX)
    if(NOT header MATCHES "^1f8b0800000000000203$")
      list(APPEND problems "${file} is not compressed as gzip -9n does: header ${header}")
    endif()
  endif()
endforeach()

foreach(program IN LISTS programs)
  set(path ${STAGE}/usr/${BINDIR}/${program})
  if(NOT EXISTS ${path})
    list(APPEND problems "missing ${path}")
    continue()
  endif()
  if(program STREQUAL "mvstart")
    if(IS_SYMLINK ${path})
      list(APPEND problems "${path} is a link, not the program image")
    endif()
  else()
    set(target "")
    if(IS_SYMLINK ${path})
      file(READ_SYMLINK ${path} target)
    endif()
    if(NOT target STREQUAL "mvstart")
      list(APPEND problems "${path} is not a link to the program image mvstart beside it")
    endif()
  endif()
  execute_process(COMMAND ${path} --version INPUT_FILE /dev/null TIMEOUT 20
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output MATCHES "^${program} \\(MORVANE\\) ${VERSION}\n$")
    list(APPEND problems "installed ${program} --version gave status ${status}: ${output}${errors}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "The staged install in ${STAGE} is wrong:\n  ${problems}")
endif()
file(REMOVE_RECURSE ${STAGE})
