#pragma once
// The frame of a form's window, decided once from the form's border style and icons; a
// backend only says it in its toolkit's words (Win32's window styles and system menu, X's
// Motif hints). A frame without a title bar (bsNone) has no icons; a dialog has no
// minimize or maximize box; only the sizeable styles can be resized; the system menu
// offers only what the frame does.

#include "form.h"

struct WindowFrame {
    bool border = false;      // a frame with a title bar
    bool sizeable = false;    // a frame the user drags to resize
    bool dialog = false;      // the dialog's double frame
    bool toolWindow = false;  // the small title bar of a tool window
    bool systemMenu = false, minimizeBox = false, maximizeBox = false;
    // The system menu's items shown greyed.
    bool maximizeGreyed = false, sizeGreyed = false;
    bool operator==(const WindowFrame&) const = default;
};

WindowFrame WindowFrameOf(TFormBorderStyle style, const TBorderIcons& icons);
inline WindowFrame WindowFrameOf(const TForm& form) {
    return WindowFrameOf(form.BorderStyle(), form.BorderIcons());
}
