#include "fltk/fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "fltk/static_palette.h"

namespace fltk_backend {

namespace {

bool HasFamily(const std::string& family) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                    FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

// The family fontconfig picks for sans-serif text in Russian.
std::string CyrillicSansSerif() {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ru")), FcPatternDestroy);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        return reinterpret_cast<const char*>(family);
    return "sans";
}

// Liberation Sans and Arimo share the metrics of the Windows sans-serif faces.
std::string Substitute(const std::string& requested) {
    if (HasFamily(requested)) return requested;
    for (const char* candidate : {"Liberation Sans", "Arimo"})
        if (HasFamily(candidate)) return candidate;
    return CyrillicSansSerif();
}

const std::string& ResolvedFamily(const std::string& requested) {
    static std::map<std::string, std::string> resolved;
    auto it = resolved.find(requested);
    if (it == resolved.end()) it = resolved.emplace(requested, Substitute(requested)).first;
    return it->second;
}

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
    const auto& family = ResolvedFamily(font.Name);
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
