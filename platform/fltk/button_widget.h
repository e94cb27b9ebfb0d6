#pragma once
// A push button in the classic Windows look: raised edge, flat and shifted while pressed,
// a dark frame and a dotted focus rectangle while focused. Clicked by the mouse (released
// over it); keys go to the model (TButton::KeyDown), which clicks or has it held pressed.

#include <FL/Fl_Widget.H>

#include <optional>

#include "button.h"
#include "keyboard.h"

class TCanvas;
struct ButtonState;

namespace fltk_backend {

class ButtonWidget : public Fl_Widget, public ControlPeer {
  public:
    ButtonWidget(TButton& button, FormPeer& parent);

    void BoundsChanged() override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;

    int handle(int event) override;
    void draw() override;

  protected:
    // The model's face of this kind of button (button_face.h).
    virtual void PaintFace(TCanvas& canvas, const TRect& bounds, ButtonState state);
    TButton& Button() const { return button_; }

  private:
    void SetPressed(bool pressed);
    void Click();

    TButton& button_;
    bool pressed_ = false;
    bool mouseDown_ = false;
    std::optional<TKey> heldKey_;  // pressed on the model's word, until released
};

}  // namespace fltk_backend
