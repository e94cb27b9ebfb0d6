#pragma once
// The window a windowed control stands on, as the control sees it: which control has the
// focus, and moving it on. Through this control.cpp reaches its form without form.h, which
// includes control.h.

class TWinControl;

class FocusHost {
  public:
    virtual TWinControl* ActiveControl() const = 0;
    virtual void ControlEntered(TWinControl* control) = 0;  // null: the control went
    virtual void SelectNext(TWinControl* current, bool forward) = 0;

  protected:
    ~FocusHost() = default;
};
