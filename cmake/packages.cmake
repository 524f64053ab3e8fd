# The packages, made by cpack in a build directory:
#
#   cpack                                 binary .tar.gz and .deb
#   cpack --config CPackSourceConfig.cmake  source .tar.gz
#
# The binary packages hold what cmake --install lays out (stripped), the
# .deb below /usr with its copyright file added; the source archive holds
# the tree without what .gitignore names and without git's own files.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(OPSLIM_PACKAGE_MAINTAINER "The opslim authors" CACHE STRING
  "The .deb's Maintainer: field, \"Name <address>\"")

set(CPACK_PACKAGE_NAME opslim)
set(CPACK_PACKAGE_VENDOR "The opslim authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "filter for old GCC's x86 listings that drops the handlers' register saves")
# The long description, wrapped as a .deb shows it (under 80 columns).
string(STRIP [=[
opslim sits between an older GCC (the 2.9x line) and the assembler. It
copies a 32-bit x86 listing line for line and rewrites only the functions
whose symbol begins with op_, generated handlers whose dispatcher needs no
callee-saved registers: it drops the push/pop pairs that save registers
and merges the stack reservation and release so that every %esp offset
stays right. Make rules and a CMake package build C files of handlers
through it.
]=] CPACK_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The values reach cpack as they stand here (the regular expressions below
# keep their backslashes).
set(CPACK_VERBATIM_VARIABLES TRUE)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OPSLIM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: from the libraries the program links, by dpkg-shlibdeps
# (package_generators.cmake refuses to make a .deb without it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# opslim_VERSION_ARCH.deb, as Debian names its packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_generators.cmake)
# Debian's doc directory holds the licence as copyright; only the .deb
# installs this component.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
  RENAME copyright COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME opslim-${PROJECT_VERSION})
set(CPACK_SOURCE_INSTALLED_DIRECTORIES "${PROJECT_SOURCE_DIR};/")
# Each line of .gitignore as a regular expression on the full path: a
# pattern without a / inside names a file or directory at any depth, one
# with a / is taken from the top; a trailing / names a directory; * and ?
# stay within one name. Anything else in it (!, [...], **, \) is refused
# rather than guessed at.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" root "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${root}/\\.git(/|$)")
file(STRINGS ${PROJECT_SOURCE_DIR}/.gitignore ignore_lines)
foreach(line IN LISTS ignore_lines)
  if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
    continue()
  endif()
  if(line MATCHES "[][!\\\\ ]|\\*\\*")
    message(FATAL_ERROR ".gitignore: the source package cannot follow \"${line}\"")
  endif()
  set(tail "(/|$)")
  if(line MATCHES "/$")
    set(tail "/")
    string(REGEX REPLACE "/$" "" line "${line}")
  endif()
  set(head "(.*/)?")
  if(line MATCHES "/")
    set(head "")
    string(REGEX REPLACE "^/" "" line "${line}")
  endif()
  string(REGEX REPLACE "([+.()^$|])" "\\\\\\1" line "${line}")
  string(REPLACE "*" "[^/]*" line "${line}")
  string(REPLACE "?" "[^/]" line "${line}")
  list(APPEND CPACK_SOURCE_IGNORE_FILES "^${root}/${head}${line}${tail}")
endforeach()

include(CPack)
