#pragma once
// What FLTK adds to the model's exception guard (exception_guard.h): a report that has to
// wait until drawing is over.

#include <functional>

#include "exception_guard.h"

namespace fltk_backend {

// Runs a drawing step; an exception is reported once drawing is over. False when it failed.
bool GuardedDraw(const std::function<void()>& step);

}  // namespace fltk_backend
