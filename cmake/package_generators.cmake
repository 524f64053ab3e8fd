# Read by cpack for each package it makes (CPACK_GENERATOR names it).
if(CPACK_GENERATOR STREQUAL "DEB")
  # Without dpkg-shlibdeps, or file to find the programs for it, cpack
  # would make a .deb that states no dependencies and say little of it.
  find_program(OPSLIM_SHLIBDEPS dpkg-shlibdeps)
  find_program(OPSLIM_FILE file)
  if(NOT OPSLIM_SHLIBDEPS OR NOT OPSLIM_FILE)
    message(FATAL_ERROR "the .deb needs dpkg-shlibdeps (Debian's dpkg-dev) "
                        "and file, to state its dependencies")
  endif()
  # The copyright file: the component that nothing else installs.
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${build_dir}" opslim debian /)
endif()
