#pragma once
// A form's top-level window: fixed size when its border says so, placed by its outer
// corner, with the application's icon. Its icon name is the application's title, its
// caption the form's.

#include <FL/Fl_Double_Window.H>

#include <string>

#include "backend.h"

class TForm;
class TWinControl;

namespace fltk_backend {

class FormWindow : public Fl_Double_Window, public FormPeer {
  public:
    explicit FormWindow(TForm& form);

    // Puts a control's widget (its control in user_data()) above the graphic controls'
    // widgets (windowed) or below the windowed ones, each kind in creation order.
    void AddControl(Fl_Widget& widget, bool windowed);

    TForm& Form() const { return form_; }
    // The control whose widget has the focus; null while the window itself has it.
    TWinControl* FocusedControl() const;

    void BoundsChanged() override;
    void Invalidate() override;
    void Show(TWindowState state) override;
    void Hide() override;
    bool Active() const override;
    int handle(int event) override;
    void flush() override;

  private:
    void ApplyBorder();

    TForm& form_;
    std::string iconName_;  // UTF-8; FLTK keeps only the pointer
};

}  // namespace fltk_backend
