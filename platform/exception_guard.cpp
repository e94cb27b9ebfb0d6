/*
 * Carries an escaped exception as a pointer from the catch to the report, so that the two can
 * happen at different times; Guarded does both at once.
 */
#include "exception_guard.h"

#include "application.h"

void Guarded(const std::function<void()>& handler) {
    ReportEscaped(CatchEscaped(handler));
}

std::exception_ptr CatchEscaped(const std::function<void()>& step) {
    try {
        step();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

void ReportEscaped(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (Application) Application->HandleException(e);
    }
}
