#pragma once
// An edit field as the system's EDIT control: client edge, horizontal scrolling, only the
// system's maximum length, its font and colours. Its undo is the model's (TEdit), the
// system's own never asked.

#include <string>

#include "edit.h"
#include "win32/child_control.h"

namespace win32_backend {

class EditControl : public EditPeer, public ChildControl {
  public:
    EditControl(TEdit& edit, FormWindow& form);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool HoldsText(std::string_view text) const override;
    void SelectAll() override;
    int Length() const override;
    std::string TextRange(int start, int end) const override;
    TEditSelection SelectedRange() const override;
    void Select(TEditSelection selection) override;
    void Replace(int start, int end, std::string_view text) override;
    void BoundsChanged() override { FollowBounds(); }
    void Invalidate() override;
    void SetFocus() override { TakeFocus(); }
    bool Focused() const override { return HasFocus(); }

    HBRUSH Colors(HDC dc) override;

  protected:
    // Ctrl+A selects the whole text, as edit controls of the newer common controls do;
    // Ctrl+Z and WM_UNDO go to the model's undo, Ctrl+Backspace deletes the previous word,
    // and the system's edits go through TEdit::Edited.
    std::optional<LRESULT> Message(UINT message, WPARAM wParam,
                                   const std::function<LRESULT()>& system) override;

  private:
    std::wstring WideText(int length) const;  // the first `length` characters

    TEdit& edit_;
};

}  // namespace win32_backend
