#include "fltk/guard.h"

#include <FL/Fl.H>

namespace fltk_backend {

namespace {

void ReportLater(void* data) {
    auto* error = static_cast<std::exception_ptr*>(data);
    ReportEscaped(*error);
    delete error;
}

}  // namespace

bool GuardedDraw(const std::function<void()>& step) {
    auto error = CatchEscaped(step);
    if (!error) return true;
    // A box opened inside drawing would draw into the half-painted window.
    Fl::add_timeout(0, ReportLater, new std::exception_ptr(std::move(error)));
    return false;
}

}  // namespace fltk_backend
