// The edit field's rules that need no window: what a paste keeps, and when the commands of
// its context menu can act.

#include <gtest/gtest.h>

#include <string>

#include "edit_menu.h"
#include "pasted_line.h"

namespace {

using namespace std::string_literals;

// The text ends before the first \n or \r, whichever comes first, and the break itself is dropped,
// so a leading break keeps nothing. A NUL ends it too: the s suffix carries "a\0b\nc" in whole,
// and only "a" is kept.
TEST(PastedLine, KeepsTheTextUpToItsFirstLineBreak) {
    struct Case {
        std::string pasted, kept;
    } cases[] = {
        {"01.06\n2006", "01.06"},
        {"01.06\r2006", "01.06"},
        {"01.06\r\n2006", "01.06"},
        {"01.06.2006\n", "01.06.2006"},
        {"01.06.2006\r", "01.06.2006"},
        {"01.06.2006\r\n", "01.06.2006"},
        {"\n2006", ""},
        {"a\n\rb\nc", "a"},
        {"12.05.1980", "12.05.1980"},
        {"", ""},
        {"a\0b\nc"s, "a"},
        {"a\tb c ", "a\tb c "},
    };
    for (const auto& c : cases) EXPECT_EQ(PastedLine(c.pasted), c.kept) << c.pasted;
}

// The rows fix these rules: Undo, Cut, Paste and Delete need a field that is not read-only; Cut,
// Copy and Delete also need a selection, Paste text on the clipboard. Select All needs some text
// that is not yet selected, so it is off both for an empty field and for one selected from 0 to
// its length.
TEST(EditMenu, EachCommandOnlyWhenItCanAct) {
    struct Case {
        const char* field;
        EditMenuState state;
        // Enabled, in menu order: Undo, Cut, Copy, Paste, Delete, Select All.
        std::array<bool, 6> enabled;
    } cases[] = {
        {"empty, nothing on the clipboard", {}, {0, 0, 0, 0, 0, 0}},
        {"empty, text on the clipboard", {.clipboardHasText = true}, {0, 0, 0, 1, 0, 0}},
        {"text, caret only",
         {.canUndo = true, .selectionStart = 3, .selectionEnd = 3, .length = 10},
         {1, 0, 0, 0, 0, 1}},
        {"part selected",
         {.selectionStart = 2, .selectionEnd = 5, .length = 10, .clipboardHasText = true},
         {0, 1, 1, 1, 1, 1}},
        {"all selected", {.canUndo = true, .selectionEnd = 10, .length = 10}, {1, 1, 1, 0, 1, 0}},
        {"read-only, all selected",
         {.canUndo = true,
          .readOnly = true,
          .selectionEnd = 10,
          .length = 10,
          .clipboardHasText = true},
         {0, 0, 1, 0, 0, 0}},
        {"read-only, caret at the end",
         {.readOnly = true, .selectionStart = 4, .selectionEnd = 4, .length = 4},
         {0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases)
        for (std::size_t i = 0; i < editMenuCommands.size(); ++i)
            EXPECT_EQ(CommandEnabled(editMenuCommands[i], c.state), c.enabled[i])
                << c.field << ", command " << i;
}

}  // namespace
