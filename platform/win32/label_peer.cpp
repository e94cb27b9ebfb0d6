/*
 * Joins a label to its form, which calls Paint between the constructor's registration and the
 * destructor's removal.
 */
#include "win32/label_peer.h"

#include "label_painter.h"
#include "win32/gdi_canvas.h"

namespace win32_backend {

LabelPeer::LabelPeer(TLabel& label, FormWindow& form)
    : label_(label), form_(form), shown_(label.DeviceRect()) {
    form_.AddGraphic(*this);
    Invalidate();
}

LabelPeer::~LabelPeer() {
    form_.RemoveGraphic(*this);
}

void LabelPeer::BoundsChanged() {
    // Clears the place the label is leaving before shown_ takes the new one.
    form_.InvalidateArea(shown_);
    shown_ = label_.DeviceRect();
    Invalidate();
}

void LabelPeer::Paint(HDC dc) {
    GdiCanvas canvas(dc, form_);
    PaintLabel(canvas, label_);
}

}  // namespace win32_backend
