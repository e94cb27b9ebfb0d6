#pragma once
// A glyph button: glyph and caption centred as one block, the glyph's transparent pixels
// showing the face.

#include "bitbtn.h"
#include "fltk/button_widget.h"

namespace fltk_backend {

class BitBtnWidget : public ButtonWidget {
  public:
    BitBtnWidget(TBitBtn& button, FormPeer& parent);

  protected:
    void DrawContent(int shift) override;

  private:
    TBitBtn& bitBtn_;
};

}  // namespace fltk_backend
