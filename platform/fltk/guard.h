#pragma once
// Input handlers of the model run inside FLTK's C++ frames; an exception must not cross
// them. These hand it to the application object instead.

#include <functional>

namespace fltk_backend {

// Runs the handler; an exception that escapes it is reported at once.
void Guarded(const std::function<void()>& handler);
// Runs a drawing step; an exception is reported once drawing is over. False when it failed.
bool GuardedDraw(const std::function<void()>& step);

}  // namespace fltk_backend
