// A press inside a field's selection followed by a drag selects anew, as in an edit control,
// which drags no text out.

#include "program_instance.h"

// Xlib last: its macros clash with other headers.
#include <X11/extensions/XTest.h>

namespace {

TEST(FieldDrag, FromInsideTheSelectionSelectsAnew) {
    XServer server;
    ProgramInstance w(server);
    const std::string text = "1234567890";
    ASSERT_TRUE(type_text(w.display, text) && key(w.display, "ctrl+a"));
    // The press comes once the text is in and selected, as a person's would: a press, drag
    // and release that wait together for a busy program come to it as one click.
    ASSERT_EQ(CopySelection(w.display), text);
    const auto& r = controlRects.at("Edit1");
    const int y = w.client.y + r.y + r.height / 2;
    // From the eighth digit, well inside the selection, back to the field's left edge.
    move_pointer(w.display, w.client.x + r.x + 3 + 8 * 6, y);
    XTestFakeButtonEvent(w.display, 1, True, CurrentTime);
    for (int x = 8 * 6; x >= 0; x -= 6) move_pointer(w.display, w.client.x + r.x + 3 + x, y);
    XTestFakeButtonEvent(w.display, 1, False, CurrentTime);
    XFlush(w.display);
    const auto copied = CopySelection(w.display);
    EXPECT_TRUE(copied.size() >= 5 && copied.size() < text.size() && text.starts_with(copied))
        << "copied \"" << copied << "\": the digits dragged over, not the whole selection";
}

}  // namespace
