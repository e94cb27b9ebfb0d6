// The CLIPBOARD selection, read and owned through xclip, which handles
// large transfers (INCR) both ways. On Xvfb xclip hands over texts of up to
// 1 MiB - 1 byte in one piece and longer ones in INCR pieces, so a 1 MiB
// paste exercises the receiver's INCR path.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "xharness/process.h"
#include "xharness/xdisplay.h"

namespace xharness {

using namespace std::chrono_literals;

// The clipboard's content as UTF8_STRING; nothing when no one owns it or the
// owner does not deliver within `timeout`.
std::optional<std::string> read_clipboard(Display* display,
                                          std::chrono::milliseconds timeout = 10s);

// The same for the PRIMARY selection, what was last selected.
std::optional<std::string> read_primary(Display* display, std::chrono::milliseconds timeout = 10s);

// The window that owns the clipboard now; 0 when no one does.
WindowId clipboard_owner(Display* display);

// Sees the clipboard's owner being set from construction on, through XFixes: a program sets
// it again with each copy, also when it owned the clipboard already. Unlike taking the
// clipboard first to see it change, this leaves alone a program that reads every new
// owner's content into a clipboard of its own (Wine): read late, that content would
// overwrite the copy it was made to detect.
class ClipboardWatch {
  public:
    explicit ClipboardWatch(Display* display);
    ~ClipboardWatch();
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // Whether the owner was set since construction, waited for up to `timeout`.
    bool wait_for_owner(std::chrono::milliseconds timeout);

  private:
    Display* display_;
    int event_base_ = 0;
};

// Owns the clipboard with `bytes` (offered as UTF8_STRING) from construction
// until destruction or until another client takes the clipboard over.
class ClipboardOwner {
  public:
    // Returns once the clipboard is owned; throws std::runtime_error if not.
    ClipboardOwner(Display* display, const std::string& bytes);

    // The window that took the clipboard.
    WindowId window() const { return window_; }

  private:
    WindowId window_ = 0;
    Process xclip_;
};

}  // namespace xharness
