# Windows programs of this build run under Wine (Debian's wine32) through ./wine-run, which
# keeps a prefix of the build folder's own. ctest runs every test executable through it,
# and gtest_discover_tests lists their cases through it when ctest starts, not while
# building, so a build needs no Wine.
find_program(WINE_EXECUTABLE wine REQUIRED)
find_program(XVFB_EXECUTABLE Xvfb REQUIRED)

set(KELMARUS_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
set(KELMARUS_WINE_RUN "${CMAKE_BINARY_DIR}/wine-run")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" "${KELMARUS_WINE_RUN}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

set(CMAKE_CROSSCOMPILING_EMULATOR "${KELMARUS_WINE_RUN}")
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# A test executable that opens windows runs on an Xvfb of its own.
function(kelmarus_wine_needs_display target)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${KELMARUS_WINE_RUN};--xvfb")
endfunction()
