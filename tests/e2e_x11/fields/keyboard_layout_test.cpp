// Ctrl shortcuts in the fields by the physical key, in the keyboard layouts of this program's
// users: Russian alone or beside US English in either order, Ukrainian, Belarusian, and
// switched while the program runs.

#include <gtest/gtest.h>

#include "program_instance.h"

namespace {

// Ctrl with the keys of A, C, X, V and Z on a QWERTY keyboard, named by their places.
bool Ctrl(Display* display, char letter) {
    const std::map<char, const char*> places = {
        {'a', "AC01"}, {'c', "AB03"}, {'x', "AB02"}, {'v', "AB04"}, {'z', "AB01"}};
    return key_at(display, std::string("ctrl+") + places.at(letter));
}

// The focused field's whole text, by Ctrl+A and Ctrl+C at their places; a field that holds
// some answers within `patience`.
std::string HeldByPlace(Display* display, std::chrono::milliseconds patience = 5s) {
    if (!Ctrl(display, 'a')) return "(Ctrl+A failed)";
    return CopySelection(display, [&] { return Ctrl(display, 'c'); }, patience);
}

struct Layout {
    const char* layouts;
    int active;  // the group in use: 1 is the second layout
};

std::ostream& operator<<(std::ostream& out, const Layout& layout) {
    return out << layout.layouts << " with group " << layout.active + 1 << " active";
}

// Ctrl+A, C, X, Z and V in the focused field, which holds `text`, and leaves it holding it.
void ShortcutsWork(Display* display, const std::string& text, const Layout& layout) {
    SCOPED_TRACE(testing::Message() << layout);
    EXPECT_EQ(HeldByPlace(display), text) << "Ctrl+A, Ctrl+C";
    const std::string cut =
        CopySelection(display, [&] { return Ctrl(display, 'a') && Ctrl(display, 'x'); }, 5s);
    EXPECT_EQ(cut, text) << "Ctrl+X";
    EXPECT_EQ(HeldByPlace(display, 1s), "") << "cut out";
    ASSERT_TRUE(Ctrl(display, 'z'));
    EXPECT_EQ(HeldByPlace(display), text) << "Ctrl+Z";
    for (const std::string pasted : {"01.06.2006", text.c_str()}) {
        const ClipboardOwner owner(display, pasted);
        ASSERT_TRUE(Ctrl(display, 'a') && Ctrl(display, 'v'));
        EXPECT_EQ(HeldByPlace(display), pasted) << "Ctrl+V";
    }
}

const Layout layouts[] = {{"ru", 0},    {"ru,us", 0}, {"ru,us", 1}, {"us,ru", 1},
                          {"us,ru", 0}, {"ua", 0},    {"by", 0},    {"us", 0}};

TEST(KeyboardLayouts, CtrlShortcutsTakeThePhysicalKeyInEveryLayoutSwitchedAtRunTime) {
    RunningWindow w;
    ASSERT_TRUE(type_text(w.display, kBirth));
    // In the field before the layout changes: a key is read by the layout of when the
    // program takes it, which a busy program does later.
    ASSERT_EQ(HeldByPlace(w.display), kBirth);
    for (const auto& layout : layouts) {
        ASSERT_TRUE(set_layouts(w.server, layout.layouts) && lock_group(w.display, layout.active))
            << layout;
        ShortcutsWork(w.display, kBirth, layout);
    }
    w.Client().save_png(testing::TempDir() + "fields_layouts.png");
    EXPECT_TRUE(w.app.running());
}

TEST(KeyboardLayouts, CtrlShortcutsInAProgramStartedUnderRussianFirst) {
    XServer server;
    const Layout russianFirst{"ru,us", 0};
    ASSERT_TRUE(set_layouts(server, russianFirst.layouts));
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));  // digits and the full stop of the Russian layout
    ShortcutsWork(w.display, kBirth, russianFirst);
    // The Russian letter keys still type Russian letters without Ctrl.
    ASSERT_TRUE(key(w.display, "End") && key_at(w.display, "AB04"));
    EXPECT_EQ(HeldByPlace(w.display), kBirth + "м");
}

}  // namespace
