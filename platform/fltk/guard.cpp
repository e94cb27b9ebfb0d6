#include "fltk/guard.h"

#include <FL/Fl.H>

#include <exception>

#include "application.h"

namespace fltk_backend {

namespace {

void Report(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (Application) Application->HandleException(e);
    }
}

void ReportLater(void* data) {
    auto* error = static_cast<std::exception_ptr*>(data);
    Report(*error);
    delete error;
}

}  // namespace

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception&) {
        Report(std::current_exception());
    }
}

bool GuardedDraw(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        // A box opened inside drawing would draw into the half-painted window.
        Fl::add_timeout(0, ReportLater, new std::exception_ptr(std::current_exception()));
        return false;
    }
}

}  // namespace fltk_backend
