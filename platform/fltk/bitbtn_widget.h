#pragma once
// A glyph button: the push button with the glyph button's face (button_face.h).

#include "bitbtn.h"
#include "fltk/button_widget.h"

namespace fltk_backend {

class BitBtnWidget : public ButtonWidget {
  public:
    BitBtnWidget(TBitBtn& button, FormPeer& parent);

  protected:
    void PaintFace(TCanvas& canvas, const TRect& bounds, ButtonState state) override;

  private:
    TBitBtn& bitBtn_;
};

}  // namespace fltk_backend
