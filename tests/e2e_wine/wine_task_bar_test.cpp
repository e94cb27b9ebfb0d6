// kelmarus.exe's entry on the task bar under Wine: the application's window, never seen,
// carries it with the title; the form shows its own caption, takes the keys as it appears,
// and minimizes and comes back with that entry, which carries the icon at the system's sizes
// as the window does (tests/e2e).

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "icon_checks.h"
#include "wine_session.h"

namespace {

bool HasState(Display* display, WindowId window, const char* state) {
    const auto states = atom_property(display, window, "_NET_WM_STATE");
    return states && std::find(states->begin(), states->end(), state) != states->end();
}

// Runs `change`, a change by the window manager of the form and its entry's window
// together, with the program held (SIGSTOP) until the window manager shows it `done`, so
// that Wine reads it whole. Read in two parts, as when the window manager is slower than
// the program, Wine 10 acts on the part for the entry's window alone (docs/class-library.md):
// minimizing, it minimizes that window and hides the form with it, which then comes back
// without the keys; restoring, it restores that window and then minimizes both again on
// the form's state, still the minimized one.
template <class Change, class Done>
bool WhileHeld(pid_t program, Change&& change, Done&& done) {
    kill(program, SIGSTOP);
    change();
    const bool shown = wait_until(done, 5s);
    kill(program, SIGCONT);
    return shown;
}

// The windows of `pid` the window manager lists that a task bar shows as entries.
std::vector<WindowId> TaskBarEntries(const XServer& server, pid_t pid) {
    std::vector<WindowId> entries;
    Display* display = server.display();
    for (const auto w : cardinal_property(display, server.root(), "_NET_CLIENT_LIST")
                            .value_or(std::vector<unsigned long>{}))
        if (cardinal_property(display, w, "_NET_WM_PID") ==
                std::vector<unsigned long>{static_cast<unsigned long>(pid)} &&
            !HasState(display, w, "_NET_WM_STATE_SKIP_TASKBAR"))
            entries.push_back(w);
    return entries;
}

TEST(WineTaskBar, TheEntryShowsTheTitleAndTheWindowItsCaptionTakingKeysAtOnce) {
    WineWindow session;
    auto& w = session.w;
    // No click first: the window has the keys as it appears.
    ASSERT_TRUE(type_text(w.display, kBirth));
    const auto entries = TaskBarEntries(session.server, w.pid);
    ASSERT_EQ(entries.size(), 1u);
    const auto entry = entries.front();
    EXPECT_NE(entry, w.window);
    EXPECT_EQ(string_property(w.display, entry, "_NET_WM_NAME"), kTitle);
    EXPECT_EQ(string_property(w.display, entry, "WM_ICON_NAME"), kTitle);
    EXPECT_EQ(string_property(w.display, w.window, "_NET_WM_NAME"), ProgramInstance::kCaption);
    EXPECT_EQ(cardinal_property(w.display, w.window, "WM_TRANSIENT_FOR"),
              std::vector<unsigned long>{entry})
        << "the window stands above its entry's";
    EXPECT_EQ(windows_of(w.display, w.pid), std::vector<WindowId>{w.window})
        << "the entry's window is never seen";
    EXPECT_EQ(FieldText(w, "Edit1"), kBirth);
}

// Wine hands X the big icon (ICON_BIG) and then the small one (ICON_SMALL) when their sizes
// differ: the entry's window carries the icon's 32 and 16 pixel images, neither shrunk.
TEST(WineTaskBar, TheEntryCarriesTheBigAndTheSmallIcon) {
    WineWindow session;
    auto& w = session.w;
    const auto entries = TaskBarEntries(session.server, w.pid);
    ASSERT_EQ(entries.size(), 1u);
    ExpectWindowIcons(w.display, entries.front(), {32, 16});
}

TEST(WineTaskBar, MinimizedWithItsEntryAndBackFromItWithTheKeys) {
    WineWindow session;
    auto& w = session.w;
    const auto entries = TaskBarEntries(session.server, w.pid);
    ASSERT_EQ(entries.size(), 1u);
    const auto entry = entries.front();

    ASSERT_TRUE(WhileHeld(
        w.pid, [&] { minimize(w.display, w.window); },
        [&] {
            return windows_of(w.display, w.pid).empty() &&
                   HasState(w.display, entry, "_NET_WM_STATE_HIDDEN");
        }))
        << "the window gone and its entry minimized";

    ASSERT_TRUE(WhileHeld(
        w.pid, [&] { activate_from_task_bar(w.display, entry); },
        [&] {
            return windows_of(w.display, w.pid) == std::vector<WindowId>{w.window} &&
                   !HasState(w.display, entry, "_NET_WM_STATE_HIDDEN");
        }))
        << "the window back and its entry no longer minimized";
    ASSERT_TRUE(wait_for_focus(w.display, w.window));
    ASSERT_TRUE(type_text(w.display, kBirth));
    EXPECT_EQ(FieldText(w, "Edit1"), kBirth) << "the keys in Edit1 again";
    EXPECT_EQ(client_rect(w.display, w.window), w.client);
}

}  // namespace
