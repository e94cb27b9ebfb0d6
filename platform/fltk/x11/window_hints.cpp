/*
 * Talks to the window manager through window properties and client messages sent to the root
 * window. The frame's size is learned in two steps around one shared pending question:
 * AskFrameExtents creates an unmapped probe window and sends the request, and RequestFrameExtents
 * later collects the answer and destroys the probe. The other functions act on an FLTK window
 * directly, and those that use fl_xid need it shown, since it has no X window before that.
 */
#include "fltk/x11/window_hints.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <poll.h>
#include <time.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "fltk/x11/display.h"
#include "icon.h"
#include "window_frame.h"

namespace fltk_backend {

namespace {

// The monotonic clock read directly: std::chrono::steady_clock::now is libstdc++'s, on a
// page that the start-up would fault in (with 64 KiB around it) for this alone.
long long MonotonicMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole seconds and the rest are joined in milliseconds: 12 s and 345678901 ns give 12345.
    // Setting the system time does not move this clock, so deadlines hold.
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

Atom AtomNamed(const char* name) {
    return XInternAtom(fl_display, name, False);
}

bool WindowManagerSupports(Atom feature) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4096 atoms are looked at.
    if (XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen),
                           AtomNamed("_NET_SUPPORTED"), 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &remaining, &data) != Success ||
        !data)
        return false;
    bool found = false;
    // Xlib hands out format 32 data as an array of long, even where long has 64 bits, so it can be
    // read as Atom directly.
    const auto* atoms = reinterpret_cast<Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == feature;
    XFree(data);
    return found;
}

// The event goes to the root window with the substructure masks, which is where a window manager
// listens; the window it concerns is named only inside the message.
void SendToWindowManager(Window window, Atom message, long a0, long a1, long a2) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    event.xclient.data.l[0] = a0;
    event.xclient.data.l[1] = a1;
    event.xclient.data.l[2] = a2;
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Motif's _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr long MwmHintsFunctions = 1, MwmHintsDecorations = 2;
constexpr long MwmFuncResize = 2, MwmFuncMove = 4, MwmFuncMinimize = 8, MwmFuncMaximize = 16,
               MwmFuncClose = 32;
constexpr long MwmDecorBorder = 2, MwmDecorResizeH = 4, MwmDecorTitle = 8, MwmDecorMenu = 16,
               MwmDecorMinimize = 32, MwmDecorMaximize = 64;

void SetTextProperty(Window xid, const char* utf8, void (*set)(Display*, Window, XTextProperty*)) {
    char* list[] = {const_cast<char*>(utf8)};
    XTextProperty text{};
    // Negative results are errors. A positive one counts characters that could not be converted,
    // and the text is still set then, with substitutes for them.
    if (Xutf8TextListToTextProperty(fl_display, list, 1, XStdICCTextStyle, &text) < Success) return;
    set(fl_display, xid, &text);
    XFree(text.value);
}

}  // namespace

namespace {

// A question to the window manager about the frame of a window not yet mapped: a probe
// window of that kind, whose _NET_FRAME_EXTENTS the window manager sets in answer.
struct FrameQuestion {
    Window probe;
    bool decorated;
    long long deadline;  // when an answer is no longer waited for
};

// At most one question is open at a time, and its probe window lives until RequestFrameExtents
// takes or discards it.
std::optional<FrameQuestion> pendingQuestion;

// The answer once it is there, however its PropertyNotify went (another reader of the
// connection may have taken it off the queue).
std::optional<FrameExtents> FrameAnswer(Window probe) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    std::optional<FrameExtents> extents;
    if (XGetWindowProperty(fl_display, probe, AtomNamed("_NET_FRAME_EXTENTS"), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &remaining, &data) == Success &&
        data && count == 4) {
        // The property's order is left, right, top, bottom, as in FrameExtents.
        const auto* values = reinterpret_cast<long*>(data);
        extents = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                               static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data) XFree(data);
    return extents;
}

}  // namespace

void AskFrameExtents(bool decorated) {
    // An open question is kept even if it is of the other kind; RequestFrameExtents drops a
    // mismatched one before it calls this.
    if (pendingQuestion) return;
    if (!WindowManagerSupports(AtomNamed("_NET_REQUEST_FRAME_EXTENTS"))) return;
    const Window probe =
        XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(fl_display, probe, PropertyChangeMask);
    if (!decorated) {
        // The decorations flag with a decorations value of 0 asks for no frame at all. The hint
        // must be on the probe before the request goes out, or the answer would be for a decorated
        // window.
        long hints[5] = {MwmHintsDecorations, 0, 0, 0, 0};
        const Atom motif = AtomNamed("_MOTIF_WM_HINTS");
        XChangeProperty(fl_display, probe, motif, motif, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(hints), 5);
    }
    SendToWindowManager(probe, AtomNamed("_NET_REQUEST_FRAME_EXTENTS"), 0, 0, 0);
    // Without the flush the request could sit in Xlib's buffer while the program goes on, using up
    // the 500 ms.
    XFlush(fl_display);
    pendingQuestion = FrameQuestion{probe, decorated, MonotonicMilliseconds() + 500};
}

