# How Debian builds its packages, for the release build and the package:
# the hardening flags every Debian package gets and a build that does not
# depend on where it was made. Included by the top-level CMakeLists.txt before
# any target is made.
#
# Hardening: the flags `dpkg-buildflags` gives with DEB_BUILD_MAINT_OPTIONS=
# hardening=+all (fortified functions, the stack protector, format checks,
# full RELRO with immediate binding), asked when the build is configured, so
# each Debian release gets its own set; without dpkg-buildflags, the same set
# as Debian 12 and 13 give it. dpkg-buildflags's -g, -O2 and its own
# -ffile-prefix-map are left out: the build type keeps its optimisation (-O3
# in Release) and the prefix maps below name both folders.
# The sanitizer and fuzzing builds turn it off: their runtime replaces the
# fortified functions and wants its own instrumentation.
include(CheckPIESupported)

if(MAGAZIN_SANITIZE OR MAGAZIN_BUILD_FUZZERS)
  set(hardening_default OFF)
else()
  set(hardening_default ON)
endif()
option(MAGAZIN_HARDENING "Build as Debian builds its packages: hardening flags, no build folder inside"
       ${hardening_default})

if(MAGAZIN_HARDENING)
  # Position-independent executables: CMake passes -fPIE and -pie itself.
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  set(hardening_compile "")
  set(hardening_link "")
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-g$|^-O.*|^-f(file|debug|macro)-prefix-map=")
      if(kind STREQUAL LDFLAGS)
        list(APPEND hardening_link ${flags})
      else()
        list(APPEND hardening_compile ${flags})
      endif()
    endforeach()
  else()
    set(hardening_compile -Wdate-time -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                          -fstack-clash-protection -Wformat -Werror=format-security)
    set(hardening_link -Wl,-z,relro -Wl,-z,now)
  endif()
  # Debian 13's dpkg gives these two as well; Debian 12's compiler knows them.
  list(APPEND hardening_compile -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    list(APPEND hardening_compile -fcf-protection)
  endif()
  list(REMOVE_DUPLICATES hardening_compile)

  # Fortification needs the optimiser: a Debug build (-O0) would only warn.
  foreach(flag IN LISTS hardening_compile)
    if(flag MATCHES "^-D_FORTIFY_SOURCE=")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(${hardening_link})
  string(JOIN " " hardening_summary ${hardening_compile} ${hardening_link})
  message(STATUS "Hardening flags: ${hardening_summary}")

  # No build folder in what is built: file names in the binary (debug
  # information, __FILE__) are relative to the source and build folders, so
  # two builds of the same source in two places give the same bytes. GCC
  # tries the last map given first: the build folder, which may lie inside
  # the source folder, comes last.
  add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()
