#pragma once
// Between the program and its accessibility module (kelmarus-atk.so), which the program
// loads with dlopen only when an accessibility bus has answered: the ATK objects, the
// bridge to AT-SPI and GLib's loop inside FLTK's, and the libraries they bring, cost a start
// without a bus nothing. Both sides speak through classes of virtual functions only
// (accessible.h, these), so the module links nothing of the program.

#include <string>
#include <string_view>

#include "accessible.h"
#include "geometry.h"

namespace fltk_backend {

// What the program offers the module.
class AccessibilityHost {
  public:
    virtual TAccessible& MainForm() = 0;
    virtual std::string ApplicationName() = 0;  // UTF-8
    // Where a form's client area lies on the screen.
    virtual TPoint ClientOrigin(TAccessible& form) = 0;
    // Closes the error box, as its OK button does, once the loop is back.
    virtual void CloseErrorBox() = 0;

  protected:
    ~AccessibilityHost() = default;
};

// The module once started: the bridge is up and GLib runs in FLTK's loop. Deleting it takes
// the bridge down (which removes the socket it made for assistive technologies) and leaves
// FLTK's loop to itself again.
class AccessibilityModule {
  public:
    virtual ~AccessibilityModule() = default;
    virtual TAccessibleObserver& Observer() = 0;
    // The error box, an alert with its message as text and its OK button; UTF-8 texts.
    virtual void ErrorBoxShown(std::string_view caption, std::string_view text) = 0;
    virtual void ErrorBoxClosed() = 0;
};

// The module's one exported function, found by name; null when the bridge would not start.
using StartAccessibilityModule = AccessibilityModule* (*)(AccessibilityHost& host);
inline constexpr const char* kStartAccessibilityModule = "kelmarus_start_accessibility";

}  // namespace fltk_backend
