#pragma once
// Checks of the main window that the X11 program and kelmarus.exe under Wine both pass: the
// picture under the labels and around the controls, the glyphs on their buttons' face and
// the title bar's actions. A tolerance lets Wine's decoding round one step apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "embedded_resources.h"
#include "jpeg_image.h"
#include "running_window.h"

// The background picture of the program's resources.
inline TJPEGImage& Background() {
    static TJPEGImage picture = [] {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(FindResource("background.jpg"));
        return jpeg;
    }();
    return picture;
}

// Rows of the client area that no control or label touches.
inline const Rect topStrip{0, 0, 636, 20}, bottomStrip{0, 142, 636, 18};

// Whether a pixel shown is the picture's, within `tolerance` in each channel.
inline bool ShowsPicture(Rgb shown, Rgb under, int tolerance) {
    return std::abs(shown.r - under.r) <= tolerance && std::abs(shown.g - under.g) <= tolerance &&
           std::abs(shown.b - under.b) <= tolerance;
}

// Pixels of `area` that are not the picture's, within `tolerance`.
inline int PictureMismatches(const Image& client, const TBitmap& picture, const Rect& area,
                             int tolerance = 0) {
    int mismatches = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            mismatches += !ShowsPicture(client.pixel(x, y), ToRgb(picture.Pixel(x, y)), tolerance);
    return mismatches;
}

// The three labels (bold italic 13 px) show the picture around black letters, maybe blended,
// and paint nothing lighter than it: at least their first line of letters lies within these
// text rectangles.
inline void ExpectLabelsDrawnStraightOntoThePicture(const Image& client, int tolerance = 0) {
    const auto& picture = Background().Bitmap(24);
    for (const Rect label :
         {Rect{8, 24, 140, 16}, Rect{184, 24, 130, 16}, Rect{440, 32, 100, 16}}) {
        int picturePixels = 0, dark = 0, other = 0;
        for (int y = label.y; y < label.y + label.height; ++y)
            for (int x = label.x; x < label.x + label.width; ++x) {
                const auto shown = client.pixel(x, y);
                const auto under = ToRgb(picture.Pixel(x, y));
                if (ShowsPicture(shown, under, tolerance))
                    ++picturePixels;
                else if (shown.r <= under.r && shown.g <= under.g && shown.b <= under.b)
                    ++dark;  // black text, blended
                else
                    ++other;
            }
        EXPECT_GT(picturePixels, label.width * label.height / 2) << "label at " << label.x;
        EXPECT_GT(dark, 100) << "label at " << label.x << " has its letters";
        EXPECT_EQ(other, 0) << "label at " << label.x << " paints nothing lighter than the picture";
    }
}

// Both glyphs on their buttons, centred vertically, the face (as `face` reads it off the
// button) wherever the glyph is transparent.
inline void ExpectGlyphsOnTheFace(const Image& client,
                                  const std::function<Rgb(const Image& button)>& face) {
    for (const auto& [name, resource] :
         {std::pair{"BitBtn1", "glyph_clear.bmp"}, std::pair{"BitBtn2", "glyph_close.bmp"}}) {
        const auto glyph = Glyph(resource);
        const auto& r = controlRects.at(name);
        const auto button = client.crop(r);
        const auto at = FindGlyph(button, glyph);
        ASSERT_TRUE(at) << name << ": glyph not found on the button";
        EXPECT_EQ(at->second, (r.height - glyph.Height()) / 2) << name << " centred vertically";
        const Rgb shownFace = face(button);
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x) {
                if (glyph.Opaque(x, y)) continue;
                ASSERT_EQ(button.pixel(at->first + x, at->second + y), shownFace)
                    << name << " at " << x << "," << y;
            }
    }
}

inline bool Has(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The window manager may minimize and close the window, neither maximize nor resize it.
inline void ExpectMinimizeAndCloseOnly(Display* display, WindowId window) {
    const auto actions = atom_property(display, window, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(actions);
    EXPECT_TRUE(Has(*actions, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_TRUE(Has(*actions, "_NET_WM_ACTION_CLOSE"));
    for (const char* refused :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(Has(*actions, refused)) << refused;
}
