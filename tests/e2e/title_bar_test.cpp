// The main window's title bar as the window manager offers it: minimize and close, neither
// maximize nor resize, and the program's icon.

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "icon_checks.h"
#include "program.h"

namespace {

bool Has(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

TEST_P(TitleBar, OffersMinimizeAndCloseButNeitherMaximizeNorResize) {
    const auto w = desktop->Start();
    const auto actions = atom_property(w->display, w->window, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(actions);
    EXPECT_TRUE(Has(*actions, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_TRUE(Has(*actions, "_NET_WM_ACTION_CLOSE"));
    for (const char* refused :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(Has(*actions, refused)) << refused;

    // A double click on the title bar maximizes a window that may be maximized.
    const auto frame = *frame_rect(w->display, w->window);
    click(w->display, frame.x + frame.width / 2, frame.y + 8);
    click(w->display, frame.x + frame.width / 2, frame.y + 8);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(client_rect(w->display, w->window), w->client);
}

TEST_P(TitleBar, CarriesTheProgramsIconAtTheSystemsSizes) {
    const auto w = desktop->Start();
    ExpectWindowIcons(w->display, w->window, program.iconSizes);
}

}  // namespace
