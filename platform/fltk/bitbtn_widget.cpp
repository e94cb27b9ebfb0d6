/*
 * Paints the face from the glyph button's own model, while the base class handles its mouse, focus
 * and redraws.
 */
#include "fltk/bitbtn_widget.h"

#include "button_face.h"

namespace fltk_backend {

BitBtnWidget::BitBtnWidget(TBitBtn& button, FormPeer& parent)
    : ButtonWidget(button, parent), bitBtn_(button) {}

void BitBtnWidget::PaintFace(TCanvas& canvas, const TRect& bounds, ButtonState state) {
    PaintButtonFace(canvas, bounds, bitBtn_, state);
}

}  // namespace fltk_backend
