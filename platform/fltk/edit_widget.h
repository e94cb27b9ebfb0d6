#pragma once
// An edit field on FLTK's single-line input: sunken edge, no length limit, the focus's
// arrival and departure reported to the model (TEdit; its keys reach the model first,
// through the form: key_dispatch.h), and the Windows-1251 repertoire:
// a character the code page lacks turns into '?' as it is typed or pasted. Pastes from other
// programs are read by our own requestor (x11/selection.h), never by FLTK's; a paste keeps
// its first line. Ctrl shortcuts go by the physical key (x11/shortcut_key.h), a selection
// made by the keyboard becomes the PRIMARY selection as one made by the mouse, and the
// right button, the Menu key and Shift+F10 open the context menu (edit_context_menu.h).
// Each edit goes through the model (TEdit::Edited), which keeps the undo: FLTK's own, one
// for all its inputs and coarser than the system's, is never asked.

#include <FL/Fl_Input.H>

#include "edit.h"
#include "edit_menu.h"
#include "fltk/x11/selection.h"

namespace fltk_backend {

class EditWidget : public Fl_Input, public EditPeer {
  public:
    EditWidget(TEdit& edit, FormPeer& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool HoldsText(std::string_view text) const override;
    void SelectAll() override;
    int Length() const override;
    std::string TextRange(int start, int end) const override;
    TEditSelection SelectedRange() const override;
    void Select(TEditSelection selection) override;
    void Replace(int start, int end, std::string_view text) override;
    void BoundsChanged() override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;

    int handle(int event) override;
    void draw() override;
    ~EditWidget() override;

  private:
    int HandleEvent(int event);
    // The caret blinks while the field has the focus, as desktop fields' carets do (FLTK
    // 1.3's does not); shown at once after a key, a click or the focus's arrival.
    void ShowCaret();
    static void Blink(void* data);
    int HandleKey();  // a key the model left to the field
    int EditByKey();  // one that may change the text
    // FLTK's byte offset of a character, and the character at a byte offset.
    int Offset(int character) const;
    int CharacterAt(int offset) const;
    void Paste(Selection selection);
    int InsertFitted(int event);  // the event's text as the code page holds it
    void OpenMenu(int x, int y);  // in the window's coordinates
    EditMenuState MenuState() const;
    void Run(EditCommand command);

    TEdit& edit_;
    bool caretHidden_ = false;
};

}  // namespace fltk_backend
