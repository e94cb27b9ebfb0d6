#include "fltk/key_dispatch.h"

#include <FL/Fl.H>

#include "fltk/form_window.h"
#include "fltk/key_map.h"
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

int Dispatch(int event, Fl_Window* window) {
    auto* form = dynamic_cast<FormWindow*>(window);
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
