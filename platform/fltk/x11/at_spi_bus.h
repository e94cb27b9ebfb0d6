#pragma once
// The accessibility bus's address as the desktop session's bus launcher leaves it on the X
// root window (the AT_SPI_BUS property); none when it is not there.

#include <optional>
#include <string>

namespace fltk_backend {

std::optional<std::string> RootWindowBusAddress();

}  // namespace fltk_backend
