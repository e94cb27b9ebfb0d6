// "Clear" empties the three fields and leaves the caret in Edit1.

#include "program.h"

namespace {

// Fills the fields by keys, clicks BitBtn1 and polls until the window shows the result, then types
// without a click to learn where the focus is.
TEST_P(Clear, EmptiesAllThreeFieldsAndTypingGoesToEdit1) {
    const auto w = desktop->Start();
    ASSERT_TRUE(TypeDates(w->display, kBirth, kDate) && key(w->display, "space"));
    // Edit3 must hold a line first, or its emptiness after the click would prove nothing.
    ASSERT_EQ(FieldText(*w, "Edit3"), kLine);
    w->ClickControl("BitBtn1");
    // Edit1 must not look empty: its caret shows there.
    EXPECT_TRUE(wait_until(
        [&] {
            const auto client = w->Client();
            return LooksEmpty(client, "Edit2") && LooksEmpty(client, "Edit3") &&
                   !LooksEmpty(client, "Edit1");
        },
        3s))
        << "Edit2 and Edit3 empty, the caret in Edit1";
    w->Client().save_png(testing::TempDir() + "cleared.png");
    ASSERT_TRUE(type_text(w->display, "7"));
    ASSERT_TRUE(key(w->display, "shift+Home"));  // the typed text, without a click
    EXPECT_EQ(CopySelection(w->display), "7");
    EXPECT_EQ(FieldText(*w, "Edit1"), "7") << "the cursor stood in Edit1";
    EXPECT_EQ(FieldText(*w, "Edit2"), "");
    EXPECT_EQ(FieldText(*w, "Edit3"), "");
}

}  // namespace
