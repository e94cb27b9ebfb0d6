#include "win32/guard.h"

#include <deque>
#include <exception>

#include "application.h"

namespace win32 {

namespace {

std::deque<std::exception_ptr> deferred;

void Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (Application) Application->HandleException(e);
    } catch (...) {
    }
}

}  // namespace

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Report(std::current_exception());
    }
}

bool GuardedPaint(HWND window, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (...) {
        // A box opened inside WM_PAINT would paint over a half-painted window.
        deferred.push_back(std::current_exception());
        PostMessageW(window, kReportMessage, 0, 0);
        return false;
    }
}

void ReportDeferred() {
    while (!deferred.empty()) {
        const auto error = deferred.front();
        deferred.pop_front();
        Guarded([&] { Report(error); });
    }
}

}  // namespace win32
