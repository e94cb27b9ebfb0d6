#include "display.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xft/Xft.h>

void OpenDisplay() {
    static const bool opened = [] {
        fl_open_display();
        // On an indexed display the X server's text compositing maps the blended pixels
        // through a colour table taken before the picture's palette was allocated, which
        // turns text into dark boxes; Xft's own drawing with plain pixels does not.
        if (fl_visual->depth <= 8) {
            // The picture's palette needs most of the 256 cells; the shared colour map
            // has too few left beside the window manager's.
            Fl::own_colormap();
            FcPattern* defaults = FcPatternCreate();
            FcPatternAddBool(defaults, XFT_RENDER, FcFalse);
            XftDefaultSet(fl_display, defaults);  // takes the pattern
        }
        return true;
    }();
    (void)opened;
}
