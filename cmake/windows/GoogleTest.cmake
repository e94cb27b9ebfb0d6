# GoogleTest for the Windows build: Debian's googletest sources (/usr/src/googletest, from
# the package libgtest-dev pulls in) built by the same toolchain, with the targets
# GTest::gtest and GTest::gtest_main that the test folders link.
set(KELMARUS_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS "${KELMARUS_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${KELMARUS_GOOGLETEST_SOURCE}: install googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${KELMARUS_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/third_party/googletest"
                 EXCLUDE_FROM_ALL SYSTEM)
# Every test program ends only once its threads have started, GoogleTest's own among them
# (see the file).
target_sources(gtest_main INTERFACE
               "${PROJECT_SOURCE_DIR}/tests/support/windows/threads_started_before_exit.cpp")
include(GoogleTest)
