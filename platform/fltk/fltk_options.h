#pragma once
// FLTK's global options (Fl::option), set by the program itself. Asked or set the usual
// way, FLTK first reads them from its preference files, /etc/fltk/fltk.org/fltk.prefs and
// ~/.fltk/fltk.org/fltk.prefs, and writes both back, creating them and their folders;
// this program reads and writes no files of its own.

namespace fltk_backend {

// Call before any widget is created or the display is opened.
void SetFltkOptions();

}  // namespace fltk_backend
