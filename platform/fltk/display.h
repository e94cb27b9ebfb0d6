#pragma once
// The connection to the X server, opened once for every window and measurement.

namespace fltk_backend {

void OpenDisplay();

}  // namespace fltk_backend
