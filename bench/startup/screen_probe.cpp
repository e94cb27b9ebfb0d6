/*
 * Grabs the strips one after another into a shot and compares whole shots, so a match needs the
 * image of each strip to be equal. The single-shot waits wrap their argument in a list and leave
 * the polling to the list versions.
 */
#include "screen_probe.h"

#include <algorithm>
#include <thread>

ScreenProbe::ScreenProbe(Display* display, std::vector<xharness::Rect> strips)
    : display_(display), strips_(std::move(strips)) {}

ScreenProbe::Shot ScreenProbe::Look() const {
    Shot images;
    for (const auto& strip : strips_) images.push_back(xharness::capture(display_, strip));
    return images;
}

std::optional<ScreenProbe::Clock::time_point> ScreenProbe::WaitFor(
    const Shot& expected, std::chrono::milliseconds timeout) const {
    return WaitForAny({expected}, timeout);
}

std::optional<ScreenProbe::Clock::time_point> ScreenProbe::WaitForAny(
    const std::vector<Shot>& expected, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Taken before the look, so the time the capture itself costs is not counted in the
        // result.
        const auto before = Clock::now();
        if (std::ranges::find(expected, Look()) != expected.end()) return before;
        // Tested after the look, so even a zero timeout gets one look.
        if (before >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ScreenProbe::WaitForChange(const Shot& shown, std::chrono::milliseconds timeout) const {
    return WaitForNone({shown}, timeout);
}

bool ScreenProbe::WaitForNone(const std::vector<Shot>& shown,
                              std::chrono::milliseconds timeout) const {
    return xharness::wait_until([&] { return std::ranges::find(shown, Look()) == shown.end(); },
                                timeout, std::chrono::milliseconds(1));
}
