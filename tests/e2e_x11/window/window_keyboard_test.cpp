// Driving the main window from the keyboard and the mouse: focus order, the focus marks,
// select-all, the code page of the fields and their length.

#include <gtest/gtest.h>

#include "program_instance.h"

namespace {

const char* const order[] = {"Edit1", "Edit2", "Button1", "Edit3", "BitBtn1", "BitBtn2"};

bool IsButton(const std::string& name) {
    return name.find("Btn") != std::string::npos || name == "Button1";
}

// Which control looks focused: a button by its dark frame and the dotted rectangle 4 px
// inside, an empty field by its caret. Empty when none or more than one does.
std::string FocusedControl(const Image& client) {
    std::string focused;
    int marks = 0;
    for (const char* name : order) {
        const auto& r = controlRects.at(name);
        bool looksFocused;
        if (IsButton(name)) {
            looksFocused = client.pixel(r.x, r.y) == Rgb{0, 0, 0} &&
                           client.pixel(r.x + 4, r.y + 4) == Rgb{0, 0, 0} &&
                           client.pixel(r.x + 5, r.y + 4) == Rgb{192, 192, 192} &&
                           client.pixel(r.x + 6, r.y + 4) == Rgb{0, 0, 0};
        } else {
            const Rect inside{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
            looksFocused = client.count({255, 255, 255}, 0, inside) < inside.width * inside.height;
        }
        if (looksFocused) focused = name, ++marks;
    }
    return marks == 1 ? focused : "";
}

TEST(WindowKeyboard, FocusFollowsTabShiftTabAndArrowsOnButtons) {
    RunningWindow w;
    ASSERT_TRUE(w.WaitFor([](const Image& c) { return FocusedControl(c) == "Edit1"; }))
        << "Edit1 first";
    struct Step {
        const char* key;
        const char* focused;
    } steps[] = {
        {"Tab", "Edit2"},         {"Tab", "Button1"},    {"Tab", "Edit3"},
        {"Tab", "BitBtn1"},       {"Tab", "BitBtn2"},    {"Tab", "Edit1"},
        {"shift+Tab", "BitBtn2"}, {"Left", "BitBtn1"},   {"Up", "Edit3"},
        {"Down", "Edit3"},        {"Right", "Edit3"},    {"shift+Tab", "Button1"},
        {"Right", "Edit3"},       {"Tab", "BitBtn1"},    {"Down", "BitBtn2"},
        {"Right", "Edit1"},       {"Escape", "Edit1"},   {"shift+Tab", "BitBtn2"},
        {"Up", "BitBtn1"},        {"Escape", "BitBtn1"},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(key(w.display, step.key));
        EXPECT_TRUE(w.WaitFor([&](const Image& c) { return FocusedControl(c) == step.focused; }))
            << step.key << " should focus " << step.focused << ", shows "
            << FocusedControl(w.Client());
    }
    w.Client().save_png(testing::TempDir() + "window_focus.png");
    EXPECT_TRUE(w.app.running()) << "Escape does nothing";
}

TEST(WindowKeyboard, TabSelectsTheWholeTextAClickDoesNot) {
    RunningWindow w;
    ASSERT_TRUE(type_text(w.display, "12.05.1980"));
    ASSERT_TRUE(key(w.display, "Tab") && key(w.display, "shift+Tab"));
    ASSERT_TRUE(type_text(w.display, "7"));  // replaces the selection
    EXPECT_EQ(FocusedFieldText(w.display), "7");

    // Into Edit2 by a click at its right end: the caret stands there, nothing selected.
    ASSERT_TRUE(type_text(w.display, "123"));  // Edit1: ctrl+a selected "7", now "123"
    ASSERT_TRUE(key(w.display, "Tab") && type_text(w.display, "01.06"));
    ASSERT_TRUE(key(w.display, "shift+Tab"));
    const auto& r = controlRects.at("Edit2");
    w.Click(r.x + r.width - 6, r.y + r.height / 2);
    ASSERT_TRUE(type_text(w.display, ".2006"));
    EXPECT_EQ(FocusedFieldText(w.display), "01.06.2006");
    // Back into Edit1 by Tab from the end of the order: selected again.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(key(w.display, "Tab"));
    ASSERT_TRUE(type_text(w.display, "x"));
    EXPECT_EQ(FocusedFieldText(w.display), "x");
}

TEST(WindowKeyboard, FocusComingBackWithTheWindowKeepsTheCaret) {
    RunningWindow w;
    ASSERT_TRUE(key(w.display, "Tab") && type_text(w.display, "01.06"));  // Edit2, nothing selected
    // A second instance takes the focus, over the first; a task bar brings the first back.
    Process second = w.server.launch({KELMARUS_EXE});
    const auto other = wait_for_window(w.display, second.pid());
    ASSERT_TRUE(other && wait_for_focus(w.display, *other));
    activate_from_task_bar(w.display, w.window);
    ASSERT_TRUE(wait_for_focus(w.display, w.window));
    ASSERT_TRUE(type_text(w.display, "x"));  // at the caret, where it was
    EXPECT_EQ(FocusedFieldText(w.display), "01.06x");
}

TEST(WindowKeyboard, FieldsHoldWhatWindows1251CanAndQuestionMarksForTheRest) {
    RunningWindow w;
    // From field to field by Tab: once Cyrillic has been typed through remapped keys,
    // openbox stops passing clicks on to the window.
    struct Case {
        int tabs;  // from the field before
        const char* typed;
        const char* held;
    } cases[] = {
        {0, "Ёё№ абв", "Ёё№ абв"},            // Edit1
        {1, "a😀b", "a?b"},                   // Edit2
        {2, "中文 КЕЛМАРУС", "?? КЕЛМАРУС"},  // Edit3, past Button1
    };
    for (const auto& c : cases) {
        for (int n = 0; n < c.tabs; ++n) ASSERT_TRUE(key(w.display, "Tab"));
        ASSERT_TRUE(type_text(w.display, c.typed));
        EXPECT_EQ(FocusedFieldText(w.display), c.held) << c.typed;
    }
    // Pasted text the same way, into the middle of Edit1's text: "Ёё№ абв" -> "Ёё№ [paste]абв".
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(key(w.display, "shift+Tab"));
    // Up and Down move the caret as Left and Right do.
    ASSERT_TRUE(key(w.display, "End") && key(w.display, "Up") && key(w.display, "Up") &&
                key(w.display, "Down"));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(key(w.display, "Left"));
    ClipboardOwner owner(w.display, "Я✓");
    ASSERT_TRUE(key(w.display, "ctrl+v"));
    ASSERT_TRUE(type_text(w.display, "!"));  // the caret stands after the pasted text
    EXPECT_EQ(FocusedFieldText(w.display), "Ёё№ Я?!абв");
}

TEST(WindowKeyboard, FieldsHaveNoLengthLimitOfTheirOwn) {
    RunningWindow w;
    std::string text;
    for (int i = 0; text.size() < 50000; ++i) text += std::to_string(i % 10);
    ClipboardOwner owner(w.display, text);
    ASSERT_TRUE(key(w.display, "ctrl+v"));
    EXPECT_EQ(FocusedFieldText(w.display), text);
}

}  // namespace
