#pragma once
// A push button in the classic Windows look: raised edge, flat and shifted while pressed
// (by the mouse, or by a key in the model: TButton::Pressed), a dark frame and a dotted
// focus rectangle while focused. Clicked by the mouse (released over it); its keys reach
// the model through the form (key_dispatch.h).

#include <FL/Fl_Widget.H>

#include "button.h"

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
    void SetMousePressed(bool pressed);
    void Click();

    TButton& button_;
    bool mousePressed_ = false;  // held by the mouse, which is over it
    bool mouseDown_ = false;
};

}  // namespace fltk_backend
