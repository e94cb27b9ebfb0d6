#pragma once
// Pasting into the program from another client, and reading what it holds, through the
// real selections of the test's X server.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "xharness/xharness.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>

using namespace xharness;

// Owns `selection` ("primary" or "clipboard") with `bytes`, offered only as `target`
// ("UTF8_STRING" or "STRING"), until destruction or until another client takes it.
class SelectionOffer {
  public:
    SelectionOffer(const XServer& server, const char* selection, const char* target,
                   const std::string& bytes)
        : xclip_(offer_selection(server.display(), selection, target, bytes,
                                 [&](std::vector<std::string> command, LaunchOptions options) {
                                     return server.launch(command, options);
                                 })
                     .first) {}

  private:
    Process xclip_;
};

// Equal texts; otherwise where they part, without printing megabytes.
inline testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return testing::AssertionFailure()
           << actual.size() << " bytes held, " << expected.size() << " expected; they part at byte "
           << at << ": \"" << actual.substr(at, 20) << "\" for \"" << expected.substr(at, 20)
           << "\"";
}

// The area once it has not changed for half a second (at most 10 s): what the program was
// asked before has been painted.
inline Image Settled(Display* display, const Rect& area) {
    Image last = capture(display, area);
    wait_until(
        [&] {
            std::this_thread::sleep_for(500ms);
            Image now = capture(display, area);
            const bool still = now == last;
            last = std::move(now);
            return still;
        },
        10s, 0ms);
    return last;
}

// Whether a field's picture changed by more than its caret's blink, which changes a caret's
// width of columns and nothing else (FLTK's caret is two pixels wide; three allowed).
inline bool ChangedBeyondTheCaret(const Image& before, const Image& now) {
    int first = now.width(), last = -1;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != before.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1 > 3;
}

// Runs `paste` and waits until `field` (root coordinates) shows a change, more than the
// caret's blink: the paste is in then, and its owner may go. (A blink taken for the paste
// would end the owner before a slow program had asked it for the text.)
template <class Paste>
bool Pasted(Display* display, const Rect& field, Paste&& paste,
            std::chrono::milliseconds timeout = 30s) {
    const Image before = Settled(display, field);
    return paste() &&
           wait_until([&] { return ChangedBeyondTheCaret(before, capture(display, field)); },
                      timeout);
}

// What Ctrl+C in the focused window puts on the clipboard, waited for up to `timeout`
// (a megabyte takes a while); empty when nothing arrives.
inline std::string Copied(Display* display, std::chrono::milliseconds timeout = 10s) {
    const std::string nothing = "(nothing copied)";
    const ClipboardOwner marker(display, nothing);
    if (!key(display, "ctrl+c")) return "(Ctrl+C failed)";
    std::string copied = nothing;
    wait_until(
        [&] {
            copied = read_clipboard(display, timeout).value_or(nothing);
            return copied != nothing;
        },
        timeout, 50ms);
    if (copied != nothing) return copied;
    // Nothing is a result too (an empty field), so only say why, for a failure it leads to.
    const WindowId owner = clipboard_owner(display);
    std::cerr << "nothing copied: the clipboard is "
              << (owner == marker.window() ? "still the test's (Ctrl+C took nothing)"
                  : owner == 0             ? "no one's"
                               : "with window " + std::to_string(owner) + ", which gave no text")
              << "; the focus is on window " << focused_window(display) << "\n";
    return "";
}

// The whole text of the focused field.
inline std::string HeldText(Display* display, std::chrono::milliseconds timeout = 10s) {
    if (!key(display, "ctrl+a")) return "(Ctrl+A failed)";
    return Copied(display, timeout);
}

// The window still answers: Tab moves the focus, which shows in the client area within a
// second (a liveness bound, not a speed figure).
inline bool AnswersTab(Display* display, const Rect& client) {
    const Image before = Settled(display, client);
    if (!key(display, "Tab")) return false;
    return wait_until([&] { return capture(display, client) != before; }, 1s, 10ms);
}
