/*
 * Translates a drawing made of letters into palette indices and transparency flags, two parallel
 * lists running row by row from the top left.
 */
#include "pixel_art.h"

#include <stdexcept>
#include <string>

#include "palette16.h"

namespace {

// The position in kPalette16 is the stored value: 'k' gives 0, 'r' gives 9.
std::uint8_t PaletteIndex(char letter) {
    for (std::size_t i = 0; i < kPalette16.size(); ++i)
        if (kPalette16[i].letter == letter) return static_cast<std::uint8_t>(i);
    throw std::invalid_argument(std::string("pixel art: no palette colour for letter '") + letter +
                                "'");
}

}  // namespace

IndexedImage Rasterize(const PixelArt& art) {
    IndexedImage image;
    image.height = static_cast<int>(art.rows.size());
    image.width = art.rows.empty() ? 0 : static_cast<int>(art.rows.front().size());
    for (std::string_view row : art.rows) {
        if (static_cast<int>(row.size()) != image.width)
            throw std::invalid_argument("pixel art: rows of unequal length");
        for (char letter : row) {
            const bool clear = letter == '.' && art.blank == '\0';
            image.transparent.push_back(clear);
            // Clear pixels get index 0, black, because Windows combines icon colours with the
            // masked screen by XOR and black leaves it unchanged.
            image.index.push_back(clear ? 0 : PaletteIndex(letter == '.' ? art.blank : letter));
        }
    }
    return image;
}
