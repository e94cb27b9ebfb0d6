// kelmarus.exe's window under Wine as the window manager and the screen show it: the client
// area of the stored size at the stored place, no maximize, the picture at its own size and
// the labels drawn straight onto it.

#include <gtest/gtest.h>

#include <algorithm>

#include "embedded_resources.h"
#include "wine_session.h"

namespace {

bool Has(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

const TBitmap& Background() {
    static TJPEGImage picture = [] {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(FindResource("background.jpg"));
        return jpeg;
    }();
    return picture.Bitmap(24);
}

// Pixels of `area` that differ from the picture by more than `tolerance` in a channel.
int PictureMismatches(const Image& client, const Rect& area, int tolerance) {
    const auto& picture = Background();
    int mismatches = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto shown = client.pixel(x, y), under = ToRgb(picture.Pixel(x, y));
            mismatches += std::abs(shown.r - under.r) > tolerance ||
                          std::abs(shown.g - under.g) > tolerance ||
                          std::abs(shown.b - under.b) > tolerance;
        }
    return mismatches;
}

TEST(WineWindow, ClientAreaOfTheStoredSizeAtTheStoredPlace) {
    WineWindow session;
    auto& w = session.w;
    // Wine leaves the frame to the window manager and keeps the client area where the
    // system's own frame would have put it.
    EXPECT_EQ(w.client, kStoredClient)
        << w.client.x << "," << w.client.y << " " << w.client.width << "x" << w.client.height;
    w.Client().save_png(testing::TempDir() + "wine_window.png");
}

TEST(WineWindow, NeitherMaximizeNorResize) {
    WineWindow session;
    auto& w = session.w;
    const auto actions = atom_property(w.display, w.window, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(actions);
    EXPECT_TRUE(Has(*actions, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_TRUE(Has(*actions, "_NET_WM_ACTION_CLOSE"));
    for (const char* refused :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(Has(*actions, refused)) << refused;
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
    for (const Rect strip : {Rect{0, 0, 636, 20}, Rect{0, 142, 636, 18}})
        EXPECT_EQ(PictureMismatches(client, strip, 1), 0) << "strip at " << strip.y;
    const auto& picture = Background();
    for (const Rect label :
         {Rect{8, 24, 140, 16}, Rect{184, 24, 130, 16}, Rect{440, 32, 100, 16}}) {
        int picturePixels = 0, dark = 0, other = 0;
        for (int y = label.y; y < label.y + label.height; ++y)
            for (int x = label.x; x < label.x + label.width; ++x) {
                const auto shown = client.pixel(x, y);
                const auto under = ToRgb(picture.Pixel(x, y));
                if (std::abs(shown.r - under.r) <= 1 && std::abs(shown.g - under.g) <= 1 &&
                    std::abs(shown.b - under.b) <= 1)
                    ++picturePixels;
                else if (shown.r <= under.r && shown.g <= under.g && shown.b <= under.b)
                    ++dark;  // black text, maybe blended
                else
                    ++other;
            }
        EXPECT_GT(picturePixels, label.width * label.height / 2) << "label at " << label.x;
        EXPECT_GT(dark, 100) << "label at " << label.x << " has its letters";
        EXPECT_EQ(other, 0) << "label at " << label.x << " paints no background";
    }
}

TEST(WineWindow, GlyphsOnTheButtonFaceWithTheirBottomLeftColourTransparent) {
    WineWindow session;
    auto& w = session.w;
    const auto client = w.Client();
    for (const auto& [name, resource] :
         {std::pair{"BitBtn1", "glyph_clear.bmp"}, std::pair{"BitBtn2", "glyph_close.bmp"}}) {
        const auto glyph = Glyph(resource);
        const auto& r = controlRects.at(name);
        const auto button = client.crop(r);
        const auto at = FindGlyph(button, glyph);
        ASSERT_TRUE(at) << name << ": glyph not found on the button";
        EXPECT_EQ(at->second, (r.height - glyph.Height()) / 2) << name << " centred vertically";
        // The face's colour (the middle of the left edge, inside the bevel) where the glyph is
        // transparent.
        const auto face = button.pixel(3, r.height / 2);
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x) {
                if (glyph.Opaque(x, y)) continue;
                ASSERT_EQ(button.pixel(at->first + x, at->second + y), face) << name;
            }
    }
}

}  // namespace
