#pragma once
// The stop (error) icon of the message box: a white cross on a red disc with a dark edge
// and a soft shadow, 32 x 32 pixels, drawn by the program itself; on a scaled desktop drawn
// afresh at its device size, as systems keep larger icons for it.

#include <FL/Fl_Widget.H>

#include <vector>

#include "rgb.h"

namespace fltk_backend {

inline constexpr int kStopIconSize = 32;

// The icon's pixels at `size` x `size` as rows of RGB triples, anti-aliased over the given
// background.
std::vector<unsigned char> StopIconPixels(TRGB background, int size = kStopIconSize);

// Shows the icon at `size` over the colour of the window it sits in.
class TStopIcon : public Fl_Widget {
  public:
    TStopIcon(int x, int y, int size = kStopIconSize);

  protected:
    void draw() override;

  private:
    std::vector<unsigned char> pixels_;
    Fl_Color background_ = FL_BLACK;  // the colour the pixels were made for
};

}  // namespace fltk_backend
