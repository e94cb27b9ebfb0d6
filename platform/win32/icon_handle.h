#pragma once
// The application's icon as the system's icon object.

#include <windows.h>

#include "bitmap.h"

namespace win32_backend {

// An icon of the bitmap's pixels, transparent where the bitmap is not opaque; the caller
// destroys it. Null for an empty bitmap.
HICON MakeIcon(const TBitmap& image);

}  // namespace win32_backend
