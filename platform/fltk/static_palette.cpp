#include "fltk/static_palette.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <array>
#include <optional>

#include "static_colors.h"

namespace fltk_backend {

namespace {

std::optional<std::array<Fl_Color, kStaticColors.size()>> reserved;

bool Pure(const TRGB& c) {
    const auto full = [](std::uint8_t v) { return v == 0 || v == 255; };
    return full(c.r) && full(c.g) && full(c.b);
}

}  // namespace

void UseOwnColormap() {
    const int visualClass = fl_visual->c_class;
    if (visualClass != PseudoColor && visualClass != GrayScale && visualClass != DirectColor)
        return;
    // Empty: FLTK's Fl::own_colormap() would copy the first 16 cells of the server's map
    // (on Xvfb a ramp of blues and greens), which leaves too few for the picture.
    fl_colormap = XCreateColormap(fl_display, RootWindow(fl_display, fl_screen), fl_visual->visual,
                                  AllocNone);
    std::array<Fl_Color, kStaticColors.size()> indices{};
    Fl_Color nextFree = FL_FREE_COLOR;
    for (std::size_t i = 0; i < kStaticColors.size(); ++i) {
        const auto& c = kStaticColors[i];
        // The eight pure colours are the corners of FLTK's colour cube; the others take
        // the indices FLTK leaves free.
        indices[i] = Pure(c) ? fl_color_cube(c.r ? FL_NUM_RED - 1 : 0, c.g ? FL_NUM_GREEN - 1 : 0,
                                             c.b ? FL_NUM_BLUE - 1 : 0)
                             : nextFree++;
        Fl::set_color(indices[i], c.r, c.g, c.b);
        fl_xpixel(indices[i]);  // allocated now, and FLTK keeps an allocated index's colour
    }
    reserved = indices;
}

Fl_Color DrawingColor(TRGB rgb) {
    if (!reserved) return fl_rgb_color(rgb.r, rgb.g, rgb.b);
    return (*reserved)[NearestStaticColor(rgb)];
}

}  // namespace fltk_backend
