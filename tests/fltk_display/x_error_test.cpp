// A protocol error on the program's connection is said and survived: Xlib's default
// handler would end the process at the XSync below.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// After GoogleTest: Xlib's macros (None, Bool) would rename its names.
#include <FL/x.H>

#include "fltk/x11/display.h"
#include "xharness/xharness.h"

TEST(XDisplay, AProtocolErrorIsReportedAndTheProgramGoesOn) {
    const xharness::XServer server;
    setenv("DISPLAY", server.name().c_str(), 1);
    fltk_backend::OpenDisplay();

    testing::internal::CaptureStderr();
    const Window gone = 0x1fffffff;  // no client's resource: the server answers BadWindow
    XMapWindow(fl_display, gone);
    XSync(fl_display, False);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_NE(said.find("kelmarus: X error: BadWindow"), std::string::npos) << said;
    EXPECT_NE(said.find("resource 0x1fffffff"), std::string::npos) << said;
}
