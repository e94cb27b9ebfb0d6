#include "win32/guard.h"

#include <deque>
#include <exception>

namespace win32_backend {

namespace {

std::deque<std::exception_ptr> deferred;

}  // namespace

void ReportAfterPaint(HWND window, std::exception_ptr error) {
    if (!error) return;
    // A box opened inside WM_PAINT would paint over a half-painted window.
    deferred.push_back(std::move(error));
    PostMessageW(window, kReportMessage, 0, 0);
}

void ReportDeferred() {
    while (!deferred.empty()) {
        const auto error = deferred.front();
        deferred.pop_front();
        ReportEscaped(error);
    }
}

}  // namespace win32_backend
