#include "win32/button_control.h"

#include "button_face.h"
#include "exception_guard.h"
#include "win32/gdi_canvas.h"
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
    Repaint();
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

bool BitBtnControl::DrawItem(const DRAWITEMSTRUCT& item) {
    GdiCanvas canvas(item.hDC, form_);
    const RECT& r = item.rcItem;
    PaintButtonFace(canvas, {r.left, r.top, r.right - r.left, r.bottom - r.top}, bitBtn_,
                    {.pressed = (item.itemState & ODS_SELECTED) != 0,
                     .focused = (item.itemState & ODS_FOCUS) != 0});
    return true;
}

}  // namespace win32_backend
