#pragma once
// Controls: a rectangle on a parent with a font, a colour and a caption. Windowed controls
// (TWinControl) take the keyboard focus and lie above the graphic controls, which are
// drawn straight onto their parent in creation order.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "accessible.h"
#include "backend.h"
#include "colors.h"
#include "component.h"
#include "font.h"
#include "keyboard.h"
#include "scaling.h"

struct LayoutProperty;
class TWinControl;
class TForm;

using TNotifyEvent = std::function<void(TComponent* sender)>;
// The bytes of a resource compiled into the program, by name; empty when there is none.
using ResourceLookup = std::function<std::span<const unsigned char>(std::string_view name)>;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl : public TComponent, public TAccessible {
  public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    const TRect& BoundsRect() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form this control stands on, or null.
    TForm* ParentForm() const;

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    TAlign Align() const { return align_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    TNotifyEvent OnClick;
    virtual void Click();

    // Applies one property of a stored layout; false for a property this class lacks.
    virtual bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources);
    // Called once every control of the layout exists, to find the controls a property
    // names; throws EReadError for a name that is not there.
    virtual void Loaded(const TComponent&) {}
    // Fits the control to its content once its font is final (labels to their caption).
    virtual void AdjustSize(Backend&) {}
    virtual bool Windowed() const = 0;
    // Creates the toolkit's peer on the parent's peer (null for a top-level form).
    virtual void CreatePeer(Backend& backend, FormPeer* parent) = 0;
    ControlPeer* Peer() const { return peer_.get(); }

    // What an assistive technology is told (accessible.h; accessibility.cpp). A control is
    // decoration unless its class says otherwise; its name is its caption.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Decoration; }
    std::string AccessibleName() const override { return Caption(); }
    TAccessibleStates AccessibleStates() const override;
    int AccessibleChildCount() const override { return 0; }
    TAccessible* AccessibleChild(int) const override { return nullptr; }
    TAccessible* AccessibleParent() const override;
    TRect AccessibleBounds() const override { return BoundsRect(); }
    TAccessible* LabelledBy() const override;
    TAccessible* LabelFor() const override { return nullptr; }
    std::string AccessibleText() const override { return {}; }
    void SetAccessibleText(std::string_view) override {}
    void DoAccessibleAction() override {}

  protected:
    void SetPeer(std::unique_ptr<ControlPeer> peer);
    void Invalidate();
    virtual void FontChanged();

  private:
    friend class TWinControl;
    TRect bounds_;
    TWinControl* parent_ = nullptr;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = TAlign::alNone;
    std::string caption_;
    std::unique_ptr<ControlPeer> peer_;
};

// A control with a window of its own: a tab stop that takes the keyboard focus and holds
// child controls.
class TWinControl : public TControl {
  public:
    using TControl::TControl;
    ~TWinControl() override;

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    bool CanFocus() const;
    void SetFocus();
    bool Focused() const;
    // The focus back here as the window becomes active again: its arrival counts as
    // TFocusCause::Return, whatever cause the peer reports for it.
    void ReturnFocus();
    // Called by the peer when the focus arrives here.
    void DoEnter(TFocusCause cause);
    // Called by the form (TForm::RouteKeyDown) for a key pressed while this control has
    // the focus, before the native control sees it. Tab and Shift+Tab move the focus in
    // tab order; Enter and Escape do nothing (default and cancel buttons take no keys);
    // with Ctrl or Alt held, and for other keys, the native control has it.
    virtual TKeyResponse KeyDown(TKey key, TShiftState shift);
    // Called by the form (TForm::RouteKeyUp) for every key released while this control has
    // the focus: Used when the release was this control's (a held button's), else Native.
    virtual TKeyResponse KeyUp(TKey, TShiftState) { return TKeyResponse::Native; }
    // Called by the peer when the focus leaves this control.
    virtual void DoExit() {}

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    bool Windowed() const override { return true; }

    TAccessibleStates AccessibleStates() const override;
    int AccessibleChildCount() const override;
    TAccessible* AccessibleChild(int index) const override;

  protected:
    // What the control does as the focus arrives, before its form learns of it.
    virtual void Entered(TFocusCause) {}
    void SetTabStop(bool on) { tabStop_ = on; }
    // The focus to the control after (or before) this one in its form's tab order.
    void SelectNeighbour(bool forward);
    void FontChanged() override;

  private:
    friend class TControl;
    int tabOrder_ = -1;
    bool tabStop_ = true;
    bool returning_ = false;           // inside ReturnFocus
    std::vector<TControl*> controls_;  // creation order
};

// A control drawn onto its parent, without a window or the focus.
class TGraphicControl : public TControl {
  public:
    using TControl::TControl;
    bool Windowed() const override { return false; }
};
