// The classic button face as the model paints it, recorded without a display; the window
// tests check the pixels the backends make of it.

#include "button_face.h"

#include <gtest/gtest.h>

#include "bitbtn.h"
#include "layout_reader.h"
#include "picture_fixtures.h"
#include "recording_canvas.h"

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

}  // namespace
