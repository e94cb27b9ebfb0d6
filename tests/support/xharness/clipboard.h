// The CLIPBOARD selection, read and owned through xclip, which handles
// large transfers (INCR) both ways. On Xvfb xclip hands over texts of up to
// 1 MiB - 1 byte in one piece and longer ones in INCR pieces, so a 1 MiB
// paste exercises the receiver's INCR path.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Sees a selection's owner being set from construction on, through XFixes: a program sets
// it again with each copy, also when it owned the clipboard already. Unlike taking the
// clipboard first to see it change, this leaves alone a program that reads every new
// owner's content into a clipboard of its own (Wine): read late, that content would
// overwrite the copy it was made to detect. Nor can it be fooled by a new owner whose
// window has the id of the one before it, as a client that connects right after another
// has gone can get the same ids.
class SelectionWatch {
  public:
    explicit SelectionWatch(Display* display, const char* selection = "CLIPBOARD");
    ~SelectionWatch();
    SelectionWatch(const SelectionWatch&) = delete;
    SelectionWatch& operator=(const SelectionWatch&) = delete;

    // The window that took the selection since construction, waited for up to `timeout`.
    std::optional<WindowId> wait_for_owner(std::chrono::milliseconds timeout);

  private:
    Display* display_;
    unsigned long selection_;
    int event_base_ = 0;
};

// Starts xclip offering `selection` ("primary" or "clipboard") as `target`, with `bytes` on its
// input, through `launch`; returns it and its window once it owns the selection, and throws
// std::runtime_error if it does not take it.
std::pair<Process, WindowId> offer_selection(
    Display* display, const char* selection, const char* target, const std::string& bytes,
    const std::function<Process(std::vector<std::string>, LaunchOptions)>& launch);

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
