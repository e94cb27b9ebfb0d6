#pragma once
// The desktop's resolution as X11 programs are told it: the Xft.dpi resource of the
// server's resource database (RESOURCE_MANAGER, which desktops and xrdb set).

#include <optional>

namespace fltk_backend {

// Xft.dpi as a number; none where the resource is missing or not a number.
std::optional<double> XftDpi();

}  // namespace fltk_backend
