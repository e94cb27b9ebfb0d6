/*
 * Translates the FLTK event being handled into the model's key, modifiers and focus cause; the
 * answers come from FLTK's current event, so they hold only while it is handled.
 */
#include "fltk/key_map.h"

#include <FL/Fl.H>

namespace fltk_backend {

TKey EventKey() {
    switch (Fl::event_key()) {
        case FL_Tab:
            return TKey::Tab;
        case FL_Enter:
        case FL_KP_Enter:
            return TKey::Enter;
        case ' ':
            return TKey::Space;
        case FL_Escape:
            return TKey::Escape;
        case FL_Left:
            return TKey::Left;
        case FL_Right:
            return TKey::Right;
        case FL_Up:
            return TKey::Up;
        case FL_Down:
            return TKey::Down;
        // Letters, digits and the rest are not told apart here.
        default:
            return TKey::Other;
    }
}

TShiftState EventShift() {
    // The values go by position: Shift, Ctrl, then Alt or Meta as one.
    return {Fl::event_state(FL_SHIFT) != 0, Fl::event_state(FL_CTRL) != 0,
            Fl::event_state(FL_ALT | FL_META) != 0};
}

TFocusCause EventFocusCause() {
    switch (Fl::event()) {
        case FL_PUSH:
            return TFocusCause::Click;
        case FL_KEYBOARD:
        case FL_KEYUP:
        case FL_SHORTCUT:
            return TFocusCause::Keyboard;
        default:
            return TFocusCause::System;
    }
}

}  // namespace fltk_backend
