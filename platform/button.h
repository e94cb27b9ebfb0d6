#pragma once
// A push button. A click hands its modal result (when not zero) to the form, then runs
// OnClick. Enter clicks the focused button; Space holds it pressed and its release clicks
// it, unless the focus left meanwhile; the arrow keys move the focus from it, Right and
// Down forward, Left and Up back.

#include "control.h"

using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                              mrIgnore = 5, mrYes = 6, mrNo = 7;

class TButton : public TWinControl {
  public:
    explicit TButton(TComponent* owner);

    TModalResult ModalResult() const { return modalResult_; }
    bool Default() const { return default_; }
    bool Cancel() const { return cancel_; }

    // Held down by Space until its release or the focus leaving; the peer draws it pressed.
    bool Pressed() const { return pressed_; }

    void Click() override;
    TKeyResponse KeyDown(TKey key, TShiftState shift) override;
    TKeyResponse KeyUp(TKey key, TShiftState shift) override;
    void DoExit() override;
    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
    TAccessibleStates AccessibleStates() const override;
    void DoAccessibleAction() override;

  private:
    void SetPressed(bool pressed);

    bool pressed_ = false;
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};
