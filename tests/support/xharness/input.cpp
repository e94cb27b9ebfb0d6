#include "xharness/input.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "xharness/wait.h"

namespace xharness {
namespace {

// Time for the program to handle what the server has delivered.
constexpr auto settle = 30ms;

void flush(Display* display) {
    XSync(display, False);
    std::this_thread::sleep_for(settle);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<KeySym> modifier(const std::string& name) {
    static const std::map<std::string, KeySym> modifiers{{"shift", XK_Shift_L},
                                                         {"ctrl", XK_Control_L},
                                                         {"control", XK_Control_L},
                                                         {"alt", XK_Alt_L}};
    const auto found = modifiers.find(lower(name));
    if (found == modifiers.end()) return std::nullopt;
    return found->second;
}

void fake_key(Display* display, KeyCode code, bool press) {
    XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
}

struct Stroke {
    KeyCode code = 0;
    bool shift = false;
};

// Finds the key giving `sym`, plain or shifted. A keysym that no key gives
// (Cyrillic on the default US keymap) is put on a spare keycode and left
// there: the server belongs to one test, and a mapping that stays put
// cannot race with a program looking keys up after it changed again.
// `remapped` tells the caller to give programs time to notice the change.
std::optional<Stroke> stroke_for(Display* display, KeySym sym, bool& remapped) {
    int min_code = 0;
    int max_code = 0;
    XDisplayKeycodes(display, &min_code, &max_code);
    int per_code = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(min_code),
                                      max_code - min_code + 1, &per_code);
    if (!map) return std::nullopt;
    std::optional<Stroke> found;
    std::optional<KeyCode> spare;
    for (int code = min_code; code <= max_code && !found; ++code) {
        const KeySym* syms = map + (code - min_code) * per_code;
        if (syms[0] == sym)
            found = Stroke{static_cast<KeyCode>(code), false};
        else if (per_code > 1 && syms[1] == sym)
            found = Stroke{static_cast<KeyCode>(code), true};
        else if (!spare &&
                 std::all_of(syms, syms + per_code, [](KeySym s) { return s == NoSymbol; }))
            spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (found || !spare) return found;
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(display, *spare, 2, both, 1);
    XSync(display, False);
    remapped = true;
    return Stroke{*spare, false};
}

KeyCode modifier_code(Display* display, KeySym sym) {
    bool remapped = false;
    const auto stroke = stroke_for(display, sym, remapped);
    return stroke ? stroke->code : 0;
}

// UTF-8 to code points; nothing for malformed text.
std::optional<std::vector<char32_t>> code_points(const std::string& utf8) {
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || i + length > utf8.size()) return std::nullopt;
        char32_t cp = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (next & 0x3f);
        }
        result.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

KeySym keysym_of(char32_t cp) {
    if (cp == '\n') return XK_Return;
    if (cp == '\t') return XK_Tab;
    // Latin-1 keysyms equal their code points; the others have Unicode keysyms.
    if ((cp >= 0x20 && cp < 0x7f) || (cp >= 0xa0 && cp <= 0xff)) return cp;
    return 0x01000000 | cp;
}

void tap(Display* display, const std::vector<KeyCode>& held, Stroke stroke) {
    std::vector<KeyCode> modifiers = held;
    if (stroke.shift) modifiers.push_back(modifier_code(display, XK_Shift_L));
    for (KeyCode m : modifiers) fake_key(display, m, true);
    fake_key(display, stroke.code, true);
    fake_key(display, stroke.code, false);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) fake_key(display, *m, false);
}

// "ctrl+shift+a": the modifiers' keys and the last part's name; nothing for an unknown
// modifier. A trailing "+" is the plus key itself: "ctrl++".
std::optional<std::pair<std::vector<KeyCode>, std::string>> split_combination(
    Display* display, const std::string& combination) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = combination.find('+', start + 1);
        parts.push_back(combination.substr(
            start, plus == std::string::npos ? std::string::npos : plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    const std::string name = parts.back() == "+" ? "plus" : parts.back();
    parts.pop_back();

    std::vector<KeyCode> held;
    for (const auto& part : parts) {
        const auto sym = modifier(part);
        if (!sym) return std::nullopt;
        held.push_back(modifier_code(display, *sym));
    }
    return std::make_pair(held, name);
}

// The keycode XKB names `name` ("AB04"); 0 when none is.
KeyCode code_named(Display* display, const std::string& name) {
    XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (!keyboard) return 0;
    KeyCode found = 0;
    if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names &&
        keyboard->names->keys)
        for (int code = keyboard->min_key_code; code <= keyboard->max_key_code && !found; ++code)
            if (name == std::string(keyboard->names->keys[code].name,
                                    strnlen(keyboard->names->keys[code].name, XkbKeyNameLength)))
                found = static_cast<KeyCode>(code);
    XkbFreeKeyboard(keyboard, 0, True);
    return found;
}

// The pointer's buttons as the server has processed them.
unsigned int buttons_held(Display* display) {
    Window root = 0;
    Window child = 0;
    int root_x = 0;
    int root_y = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &x, &y,
                  &mask);
    return mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask);
}

}  // namespace

void move_pointer(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    flush(display);
}

void click(Display* display, int x, int y, unsigned int button) {
    move_pointer(display, x, y);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
    // A click-to-focus window manager takes the press with a synchronous grab and freezes
    // the pointer until it has handled it; keys are not frozen, so a key sent now could
    // overtake the click and reach the field focused before it. The server counts the
    // button as held until the frozen release has been let through.
    wait_until([&] { return buttons_held(display) == 0; }, 5s, 1ms);
    flush(display);
}

bool key(Display* display, const std::string& combination) {
    const auto split = split_combination(display, combination);
    if (!split) return false;
    const KeySym sym = XStringToKeysym(split->second.c_str());
    if (sym == NoSymbol) return false;
    bool remapped = false;
    const auto stroke = stroke_for(display, sym, remapped);
    if (!stroke) return false;
    if (remapped) flush(display);
    tap(display, split->first, *stroke);
    flush(display);
    return true;
}

bool key_at(Display* display, const std::string& combination) {
    const auto split = split_combination(display, combination);
    if (!split) return false;
    const KeyCode code = code_named(display, split->second);
    if (!code) return false;
    tap(display, split->first, Stroke{code, false});
    flush(display);
    return true;
}

bool type_text(Display* display, const std::string& utf8) {
    const auto text = code_points(utf8);
    if (!text) return false;
    // Every key is found (or mapped) before the first is typed.
    std::vector<Stroke> strokes;
    bool remapped = false;
    for (char32_t cp : *text) {
        const auto stroke = stroke_for(display, keysym_of(cp), remapped);
        if (!stroke) return false;
        strokes.push_back(*stroke);
    }
    if (remapped) flush(display);
    for (Stroke stroke : strokes) {
        tap(display, {}, stroke);
        XSync(display, False);
        std::this_thread::sleep_for(10ms);
    }
    flush(display);
    return true;
}

}  // namespace xharness
