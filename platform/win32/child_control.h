#pragma once
// A windowed control as a system control (EDIT, BUTTON) on its form's window. It follows
// its control's rectangle and font, reports the focus arriving (and how it came) and
// leaving, takes the notifications its form hands on, and answers a screen reader with the
// model's name, role, states and action (accessible_object.h).

#include <windows.h>

#include <functional>
#include <optional>

#include "control.h"

namespace win32_backend {

class FormWindow;

class ChildControl {
  public:
    ChildControl(TWinControl& control, FormWindow& form, const wchar_t* className, DWORD style,
                 DWORD extendedStyle);
    virtual ~ChildControl();
    ChildControl(const ChildControl&) = delete;
    ChildControl& operator=(const ChildControl&) = delete;

    HWND Handle() const { return window_; }
    TWinControl& Control() const { return control_; }
    static ChildControl* FromHandle(HWND window);

    // WM_COMMAND notifications, WM_DRAWITEM and WM_CTLCOLOR* sent to the form for this control.
    virtual void Command(WORD) {}
    virtual bool DrawItem(const DRAWITEMSTRUCT&) { return false; }
    virtual HBRUSH Colors(HDC) { return nullptr; }

  protected:
    void FollowBounds();
    void FollowFont();
    void Repaint();
    void TakeFocus();
    bool HasFocus() const;
    // The focus arrived, by a click, a key or the system (focus_cause.h), or left.
    virtual void FocusArrived();
    virtual void FocusLeft();
    // A message for the control other than those of the focus and the mouse press, with
    // the system control's handling of it; its result when this answered it.
    virtual std::optional<LRESULT> Message(UINT, WPARAM, const std::function<LRESULT()>&) {
        return std::nullopt;
    }

  private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    TWinControl& control_;
    HWND window_ = nullptr;
    WNDPROC systemProcedure_ = nullptr;
};

}  // namespace win32_backend
