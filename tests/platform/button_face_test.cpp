// The classic button face as the model paints it, recorded without a display; the window
// tests check the pixels the backends make of it.

#include "button_face.h"

#include <gtest/gtest.h>

#include "bitbtn.h"
#include "layout_reader.h"
#include "picture_fixtures.h"
#include "recording_canvas.h"
#include "scaled_control.h"

namespace {

using Calls = std::vector<std::string>;

// Captions measure 6 pixels a character, 13 high: "OK" centred in 75x25 stands at 31,6.
TEST(ButtonFace, FramesEdgeCaptionAndFocusByTheButtonsState) {
    struct Case {
        ButtonState state;
        Calls expected;
    } cases[] = {
        {{.pressed = false, .focused = false},
         {"fill 10,20 75x25 8000000F", "raised 10,20 75x25", "clip 12,22 71x21",
          "text 41,26 -11 'OK'", "unclip"}},
        {{.pressed = true, .focused = false},
         {"fill 10,20 75x25 8000000F", "frame 10,20 75x25 80000015", "frame 11,21 73x23 80000010",
          "clip 12,22 71x21", "text 42,27 -11 'OK'", "unclip"}},
        {{.pressed = false, .focused = true},
         {"fill 10,20 75x25 8000000F", "frame 10,20 75x25 80000015", "raised 11,21 73x23",
          "clip 12,22 71x21", "text 41,26 -11 'OK'", "unclip", "focus 14,24 67x17"}},
        {{.pressed = true, .focused = true},
         {"fill 10,20 75x25 8000000F", "frame 10,20 75x25 80000015", "frame 11,21 73x23 80000010",
          "clip 12,22 71x21", "text 42,27 -11 'OK'", "unclip", "focus 14,24 67x17"}},
        // A dialog's default button keeps its frame without the focus.
        {{.isDefault = true},
         {"fill 10,20 75x25 8000000F", "frame 10,20 75x25 80000015", "raised 11,21 73x23",
          "clip 12,22 71x21", "text 41,26 -11 'OK'", "unclip"}},
    };
    TButton button(nullptr);
    button.SetCaption("OK");
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        PaintButtonFace(canvas, {10, 20, 75, 25}, button, c.state);
        EXPECT_EQ(canvas.calls, c.expected)
            << (c.state.pressed ? "pressed" : "up") << (c.state.focused ? ", focused" : "")
            << (c.state.isDefault ? ", default" : "");
    }
}

// A 3x2 glyph whose bottom-left green is transparent: red, blue and white are drawn.
TEST(ButtonFace, TheGlyphsOpaquePixelsLeftOfTheCaptionOneFurtherWhilePressed) {
    TBitBtn button(nullptr);
    button.SetCaption("Go");
    button.ReadProperty({"Spacing", 2}, {});
    DibImage glyph;
    glyph.width = 3, glyph.height = 2;
    glyph.values = {0xFF0000, 0x00FF00, 0x0000FF, 0x00FF00, 0xFFFFFF, 0x00FF00};
    button.LoadGlyph(MakeBmp(glyph));
    struct Case {
        bool pressed;
        Calls expected;
    } cases[] = {
        // 3 + 2 + 12 = 17 wide in 75: from 29; the glyph (25-2)/2 down, the text (25-13)/2.
        {false,
         {"pixel 29,11 FF0000", "pixel 31,11 0000FF", "pixel 30,12 FFFFFF", "text 34,6 -11 'Go'"}},
        {true,
         {"pixel 30,12 FF0000", "pixel 32,12 0000FF", "pixel 31,13 FFFFFF", "text 35,7 -11 'Go'"}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        PaintButtonFace(canvas, {0, 0, 75, 25}, button, {.pressed = c.pressed});
        auto drawn = canvas.Calls("pixel");
        const auto text = canvas.Calls("text");
        drawn.insert(drawn.end(), text.begin(), text.end());
        EXPECT_EQ(drawn, c.expected) << (c.pressed ? "pressed" : "up");
    }
}

// On a scaled desktop the face is painted at the device's pixels: lines and edges round(s)
// wide, the glyph in whole blocks centred in its cell, the caption in the font made there.
TEST(ButtonFace, AtTheDesktopsScale) {
    DibImage glyph;
    glyph.width = 3, glyph.height = 2;
    glyph.values = {0xFF0000, 0x00FF00, 0x0000FF, 0x00FF00, 0xFFFFFF, 0x00FF00};
    struct Case {
        int dpi;
        TRect bounds;
        ButtonState state;
        Calls expected;
    } cases[] = {
        // At 2: 6 + 4 + 12 = 22 wide in 150, from 64, two further while pressed; the glyph
        // (50 - 4) / 2 down, the text (50 - 13) / 2; each glyph pixel a 2 x 2 block.
        {192,
         {0, 0, 150, 50},
         {.pressed = true, .focused = true},
         {"fill 0,0 150x50 8000000F",  "frame 0,0 150x50 80000015",
          "frame 1,1 148x48 80000015", "frame 2,2 146x46 80000010",
          "frame 3,3 144x44 80000010", "clip 4,4 142x42",
          "pixel 66,25 FF0000",        "pixel 67,25 FF0000",
          "pixel 66,26 FF0000",        "pixel 67,26 FF0000",
          "pixel 70,25 0000FF",        "pixel 71,25 0000FF",
          "pixel 70,26 0000FF",        "pixel 71,26 0000FF",
          "pixel 68,27 FFFFFF",        "pixel 69,27 FFFFFF",
          "pixel 68,28 FFFFFF",        "pixel 69,28 FFFFFF",
          "text 76,20 -22 'Go'",       "unclip",
          "focus 8,8 134x34 width 2"}},
        // At 1.5: lines 2 wide, but the glyph in single pixels, centred in its 5 x 3 cell.
        {144,
         {0, 0, 113, 38},
         {.pressed = false, .focused = false},
         {"fill 0,0 113x38 8000000F", "raised 0,0 113x38 width 2", "clip 4,4 105x30",
          "pixel 47,17 FF0000", "pixel 49,17 0000FF", "pixel 48,18 FFFFFF", "text 54,12 -17 'Go'",
          "unclip"}},
    };
    for (const auto& c : cases) {
        Scaled<TBitBtn> button(c.dpi);
        button.SetCaption("Go");
        button.ReadProperty({"Spacing", 2}, {});
        button.LoadGlyph(MakeBmp(glyph));
        RecordingCanvas canvas;
        PaintButtonFace(canvas, c.bounds, button, c.state);
        EXPECT_EQ(canvas.calls, c.expected) << c.dpi;
    }
}

}  // namespace
