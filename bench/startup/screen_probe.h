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

    ScreenProbe(Display* display, std::vector<xharness::Rect> strips);

    // What the strips show now.
    std::vector<xharness::Image> Look() const;

    // Polls every millisecond until the strips show `expected`. The result is the start of
    // the first look that saw them (they appeared after the look before it, so within about
    // a millisecond), or nothing after `timeout`.
    std::optional<Clock::time_point> WaitFor(const std::vector<xharness::Image>& expected,
                                             std::chrono::milliseconds timeout) const;
    // Polls until the strips no longer show `shown` (the window has gone); false on timeout.
    bool WaitForChange(const std::vector<xharness::Image>& shown,
                       std::chrono::milliseconds timeout) const;

  private:
    Display* display_;
    std::vector<xharness::Rect> strips_;
};
