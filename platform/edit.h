#pragma once
// A single-line edit field: sunken border, window colour, horizontal scrolling and no
// length limit of its own. Its height follows the font. It keeps the arrow keys for the
// caret, and selects its whole text when the focus moves into it other than by a click
// (keyboard.h's SelectsAllOnFocus).

#include <string>
#include <string_view>

#include "control.h"

class TEdit : public TWinControl {
  public:
    explicit TEdit(TComponent* owner);

    std::string Text() const;  // Windows-1251
    // Nothing happens when the text equals the current one: caret and selection stay.
    void SetText(std::string_view text);
    void SelectAll();
    bool ReadOnly() const { return readOnly_; }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void AdjustSize(Backend& backend) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

    // The border's share of the height, on top of the font's line height.
    static constexpr int BorderHeight = 8;

  protected:
    void Entered(TFocusCause cause) override;

  private:
    EditPeer* EditPeerOf() const { return static_cast<EditPeer*>(Peer()); }
    std::string text_;  // until the peer holds it
    bool readOnly_ = false;
};
