#include "fltk/fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <map>
#include <string>
#include <tuple>

#include "fltk/static_palette.h"
#include "fltk/x11/font_family.h"

namespace fltk_backend {

namespace {

Fl_Font FaceFor(const std::string& family, bool bold, bool italic) {
    // FLTK keeps the name's pointer: the map's nodes hold the names for good.
    static std::map<std::tuple<std::string, bool, bool>, std::pair<Fl_Font, std::string>> faces;
    static Fl_Font next = FL_FREE_FONT;
    const auto key = std::make_tuple(family, bold, italic);
    if (const auto it = faces.find(key); it != faces.end()) return it->second.first;
    // FLTK's Xft names start with the style: ' ' plain, 'B' bold, 'I' italic, 'P' both.
    const char style = bold ? (italic ? 'P' : 'B') : (italic ? 'I' : ' ');
    auto& face = faces[key] = {next++, style + family};
    Fl::set_font(face.first, face.second.c_str());
    return face.first;
}

}  // namespace

NativeFont ToNative(const TFont& font) {
    const auto& family = InstalledFamily(font.Name);
    return {FaceFor(family, font.Style.bold, font.Style.italic),
            static_cast<Fl_Fontsize>(font.Height < 0 ? -font.Height : font.Height)};
}

Fl_Color ToNative(TColor color) {
    return DrawingColor(ColorToRGB(color));
}

void SelectFont(const TFont& font) {
    const auto native = ToNative(font);
    fl_font(native.face, native.size);
    fl_color(ToNative(font.Color));
}

}  // namespace fltk_backend
