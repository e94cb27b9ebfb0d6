// Undo in a field as the system's edit control has it: Ctrl+Z (and the context menu's Undo)
// gives back the text as it was before the last edit, a run of typing or one deletion, cut
// or paste; Ctrl+Z again redoes it. Ctrl+Backspace deletes the word before the caret.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_program.h"
// Xlib after the program's headers: its macros clash with them.
#include "popup_menu.h"

namespace {

TEST(Undo, EachSequenceOfEditsGivesBackTheTextBeforeTheLastEdit) {
    FieldProgram session;
    auto& w = session.w;
    // Typed text, then keys; the field's text after them.
    const struct {
        const char* what;
        std::string typed;
        std::vector<const char*> keys;
        std::string held;
        const char* menuLetter = nullptr;  // then chosen in the menu that Shift+F10 opens
    } cases[] = {
        {"a backspace, undone", kBirth, {"BackSpace", "ctrl+z"}, kBirth},
        {"a backspace, undone and redone", kBirth, {"BackSpace", "ctrl+z", "ctrl+z"}, "12.05.198"},
        {"typing, undone", kBirth, {"ctrl+z"}, ""},
        {"a paste, a delete and a cut: the cut undone",
         kDate,
         {"ctrl+a", "ctrl+c", "End", "ctrl+v", "Home", "Delete", "shift+End", "ctrl+x", "ctrl+z"},
         "1.06.200601.06.2006"},
        {"Ctrl+Backspace", "one two", {"ctrl+BackSpace"}, "one "},
        {"Ctrl+Backspace, undone", "one two", {"ctrl+BackSpace", "ctrl+z"}, "one two"},
        {"typing over a selection, undone by the context menu",
         kBirth,
         {"shift+Left", "shift+Left", "x"},
         kBirth,
         "u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.ClickControl("BitBtn1");  // Clear: Edit1 empty and focused, nothing to undo
        ASSERT_TRUE(type_text(w.display, c.typed));
        for (const char* k : c.keys) ASSERT_TRUE(key(w.display, k)) << k;
        if (c.menuLetter) {
            // As a person does it: the letter once the menu shows, the next click once it has
            // gone. Input sent while the menu is still up would go to the menu's window.
            const auto menu = PopUp(w.display, [&] { return key(w.display, "shift+F10"); });
            ASSERT_TRUE(menu) << "no menu";
            ASSERT_TRUE(key(w.display, c.menuLetter) && MenuCloses(w.display, *menu));
        }
        EXPECT_EQ(FieldText(w, "Edit1"), c.held);
    }
}

}  // namespace
