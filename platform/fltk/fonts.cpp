#include "fltk/fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <deque>
#include <string>

#include "fltk/static_palette.h"
#include "fltk/x11/font_family.h"

namespace fltk_backend {

namespace {

struct Face {
    std::string family;
    bool bold, italic;
    Fl_Font number;
    std::string name;  // FLTK keeps its pointer: a deque's elements stay where they are
};

// A handful of faces, looked through in turn: a std::map's tree code would page in 64 KiB
// of libstdc++ at start-up for it.
Fl_Font FaceFor(const std::string& family, bool bold, bool italic) {
    static std::deque<Face> faces;
    for (const Face& face : faces)
        if (face.family == family && face.bold == bold && face.italic == italic) return face.number;
    // FLTK's Xft names start with the style: ' ' plain, 'B' bold, 'I' italic, 'P' both.
    const char style = bold ? (italic ? 'P' : 'B') : (italic ? 'I' : ' ');
    const Fl_Font number = static_cast<Fl_Font>(FL_FREE_FONT + faces.size());
    const Face& face = faces.emplace_back(Face{family, bold, italic, number, style + family});
    Fl::set_font(face.number, face.name.c_str());
    return face.number;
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
