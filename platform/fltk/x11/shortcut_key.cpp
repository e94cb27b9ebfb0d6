#include "fltk/x11/shortcut_key.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace fltk_backend {

namespace {

bool IsLatin(unsigned long symbol) {
    return symbol >= 0x20 && symbol <= 0xFF;
}

// Keysyms of characters: the legacy sets below the function keys, and Unicode keysyms.
bool IsCharacter(unsigned long symbol) {
    return (symbol >= 0x100 && symbol < 0xFD00) || (symbol & 0xFF000000) == 0x01000000;
}

// The letters by their place, for keyboard maps without a Latin group.
std::optional<unsigned long> QwertyLetter(std::string_view name) {
    struct Row {
        std::string_view prefix, letters;
    };
    static constexpr Row rows[] = {{"AD", "qwertyuiop"}, {"AC", "asdfghjkl"}, {"AB", "zxcvbnm"}};
    if (name.size() != 4) return std::nullopt;
    for (const auto& row : rows) {
        if (name.substr(0, 2) != row.prefix) continue;
        const int column = (name[2] - '0') * 10 + (name[3] - '0');
        if (column < 1 || column > static_cast<int>(row.letters.size())) return std::nullopt;
        return static_cast<unsigned long>(row.letters[column - 1]);
    }
    return std::nullopt;
}

struct KeyboardFree {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, 0, True); }
};

// The key of `event` in the server's keyboard map as it is now: asked for each time, so a
// layout switched with setxkbmap counts from the next key on. One request per Ctrl key.
std::optional<MappedKey> MappedKeyOf(const XKeyEvent& event) {
    const std::unique_ptr<XkbDescRec, KeyboardFree> keyboard(
        XkbGetMap(fl_display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
    const auto code = static_cast<KeyCode>(event.keycode);
    if (!keyboard || code < keyboard->min_key_code || code > keyboard->max_key_code)
        return std::nullopt;
    MappedKey key;
    const int groups = XkbKeyNumGroups(keyboard.get(), code);
    for (int group = 0; group < groups; ++group)
        key.groupSymbols.push_back(XkbKeySymEntry(keyboard.get(), code, 0, group));
    key.activeGroup = XkbGroupForCoreState(event.state);
    if (groups > 0 && key.activeGroup >= groups) key.activeGroup %= groups;  // XKB wraps groups
    const bool anyLatin = std::any_of(key.groupSymbols.begin(), key.groupSymbols.end(), IsLatin);
    if (!anyLatin && XkbGetNames(fl_display, XkbKeyNamesMask, keyboard.get()) == Success &&
        keyboard->names && keyboard->names->keys)
        key.name.assign(keyboard->names->keys[code].name,
                        strnlen(keyboard->names->keys[code].name, XkbKeyNameLength));
    return key;
}

}  // namespace

std::optional<unsigned long> ShortcutSymbol(const MappedKey& key) {
    const auto& symbols = key.groupSymbols;
    if (key.activeGroup < 0 || key.activeGroup >= static_cast<int>(symbols.size()))
        return std::nullopt;
    const unsigned long active = symbols[key.activeGroup];
    if (IsLatin(active)) return active;
    if (!IsCharacter(active)) return std::nullopt;
    if (const auto latin = std::find_if(symbols.begin(), symbols.end(), IsLatin);
        latin != symbols.end())
        return *latin;
    return QwertyLetter(key.name);
}

namespace {

// The Latin keysym of the key of the event FLTK is handling (ShortcutSymbol).
std::optional<unsigned long> LatinSymbolOfEvent() {
    if (!fl_xevent || fl_xevent->type != KeyPress) return std::nullopt;
    const auto key = MappedKeyOf(fl_xevent->xkey);
    if (!key) return std::nullopt;
    return ShortcutSymbol(*key);
}

}  // namespace

std::optional<int> LatinShortcutKey() {
    if ((Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) != FL_CTRL) return std::nullopt;
    const auto symbol = LatinSymbolOfEvent();
    if (!symbol || static_cast<int>(*symbol) == Fl::event_key()) return std::nullopt;
    return static_cast<int>(*symbol);
}

std::optional<int> LatinMenuKey() {
    if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return std::nullopt;
    const auto symbol = LatinSymbolOfEvent();
    if (!symbol ||
        (Fl::event_length() == 1 && static_cast<unsigned char>(Fl::event_text()[0]) == *symbol))
        return std::nullopt;
    return static_cast<int>(*symbol);
}

}  // namespace fltk_backend
