# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening, as dpkg-buildflags gives it to every Debian
# package: the stack protector, _FORTIFY_SOURCE, the format checks, relro and
# immediate binding (the compiler makes programs position-independent by
# default). Its optimisation level and debugging information are left out:
# the build type keeps ours (-O3 for Release; the package is stripped).
#
# Not for builds under the sanitizers or the fuzzer, whose own checks see
# through the plain C library calls that _FORTIFY_SOURCE would replace, nor
# for Debug builds (_FORTIFY_SOURCE needs optimisation), nor cross builds.
option(MATEMATIKA_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)

if(NOT MATEMATIKA_HARDENING OR CMAKE_CROSSCOMPILING OR MATEMATIKA_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize"
   OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "Hardening: no dpkg-buildflags, building without the distribution's flags")
  return()
endif()

function(matematika_buildflags variable out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS}
                          --get ${variable}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # Ours: the optimisation level, debugging information and source paths.
  list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=|^-fdebug-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

matematika_buildflags(CPPFLAGS hardening_cppflags)
matematika_buildflags(CXXFLAGS hardening_cxxflags)
matematika_buildflags(LDFLAGS hardening_ldflags)
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
message(STATUS "Hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
