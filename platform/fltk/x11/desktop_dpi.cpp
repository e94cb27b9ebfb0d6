/*
 * Parses the server's resource string into a temporary database, looks up one entry and converts
 * its text to a number; the display must be open already.
 */
#include "fltk/x11/desktop_dpi.h"

#include <FL/x.H>
#include <X11/Xresource.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace fltk_backend {

std::optional<double> XftDpi() {
    const char* resources = XResourceManagerString(fl_display);
    if (!resources) return std::nullopt;
    XrmInitialize();
    // The value found points into this database, which must outlive the parsing below.
    const std::unique_ptr<_XrmHashBucketRec, decltype(&XrmDestroyDatabase)> database(
        XrmGetStringDatabase(resources), XrmDestroyDatabase);
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    if (!XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || !value.addr)
        return std::nullopt;
    // Read as C reads numbers, whatever the locale: "96" or "144.5".
    const char* text = value.addr;
    const char* end = text + std::strlen(text);
    while (text < end && (*text == ' ' || *text == '\t')) ++text;
    double dpi = 0;
    const auto [rest, error] = std::from_chars(text, end, dpi);
    // Text after the number is ignored: "96 dpi" gives 96, while "abc" or blanks alone give none.
    if (error != std::errc() || rest == text) return std::nullopt;
    return dpi;
}

}  // namespace fltk_backend
