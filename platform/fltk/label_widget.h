#pragma once
// A label's place on the window; the model paints it (label_painter.h).

#include <FL/Fl_Widget.H>

#include "label.h"

namespace fltk_backend {

class LabelWidget : public Fl_Widget, public ControlPeer {
  public:
    LabelWidget(TLabel& label, FormPeer& parent);
    void BoundsChanged() override;
    void Invalidate() override;
    void draw() override;

  private:
    TLabel& label_;
};

}  // namespace fltk_backend
