#include "fltk/key_dispatch.h"

#include <FL/Fl.H>

#include "fltk/form_window.h"
#include "fltk/key_map.h"
#include "fltk/x11/shortcut_key.h"
#include "form.h"

namespace fltk_backend {

namespace {

TKeyResponse RouteKey(int event, FormWindow& window) {
    // FLTK sets the event's number only in its own handling; the model may move the focus
    // meanwhile, and the focus's cause is read from it.
    Fl::e_number = event;
    auto& form = window.Form();
    if (event == FL_KEYBOARD)
        return form.RouteKeyDown(window.FocusedControl(), EventKey(), EventShift());
    return form.RouteKeyUp(window.FocusedControl(), EventKey(), EventShift());
}

// A popup menu chooses a command by the letter in the key's text: with a layout whose
// letters are not Latin it has the key's Latin letter instead, as a Ctrl shortcut does, so
// that the menu neither stays open nor takes the next shortcut.
int DispatchToMenu(Fl_Window* window) {
    const auto latin = LatinMenuKey();
    if (!latin) return Fl::handle_(FL_KEYBOARD, window);
    char letter[2] = {static_cast<char>(*latin), '\0'};
    const int keysym = Fl::e_keysym, length = Fl::e_length;
    char* const text = Fl::e_text;
    Fl::e_keysym = *latin;
    Fl::e_text = letter;
    Fl::e_length = 1;
    const int used = Fl::handle_(FL_KEYBOARD, window);
    Fl::e_keysym = keysym;
    Fl::e_text = text;
    Fl::e_length = length;
    return used;
}

int Dispatch(int event, Fl_Window* window) {
    auto* form = dynamic_cast<FormWindow*>(window);
    if (event == FL_KEYBOARD && Fl::grab()) return DispatchToMenu(window);
    const bool key = event == FL_KEYBOARD || event == FL_KEYUP;
    if (key && form && !Fl::grab() && form->contains(Fl::focus()) &&
        RouteKey(event, *form) != TKeyResponse::Native)
        return 1;
    return Fl::handle_(event, window);
}

}  // namespace

void DispatchKeysToForms() {
    Fl::event_dispatch(Dispatch);
}

}  // namespace fltk_backend
