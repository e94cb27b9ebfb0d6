#pragma once
// The words in which a backend reports keys and the focus to the model. The model decides
// what they do (moving the focus, clicking, holding a button pressed, selecting a field's
// text); a backend only maps its toolkit's events onto these (FL_* keys on FLTK, VK_* on
// Win32) and carries out the answer.

// The keys the model has rules for; every other key is Other.
enum class TKey { Other, Tab, Enter, Space, Escape, Left, Right, Up, Down };

// The modifiers held with a key. `alt` also stands for Meta where a toolkit tells it apart.
struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// How the focus came to a control.
enum class TFocusCause {
    Click,     // a mouse button pressed on it
    Keyboard,  // a key: Tab, Shift+Tab, an arrow on a button, or a key whose handler moved it
    System,    // the program (SetFocus) or the window's first activation
    Return,    // the window active again: the focus back to the control that had it
};

// What is left to the peer once the model has had a key.
enum class TKeyResponse {
    Native,  // the native control's own handling: typing, the caret, its shortcuts
    Used,    // the model acted on it, or it does nothing: no one else sees it
    Hold,    // as Used; the button holds itself pressed (TButton::Pressed) until the release
};

// A field selects its whole text when the focus moves into it other than by a click; coming
// back with its window, it keeps its caret and selection.
inline bool SelectsAllOnFocus(TFocusCause cause) {
    return cause == TFocusCause::Keyboard || cause == TFocusCause::System;
}
