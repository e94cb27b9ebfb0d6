// "Prognose" with Cyrillic and with empty or odd dates, typed as a person does; the line
// read back from Edit3 through the clipboard (one plain request: tests/e2e/request_test.cpp).

#include "program_instance.h"

namespace {

TEST(Prognose, CyrillicTypedIntoAFieldIsKeptAndReplacedByTheNextLine) {
    XServer server;
    ProgramInstance w(server);
    // Keys remapped for Cyrillic stop openbox passing clicks: keys only from here on.
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate) && key(w.display, "Tab"));
    // TypeDates leaves the focus on Prognose, so the one Tab above reaches Edit3 and this text
    // goes there.
    ASSERT_TRUE(type_text(w.display, "Привет, мир"));
    ASSERT_TRUE(key(w.display, "ctrl+a"));
    EXPECT_EQ(CopySelection(w.display), "Привет, мир");
    ASSERT_TRUE(key(w.display, "shift+Tab") && key(w.display, "space"));  // Button1
    ASSERT_TRUE(key(w.display, "Tab"));                                   // Edit3, all selected
    // Tab has selected the whole field, so any Cyrillic left beside the new line would be copied
    // too and fail the comparison.
    EXPECT_EQ(CopySelection(w.display), kLine);
}

TEST(Prognose, CyrillicInADateIsReportedInTheBoxInCyrillic) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(TypeDates(w.display, "рождение", kDate) && key(w.display, "space"));
    const auto box = w.WaitForBox();
    ASSERT_TRUE(box);
    // The expected message comes from the engine given the same two strings, so the test holds no
    // wording of its own.
    EXPECT_EQ(CopySelection(w.display), BoxCopy(kTitle, EngineOutcome("рождение", kDate).error));
    ASSERT_TRUE(key(w.display, "Return"));
    EXPECT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));
}

// Edit3 holds "before" when Prognose is clicked; `birth` and `prognosis` are typed.
struct Request {
    std::string birth, prognosis;
};

// The last case pairs an empty birth date with "01.06.2006.", whose final full stop alone would
// bring up the error box: no box there shows that the empty field is noticed first.
TEST(Prognose, AnEmptyDateStopsItBeforeTheEngine) {
    const Request cases[] = {{"", kDate}, {kBirth, ""}, {"", ""}, {"", "01.06.2006."}};
    XServer server;
    for (const auto& c : cases) {
        // A new program for each case starts with empty fields, so nothing typed for the previous
        // one is left in them.
        ProgramInstance w(server);
        ASSERT_TRUE(TypeDates(w.display, c.birth, c.prognosis) && key(w.display, "Tab"));
        ASSERT_TRUE(type_text(w.display, "before"));
        w.ClickControl("Button1");
        // A passing case waits the full 500 ms, since only a box ends the wait early.
        EXPECT_FALSE(wait_until([&] { return w.BoxOpen(); }, 500ms))
            << c.birth << " / " << c.prognosis;
        EXPECT_EQ(FieldText(w, "Edit3"), "before") << c.birth << " / " << c.prognosis;
        EXPECT_EQ(FieldText(w, "Edit1"), c.birth);
        EXPECT_EQ(FieldText(w, "Edit2"), c.prognosis);
    }
}

// The engine decides which outcome each case expects, a box or a line.
TEST(Prognose, ASpaceOrAFullStopAloneIsNotEmpty) {
    const Request cases[] = {{" ", kDate}, {".", kDate}, {kBirth, " "}, {kBirth, "."}, {" ", " "}};
    XServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.birth + "' / '" + c.prognosis + "'");
        ProgramInstance w(server);
        ASSERT_TRUE(TypeDates(w.display, c.birth, c.prognosis) && key(w.display, "space"));
        const auto expected = EngineOutcome(c.birth, c.prognosis);
        if (!expected.error.empty()) {
            ASSERT_TRUE(w.WaitForBox());
            EXPECT_EQ(CopySelection(w.display), BoxCopy(kTitle, expected.error));
            // The box is closed before the fields are read below.
            ASSERT_TRUE(key(w.display, "Return"));
            ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));
        } else {
            EXPECT_FALSE(wait_until([&] { return w.BoxOpen(); }, 500ms));
        }
        EXPECT_EQ(FieldText(w, "Edit3"), expected.line);
        // The dates must stay exactly as typed, a lone space included.
        EXPECT_EQ(FieldText(w, "Edit1"), c.birth);
        EXPECT_EQ(FieldText(w, "Edit2"), c.prognosis);
    }
}

}  // namespace
