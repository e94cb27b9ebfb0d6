#pragma once
// An edit field on FLTK's single-line input: sunken edge, no length limit, keys and the
// focus's arrival reported to the model first (TEdit), and the Windows-1251 repertoire:
// a character the code page lacks turns into '?' as it is typed or pasted. Pastes from other
// programs are read by our own requestor (x11_selection.h), never by FLTK's.

#include <FL/Fl_Input.H>

#include "edit.h"
#include "fltk/x11_selection.h"

namespace fltk_backend {

class EditWidget : public Fl_Input, public EditPeer {
  public:
    EditWidget(TEdit& edit, FormPeer& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;
    void BoundsChanged() override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;

    int handle(int event) override;

  private:
    int HandleKey();
    void Paste(Selection selection);
    int InsertFitted(int event);  // the event's text as the code page holds it

    TEdit& edit_;
};

}  // namespace fltk_backend
