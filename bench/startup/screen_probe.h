#pragma once
// Watching a few thin strips of the screen for the pixels a program is expected to paint
// there. Each look is one XGetImage per strip, cheap enough to repeat every millisecond.

#include <chrono>
#include <optional>
#include <vector>

#include "xharness/xharness.h"

class ScreenProbe {
  public:
    using Clock = std::chrono::steady_clock;
    using Shot = std::vector<xharness::Image>;  // one image per strip

    ScreenProbe(Display* display, std::vector<xharness::Rect> strips);

    // What the strips show now.
    Shot Look() const;

    // Polls every millisecond until the strips show `expected`. The result is the start of
    // the first look that saw them (they appeared after the look before it, so within about
    // a millisecond), or nothing after `timeout`.
    std::optional<Clock::time_point> WaitFor(const Shot& expected,
                                             std::chrono::milliseconds timeout) const;
    // The same for any one of several looks (a window with a blinking caret has two).
    std::optional<Clock::time_point> WaitForAny(const std::vector<Shot>& expected,
                                                std::chrono::milliseconds timeout) const;
    // Polls until the strips show none of `shown` (the window has gone); false on timeout.
    bool WaitForChange(const Shot& shown, std::chrono::milliseconds timeout) const;
    bool WaitForNone(const std::vector<Shot>& shown, std::chrono::milliseconds timeout) const;

  private:
    Display* display_;
    std::vector<xharness::Rect> strips_;
};
