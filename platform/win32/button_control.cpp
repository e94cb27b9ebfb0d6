#include "win32/button_control.h"

#include "exception_guard.h"
#include "glyph_layout.h"
#include "win32/gdi.h"
#include "win32/wide_text.h"

namespace win32_backend {

ButtonControl::ButtonControl(TButton& button, FormWindow& form, DWORD type)
    : ChildControl(button, form, L"BUTTON", WS_TABSTOP | type, 0), button_(button) {
    Invalidate();
}

void ButtonControl::Invalidate() {
    SetWindowTextW(Handle(), ToWide(button_.Caption()).c_str());
    FollowFont();
    // Only a change of the model's pressed state is shown, so that a mouse press keeps the
    // system's own.
    if (button_.Pressed() != shownPressed_) {
        shownPressed_ = button_.Pressed();
        SendMessageW(Handle(), BM_SETSTATE, shownPressed_, 0);
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

void ButtonControl::Command(WORD code) {
    if (code == BN_CLICKED) Guarded([&] { button_.Click(); });
}

// A push button shows the default-button look while it has the focus; an owner-drawn one
// draws its own.
void ButtonControl::FocusArrived() {
    if ((GetWindowLongW(Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON)
        SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    ChildControl::FocusArrived();
}

void ButtonControl::FocusLeft() {
    ChildControl::FocusLeft();
    if ((GetWindowLongW(Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

namespace {

void Frame(HDC dc, RECT& r, TColor color) {
    FrameRect(dc, &r, BrushFor(color));
    InflateRect(&r, -1, -1);
}

// One pixel at a time: a glyph is a few hundred pixels, and the face stays untouched
// wherever the glyph is transparent.
void DrawGlyph(HDC dc, const TBitmap& glyph, int left, int top) {
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) {
            if (!glyph.Opaque(x, y)) continue;
            const auto p = glyph.Pixel(x, y);
            SetPixelV(dc, left + x, top + y, RGB(p.r, p.g, p.b));
        }
}

}  // namespace

bool BitBtnControl::DrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT whole = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED, focused = item.itemState & ODS_FOCUS;
    FillRect(dc, &whole, BrushFor(clBtnFace));
    RECT edge = whole;
    if (focused || pressed) Frame(dc, edge, cl3DDkShadow);
    if (pressed)
        Frame(dc, edge, clBtnShadow);
    else
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);

    const int saved = SaveDC(dc);
    IntersectClipRect(dc, whole.left + 2, whole.top + 2, whole.right - 2, whole.bottom - 2);
    const auto& font = bitBtn_.Font();
    const auto caption = ToWide(bitBtn_.Caption());
    const TSize text = MeasureText(dc, font, bitBtn_.Caption());
    const auto& glyph = bitBtn_.Glyph();
    const TSize size{whole.right - whole.left, whole.bottom - whole.top};
    const auto layout =
        LayOutGlyphButton(size, {glyph.Width(), glyph.Height()}, text, bitBtn_.Spacing(), pressed);
    DrawGlyph(dc, glyph, whole.left + layout.glyph.x, whole.top + layout.glyph.y);
    SelectObject(dc, FontFor(font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(font.Color));
    TextOutW(dc, whole.left + layout.caption.x, whole.top + layout.caption.y, caption.c_str(),
             static_cast<int>(caption.size()));
    RestoreDC(dc, saved);

    if (focused) {
        RECT focus = whole;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

}  // namespace win32_backend
