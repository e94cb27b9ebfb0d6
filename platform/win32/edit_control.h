#pragma once
// An edit field as the system's EDIT control: client edge, horizontal scrolling, only the
// system's maximum length, its font and colours.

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
    void BoundsChanged() override { FollowBounds(); }
    void Invalidate() override;
    void SetFocus() override { TakeFocus(); }
    bool Focused() const override { return HasFocus(); }

    HBRUSH Colors(HDC dc) override;

  protected:
    // Ctrl+A selects the whole text, as edit controls of the newer common controls do.
    bool Character(wchar_t character) override;

  private:
    std::wstring WideText() const;

    TEdit& edit_;
};

}  // namespace win32_backend
