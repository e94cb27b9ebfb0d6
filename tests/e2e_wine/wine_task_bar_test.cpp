// kelmarus.exe's entry on the task bar under Wine: the application's window, never seen,
// carries it with the title; the form shows its own caption, takes the keys as it appears,
// and minimizes and comes back with that entry, which carries the icon at the system's sizes
// as the window does (tests/e2e).

#include "wine_task_bar.h"

#include <gtest/gtest.h>

#include "icon_checks.h"

namespace {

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

    ASSERT_TRUE(MinimizeWithTheEntry(w, entry)) << "the window gone and its entry minimized";
    ASSERT_TRUE(RestoreFromTheEntry(w, entry))
        << "the window back and its entry no longer minimized";
    ASSERT_TRUE(wait_for_focus(w.display, w.window));
    ASSERT_TRUE(type_text(w.display, kBirth));
    EXPECT_EQ(FieldText(w, "Edit1"), kBirth) << "the keys in Edit1 again";
    EXPECT_EQ(client_rect(w.display, w.window), w.client);
}

}  // namespace
