#include "fltk/x11/font_family.h"

#include <fontconfig/fontconfig.h>

#include <deque>
#include <memory>
#include <utility>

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

}  // namespace

const std::string& InstalledFamily(const std::string& requested) {
    // A few families, looked through in turn (a std::map's tree code would page in 64 KiB of
    // libstdc++ at start-up); a deque's elements stay where they are for the references.
    static std::deque<std::pair<std::string, std::string>> resolved;
    for (const auto& [family, installed] : resolved)
        if (family == requested) return installed;
    return resolved.emplace_back(requested, Substitute(requested)).second;
}

}  // namespace fltk_backend
