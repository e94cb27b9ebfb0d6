// Characters a date has no use for, pasted from another program: what the code page lacks,
// control characters, DEL and tabs. Every paste ends in a line or in the error box, and the
// window goes on.

#include <gtest/gtest.h>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

// U+0001 to U+001F and DEL, each once.
std::string ControlCharacters() {
    std::string text;
    for (char c = 1; c < 32; ++c) text += c;
    return text += '\x7f';
}

struct OddPaste {
    const char* what;
    const char* target;     // what the owner offers the text as
    std::string birth;      // offered bytes
    std::string birthHeld;  // what Edit1 then holds, in UTF-8
    std::string prognosis;  // offered as UTF8_STRING
};

void PrintTo(const OddPaste& paste, std::ostream* out) {
    *out << paste.what;
}

class OddCharacters : public testing::TestWithParam<OddPaste> {};

TEST_P(OddCharacters, PastedIntoTheDatesGiveALineOrTheErrorBoxAndTheWindowGoesOn) {
    const auto& c = GetParam();
    XServer server;
    ProgramInstance w(server);
    const auto paste = [&](const char* field, const char* target, const std::string& bytes) {
        const SelectionOffer owner(server, "clipboard", target, bytes);
        const auto& r = controlRects.at(field);
        const Rect place{w.client.x + r.x, w.client.y + r.y, r.width, r.height};
        return Pasted(w.display, place, [&] { return key(w.display, "ctrl+v"); });
    };
    ASSERT_TRUE(paste("Edit1", c.target, c.birth));
    EXPECT_EQ(HeldText(w.display), c.birthHeld);
    ASSERT_TRUE(key(w.display, "Tab"));
    ASSERT_TRUE(paste("Edit2", "UTF8_STRING", c.prognosis));
    EXPECT_EQ(HeldText(w.display), AnsiToUtf8(Utf8ToAnsi(c.prognosis)));

    w.ClickControl("Button1");
    const auto outcome = EngineOutcome(c.birthHeld, c.prognosis);
    if (outcome.error.empty()) {
        w.ClickControl("Edit3");
        EXPECT_EQ(HeldText(w.display), outcome.line);
    } else {
        const auto box = w.WaitForBox();
        ASSERT_TRUE(box && wait_until_painted(w.display, *box) && wait_for_focus(w.display, *box));
        EXPECT_EQ(Copied(w.display), BoxCopy(kTitle, outcome.error));
        ASSERT_TRUE(key(w.display, "Return"));
        ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }));
        ASSERT_TRUE(wait_for_focus(w.display, w.window));
    }
    EXPECT_TRUE(AnswersTab(w.display, w.client));
    EXPECT_TRUE(w.app.running());
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, OddCharacters,
    testing::Values(
        OddPaste{"OutsideTheCodePage", "UTF8_STRING", "1😀2中3ü4\xff", "1?2?3?4?", "01.06.2006"},
        // The field keeps the text up to the line feed, U+000A, less the tab before it: a
        // paste drops its trailing blanks.
        OddPaste{"ControlCharactersUnpaired", "UTF8_STRING", "12" + ControlCharacters() + "34",
                 "12" + ControlCharacters().substr(0, '\t' - 1), "01.06.2006"},
        OddPaste{"ControlCharactersInPairs", "UTF8_STRING",
                 "\x01\x1f\x7f"
                 "12.05.1980",
                 "\x01\x1f\x7f"
                 "12.05.1980",
                 "01.\x7f\x1f\x01.06.2006"},
        OddPaste{"Tabs", "UTF8_STRING", "12\t05\t1980", "12\t05\t1980", "01\t06\t\t2006"},
        // STRING is Latin-1: the section sign and the degree sign are in the code page too.
        OddPaste{"Latin1", "STRING",
                 "\xa7"
                 "1\xb0"
                 "2\xe9",
                 "§1°2?", "01.06.2006"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
