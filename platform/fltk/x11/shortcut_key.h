#pragma once
// Ctrl shortcuts by the physical key in every keyboard layout, as GTK and Qt take them: with
// a layout whose letters are not Latin active (Russian, Ukrainian, Belarusian), Ctrl+C is the
// key that gives "c" in the keyboard map's first Latin group. FLTK by itself names a key by
// the keyboard map's first group whichever is active, so in `ru,us` Ctrl+V typed "м". The
// letters of a popup menu go by the physical key in the same way.

#include <optional>
#include <string>
#include <vector>

namespace fltk_backend {

// One key of the keyboard map: its unshifted keysym in each group, the active group, and
// its XKB name, which says where it lies on the keyboard ("AB04": the fourth key of the
// bottom letter row, V on a QWERTY keyboard).
struct MappedKey {
    std::vector<unsigned long> groupSymbols;
    int activeGroup = 0;
    std::string name;
};

// The Latin keysym a Ctrl shortcut takes for the key: the active group's when Latin, else
// the first Latin group's, else (a map with no Latin group, such as `ru` alone) the letter
// at the key's place on a QWERTY keyboard. Nothing for keys that give no character, such
// as arrows and function keys, which need no translation.
std::optional<unsigned long> ShortcutSymbol(const MappedKey& key);

// For the key event FLTK is handling: the keysym to handle it as when Ctrl without Alt is
// held and it differs from FLTK's Fl::event_key(); nothing otherwise.
std::optional<int> LatinShortcutKey();

// For the key event FLTK is handling while a popup menu is up: the keysym of the key's
// Latin letter, as a Ctrl shortcut takes it, when neither Ctrl nor Alt is held and the key's
// text is not that letter; nothing otherwise. The menu's underlined letters go by the key.
std::optional<int> LatinMenuKey();

}  // namespace fltk_backend
