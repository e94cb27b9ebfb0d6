/*
 * Reads a string property off the X root window, giving nothing at the first check that fails.
 */
#include "fltk/x11/at_spi_bus.h"

#include <FL/x.H>
#include <X11/Xatom.h>

namespace fltk_backend {

std::optional<std::string> RootWindowBusAddress() {
    if (!fl_display) return std::nullopt;
    // Only if some client made the atom: asking creates none.
    const Atom property = XInternAtom(fl_display, "AT_SPI_BUS", True);
    if (property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 bytes are read.
    if (XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), property, 0, 1024, False,
                           XA_STRING, &type, &format, &count, &after, &data) != Success)
        return std::nullopt;
    // Success also comes for a missing property or another type, so type, format and count decide;
    // the bytes are copied before XFree.
    std::optional<std::string> address;
    if (data && type == XA_STRING && format == 8 && count > 0)
        address.emplace(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return address;
}

}  // namespace fltk_backend
