#include "fltk/x11/input_method.h"

#include <FL/Fl.H>
#include <FL/x.H>

// FLTK's input context: its key handling filters each event through it and looks the
// typed text up in it. libfltk 1.3 exports it without declaring it in a header.
extern XIC fl_xim_ic;

namespace fltk_backend {

namespace {

// No input method server answers to this name, so FLTK's XOpenIM finds none and gives up
// at once, without reading the Compose table. FLTK tries again whenever the pointer enters
// one of its windows, so the name stays but while the program opens its own.
constexpr const char* kNoInputMethod = "@im=kelmarus-opened-later";

struct InputMethod {
    bool deferred = false;  // FLTK's display set-up went without one
    bool opened = false;
    XIM method = nullptr;
    XIC context = nullptr;
    Window window = 0;   // the context's client and focus window
    Window focused = 0;  // where the focus last came, for the context to come
};
InputMethod state;

void IgnoreWarning(const char*, ...) {}

// Without an input method (none configured, or its server gone) FLTK looks keys up
// without one, as it does when its own XOpenIM fails.
void Open() {
    if (state.opened) return;
    state.opened = true;
    XSetLocaleModifiers("");  // the person's XMODIFIERS
    state.method = XOpenIM(fl_display, nullptr, nullptr, nullptr);
    XSetLocaleModifiers(kNoInputMethod);
}

// A context's client window is set once, so a window that takes the focus gets a new
// context, as FLTK makes one. The preedit and status stay the input method's own.
void Bind(Window window) {
    if (!state.method || window == state.window) return;
    if (state.context) XDestroyIC(state.context);
    state.context = XCreateIC(state.method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                              XNClientWindow, window, XNFocusWindow, window, nullptr);
    state.window = window;
    if (state.context) XSetICFocus(state.context);
}

// Runs before FLTK sees an event. A key that comes before the input method is open
// opens it first, so that FLTK filters and looks the key up through it; the focus only
// says where the context goes, as it comes with the window's mapping, before its first
// frame. FLTK forgets the context whenever its own XOpenIM fails again, so it is handed
// over for every event; but not with a window's destruction, where FLTK would take the
// input method for crashed and open one of its own.
int Watch(void* event, void*) {
    const auto& x = *static_cast<const XEvent*>(event);
    if (x.type == FocusIn) {
        state.focused = x.xany.window;
        Bind(state.focused);
    } else if (x.type == KeyPress || x.type == KeyRelease) {
        Open();
        if (!state.window) Bind(x.xany.window);
    }
    fl_xim_ic = x.type == DestroyNotify ? nullptr : state.context;
    return 0;
}

void OpenNow(void*) {
    Open();
    if (state.focused) Bind(state.focused);
}

}  // namespace

void OpenFltkDisplayWithoutInputMethod(Display* display) {
    const auto warning = Fl::warning;
    Fl::warning = IgnoreWarning;  // FLTK's "XOpenIM() failed"
    // Modifiers that XMODIFIERS makes malformed are refused: FLTK then opens its own.
    state.deferred = XSetLocaleModifiers(kNoInputMethod) != nullptr;
    fl_open_display(display);
    Fl::warning = warning;
    if (state.deferred) Fl::add_system_handler(Watch, nullptr);
}

void OpenInputMethodSoon() {
    if (state.deferred && !state.opened && !Fl::has_timeout(OpenNow)) Fl::add_timeout(0.0, OpenNow);
}

}  // namespace fltk_backend
