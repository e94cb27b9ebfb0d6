#pragma once
// The installed font family that stands in for a requested one, asked of fontconfig: "MS Sans
// Serif" and the other Windows faces are missing here.

#include <string>

namespace fltk_backend {

// The requested family when installed, else one with Cyrillic letters that measures like
// the Windows sans-serif faces. Asked of fontconfig once for each family.
const std::string& InstalledFamily(const std::string& requested);

}  // namespace fltk_backend
