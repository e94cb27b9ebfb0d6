// A paste into a field keeps the text up to its first line break, CR, LF or CR LF, in the
// middle of the text or at its end, by every way a field pastes.

#include <gtest/gtest.h>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

enum class Way { CtrlV, ShiftInsert, MiddleButton };

struct LinePaste {
    std::string pasted, held;
    Way way;
};

TEST(PasteLine, KeepsTheTextUpToItsFirstLineBreak) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "Tab"));
    const auto& r = controlRects.at("Edit2");
    const Rect edit2{w.client.x + r.x, w.client.y + r.y, r.width, r.height};
    const LinePaste cases[] = {
        {"01.06\n2006", "01.06", Way::CtrlV},
        {"01.06\r2006", "01.06", Way::CtrlV},
        {"01.06\r\n2006", "01.06", Way::CtrlV},
        {"01.06.2006\n", "01.06.2006", Way::CtrlV},
        {"01.06.2006\r", "01.06.2006", Way::CtrlV},
        {"01.06.2006\r\n", "01.06.2006", Way::CtrlV},
        {"01.06\r\n2006\r\n", "01.06", Way::ShiftInsert},
        {"01.06.2006\n12.05.1980", "01.06.2006", Way::MiddleButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.pasted << '"' << " by way " << int(c.way));
        ASSERT_TRUE(key(w.display, "ctrl+a") && key(w.display, "Delete"));
        const bool primary = c.way == Way::MiddleButton;
        const SelectionOffer owner(server, primary ? "primary" : "clipboard", "UTF8_STRING",
                                   c.pasted);
        ASSERT_TRUE(Pasted(w.display, edit2, [&] {
            if (primary) {
                click(w.display, edit2.x + edit2.width / 2, edit2.y + edit2.height / 2, 2);
                return true;
            }
            return key(w.display, c.way == Way::CtrlV ? "ctrl+v" : "shift+Insert");
        }));
        EXPECT_EQ(HeldText(w.display), c.held);
    }
    // The last paste left 01.06.2006, a whole date: Prognose gives its line.
    w.ClickControl("Button1");
    EXPECT_FALSE(w.BoxOpen());
    w.ClickControl("Edit3");
    EXPECT_EQ(HeldText(w.display), kLine);
}

}  // namespace
