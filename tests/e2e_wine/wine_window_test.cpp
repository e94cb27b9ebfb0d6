// kelmarus.exe's window under Wine as the window manager and the screen show it: the client
// area of the stored size at the stored place, no maximize, the picture at its own size and
// the labels drawn straight onto it.

#include <gtest/gtest.h>

#include "window_checks.h"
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

TEST(WineWindow, NeitherMaximizeNorResize) {
    WineWindow session;
    auto& w = session.w;
    ExpectMinimizeAndCloseOnly(w.display, w.window);
    // A double click on the title bar maximizes a window that may be maximized.
    const auto frame = *frame_rect(w.display, w.window);
    click(w.display, frame.x + frame.width / 2, frame.y + 8);
    click(w.display, frame.x + frame.width / 2, frame.y + 8);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(client_rect(w.display, w.window), w.client);
}

TEST(WineWindow, PictureAtItsOwnSizeAndLabelsDrawnStraightOntoIt) {
    WineWindow session;
    auto& w = session.w;
    const auto client = w.Client();
    client.save_png(testing::TempDir() + "wine_window_pixels.png");
    // Rows no control or label touches show the picture (decoded by the same libjpeg, in
    // float arithmetic that may round one step apart).
    const auto& picture = Background().Bitmap(24);
    for (const Rect strip : {topStrip, bottomStrip})
        EXPECT_EQ(PictureMismatches(client, picture, strip, 1), 0) << "strip at " << strip.y;
    ExpectLabelsDrawnStraightOntoThePicture(client, 1);
}

TEST(WineWindow, GlyphsOnTheButtonFaceWithTheirBottomLeftColourTransparent) {
    WineWindow session;
    auto& w = session.w;
    // The face's colour: the middle of the left edge, inside the bevel.
    ExpectGlyphsOnTheFace(w.Client(),
                          [](const Image& button) { return button.pixel(3, button.height() / 2); });
}

}  // namespace
