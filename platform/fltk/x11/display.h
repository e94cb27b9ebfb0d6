#pragma once
// The connection to the X server, opened once for every window and measurement, with
// FLTK's options set first. Throws DisplayUnavailable when the X server cannot be reached.

namespace fltk_backend {

void OpenDisplay();

}  // namespace fltk_backend
