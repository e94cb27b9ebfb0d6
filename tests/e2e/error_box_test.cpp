// An error that escapes "Prognose" is reported in the modal stop-icon box under the
// title from the program's file name, and the window goes on as it was.

#include "program.h"

namespace {

const std::string kMessage = "'.' is not a valid integer value.";

bool Inside(const Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

TEST_P(ErrorBox, ATrailingFullStopGivesTheBoxAndTheWindowGoesOnAsBefore) {
    const RenamedProgram renamed("MyProg.Exe");
    const auto w = desktop->Start(renamed.Path());
    const auto box = BoxOfAFullStopAfterTheDate(*w);
    ASSERT_TRUE(box);
    EXPECT_EQ(string_property(w->display, *box, "_NET_WM_NAME"), "Myprog")
        << "the title from the file name";
    const auto boxFrame = *frame_rect(w->display, *box);
    const auto screen = capture(w->display, {0, 0, 1024, 768});
    screen.save_png(testing::TempDir() + "error_box_over_window.png");
    // The stop icon's red disc, in the box, which stands over the main window.
    EXPECT_GT(screen.crop(boxFrame).count(program.stopRed, 60), program.stopPixels);
    EXPECT_TRUE(
        Inside(w->client, boxFrame.x + boxFrame.width / 2, boxFrame.y + boxFrame.height / 2));
    ASSERT_TRUE(wait_for_focus(w->display, *box));
    EXPECT_TRUE(program.boxShows(*w, "Myprog", kMessage));

    // While the box is open the window takes no clicks and no keys: a field would take the
    // x, Clear, Close and a second Prognose would show.
    for (const auto& [name, r] : controlRects) {
        const int x = w->client.x + r.x + r.width / 2, y = w->client.y + r.y + r.height / 2;
        if (Inside(boxFrame, x, y)) continue;
        click(w->display, x, y);
        ASSERT_TRUE(key(w->display, "x"));
    }
    EXPECT_EQ(windows_of(w->display, w->pid).size(), 2u);
    ASSERT_TRUE(key(w->display, "Return"));
    ASSERT_TRUE(wait_until([&] { return !w->BoxOpen(); }, 3s));
    ASSERT_TRUE(w->app.running());
    ASSERT_TRUE(wait_for_focus(w->display, w->window));

    // The focus is back on Prognose: Space asks again; the title bar closes this box.
    ASSERT_TRUE(key(w->display, "space"));
    const auto again = w->WaitForBox();
    ASSERT_TRUE(again && WaitUntilDrawn(w->display, *again));
    const auto closeButton = close_button(w->display, *again);
    ASSERT_TRUE(closeButton);
    click(w->display, closeButton->first, closeButton->second);
    ASSERT_TRUE(wait_until([&] { return !w->BoxOpen(); }, 3s));

    EXPECT_EQ(FieldText(*w, "Edit3"), kLine);
    EXPECT_EQ(FieldText(*w, "Edit1"), kBirth);
    EXPECT_EQ(FieldText(*w, "Edit2"), kDate + ".");
}

}  // namespace
