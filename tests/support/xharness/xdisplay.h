// Xlib types the harness's interface needs, without Xlib.
#pragma once

// Xlib's display connection; Xlib itself stays out of the harness's headers
// because its macros (None, Bool, Status) break other headers, GoogleTest's
// among them.
typedef struct _XDisplay Display;

namespace xharness {
// An X window id, as Xlib's Window.
using WindowId = unsigned long;
}  // namespace xharness
