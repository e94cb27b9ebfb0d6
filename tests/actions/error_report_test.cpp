// An error that escapes "Prognose" is reported in the modal stop-icon box under the
// application's title, and the window goes on as it was.

#include "program_instance.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const std::string kMessage = "'.' is not a valid integer value.";

bool Inside(const Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// A text property in whatever encoding its type names, as UTF-8.
std::optional<std::string> TextProperty(Display* display, WindowId window, const char* name) {
    XTextProperty property{};
    if (!XGetTextProperty(display, window, &property, XInternAtom(display, name, False)))
        return std::nullopt;
    char** list = nullptr;
    int count = 0;
    std::optional<std::string> text;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0)
        text = list[0];
    if (list) XFreeStringList(list);
    XFree(property.value);
    return text;
}

TEST(ErrorReport, ATrailingFullStopGivesTheBoxAndTheWindowGoesOnAsBefore) {
    XServer server;
    ProgramInstance w(server);
    const auto box = BoxOfAFullStopAfterTheDate(w);
    ASSERT_TRUE(box);
    EXPECT_EQ(string_property(w.display, *box, "_NET_WM_NAME"), kTitle);
    const auto boxFrame = *frame_rect(w.display, *box);
    const auto screen = capture(w.display, {0, 0, 1024, 768});
    screen.save_png(testing::TempDir() + "error_box_over_window.png");
    // The stop icon's red disc, in the box, which stands over the main window.
    EXPECT_GT(screen.crop(boxFrame).count({220, 0, 0}, 60), 300);
    EXPECT_TRUE(
        Inside(w.client, boxFrame.x + boxFrame.width / 2, boxFrame.y + boxFrame.height / 2));
    EXPECT_EQ(CopySelection(w.display), BoxCopy(kTitle, kMessage));

    // While the box is open the window takes no clicks and no keys: a field would take the
    // x, Clear, Close and a second Prognose would show.
    for (const auto& [name, r] : controlRects) {
        const int x = w.client.x + r.x + r.width / 2, y = w.client.y + r.y + r.height / 2;
        if (Inside(boxFrame, x, y)) continue;
        click(w.display, x, y);
        ASSERT_TRUE(key(w.display, "x"));
    }
    EXPECT_EQ(windows_of(w.display, w.app.pid()).size(), 2u);
    ASSERT_TRUE(key(w.display, "Return"));
    ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));
    ASSERT_TRUE(w.app.running());
    EXPECT_TRUE(wait_for_focus(w.display, w.window));

    // The focus is back on Prognose: Space asks again; the title bar closes this box.
    ASSERT_TRUE(key(w.display, "space"));
    const auto again = w.WaitForBox();
    ASSERT_TRUE(again && wait_until_painted(w.display, *again));
    const auto closeButton = close_button(w.display, *again);
    ASSERT_TRUE(closeButton);
    click(w.display, closeButton->first, closeButton->second);
    ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));

    EXPECT_EQ(FieldText(w, "Edit3"), kLine);
    EXPECT_EQ(FieldText(w, "Edit1"), kBirth);
    EXPECT_EQ(FieldText(w, "Edit2"), "01.06.2006.");
}

TEST(ErrorReport, TheTitleComesFromTheProgramsFileNameAndIsTheIconName) {
    const struct {
        std::string fileName, title;
    } cases[] = {
        {"kelmarus", "kelmarus"},
        {"КЕЛМАРУС.bin", "Келмарус"},
        {"MyProg.Exe", "Myprog"},
    };
    XServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const RenamedProgram program(c.fileName);
        ProgramInstance w(server, program.Path());
        EXPECT_EQ(string_property(w.display, w.window, "_NET_WM_ICON_NAME"), c.title);
        EXPECT_EQ(TextProperty(w.display, w.window, "WM_ICON_NAME"), c.title);
        EXPECT_EQ(string_property(w.display, w.window, "_NET_WM_NAME"), "КЕЛМАРУС");
        EXPECT_EQ(TextProperty(w.display, w.window, "WM_NAME"), "КЕЛМАРУС");

        ASSERT_TRUE(TypeDates(w.display, kBirth, "01.06.2006.") && key(w.display, "space"));
        const auto box = w.WaitForBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(string_property(w.display, *box, "_NET_WM_NAME"), c.title);
        EXPECT_EQ(CopySelection(w.display), BoxCopy(c.title, kMessage));
        ASSERT_TRUE(key(w.display, "Return"));
    }
}

}  // namespace
