#pragma once
// The connection to the X server, opened once for every window and measurement, with
// FLTK's options set first.

namespace fltk_backend {

void OpenDisplay();

}  // namespace fltk_backend
