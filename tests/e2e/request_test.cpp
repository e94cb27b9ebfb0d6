// One request of "Prognose", by mouse and by keyboard: the line is read back from Edit3
// through the clipboard.

#include "program.h"

namespace {

// Some dark pixels of text inside a field's border.
int TextPixels(const Image& client, const std::string& field) {
    const auto& r = controlRects.at(field);
    const Rect inside{r.x + 3, r.y + 3, r.width - 6, r.height - 6};
    return inside.width * inside.height - client.count({255, 255, 255}, 60, inside);
}

TEST_P(Request, TheRoadOfOneRequestWritesTheLineIntoEdit3AndLeavesTheDatesAlone) {
    const auto w = desktop->Start();
    ASSERT_TRUE(TypeDates(w->display, kBirth, kDate));
    w->ClickControl("Button1");
    EXPECT_TRUE(wait_until([&] { return TextPixels(w->Client(), "Edit3") > 50; }, 3s));
    w->Client().save_png(testing::TempDir() + "prognose_line.png");
    EXPECT_EQ(FieldText(*w, "Edit3"), kLine);
    EXPECT_EQ(FieldText(*w, "Edit1"), kBirth);
    EXPECT_EQ(FieldText(*w, "Edit2"), kDate);
    EXPECT_FALSE(w->BoxOpen());

    // Typed over, Edit3 gets the line again from the next request, here by Enter.
    w->ClickControl("Edit3");
    ASSERT_TRUE(key(w->display, "ctrl+a") && type_text(w->display, "typed"));
    ASSERT_EQ(FieldText(*w, "Edit3"), "typed");
    w->ClickControl("Button1");
    ASSERT_TRUE(key(w->display, "Return"));
    EXPECT_EQ(FieldText(*w, "Edit3"), kLine);
}

TEST_P(Request, ByKeyboardAlone) {
    const auto w = desktop->Start();
    ASSERT_TRUE(TypeDates(w->display, kBirth, kDate) && key(w->display, "space"));
    EXPECT_EQ(FieldText(*w, "Edit3"), kLine);
    EXPECT_EQ(FieldText(*w, "Edit1"), kBirth);
    EXPECT_EQ(FieldText(*w, "Edit2"), kDate);
}

TEST_P(Request, ByMouseAlone) {
    const auto w = desktop->Start();
    w->ClickControl("Edit1");
    ASSERT_TRUE(type_text(w->display, kBirth));
    w->ClickControl("Edit2");
    ASSERT_TRUE(type_text(w->display, kDate));
    w->ClickControl("Button1");
    EXPECT_EQ(FieldText(*w, "Edit3"), kLine);
}

}  // namespace
