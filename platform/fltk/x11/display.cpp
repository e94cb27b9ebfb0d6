#include "fltk/x11/display.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xresource.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend.h"
#include "fltk/fltk_options.h"
#include "fltk/static_palette.h"
#include "fltk/x11/font_configuration.h"
#include "fltk/x11/input_method.h"
#include "fltk/x11/window_hints.h"

namespace fltk_backend {

namespace {

// FLTK ends the program itself on a display it cannot open, with a message that names
// neither the program nor the way out; the display is opened here, and FLTK takes the
// connection over. A second connection would race a server that resets when its last
// client leaves (as the first one closes).
Display* RequireDisplay() {
    const char* const name = std::getenv("DISPLAY");
    if (!name || !*name) throw DisplayUnavailable("cannot open a window: DISPLAY is not set");
    Display* const display = XOpenDisplay(name);
    if (!display) throw DisplayUnavailable(std::string("cannot open display \"") + name + '"');
    return display;
}

// Xlib's own handler ends the program on any protocol error, such as a request about a
// window that another client (the window manager, a drag source) has just destroyed. The
// error is said on standard error and the program goes on, as FLTK's display set-up would
// have it.
int ReportError(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "kelmarus: X error: %s (request %d.%d, resource 0x%lx)\n", text,
                 error->request_code, error->minor_code, error->resourceid);
    return 0;
}

}  // namespace

void OpenDisplay() {
    static const bool opened = [] {
        // As FLTK's own display set-up does: the input method and its Compose table are
        // the person's locale's.
        std::setlocale(LC_CTYPE, "");
        // The locale is set before the thread starts: setlocale is not safe beside one.
        const FontConfigurationLoad fonts;  // loaded by the end of the display's set-up
        XSetErrorHandler(ReportError);
        Display* const display = RequireDisplay();
        SetFltkOptions();
        OpenFltkDisplayWithoutInputMethod(display);
        // On an indexed display the X server's text compositing maps the blended pixels
        // through a colour table taken before the picture's palette was allocated, which
        // turns text into dark boxes; Xft's own drawing with plain pixels does not.
        if (fl_visual->depth <= 8) {
            // The picture's palette needs 236 of the 256 cells beside the static colours;
            // the shared colour map has too few left beside the window manager's.
            UseOwnColormap();
            // Said as the X resource Xft.render, read when Xft first looks up its defaults.
            XGetDefault(fl_display, "Xft", "render");  // makes Xlib load the display's resources
            XrmDatabase resources = XrmGetDatabase(fl_display);
            XrmPutStringResource(&resources, "Xft.render", "false");
            XrmSetDatabase(fl_display, resources);
        }
        // The form's window is shown soon after, framed in most programs: the window
        // manager works out that frame while the form is laid out.
        AskFrameExtents(true);
        return true;
    }();
    (void)opened;
}

}  // namespace fltk_backend
