#pragma once
// A top-level window created from its stored layout. It owns its controls, scales them when
// the window font measures otherwise than at design time, and moves the keyboard focus.

#include <string_view>

#include "button.h"
#include "control.h"
#include "focus_host.h"
#include "show_command.h"

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter
};

struct TBorderIcons {
    bool systemMenu = true, minimize = true, maximize = true, help = false;
};

class TIcon;

class TForm : public TWinControl, public FocusHost {
  public:
    // Reads the layout from the named resource, creates the controls and the window.
    // Throws EReadError for a malformed layout.
    TForm(TComponent* owner, std::string_view layoutResource, const ResourceLookup& resources);
    ~TForm() override;

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    TPosition Position() const { return position_; }
    // The text height the layout was designed with.
    int DesignTextHeight() const { return designTextHeight_; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    // The application's icon, shown on the title bar; null when it has none.
    TIcon* Icon() const;

    TWinControl* ActiveControl() const override { return activeControl_; }
    // Moves the focus to a control of this form.
    void SetActiveControl(TWinControl* control);
    // The focus to the control after (or before) `current` in tab order, wrapping around.
    void SelectNext(TWinControl* current, bool forward) override;
    // The peer reports that a control received the focus.
    void ControlEntered(TWinControl* control) override { activeControl_ = control; }
    // The peers' one entry for keys, pressed and released: a key goes to the focused control
    // (null while the window itself has the focus), else to the active control, else to the
    // form, and the answer tells the peer what is left to it. Guarded: a handler that throws
    // is reported here.
    TKeyResponse RouteKeyDown(TWinControl* focused, TKey key, TShiftState shift);
    TKeyResponse RouteKeyUp(TWinControl* focused, TKey key, TShiftState shift);
    // The peer reports that the window became active: the focus goes back to the active
    // control as it was (a field keeps its caret and selection), the first time to the
    // first control in tab order.
    void Activated();

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    bool Showing() const { return showing_; }
    void Show(TWindowState state = TWindowState::wsNormal);
    void Hide();
    // The window may always close; closing hides it, and closing the application's main
    // form ends the application.
    void Close();

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;
    FormPeer* WindowPeer() const { return static_cast<FormPeer*>(Peer()); }

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Window; }
    TAccessibleStates AccessibleStates() const override;
    TAccessible* AccessibleParent() const override { return nullptr; }
    // The client area at the form's place.
    TRect AccessibleBounds() const override { return {Left(), Top(), clientWidth_, clientHeight_}; }

  private:
    TWinControl& KeyTarget(TWinControl* focused);
    void ScaleBy(int measured, int designed);
    void ArrangeControls(Backend& backend);

    int clientWidth_ = 0, clientHeight_ = 0;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TPosition position_ = TPosition::poDesigned;
    int pixelsPerInch_ = 96;
    int designTextHeight_ = 13;
    TWinControl* activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    bool showing_ = false;
};
