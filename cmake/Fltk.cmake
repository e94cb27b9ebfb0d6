# FLTK 1.3 as the imported target `fltk`, its shared library and headers.
# FLTK's own CMake package is not used: it checks that the fluid program it also exports
# is installed, Debian 12's escape from that (FLTK_SKIP_FLUID) misses the names that
# CMake 3.25 gives its checks, and Debian 13's fluid is FLTK 1.4's, which brings the 1.4
# runtime with it. Nothing here uses fluid, and the shared library names its own
# dependencies.
find_path(FLTK_INCLUDE_DIR FL/Fl.H REQUIRED)
find_library(FLTK_LIBRARY NAMES fltk REQUIRED)
file(STRINGS "${FLTK_INCLUDE_DIR}/FL/Enumerations.H" fltk_version
     REGEX "^#define[ \t]+FL_(MAJOR|MINOR|PATCH)_VERSION[ \t]+[0-9]+")
string(REGEX REPLACE "[^\n;]*FL_[A-Z]+_VERSION[ \t]+([0-9]+)" "\\1" fltk_version "${fltk_version}")
list(JOIN fltk_version "." FLTK_VERSION)
if(NOT FLTK_VERSION MATCHES "^1\\.3\\.")
    message(FATAL_ERROR "FLTK 1.3 is needed (libfltk1.3-dev); ${FLTK_INCLUDE_DIR}/FL has ${FLTK_VERSION}")
endif()
message(STATUS "FLTK ${FLTK_VERSION}: ${FLTK_LIBRARY}")
add_library(fltk SHARED IMPORTED GLOBAL)
set_target_properties(fltk PROPERTIES IMPORTED_LOCATION "${FLTK_LIBRARY}"
                                      INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}")
