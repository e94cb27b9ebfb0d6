/*
 * Gives each palette colour a cell of FLTK's colour map and turns each bitmap index into that
 * cell's pixel value, once, in the constructor. Drawing then only wraps the finished bytes in an
 * XImage and puts them. Cells the server granted stay held until the destructor frees them.
 */
#include "fltk/x11/palette_image.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <limits>

#include "bitmap.h"
#include "fltk/x11/display.h"

namespace fltk_backend {

namespace {

// The colour map's nearest cell, for a colour that could not be allocated (a full map).
unsigned long NearestCell(const XColor& wanted) {
    const int cells = fl_visual->colormap_size;
    std::vector<XColor> colors(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i)
        colors[static_cast<std::size_t>(i)].pixel = static_cast<unsigned long>(i);
    XQueryColors(fl_display, fl_colormap, colors.data(), cells);
    unsigned long best = 0;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const auto& c : colors) {
        // X channels have 16 bits, and their top 8 are compared. Wanted 255,0,0 against a cell of
        // 250,10,0 gives 25 + 100 + 0 = 125. On a tie the lower cell stays.
        const long long dr = (c.red >> 8) - (wanted.red >> 8),
                        dg = (c.green >> 8) - (wanted.green >> 8),
                        db = (c.blue >> 8) - (wanted.blue >> 8);
        const long long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) bestDistance = distance, best = c.pixel;
    }
    return best;
}

}  // namespace

PaletteImage::PaletteImage(const TBitmap& bitmap)
    : width_(bitmap.Width()), height_(bitmap.Height()) {
    OpenDisplay();
    std::vector<unsigned long> cellOf;
    for (const auto& entry : bitmap.Palette()) {
        XColor color{};
        // 257 spreads 8 bits over the full 16: 255 becomes 65535, 128 becomes 32896.
        color.red = static_cast<unsigned short>(entry.r * 257);
        color.green = static_cast<unsigned short>(entry.g * 257);
        color.blue = static_cast<unsigned short>(entry.b * 257);
        color.flags = DoRed | DoGreen | DoBlue;
        if (XAllocColor(fl_display, fl_colormap, &color)) {
            allocated_.push_back(color.pixel);
            cellOf.push_back(color.pixel);
        } else {
            // This cell is borrowed, so it stays out of allocated_: freeing a cell the client
            // never allocated is an X error. Either branch adds one entry, which keeps cellOf in
            // step with the palette.
            cellOf.push_back(NearestCell(color));
        }
    }
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels_[static_cast<std::size_t>(y) * width_ + x] =
                static_cast<char>(cellOf.at(bitmap.Index(x, y)));
}

PaletteImage::~PaletteImage() {
    if (!allocated_.empty())
        XFreeColors(fl_display, fl_colormap, allocated_.data(), static_cast<int>(allocated_.size()),
                    0);
}

void PaletteImage::Draw(int x, int y) const {
    // Rows lie in pixels_ without padding, hence 8-bit alignment and width_ bytes per line.
    XImage* image = XCreateImage(fl_display, fl_visual->visual, 8, ZPixmap, 0,
                                 const_cast<char*>(pixels_.data()), static_cast<unsigned>(width_),
                                 static_cast<unsigned>(height_), 8, width_);
    if (!image) return;
    XPutImage(fl_display, fl_window, fl_gc, image, 0, 0, x, y, static_cast<unsigned>(width_),
              static_cast<unsigned>(height_));
    image->data = nullptr;  // ours, not Xlib's
    XDestroyImage(image);
}

}  // namespace fltk_backend
