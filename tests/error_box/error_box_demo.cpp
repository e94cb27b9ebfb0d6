// Test driver of the error box: a plain main window whose one big button reports a
// click on stdout and ends the program; once the main window is up, the error box opens
// over it with the caption and text given as arguments.
//
//     error_box_demo CAPTION TEXT

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <cstdio>

#include "error_box.h"

namespace {

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CAPTION TEXT\n", argv[0]);
        return 2;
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
