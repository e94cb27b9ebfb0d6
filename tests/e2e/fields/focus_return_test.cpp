// The focus coming back to a field with its window: the caret and the selection stay as
// they were, and PRIMARY stays with the program that holds it; the whole text is selected
// only when the focus moves into a field.

#include <gtest/gtest.h>

#include <functional>

#include "field_program.h"
#ifdef KELMARUS_WINE_RUN
#include "wine_task_bar.h"
#endif
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

// Another program's window, activated in place of ours.
class OtherWindow {
  public:
    explicit OtherWindow(const XServer& server)
        : display_(server.display()),
          process_(server.launch({PROBE_EXE, "other", "#3366cc", "200", "120", "20", "20"})) {
        const auto found = wait_for_window(display_, process_.pid());
        if (!found) throw std::runtime_error("the other window did not come up");
        window_ = *found;
    }
    // Activates it as a pager does; whether it has the focus then.
    bool Activate() const {
        activate_from_task_bar(display_, window_);
        return wait_for_focus(display_, window_);
    }

  private:
    Display* display_;
    Process process_;
    WindowId window_ = 0;
};

TEST(FocusReturn, TheFieldKeepsItsCaretAndSelectionWhenItsWindowIsActiveAgain) {
    FieldProgram session;
    auto& w = session.w;
    // The window manager focuses the new window; ours is activated again, then Tab.
    const OtherWindow other(session.server);
    ASSERT_TRUE(other.Activate());
    activate_from_task_bar(w.display, w.window);
    ASSERT_TRUE(wait_for_focus(w.display, w.window) && key(w.display, "Tab"));  // into Edit2
    const auto titleBar = [&] {
        const auto frame = frame_rect(w.display, w.window);
        if (!frame) return false;
        click(w.display, frame->x + frame->width / 2, frame->y + (w.client.y - frame->y) / 2);
        return true;
    };
    const std::pair<const char*, std::function<bool()>> comebacks[] = {
        {"activated from a pager",
         [&] {
             activate_from_task_bar(w.display, w.window);
             return true;
         }},
        {"its title bar clicked", titleBar},
        {"restored after minimizing",
#ifdef KELMARUS_WINE_RUN
         // The form minimizes with its task bar entry's window and comes back when that is
         // chosen, each change read whole by Wine (wine_task_bar.h).
         [&] {
             const auto entries = TaskBarEntries(session.server, w.pid);
             return entries.size() == 1 && MinimizeWithTheEntry(w, entries.front()) &&
                    RestoreFromTheEntry(w, entries.front());
         }},
#else
         [&] {
             minimize(w.display, w.window);
             if (!wait_until([&] { return !is_viewable(w.display, w.window); }, 5s)) return false;
             activate_from_task_bar(w.display, w.window);
             return true;
         }},
#endif
    };
    const struct {
        const char* keys[2];
        std::string typed;  // after Y, typed on coming back
    } places[] = {
        {{"Left", "Left"}, "01.06.20Y06"},
        {{"Left", "shift+Left"}, "01.06.20Y6"},
    };
    const std::string marker = "(someone else's)";
    for (const auto& [comeback, comeBack] : comebacks)
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(comeback) + ", " + place.keys[1]);
            ASSERT_TRUE(key(w.display, "ctrl+a") && type_text(w.display, kDate));
            for (const char* k : place.keys) ASSERT_TRUE(key(w.display, k));
            const SelectionOffer primary(session.server, "primary", "UTF8_STRING", marker);
            ASSERT_TRUE(other.Activate());
            ASSERT_TRUE(comeBack());
            ASSERT_TRUE(wait_for_focus(w.display, w.window));
            ASSERT_TRUE(type_text(w.display, "Y"));
            EXPECT_EQ(read_primary(w.display, 1s), marker);
            EXPECT_EQ(FieldText(w, "Edit2"), place.typed);
        }
}

TEST(FocusReturn, TheTextIsSelectedWhenTheFocusMovesIntoAFieldByTab) {
    FieldProgram session;
    auto& w = session.w;
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "Tab") &&
                type_text(w.display, kDate) && key(w.display, "Left"));
    // Each field's whole text selected as the focus arrives, so a key replaces it.
    ASSERT_TRUE(key(w.display, "shift+Tab") && type_text(w.display, "A") && key(w.display, "Tab") &&
                type_text(w.display, "B"));
    EXPECT_EQ(FieldText(w, "Edit1"), "A");
    EXPECT_EQ(FieldText(w, "Edit2"), "B");
}

}  // namespace
