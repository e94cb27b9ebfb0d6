// Enter and the arrow keys among the controls of kelmarus.exe under Wine, driven by real
// keys; fields are read back by Ctrl+A, Ctrl+C and the X clipboard.

#include <gtest/gtest.h>

#include "wine_session.h"

namespace {

TEST(WineActions, EnterClicksTheFocusedButtonAndNothingInAField) {
    WineWindow session;
    auto& w = session.w;
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "Tab") &&
                type_text(w.display, kDate));
    ASSERT_TRUE(key(w.display, "Return") && key(w.display, "Escape"));
    EXPECT_EQ(FieldText(w, "Edit3"), "") << "Enter in a field clicks nothing";
    ASSERT_EQ(windows_of(w.display, w.pid).size(), 1u) << "Escape opened nothing, closed nothing";
    // Shift+Tab from Edit3 goes back to Button1, whose Enter asks.
    ASSERT_TRUE(key(w.display, "shift+Tab") && key(w.display, "Return"));
    EXPECT_EQ(FieldText(w, "Edit3"), kLine);
}

TEST(WineActions, ArrowsOnAButtonMoveTheFocusAndSelectAFieldsText) {
    WineWindow session;
    auto& w = session.w;
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate));  // the focus on Button1
    // Left: back to Edit2, its whole text selected, so a key replaces it.
    ASSERT_TRUE(key(w.display, "Left") && type_text(w.display, "x"));
    EXPECT_EQ(FieldText(w, "Edit2"), "x");
    // In a field the arrows move the caret: from the selection's start, before the x.
    ASSERT_TRUE(key(w.display, "Left") && type_text(w.display, "y"));
    EXPECT_EQ(FieldText(w, "Edit2"), "yx");
}

}  // namespace
