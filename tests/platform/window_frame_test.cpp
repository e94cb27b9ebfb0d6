/*
 * Compares the frame that WindowFrameOf derives from a border style and a set of title bar icons
 * with a table of expected flags. The function is called with plain values and its result compared
 * as a whole, so no window or display is involved and the rows do not depend on one another.
 */
#include "window_frame.h"

#include <gtest/gtest.h>

namespace {

// Rules the rows hold to: Maximize is greyed exactly where there is no maximize box, and Size
// exactly where the frame is not sizeable. A dialog drops both boxes even if the icons ask for
// them, and bsNone ignores the icons altogether.
TEST(WindowFrame, DecidedByTheBorderStyleAndTheIcons) {
    using enum TFormBorderStyle;
    const TBorderIcons all{true, true, true}, form1{true, true, false}, none{false, false, false};
    // For example, bsSingle with form1 expects a border, a system menu and a minimize box, with
    // Maximize and Size both greyed.
    struct Case {
        TFormBorderStyle style;
        TBorderIcons icons;
        WindowFrame expected;
    } cases[] = {
        // border, sizeable, dialog, tool window; system menu, minimize and maximize boxes;
        // Maximize and Size greyed in the system menu.
        {bsNone, all, {false, false, false, false, false, false, false, true, true}},
        {bsNone, none, {false, false, false, false, false, false, false, true, true}},
        {bsSingle, all, {true, false, false, false, true, true, true, false, true}},
        {bsSingle, form1, {true, false, false, false, true, true, false, true, true}},
        {bsSingle, none, {true, false, false, false, false, false, false, true, true}},
        {bsSizeable, all, {true, true, false, false, true, true, true, false, false}},
        {bsSizeable, form1, {true, true, false, false, true, true, false, true, false}},
        {bsSizeable, none, {true, true, false, false, false, false, false, true, false}},
        {bsDialog, all, {true, false, true, false, true, false, false, true, true}},
        {bsDialog, none, {true, false, true, false, false, false, false, true, true}},
        {bsToolWindow, all, {true, false, false, true, true, true, true, false, true}},
        {bsToolWindow, form1, {true, false, false, true, true, true, false, true, true}},
        {bsSizeToolWin, all, {true, true, false, true, true, true, true, false, false}},
        {bsSizeToolWin, none, {true, true, false, true, false, false, false, true, false}},
        // The boxes without the system menu, as the icons may ask.
        {bsSingle,
         {false, true, true},
         {true, false, false, false, false, true, true, false, true}},
    };
    for (const auto& c : cases) {
        const auto frame = WindowFrameOf(c.style, c.icons);
        // EXPECT lets the remaining rows run after a mismatch, and the message spells out the
        // flags received.
        EXPECT_EQ(frame, c.expected)
            << "style " << static_cast<int>(c.style) << ", icons " << c.icons.systemMenu
            << c.icons.minimize << c.icons.maximize << ": border " << frame.border << " sizeable "
            << frame.sizeable << " dialog " << frame.dialog << " tool " << frame.toolWindow
            << " menu " << frame.systemMenu << " boxes " << frame.minimizeBox << frame.maximizeBox
            << " greyed " << frame.maximizeGreyed << frame.sizeGreyed;
    }
}

}  // namespace
