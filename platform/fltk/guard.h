#pragma once
// What FLTK adds to the model's exception guard (exception_guard.h): a report that has to
// wait until drawing is over.

#include <exception>

#include "exception_guard.h"

namespace fltk_backend {

// Reports an exception of a drawing step once drawing is over, from a zero timeout.
void ReportAfterDrawing(std::exception_ptr error);

}  // namespace fltk_backend
