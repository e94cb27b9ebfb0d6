#pragma once
// Push buttons on the system's BUTTON control. TButton is the standard push button,
// drawn by the system with the default-button look while it has the focus, and pushed
// while the mouse or a key in the model (TButton::Pressed) holds it; TBitBtn is
// owner-drawn: glyph and caption centred as one block, the glyph's bottom-left colour
// transparent, a pressed face flat and its content one pixel right and down, a dark frame
// and a dotted rectangle while focused.

#include "bitbtn.h"
#include "button.h"
#include "win32/child_control.h"

namespace win32_backend {

class ButtonControl : public ControlPeer, public ChildControl {
  public:
    ButtonControl(TButton& button, FormWindow& form) : ButtonControl(button, form, BS_PUSHBUTTON) {}

    void BoundsChanged() override { FollowBounds(); }
    void Invalidate() override;
    void SetFocus() override { TakeFocus(); }
    bool Focused() const override { return HasFocus(); }

    void Command(WORD code) override;

  protected:
    ButtonControl(TButton& button, FormWindow& form, DWORD type);
    void FocusArrived() override;
    void FocusLeft() override;

    TButton& button_;

  private:
    bool shownPressed_ = false;  // the model's pressed state, as last shown
};

class BitBtnControl : public ButtonControl {
  public:
    BitBtnControl(TBitBtn& button, FormWindow& form)
        : ButtonControl(button, form, BS_OWNERDRAW), bitBtn_(button), form_(form) {}

    bool DrawItem(const DRAWITEMSTRUCT& item) override;

  private:
    TBitBtn& bitBtn_;
    FormWindow& form_;
};

}  // namespace win32_backend
