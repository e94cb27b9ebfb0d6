// The error box's title and the window's icon name come from the program's file name
// (the box itself: tests/e2e/error_box_test.cpp).

#include "program_instance.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const std::string kMessage = "'.' is not a valid integer value.";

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
