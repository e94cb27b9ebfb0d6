#include "colors.h"

#include <array>
#include <utility>

namespace {

// The classic Windows scheme, by system colour index.
constexpr std::array<TRGB, 25> systemColors = {{
    {192, 192, 192},  // scroll bar
    {0, 128, 128},    // desktop
    {0, 0, 128},      // active caption
    {128, 128, 128},  // inactive caption
    {192, 192, 192},  // menu
    {255, 255, 255},  // window
    {0, 0, 0},        // window frame
    {0, 0, 0},        // menu text
    {0, 0, 0},        // window text
    {255, 255, 255},  // caption text
    {192, 192, 192},  // active border
    {192, 192, 192},  // inactive border
    {128, 128, 128},  // application workspace
    {0, 0, 128},      // highlight
    {255, 255, 255},  // highlight text
    {192, 192, 192},  // button face
    {128, 128, 128},  // button shadow
    {128, 128, 128},  // grey text
    {0, 0, 0},        // button text
    {192, 192, 192},  // inactive caption text
    {255, 255, 255},  // button highlight
    {0, 0, 0},        // 3-D dark shadow
    {192, 192, 192},  // 3-D light
    {0, 0, 0},        // tooltip text
    {255, 255, 225},  // tooltip background
}};

constexpr std::pair<std::string_view, TColor> colorNames[] = {
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
};

}  // namespace

TRGB ColorToRGB(TColor color) {
    if (color & clSystemColor) {
        const auto index = color & ~clSystemColor;
        return index < systemColors.size() ? systemColors[index] : TRGB{};
    }
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

std::optional<TColor> ColorFromName(std::string_view name) {
    for (const auto& [key, color] : colorNames)
        if (key == name) return color;
    return std::nullopt;
}
