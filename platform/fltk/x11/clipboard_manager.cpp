#include "fltk/x11/clipboard_manager.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <chrono>

#include "fltk/x11/selection.h"

namespace fltk_backend {

namespace {

// Long enough for a manager to fetch a text; short enough that an exit without one that
// answers is not noticed.
constexpr auto patience = std::chrono::seconds(1);

// The request's own window: the manager's answer comes to it, which tells it from FLTK's.
struct Handoff {
    Window requestor;
    bool answered = false;
};

int TakeAnswer(void* event, void* data) {
    const auto& x = *static_cast<const XEvent*>(event);
    auto& handoff = *static_cast<Handoff*>(data);
    if (x.type != SelectionNotify || x.xselection.requestor != handoff.requestor) return 0;
    handoff.answered = true;
    return 1;
}

}  // namespace

void HandClipboardToManager() {
    if (!fl_display || !SelectionIsOurs(Selection::Clipboard)) return;
    const Atom manager = XInternAtom(fl_display, "CLIPBOARD_MANAGER", False);
    if (XGetSelectionOwner(fl_display, manager) == None) return;
    Handoff handoff{
        XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0)};
    // The targets to keep: the text, as FLTK offers it.
    const Atom property = XInternAtom(fl_display, "KELMARUS_SAVE_TARGETS", False);
    const Atom targets[] = {XInternAtom(fl_display, "UTF8_STRING", False), XA_STRING};
    XChangeProperty(fl_display, handoff.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets), 2);
    XConvertSelection(fl_display, manager, XInternAtom(fl_display, "SAVE_TARGETS", False), property,
                      handoff.requestor, fl_event_time);
    XFlush(fl_display);
    Fl::add_system_handler(TakeAnswer, &handoff);
    // FLTK's loop answers the manager's requests for the clipboard meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!handoff.answered) {
        const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
        if (left.count() <= 0) break;
        Fl::wait(left.count());
    }
    Fl::remove_system_handler(TakeAnswer);
    XDestroyWindow(fl_display, handoff.requestor);
    XFlush(fl_display);
}

}  // namespace fltk_backend
