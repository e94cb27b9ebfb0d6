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

void ReportAfterDrawing(std::exception_ptr error) {
    // A box opened inside drawing would draw into the half-painted window.
    if (error) Fl::add_timeout(0, ReportLater, new std::exception_ptr(std::move(error)));
}

}  // namespace fltk_backend
