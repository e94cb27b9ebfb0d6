# Debian's hardening flags, as dpkg-buildflags hands them to a package build: fortified
# glibc functions, the stack protector, format-string checks, read-only relocations bound
# at start-up (relro, now) and a position-independent executable (the compiler's default
# on Debian, so dpkg-buildflags adds nothing for it). Only the hardening features are
# asked for; the base -g -O2 are left out so that the build type keeps its own.
# The sanitizer and fuzz builds go without: the fortified functions would check the
# memory that the sanitizers watch. _FORTIFY_SOURCE needs the optimizer, which a Debug
# build turns off.
# KELMARUS_HARDENED says whether they were given, for the package's lintian test.
set(KELMARUS_HARDENED OFF)
if(KELMARUS_SANITIZE OR KELMARUS_FUZZ OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
endif()
find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags REQUIRED)

# The flags of one of dpkg-buildflags's variables (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list.
function(kelmarus_hardening_flags variable result)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                "DEB_${variable}_MAINT_STRIP=-g -O2"
                "${DPKG_BUILDFLAGS_EXECUTABLE}" --get ${variable}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

kelmarus_hardening_flags(CPPFLAGS cppflags)
kelmarus_hardening_flags(CXXFLAGS cxxflags)
kelmarus_hardening_flags(LDFLAGS ldflags)
string(JOIN " " shown ${cppflags} ${cxxflags} ${ldflags})
message(STATUS "Hardening: ${shown}")
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${cppflags};${cxxflags}>")
add_link_options(${ldflags})
set(KELMARUS_HARDENED ON)
