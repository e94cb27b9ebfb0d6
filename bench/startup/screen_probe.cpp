#include "screen_probe.h"

#include <thread>

ScreenProbe::ScreenProbe(Display* display, std::vector<xharness::Rect> strips)
    : display_(display), strips_(std::move(strips)) {}

std::vector<xharness::Image> ScreenProbe::Look() const {
    std::vector<xharness::Image> images;
    for (const auto& strip : strips_) images.push_back(xharness::capture(display_, strip));
    return images;
}

std::optional<ScreenProbe::Clock::time_point> ScreenProbe::WaitFor(
    const std::vector<xharness::Image>& expected, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const auto before = Clock::now();
        if (Look() == expected) return before;
        if (before >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ScreenProbe::WaitForChange(const std::vector<xharness::Image>& shown,
                                std::chrono::milliseconds timeout) const {
    return xharness::wait_until([&] { return Look() != shown; }, timeout,
                                std::chrono::milliseconds(1));
}
