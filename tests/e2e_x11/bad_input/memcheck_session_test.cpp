// A session of the real program under valgrind's memcheck, as a person works it: typing,
// "Prognose", the error box and OK, "Clear", pastes from the clipboard (a megabyte, in
// pieces) and the primary selection, "Close". Memcheck ends the program with status 99 on
// an invalid access or a definite leak; the suppressions cover third-party libraries only.
// Xlib runs synchronously there (xlib_synchronous.cpp), so that an error in a request names
// the call that made it.

#include <gtest/gtest.h>

#include <functional>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

// Under memcheck the program runs some 50 times slower: every wait is generous.
constexpr auto patience = 120s;

class SessionUnderMemcheck {
  public:
    SessionUnderMemcheck()
        : app(server.launch(
              {VALGRIND_EXE, "--error-exitcode=99", "--leak-check=full",
               "--errors-for-leak-kinds=definite", "--num-callers=40",
               "--suppressions=" MEMCHECK_SUPPRESSIONS, KELMARUS_EXE},
              LaunchOptions().capturing_output().with_env("LD_PRELOAD=" XLIB_SYNCHRONOUS))),
          display(server.display()) {}

    Rect Place(const std::string& control) const {
        const auto& r = controlRects.at(control);
        return {client.x + r.x, client.y + r.y, r.width, r.height};
    }
    void Click(const std::string& control, unsigned int button = 1) const {
        const Rect r = Place(control);
        click(display, r.x + r.width / 2, r.y + r.height / 2, button);
    }
    std::string TextOf(const std::string& field) const {
        Click(field);
        return HeldText(display, patience);
    }
    bool BoxOpen() const { return windows_of(display, app.pid()).size() > 1; }
    // Waits until the client area shows what `shown` looks for.
    bool Shows(const std::function<bool(const Image&)>& shown) const {
        return wait_until([&] { return shown(capture(display, client)); }, patience);
    }

    XServer server;
    Process app;
    Display* display;
    WindowId window = 0;
    Rect client;
};

TEST(MemcheckSession, TypingPrognoseErrorClearPastesAndCloseLeaveNoErrorOfOurs) {
    SessionUnderMemcheck s;
    const auto found = wait_for_window(s.display, s.app.pid(), patience);
    ASSERT_TRUE(found && wait_until_painted(s.display, *found, patience) &&
                wait_for_focus(s.display, *found, patience))
        << s.app.output();
    s.window = *found;
    s.client = *client_rect(s.display, s.window);

    ASSERT_TRUE(TypeDates(s.display, "12.05.1980", "01.06.2006") && key(s.display, "space"));
    EXPECT_EQ(s.TextOf("Edit3"), EngineOutcome("12.05.1980", "01.06.2006").line);

    // A full stop at the end of the prognosis date: the error box, closed by OK.
    s.Click("Edit2");
    ASSERT_TRUE(key(s.display, "End") && type_text(s.display, "."));
    s.Click("Button1");
    ASSERT_TRUE(wait_until([&] { return s.BoxOpen(); }, patience));
    ASSERT_TRUE(key(s.display, "Return"));
    ASSERT_TRUE(wait_until([&] { return !s.BoxOpen(); }, patience));

    // Clear leaves the focus in the emptied Edit1, where the clipboard's megabyte goes. A
    // paste is seen by its field changing, and so the clipboard's owner is started only once
    // the Clear shows: a Clear the program was still behind with would be taken for the
    // paste, and the owner gone before the program asked it.
    s.Click("BitBtn1");
    ASSERT_TRUE(s.Shows([](const Image& client) {
        return LooksEmpty(client, "Edit2") && LooksEmpty(client, "Edit3") &&
               !LooksEmpty(client, "Edit1");
    }));
    std::string digits;
    while (digits.size() < (1 << 20) + 100) digits += "0123456789";
    {
        const ClipboardOwner owner(s.display, digits);
        ASSERT_TRUE(Pasted(
            s.display, s.Place("Edit1"), [&] { return key(s.display, "ctrl+v"); }, patience));
    }
    EXPECT_TRUE(SameText(HeldText(s.display, patience), digits));
    // Edit3 emptied and left by Tab, so that it shows empty before the primary selection's
    // owner starts, for the same reason.
    s.Click("Edit3");
    ASSERT_TRUE(key(s.display, "ctrl+a") && key(s.display, "BackSpace") && key(s.display, "Tab"));
    ASSERT_TRUE(s.Shows([](const Image& client) { return LooksEmpty(client, "Edit3"); }));
    {
        const SelectionOffer primary(s.server, "primary", "UTF8_STRING", "01.06.2006");
        ASSERT_TRUE(Pasted(
            s.display, s.Place("Edit3"), [&] { return s.Click("Edit3", 2), true; }, patience));
    }
    EXPECT_EQ(s.TextOf("Edit3"), "01.06.2006");

    s.Click("BitBtn2");
    const auto status = s.app.wait_exit(patience);
    ASSERT_TRUE(status) << "Close did not end the program";
    EXPECT_EQ(status->code, 0) << s.app.output();
}

}  // namespace
