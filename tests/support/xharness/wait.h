// Polling: windows answer asynchronously, so tests wait for a condition
// instead of sleeping for a guessed time.
#pragma once

#include <chrono>
#include <thread>

namespace xharness {

using namespace std::chrono_literals;

// Calls `condition` until it returns true or `timeout` has passed; the
// result is the condition's last answer.
template <class Condition>
bool wait_until(Condition&& condition, std::chrono::milliseconds timeout = 5s,
                std::chrono::milliseconds interval = 10ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace xharness
