// What the model paints for labels and pictures, recorded without a display; the window
// tests check the pixels the backends make of it.

#include <gtest/gtest.h>

#include <stdexcept>

#include "bitmap.h"
#include "image.h"
#include "label.h"
#include "label_painter.h"
#include "layout_reader.h"
#include "picture_painter.h"
#include "recording_canvas.h"
#include "scaled_control.h"

namespace {

using Calls = std::vector<std::string>;

// The order of the calls is part of the check: the fill comes before the text, which it would
// otherwise cover, and both lie between clip and unclip. A hidden label makes no call at all, not
// even a clip.
TEST(LabelPainting, CaptionClippedToTheLabelOnItsColourUnlessTransparent) {
    struct Case {
        bool transparent, visible;
        Calls expected;
    } cases[] = {
        {true, true, {"clip 8,16 60x13", "text 8,16 -11 'Name:'", "unclip"}},
        {false,
         true,
         {"clip 8,16 60x13", "fill 8,16 60x13 8000000F", "text 8,16 -11 'Name:'", "unclip"}},
        {true, false, {}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        TLabel label(nullptr);
        // Transparent is set in the way a layout sets it, as an identifier read by the label.
        label.ReadProperty({"Transparent", LayoutIdent{c.transparent ? "True" : "False"}}, {});
        label.SetBounds(8, 16, 60, 13);
        label.SetCaption("Name:");
        label.SetVisible(c.visible);
        RecordingCanvas canvas;
        PaintLabel(canvas, label);
        EXPECT_EQ(canvas.calls, c.expected)
            << (c.transparent ? "transparent" : "opaque") << (c.visible ? "" : ", hidden");
    }
}

// A graphic that hands out a bitmap, or fails to decode, and counts what it was asked.
class StubGraphic : public TGraphic {
  public:
    explicit StubGraphic(TBitmap bitmap) : bitmap_(std::move(bitmap)) {}
    void LoadFromBytes(std::span<const unsigned char>) override {}
    int Width() const override { return bitmap_.Width(); }
    int Height() const override { return bitmap_.Height(); }
    const TBitmap& Bitmap(int displayBitsPerPixel) override {
        // Recorded before the throw, so that a failed decode is counted like a successful one.
        depthsAsked.push_back(displayBitsPerPixel);
        if (broken) throw std::runtime_error("not a picture");
        return bitmap_;
    }
    bool broken = false;
    std::vector<int> depthsAsked;

  private:
    TBitmap bitmap_;
};

// Two pixels, given as indices into a palette of two colours. Its width differs from the 3 of
// TrueColour, so the recorded sizes tell which of the two was painted.
TBitmap Indexed() {
    return {2, 1, {0, 1}, {{0, 0, 0}, {255, 255, 255}}};
}

TBitmap TrueColour() {
    return {3, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
}

class PicturePainting : public testing::Test {
  protected:
    StubGraphic& Show(TBitmap bitmap) {
        auto graphic = std::make_unique<StubGraphic>(std::move(bitmap));
        // The reference is taken before the pointer is moved into the picture, which owns the
        // graphic from then on. A test may use it only until it shows another graphic.
        auto& shown = *graphic;
        image.Picture().SetGraphic(std::move(graphic));
        return shown;
    }
    TImage image{nullptr};
    RecordingCanvas canvas;
};

// The second Paint repeats the clip and the draw but not the prepare, and the graphic is asked for
// its bitmap once. The image is 2 wide and the picture 3, so the picture is cut at the edge and
// not shrunk.
TEST_F(PicturePainting, ConvertedOnceThenPutClippedAtTheCorner) {
    auto& graphic = Show(TrueColour());
    image.SetBounds(5, 7, 2, 1);
    PicturePainter painter(image, 24);
    painter.Paint(canvas);
    painter.Paint(canvas);
    EXPECT_EQ(canvas.calls, (Calls{"prepare 3x1", "clip 5,7 2x1", "draw 3x1 at 5,7", "unclip",
                                   "clip 5,7 2x1", "draw 3x1 at 5,7", "unclip"}));
    EXPECT_EQ(graphic.depthsAsked, std::vector<int>{24});
}

TEST_F(PicturePainting, ItsOwnPaletteOnlyForAnIndexedBitmapOnAPaletteDisplay) {
    struct Case {
        int depth;
        bool indexed;
        std::string prepared;
    } cases[] = {
        {8, true, "prepare 2x1 with palette"},
        {4, true, "prepare 2x1 with palette"},
        {8, false, "prepare 3x1"},
        {16, true, "prepare 2x1"},
        {24, true, "prepare 2x1"},
        {24, false, "prepare 3x1"},
    };
    for (const auto& c : cases) {
        Show(c.indexed ? Indexed() : TrueColour());
        // Canvas and painter are new for each row, so that the one prepare call found belongs to
        // this depth and this graphic.
        RecordingCanvas fresh;
        PicturePainter painter(image, c.depth);
        painter.Paint(fresh);
        EXPECT_EQ(fresh.Calls("prepare"), Calls{c.prepared})
            << c.depth << " bits, " << (c.indexed ? "indexed" : "true colour");
    }
}

// The painter remembers that the graphic failed, and a second Paint neither decodes nor reports
// again. Invalidate clears that memory.
TEST_F(PicturePainting, ABrokenPictureIsReportedOnceUntilInvalidated) {
    auto& graphic = Show(TrueColour());
    graphic.broken = true;
    PicturePainter painter(image, 24);
    painter.Paint(canvas);
    painter.Paint(canvas);
    EXPECT_EQ(canvas.reported.size(), 1u);
    EXPECT_EQ(graphic.depthsAsked.size(), 1u) << "not decoded again";
    // The message is evaluated only when the check fails, and then the list has a first entry to
    // show.
    EXPECT_TRUE(canvas.calls.empty()) << canvas.calls.front();

    painter.Invalidate();
    painter.Paint(canvas);
    EXPECT_EQ(canvas.reported.size(), 2u) << "tried once more after the change";
}

TEST_F(PicturePainting, ANewGraphicReplacesTheConvertedOneBeforeItIsMade) {
    Show(Indexed());
    PicturePainter painter(image, 8);
    painter.Paint(canvas);
    Show(TrueColour());
    painter.Paint(canvas);
    EXPECT_EQ(canvas.Calls("draw"), (Calls{"draw 2x1 with palette at 0,0", "draw 3x1 at 0,0"}));
    // The old converted picture must be released before the new one is prepared; in the other
    // order two would be alive for a moment.
    EXPECT_EQ(canvas.mostAlive, 1) << "two palettes at once";
    // Two pictures were converted, so this is the number still held, the second one alone.
    EXPECT_EQ(canvas.prepared, 1);
}

TEST_F(PicturePainting, NothingWithoutAPictureOrWhenHidden) {
    PicturePainter painter(image, 24);
    painter.Paint(canvas);
    Show(TrueColour());
    image.SetVisible(false);
    painter.Paint(canvas);
    EXPECT_TRUE(canvas.calls.empty()) << canvas.calls.front();
}

// 192 dpi is twice 96, so every number doubles: the 60x13 label at 8,16 becomes 120x26 at 16,32,
// and the font height goes from -11 to -22.
TEST(LabelPainting, AtTheDesktopsScaleInTheFontMadeThere) {
    Scaled<TLabel> label(192);
    label.SetBounds(8, 16, 60, 13);
    label.SetCaption("Name:");
    RecordingCanvas canvas;
    PaintLabel(canvas, label);
    EXPECT_EQ(canvas.calls, (Calls{"clip 16,32 120x26", "text 16,32 -22 'Name:'", "unclip"}));
}

// A graphic that has no pixels of its own for a scale is pixel art: whole blocks, centred in
// its device area, converted again when the scale changes.
TEST(ScaledPicturePainting, AsPixelArt) {
    // At 192 dpi each pixel becomes a block of 2 by 2, so 3x1 is prepared as 6x2. At 144 dpi the
    // factor is 1.5, and the largest whole block is 1. The edges are rounded each for itself: left
    // 7.5 to 8 and right 10.5 to 11, which makes the clip 3 wide.
    Scaled<TImage> image(192);
    image.Picture().SetGraphic(std::make_unique<StubGraphic>(TrueColour()));
    image.SetBounds(5, 7, 2, 1);
    PicturePainter painter(image, 24);
    RecordingCanvas canvas;
    painter.Paint(canvas);
    // The scale changes under the same painter without a call to Invalidate, so the painter has to
    // notice it by itself.
    image.scale = DesktopScale::FromDpi(144);
    painter.Paint(canvas);
    EXPECT_EQ(canvas.calls, (Calls{"prepare 6x2", "clip 10,14 4x2", "draw 6x2 at 10,14", "unclip",
                                   // 3 x 1 in its 5 x 2 device area: one to the right.
                                   "prepare 3x1", "clip 8,11 3x1", "draw 3x1 at 9,11", "unclip"}));
}

}  // namespace
