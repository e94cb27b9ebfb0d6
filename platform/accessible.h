#pragma once
// What an assistive technology (a screen reader) is told of a form and its controls, and
// what it may do with them. The model answers; a backend only says it in its platform's
// words (ATK on Linux, MSAA on Windows).
//
// TAccessible is an interface of virtual functions only, so that code loaded beside the
// program (the Linux backend's module) calls it without linking against the program.
// Texts are Windows-1251, as everywhere at the seam.

#include <string>
#include <string_view>

#include "geometry.h"

enum class TAccessibleRole {
    Window,
    Label,
    Edit,
    PushButton,
    Decoration,  // a picture that says nothing: not shown to an assistive technology
};

struct TAccessibleStates {
    bool enabled = false;    // takes input (not while a modal box is open)
    bool focused = false;    // has the keyboard focus
    bool focusable = false;  // a tab stop that may take the focus
    bool editable = false;   // a field whose text may be typed
    bool isDefault = false;  // the button that Enter clicks: the focused one
    bool active = false;     // the window is the active one
    bool operator==(const TAccessibleStates&) const = default;
};

class TAccessible {
  public:
    virtual TAccessibleRole AccessibleRole() const = 0;
    virtual std::string AccessibleName() const = 0;
    virtual TAccessibleStates AccessibleStates() const = 0;
    // The parts an assistive technology sees, decoration left out, in creation order.
    virtual int AccessibleChildCount() const = 0;
    virtual TAccessible* AccessibleChild(int index) const = 0;
    virtual TAccessible* AccessibleParent() const = 0;
    // In the client area of the parent (the form's own: on the screen's origin).
    virtual TRect AccessibleBounds() const = 0;
    // A label and the field it names (its FocusControl), seen from either side; null when
    // there is none.
    virtual TAccessible* LabelledBy() const = 0;
    virtual TAccessible* LabelFor() const = 0;
    // An edit's text, and the text set as the program sets it; others have none.
    virtual std::string AccessibleText() const = 0;
    virtual void SetAccessibleText(std::string_view text) = 0;
    // A push button's "click": queued, and run later from the loop, never inside the
    // assistive technology's call (a click may open the modal error box).
    virtual void DoAccessibleAction() = 0;

  protected:
    ~TAccessible() = default;
};

// What the model tells an assistive technology as it happens; set by the backend that
// speaks to one, null while none listens.
class TAccessibleObserver {
  public:
    virtual void FocusMoved(TAccessible& control) = 0;
    virtual void WindowActivated(TAccessible& form) = 0;

  protected:
    ~TAccessibleObserver() = default;
};

void SetAccessibleObserver(TAccessibleObserver* observer);
TAccessibleObserver* AccessibleObserver();
