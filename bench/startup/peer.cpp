// The peer of the start-up benchmark: the main window written plainly in FLTK, as a person
// who knows the toolkit would write it, to race the program against. The same picture
// bytes, decoded by FLTK's own JPEG reader, in a box; three labels in Helvetica bold italic
// 13, three inputs and three buttons where the stored layout puts them; FLTK's loop.
// Arguments: the client area's position on the screen.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <cstdlib>

#include "embedded_resources.h"

namespace {

void AddLabel(int x, int y, int w, int h, const char* text) {
    auto* label = new Fl_Box(x, y, w, h, text);
    label->labelfont(FL_HELVETICA_BOLD_ITALIC);
    label->labelsize(13);
    label->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

void AddInput(int x, int y, int w, int h) {
    auto* input = new Fl_Input(x, y, w, h);
    input->textsize(11);
}

void AddButton(int x, int y, int w, int h, const char* text) {
    auto* button = new Fl_Button(x, y, w, h, text);
    button->labelsize(11);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s X Y\n", argv[0]);
        return 2;
    }
    Fl_Window window(std::atoi(argv[1]), std::atoi(argv[2]), 636, 160, "КЕЛМАРУС");
    Fl_JPEG_Image picture("background.jpg", FindResource("background.jpg").data());
    auto* background = new Fl_Box(0, 0, 636, 160);
    background->image(picture);
    AddLabel(8, 24, 161, 16, "input your date of birth");
    AddLabel(184, 24, 158, 16, "input prognosing date");
    AddLabel(440, 32, 113, 16, "Your prognosis");
    AddInput(16, 56, 153, 21);
    AddInput(184, 56, 161, 21);
    AddInput(360, 56, 273, 21);
    AddButton(192, 112, 75, 25, "Prognose");
    AddButton(296, 112, 75, 25, "Clear");
    AddButton(400, 112, 75, 25, "Close");
    window.end();
    window.show();
    return Fl::run();
}
