// A picture that the JPEG library cannot decode when it is first drawn: the application
// reports "JPEG error #N" in its error box once, and the window goes on with its colour.

#include <gtest/gtest.h>
#include <jerror.h>
#include <jpeglib.h>

#include <cstdio>  // before the JPEG library's header, which needs FILE

#include "program_instance.h"

namespace {

TEST(WindowBrokenPicture, ReportedOnceInTheErrorBoxAndTheWindowGoesOn) {
    XServer server;
    Process app = server.launch({BROKEN_PICTURE_EXE});
    Display* display = server.display();
    const auto window = wait_for_window(display, "КЕЛМАРУС");
    ASSERT_TRUE(window);
    std::vector<WindowId> windows;
    ASSERT_TRUE(wait_until([&] { return (windows = windows_of(display, app.pid())).size() == 2; }));
    const WindowId box = windows[0] == *window ? windows[1] : windows[0];
    ASSERT_TRUE(wait_for_focus(display, box));
    // Read once the box has taken the clipboard: read at once, a box still busy had not.
    const std::string copied = CopySelection(display);
    ASSERT_FALSE(copied.empty()) << "Ctrl+C copied nothing";
    // The caption is the title from the program's file name; the library's message code.
    EXPECT_NE(copied.find("broken_picture\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("JPEG error #" + std::to_string(JERR_SOF_DUPLICATE) + ".\n"),
              std::string::npos)
        << copied;

    ASSERT_TRUE(key(display, "Return"));
    ASSERT_TRUE(wait_until([&] { return windows_of(display, app.pid()).size() == 1; }));
    ASSERT_TRUE(wait_for_focus(display, *window));
    // Painted again without the picture, and not reported again.
    const auto client = client_rect(display, *window);
    ASSERT_TRUE(client);
    const Rect top{client->x, client->y, 636, 20};
    EXPECT_TRUE(wait_until(
        [&] { return capture(display, top).count({255, 255, 225}) == top.width * top.height; }));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(windows_of(display, app.pid()).size(), 1u);
    EXPECT_TRUE(app.running());
}

}  // namespace