FrameExtents RequestFrameExtents(bool decorated) {
    OpenDisplay();
    if (pendingQuestion && pendingQuestion->decorated != decorated) {
        XDestroyWindow(fl_display, pendingQuestion->probe);
        pendingQuestion.reset();
    }
    AskFrameExtents(decorated);
    if (!pendingQuestion) return {};
    // The question is cleared before the wait, so a later call starts afresh with a new probe.
    const FrameQuestion question = *std::exchange(pendingQuestion, std::nullopt);
    std::optional<FrameExtents> extents;
    // The answer is looked for before the clock, so one that came in time counts even when it is
    // collected late. Asked at 1000 ms and collected from 1200 ms on, the wait lasts until about
    // 1500 ms at most.
    while (!(extents = FrameAnswer(question.probe)) &&
           MonotonicMilliseconds() < question.deadline) {
        pollfd connection{ConnectionNumber(fl_display), POLLIN, 0};
        // The sleep is capped at 20 ms because the answer's event may already have been read off
        // the connection, and then nothing would wake the poll.
        poll(&connection, 1, 20);
        XSync(fl_display, False);
    }
    // The probe's events stay with it, not for FLTK, which knows no such window.
    XEvent event;
    while (XCheckTypedWindowEvent(fl_display, question.probe, PropertyNotify, &event)) continue;
    XDestroyWindow(fl_display, question.probe);
    return extents.value_or(FrameExtents{});
}

void SetMotifHints(Fl_Window& window, const WindowFrame& frame) {
    // Moving and closing are offered for every frame. With all the boxes and nothing greyed,
    // functions come to 4 + 32 + 8 + 16 + 2 = 62.
    long functions = MwmFuncMove | MwmFuncClose;
    long decorations = 0;
    if (frame.border) decorations |= MwmDecorBorder | MwmDecorTitle;
    if (frame.systemMenu) decorations |= MwmDecorMenu;
    if (frame.minimizeBox) {
        functions |= MwmFuncMinimize;
        decorations |= MwmDecorMinimize;
    }
    // Button and function are decided apart: a greyed maximize box keeps its decoration but loses
    // the function.
    if (frame.maximizeBox) decorations |= MwmDecorMaximize;
    if (!frame.maximizeGreyed) functions |= MwmFuncMaximize;
    if (frame.sizeable) decorations |= MwmDecorResizeH;
    if (!frame.sizeGreyed) functions |= MwmFuncResize;
    long data[5] = {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0};
    const Atom motif = AtomNamed("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, fl_xid(&window), motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(data), 5);
    XFlush(fl_display);
}

void SetIcon(Fl_Window& window, TIcon* icon) {
    if (!icon || icon->Images().empty()) return;
    // Fl_RGB_Image points into these buffers without copying them, so they must last until icons()
    // has returned. Growth of the outer vector moves the inner ones but leaves their bytes in
    // place.
    std::vector<std::vector<unsigned char>> pixels;
    std::vector<std::unique_ptr<Fl_RGB_Image>> images;
    std::vector<const Fl_RGB_Image*> all;
    for (const TBitmap& bitmap : icon->Images()) {
        const int w = bitmap.Width(), h = bitmap.Height();
        auto& rgba = pixels.emplace_back(static_cast<std::size_t>(w) * h * 4);
        auto* out = rgba.data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto pixel = bitmap.Pixel(x, y);
                *out++ = pixel.r;
                *out++ = pixel.g;
                *out++ = pixel.b;
                *out++ = bitmap.Opaque(x, y) ? 255 : 0;
            }
        images.push_back(std::make_unique<Fl_RGB_Image>(rgba.data(), w, h, 4));
        all.push_back(images.back().get());
    }
    window.icons(all.data(), static_cast<int>(all.size()));  // FLTK keeps copies
}

void SetLegacyNames(Fl_Window& window, const char* captionUtf8, const char* iconNameUtf8) {
    SetTextProperty(fl_xid(&window), captionUtf8, XSetWMName);
    // Only a null icon name falls back to the caption; an empty one is set as empty.
    SetTextProperty(fl_xid(&window), iconNameUtf8 ? iconNameUtf8 : captionUtf8, XSetWMIconName);
}

void MoveClientTo(Fl_Window& window, int x, int y) {
    // The request goes straight to X, past Fl_Window's own positioning.
    XMoveWindow(fl_display, fl_xid(&window), x, y);
    XFlush(fl_display);
}

void Maximize(Fl_Window& window) {
    // Both directions travel in one message, so the window manager can maximize in a single step.
    SendToWindowManager(fl_xid(&window), AtomNamed("_NET_WM_STATE"), 1 /* add */,
                        static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT")),
                        static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ")));
}

}  // namespace fltk_backend
