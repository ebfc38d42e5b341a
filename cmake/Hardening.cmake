# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening, as dpkg-buildflags gives it to every Debian
# package: the stack protector, _FORTIFY_SOURCE, the format checks, relro and
# immediate binding (the compiler makes programs position-independent by
# default). Its optimisation level and debugging information are left out:
# the build type keeps ours (-O3 for Release; the package is stripped).
# Beyond Debian 12's flags, where the compiler has them: stack clash
# protection and control-flow protection (-fcf-protection).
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

# Probes of the stack below its guard page, and indirect-branch tracking and
# shadow-stack compatibility for every function we compile.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "MATEMATIKA_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
    list(APPEND hardening_extra ${flag})
  endif()
endforeach()
# The linker marks a program as built for control-flow protection only when
# every object it links is marked; Debian 12's C start files (Scrt1.o, crti.o,
# crtn.o) are not, though they hold no indirect-branch target of ours. The
# mark is asked for explicitly: a kernel and loader that enforce it check
# every shared library loaded as well, and enforce it only when all have it.
if(MATEMATIKA_HAS_fcf_protection)
  check_linker_flag(CXX "LINKER:-z,ibt,-z,shstk" MATEMATIKA_HAS_CET_MARK)
  if(MATEMATIKA_HAS_CET_MARK)
    add_link_options("LINKER:-z,ibt,-z,shstk")
    list(APPEND hardening_extra "-Wl,-z,ibt,-z,shstk")
  endif()
endif()
message(STATUS "Hardening beyond the distribution's flags: ${hardening_extra}")
