// kelmarus.exe's window under Wine as the window manager shows it: the client area of the
// stored size at the stored place. What it shows and its title bar, which both programs
// share, are checked in tests/e2e.

#include <gtest/gtest.h>

#include "wine_session.h"

namespace {

TEST(WineWindow, ClientAreaOfTheStoredSizeAtTheStoredPlace) {
    WineWindow session;
    auto& w = session.w;
    // Wine leaves the frame to the window manager and keeps the client area where the
    // system's own frame would have put it.
    EXPECT_EQ(w.client, StoredClient(session.server, session.prefix));
    w.Client().save_png(testing::TempDir() + "wine_window.png");
}

}  // namespace
