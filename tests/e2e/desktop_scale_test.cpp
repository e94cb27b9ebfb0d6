// The window on a desktop set to 125 %, 150 % and 200 %: the layout s times as large at
// the device's pixels, the picture decoded at the scale and covering the client area, the
// glyphs in whole blocks, text made at the scale and not stretched, and the window used as
// before.

#include <algorithm>
#include <cmath>

#include "bitmap_scaling.h"
#include "picture_checks.h"
#include "program.h"

namespace {

const Rgb kInfoBk{255, 255, 225};

// The rows in which a label's letters stand: darker than the picture beneath them.
int InkHeight(const Image& client, const TBitmap& picture, const Rect& label) {
    int top = -1, bottom = -1;
    for (int y = label.y; y < label.y + label.height; ++y)
        for (int x = label.x; x < label.x + label.width; ++x) {
            const auto shown = client.pixel(x, y), under = ToRgb(picture.Pixel(x, y));
            if (shown.r + shown.g + shown.b + 200 < under.r + under.g + under.b) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    return top < 0 ? 0 : bottom - top + 1;
}

// Label1's letters from the ascenders down to the descenders, in the window at `scale`.
int LabelInkHeight(const ProgramInstance& w, TJPEGImage& background) {
    const auto& picture = background.ScaledBitmap(24, w.scale);
    return InkHeight(w.Client(), picture, w.Scaled(Rect{8, 24, 140, 18}));
}

// The ink across a one-pixel stem, the "l" of BitBtn2's caption "Close", at its middle:
// how much of each column is dark, against the button face, and how many columns are
// dark through. Text drawn at 200 % has two pixels of ink with a dark core; text
// stretched from 1 would be blurred (no dark core) or one pixel wide.
struct Stem {
    double ink = 0;
    int core = 0, height = 0;
};
Stem CaptionStem(const ProgramInstance& w) {
    const auto button = w.Client().crop(w.Scaled(controlRects.at("BitBtn2")));
    const auto darkness = [&](int x, int y) {
        const auto c = button.pixel(x, y);
        return std::clamp((192.0 - (c.r + c.g + c.b) / 3.0) / 192.0, 0.0, 1.0);
    };
    // Right of the glyph, the tallest column of ink is the "l".
    Stem stem;
    int column = -1;
    for (int x = button.width() / 2 - 5; x < button.width() - 8; ++x) {
        int run = 0, longest = 0;
        for (int y = 0; y < button.height(); ++y) {
            run = darkness(x, y) > 0.75 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > stem.height) stem.height = longest, column = x;
    }
    if (column < 0) return stem;
    int top = 0;
    while (darkness(column, top) <= 0.75) ++top;
    const int middle = top + stem.height / 2;
    for (int x = column - 3; x <= column + 3; ++x) {
        stem.ink += darkness(x, middle);
        stem.core += darkness(x, middle) > 0.75;
    }
    return stem;
}

TEST_P(AtScale, TheWindowAndItsPictureAreTheScalesTimesAsLarge) {
    struct Expected {
        int dpi;
        std::pair<int, int> corner;
        int width, height;
    };
    static constexpr Expected table[] = {
        {120, {361, 385}, 795, 200}, {144, {434, 462}, 954, 240}, {192, {578, 616}, 1272, 320}};
    const auto expected = *std::find_if(std::begin(table), std::end(table),
                                        [&](const Expected& e) { return e.dpi == dpi; });
    const auto w = desktop->Start();
    EXPECT_EQ(w->client.width, expected.width);
    EXPECT_EQ(w->client.height, expected.height);
    EXPECT_EQ(desktop->OuterCorner(*w), expected.corner);
    const auto client = w->Client();
    client.save_png(testing::TempDir() + "window_" + std::to_string(dpi) + "dpi.png");

    // The picture covers the client area: no window colour anywhere, and where nothing
    // stands on it, the picture as decoded at the scale, the hearts in their places.
    EXPECT_EQ(client.count(kInfoBk, 0, {0, 0, client.width(), client.height()}), 0);
    auto& background = Background();
    const auto& picture = background.ScaledBitmap(24, w->scale);
    for (const Rect strip : {topStrip, bottomStrip})
        EXPECT_EQ(PictureMismatches(client, picture, w->Scaled(strip), program.pictureTolerance), 0)
            << "strip at " << strip.y;

    // Each glyph pixel an exact block of the largest whole number not above s, centred in
    // its cell, the face wherever the glyph is transparent.
    const int block = w->scale.PixelBlock();
    for (const auto& [name, resource] :
         {std::pair{"BitBtn1", "glyph_clear.bmp"}, std::pair{"BitBtn2", "glyph_close.bmp"}}) {
        const auto glyph = EnlargeBlocks(Glyph(resource), block);
        const auto r = w->Scaled(controlRects.at(name));
        const auto button = client.crop(r);
        const auto at = FindGlyph(button, glyph);
        ASSERT_TRUE(at) << name << ": the glyph in blocks of " << block << " not found";
        const int cell = w->scale.Length(20);
        EXPECT_EQ(at->second, (r.height - cell) / 2 + (cell - glyph.Height()) / 2)
            << name << " centred vertically";
        const Rgb face = button.pixel(2 * w->scale.LineWidth() + 1, r.height / 2);
        int notFace = 0;
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x)
                notFace +=
                    !glyph.Opaque(x, y) && button.pixel(at->first + x, at->second + y) != face;
        EXPECT_EQ(notFace, 0) << name << ": transparent pixels showing something but the face";
    }
}

// Text made at the device's pixels, not stretched: the label's letters s times as tall as
// at 1, and at 200 % a one-pixel stem two pixels of ink across, sharp.
TEST_P(TextAtScale, IsDrawnAtTheDevicesPixels) {
    const auto w = desktop->Start();
    auto& background = Background();
    const auto unit = program.scaledDesktop(96);
    const auto w1 = unit->Start();
    const int unitInk = LabelInkHeight(*w1, background), ink = LabelInkHeight(*w, background);
    ASSERT_GT(unitInk, 8);
    const double factor = dpi / 96.0;
    EXPECT_NEAR(ink, unitInk * factor, 1.5 + factor / 2)
        << "label letters " << ink << " px high, " << unitInk << " at 1";

    if (dpi == 192) {
        const auto stem = CaptionStem(*w);
        ASSERT_GE(stem.height, 12) << "the \"l\" of Close at least 12 px tall";
        EXPECT_GE(stem.ink, 1.5) << "the stem's ink across";
        EXPECT_LE(stem.ink, 2.5) << "the stem's ink across";
        EXPECT_GE(stem.core, 1) << "a dark core, not blurred";
        EXPECT_LE(stem.core, 2);
    }
}

// The road of one request by keys alone, the whole tab order round, and the error box at the
// scale.
TEST_P(AtScale, OneRequestTabOrderAndTheErrorBoxWorkAsBefore) {
    const auto w = desktop->Start();
    ASSERT_TRUE(TypeDates(w->display, kBirth, kDate) && key(w->display, "space"));
    EXPECT_EQ(FieldText(*w, "Edit3"), kLine);
    // From Button1 round by Tab: Edit3, BitBtn1, BitBtn2, then Edit1, its text selected.
    w->ClickControl("Button1");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(key(w->display, "Tab"));
    ASSERT_TRUE(type_text(w->display, "7"));
    EXPECT_EQ(FieldText(*w, "Edit1"), "7");
    ASSERT_TRUE(key(w->display, "ctrl+a") && type_text(w->display, kBirth));

    ASSERT_TRUE(key(w->display, "Tab") && key(w->display, "End") && type_text(w->display, "."));
    w->ClickControl("Button1");
    const auto box = w->WaitForBox();
    ASSERT_TRUE(box && WaitUntilDrawn(w->display, *box));
    ASSERT_TRUE(wait_for_focus(w->display, *box));
    EXPECT_TRUE(program.boxShows(*w, kTitle, "'.' is not a valid integer value."));
    // The box scales too: its stop icon s x s times as many red pixels.
    const auto boxFrame = *frame_rect(w->display, *box);
    const auto screen = capture(w->display, boxFrame);
    screen.save_png(testing::TempDir() + "error_box_" + std::to_string(dpi) + "dpi.png");
    const double area = (dpi / 96.0) * (dpi / 96.0);
    EXPECT_GT(screen.count(program.stopRed, 60), program.stopPixels * area * 0.8);
    ASSERT_TRUE(key(w->display, "Return"));
    ASSERT_TRUE(wait_until([&] { return !w->BoxOpen(); }, 3s));
    ASSERT_TRUE(wait_for_focus(w->display, w->window));
    EXPECT_EQ(FieldText(*w, "Edit2"), kDate + ".");
}

}  // namespace
