// A tiny X client for the harness's own tests: a top-level window filled with
// one colour that writes every key and button press it receives to stdout.
//   xharness_probe TITLE COLOUR WIDTH HEIGHT X Y
// Lines: "button N X Y" (window coordinates), "key KEYSYM MODIFIERS" and,
// for keys that produce text, "text UTF8". It exits with status 0 when the
// window manager asks it to close.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Format 8 makes the length a count of bytes, not of characters, and the property's former value
// is replaced.
void set_utf8(Display* display, Window window, const char* property, const std::string& text) {
    XChangeProperty(display, window, XInternAtom(display, property, False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

// The order is fixed whatever was pressed first: Control and Shift together give "shift,ctrl", the
// last comma being cut off. The "-" for none keeps a field in the log line. Locks such as Caps
// Lock are not reported.
std::string modifiers(unsigned int state) {
    std::string names;
    if (state & ShiftMask) names += "shift,";
    if (state & ControlMask) names += "ctrl,";
    if (state & Mod1Mask) names += "alt,";
    return names.empty() ? "-" : names.substr(0, names.size() - 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s TITLE COLOUR WIDTH HEIGHT X Y\n", argv[0]);
        return 2;
    }
    // Both calls must come before XOpenIM: the locale decides the input method's text handling,
    // and "@im=none" keeps Xlib from looking for an external input method server.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    XSetLocaleModifiers("@im=none");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    XColor colour;
    XColor exact;
    // The first result holds the colour the display can really show, with its pixel value; the
    // second holds the exact definition of the name.
    if (!XAllocNamedColor(display, DefaultColormap(display, screen), argv[2], &colour, &exact)) {
        std::fprintf(stderr, "cannot allocate colour %s\n", argv[2]);
        return 1;
    }
    const std::string title = argv[1];
    const unsigned width = static_cast<unsigned>(std::atoi(argv[3]));
    const unsigned height = static_cast<unsigned>(std::atoi(argv[4]));
    const int x = std::atoi(argv[5]);
    const int y = std::atoi(argv[6]);

    XSetWindowAttributes attributes{};
    attributes.background_pixel = colour.pixel;
    // ClientMessage and MappingNotify need no bit here, as X delivers them whatever the mask.
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    // USPosition presents the position as the user's own choice, which window managers tend to
    // respect more than a program's.
    XSizeHints size{};
    // A fixed size, as the program under test has.
    size.flags = PPosition | PSize | USPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.width = static_cast<int>(width);
    size.height = static_cast<int>(height);
    size.min_width = size.max_width = size.width;
    size.min_height = size.max_height = size.height;
    XSetWMNormalHints(display, window, &size);
    XStoreName(display, window, title.c_str());
    set_utf8(display, window, "_NET_WM_NAME", title);
    // The structure's fields are plain char pointers, hence the casts; XSetClassHint only reads
    // the strings.
    XClassHint class_hint{const_cast<char*>("probe"), const_cast<char*>("Probe")};
    XSetClassHint(display, window, &class_hint);
    // Must be a long: Xlib takes data of format 32 as an array of longs, even where a long has 64
    // bits.
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    // Joining this protocol makes a close request arrive as a message. Without it a window manager
    // would typically cut the connection, and the program could not exit with status 0.
    Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &delete_window, 1);

    XIM im = XOpenIM(display, nullptr, nullptr, nullptr);
    XIC ic = im ? XCreateIC(im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                            window, nullptr)
                : nullptr;
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, colour.pixel);
    // Mapped last, so that the window manager finds the title, hints, process id and protocols in
    // place when it first sees the window.
    XMapWindow(display, window);

    for (bool open = true; open;) {
        XEvent event;
        XNextEvent(display, &event);
        // An event the input method has consumed, for instance as part of a composed character,
        // must not be handled again.
        if (XFilterEvent(&event, None)) continue;
        switch (event.type) {
            case Expose:
                // Fills the whole window whatever part was exposed; repainting with the same
                // colour changes nothing.
                XFillRectangle(display, window, gc, 0, 0, width, height);
                break;
            case ButtonPress:
                std::printf("button %u %d %d\n", event.xbutton.button, event.xbutton.x,
                            event.xbutton.y);
                break;
            case KeyPress: {
                char text[64] = {};
                KeySym sym = NoSymbol;
                Status status = 0;
                const int n =
                    ic ? Xutf8LookupString(ic, &event.xkey, text, sizeof text - 1, &sym, &status)
                       : XLookupString(&event.xkey, text, sizeof text - 1, &sym, nullptr);
                const char* name = XKeysymToString(sym);
                // The state is the one just before the press, so pressing Shift itself is logged
                // as "Shift_L -".
                std::printf("key %s %s\n", name ? name : "?", modifiers(event.xkey.state).c_str());
                // With Control held the lookup yields control characters, such as byte 1 for
                // Ctrl+A, which are kept out of the text lines.
                if (n > 0 && !(event.xkey.state & ControlMask)) std::printf("text %.*s\n", n, text);
                break;
            }
            case MappingNotify:
                // Xlib caches the keyboard mapping; without the refresh, keys remapped while the
                // probe runs would be looked up in the old one.
                XRefreshKeyboardMapping(&event.xmapping);
                break;
            case ClientMessage:
                // The first data item names the protocol, and messages other than the close
                // request leave the loop running.
                open = static_cast<Atom>(event.xclient.data.l[0]) != delete_window;
                break;
        }
        // Output to a pipe is buffered in blocks, so without the flush a waiting reader would not
        // see the line.
        std::fflush(stdout);
    }
    // Everything is released, so that a leak checker has nothing to report.
    XFreeGC(display, gc);
    // The input context belongs to the input method and goes first; both need the display still
    // open.
    if (ic) XDestroyIC(ic);
    if (im) XCloseIM(im);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
