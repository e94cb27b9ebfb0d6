#pragma once
// A push button. A click hands its modal result (when not zero) to the form, then runs
// OnClick. Enter clicks the focused button, Space when it is released; the arrow keys
// move the focus from it, Right and Down forward, Left and Up back.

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

    void Click() override;
    TKeyResponse KeyDown(TKey key, TShiftState shift) override;
    void KeyUp(TKey key, TShiftState shift) override;
    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

  private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};
