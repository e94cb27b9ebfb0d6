// A megabyte and more pasted from another program, by every way a field pastes: owners
// hand over that much in pieces (INCR), and the fields take all of it.

#include <gtest/gtest.h>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

constexpr std::size_t MiB = 1 << 20;

// `pattern` over and over, filled up with zeros to `size` bytes; `tail` takes the last
// bytes, so a text that lost its last piece on the way gives another answer.
std::string Repeated(std::string_view pattern, std::size_t size, std::string_view tail) {
    std::string text;
    while (text.size() + pattern.size() + tail.size() <= size) text += pattern;
    text.resize(size - tail.size(), '0');
    return text += tail;
}

Rect Place(const ProgramInstance& w, const std::string& control) {
    const auto& r = controlRects.at(control);
    return {w.client.x + r.x, w.client.y + r.y, r.width, r.height};
}

class LargePaste : public testing::TestWithParam<std::size_t> {};

TEST_P(LargePaste, IntoEdit1AndEdit2ThePrognosisIsTheEnginesLineAndTheWindowAnswers) {
    const std::size_t bytes = GetParam();
    const auto birth = Repeated("12.05.1980 ", bytes, "7");
    const auto prognosis = Repeated("01.06.2006 ", bytes, "3");
    XServer server;
    ProgramInstance w(server);
    {
        const ClipboardOwner owner(w.display, birth);
        ASSERT_TRUE(Pasted(w.display, Place(w, "Edit1"), [&] { return key(w.display, "ctrl+v"); }));
    }
    ASSERT_TRUE(SameText(HeldText(w.display), birth)) << "Edit1 by Ctrl+V";
    ASSERT_TRUE(key(w.display, "Tab"));
    {
        const ClipboardOwner owner(w.display, prognosis);
        ASSERT_TRUE(
            Pasted(w.display, Place(w, "Edit2"), [&] { return key(w.display, "shift+Insert"); }));
    }
    ASSERT_TRUE(SameText(HeldText(w.display), prognosis)) << "Edit2 by Shift+Insert";

    w.ClickControl("Button1");
    w.ClickControl("Edit3");
    EXPECT_TRUE(SameText(HeldText(w.display), EngineOutcome(birth, prognosis).line));
    w.Client().save_png(testing::TempDir() + "large_paste_" + std::to_string(bytes) + ".png");
    EXPECT_TRUE(AnswersTab(w.display, w.client));
    EXPECT_TRUE(w.app.running());
}

TEST_P(LargePaste, IntoEdit3ByTheMiddleButtonTheFieldHoldsItAndTheNextPrognosisReplacesIt) {
    const std::size_t bytes = GetParam();
    // The emoji is not in the code page and is held as '?'.
    const auto text = Repeated("Ёж😀 05.1980", bytes, "Я");
    XServer server;
    ProgramInstance w(server);
    {
        const SelectionOffer primary(server, "primary", "UTF8_STRING", text);
        const Rect edit3 = Place(w, "Edit3");
        ASSERT_TRUE(Pasted(w.display, edit3, [&] {
            click(w.display, edit3.x + edit3.width / 2, edit3.y + edit3.height / 2, 2);
            return true;
        }));
    }
    w.ClickControl("Edit3");
    EXPECT_TRUE(SameText(HeldText(w.display), AnsiToUtf8(Utf8ToAnsi(text))));
    EXPECT_TRUE(AnswersTab(w.display, w.client));

    w.ClickControl("Edit1");
    ASSERT_TRUE(TypeDates(w.display, "12.05.1980", "01.06.2006") && key(w.display, "space"));
    w.ClickControl("Edit3");
    EXPECT_EQ(HeldText(w.display), EngineOutcome("12.05.1980", "01.06.2006").line);
    EXPECT_TRUE(w.app.running());
}

// Text the program itself owns is pasted from its own memory: asking the server would wait
// for an answer only this program could give (3 s is a liveness bound, not a figure).
TEST(LargePaste, CopiedInOneFieldPastesIntoAnotherWithoutWaitingForItself) {
    const auto text = Repeated("12.05.1980 ", MiB + 4099, "7");
    XServer server;
    ProgramInstance w(server);
    {
        const ClipboardOwner owner(w.display, text);
        ASSERT_TRUE(Pasted(w.display, Place(w, "Edit1"), [&] { return key(w.display, "ctrl+v"); }));
    }
    ASSERT_TRUE(key(w.display, "ctrl+a") && key(w.display, "ctrl+c") && key(w.display, "Tab"));
    ASSERT_TRUE(Pasted(w.display, Place(w, "Edit2"), [&] { return key(w.display, "ctrl+v"); }, 3s));
    EXPECT_TRUE(SameText(HeldText(w.display), text));
}

// Owners hand over 1 MiB - 1 byte in one piece; from exactly 1 MiB on, in pieces.
INSTANTIATE_TEST_SUITE_P(Sizes, LargePaste, testing::Values(MiB, MiB + 4099),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

}  // namespace
