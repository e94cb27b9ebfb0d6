#pragma once
// A glyph button: glyph and caption centred as one block, the glyph's transparent pixels
// showing the face.

#include "bitbtn.h"
#include "button_widget.h"

class BitBtnWidget : public ButtonWidget {
public:
    BitBtnWidget(TBitBtn& button, FormPeer& parent);

protected:
    void DrawContent(int shift) override;

private:
    TBitBtn& bitBtn_;
};
