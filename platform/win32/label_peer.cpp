#include "win32/label_peer.h"

#include "win32/gdi.h"
#include "win32/wide_text.h"

namespace win32_backend {

LabelPeer::LabelPeer(TLabel& label, FormWindow& form)
    : label_(label), form_(form), shown_(label.BoundsRect()) {
    form_.AddGraphic(*this);
    Invalidate();
}

LabelPeer::~LabelPeer() {
    form_.RemoveGraphic(*this);
}

void LabelPeer::BoundsChanged() {
    form_.InvalidateArea(shown_);
    shown_ = label_.BoundsRect();
    Invalidate();
}

void LabelPeer::Paint(HDC dc) {
    if (!label_.Visible()) return;
    const auto& r = label_.BoundsRect();
    const RECT area{r.left, r.top, r.left + r.width, r.top + r.height};
    if (!label_.Transparent()) FillRect(dc, &area, BrushFor(label_.Color()));
    SelectObject(dc, FontFor(label_.Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(label_.Font().Color));
    const auto text = ToWide(label_.Caption());
    ExtTextOutW(dc, r.left, r.top, ETO_CLIPPED, &area, text.c_str(), static_cast<UINT>(text.size()),
                nullptr);
}

}  // namespace win32_backend
