// Test driver of the error box: a plain main window whose one big button reports a
// click on stdout and ends the program; once the main window is up, the error box opens
// over it with the caption and text given as arguments. With --fill-colour-map, most
// cells of the colour map are taken first, as the main window's picture takes them at
// 8 bits per pixel; with --alone the box is shown without a main window and the program
// ends when it closes.
//
//     error_box_demo CAPTION TEXT [--fill-colour-map] [--alone]

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>
#include <string_view>

#include "fltk/error_box.h"
#include "fltk/x11/display.h"

namespace {

using fltk_backend::OpenDisplay;
using fltk_backend::ShowErrorBox;

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// Takes colour cells of its own until 16 are left (or the map is full).
void FillColourMap() {
    const int keep = fl_visual->colormap_size - 16;
    for (int i = 0, taken = 0; i < 4096 && taken < keep; ++i) {
        XColor colour{};
        colour.red = static_cast<unsigned short>((i * 37 % 256) * 257);
        colour.green = static_cast<unsigned short>((i * 91 % 256) * 257);
        colour.blue = static_cast<unsigned short>((i * 53 % 256) * 257);
        colour.flags = DoRed | DoGreen | DoBlue;
        if (XAllocColor(fl_display, fl_colormap, &colour)) ++taken;
    }
}

// Knows when the X server has shown it and it has painted itself.
class TMainWindow : public Fl_Window {
  public:
    using Fl_Window::Fl_Window;
    bool Painted() const { return painted_; }

  protected:
    void draw() override {
        Fl_Window::draw();
        painted_ = true;
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    bool fill = false, alone = false;
    for (int i = 3; i < argc; ++i) {
        const std::string_view option = argv[i];
        fill = fill || option == "--fill-colour-map";
        alone = alone || option == "--alone";
    }
    if (argc < 3 || argc - 3 != int(fill) + int(alone)) {
        std::fprintf(stderr, "usage: %s CAPTION TEXT [--fill-colour-map] [--alone]\n", argv[0]);
        return 2;
    }
    OpenDisplay();
    if (fill) FillColourMap();
    if (alone) {
        Say("error box shown");
        ShowErrorBox(argv[1], argv[2]);
        Say("error box closed");
        return 0;
    }

    TMainWindow main(100, 100, 400, 300, "error box demo");
    Fl_Button button(0, 0, 400, 300, "main window");
    button.callback([](Fl_Widget* b, void*) {
        Say("main window clicked");
        b->window()->hide();
    });
    main.end();
    main.show();
    // Fl::wait() paints before it waits, so paint right after the events it handled.
    while (!main.Painted()) {
        Fl::wait();
        Fl::flush();
    }

    Say("error box shown");
    ShowErrorBox(argv[1], argv[2]);
    Say("error box closed");

    Fl::run();
    return 0;
}
