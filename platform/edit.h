#pragma once
// A single-line edit field: sunken border, window colour, horizontal scrolling and no
// length limit of its own. Its height follows the font. It keeps the arrow keys for the
// caret, and selects its whole text when the focus moves into it other than by a click
// (keyboard.h's SelectsAllOnFocus). It keeps the system edit control's one level of undo
// (edit_undo.h) for the edits its peer reports and those of its own.

#include <functional>
#include <string>
#include <string_view>

#include "control.h"
#include "edit_undo.h"

class TEdit : public TWinControl {
  public:
    explicit TEdit(TComponent* owner);

    std::string Text() const;  // Windows-1251
    // Nothing happens when the text equals the current one: caret and selection stay.
    // Another text leaves nothing to undo.
    void SetText(std::string_view text);
    void SelectAll();
    // Called by the peer around an edit of its native control's, which `edit` makes:
    // what it changed becomes the edit that Undo takes back.
    void Edited(TEditKind kind, const std::function<void()>& edit);
    // Takes the last edit back, text and selection as they were before it; again, redoes it.
    void Undo();
    bool CanUndo() const { return !readOnly_ && undo_.CanUndo(); }
    // Ctrl+Backspace: the word before the caret (edit_words.h), or the selection, goes.
    void DeletePreviousWord();
    bool ReadOnly() const { return readOnly_; }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void AdjustSize(Backend& backend) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

    // Named by the label that names it (TLabel::FocusControl).
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Edit; }
    std::string AccessibleName() const override;
    TAccessibleStates AccessibleStates() const override;
    std::string AccessibleText() const override { return Text(); }
    void SetAccessibleText(std::string_view text) override;

    // The border's share of the height, on top of the font's line height.
    static constexpr int BorderHeight = 8;

  protected:
    void Entered(TFocusCause cause) override;

  private:
    EditPeer* EditPeerOf() const { return static_cast<EditPeer*>(Peer()); }
    // Records what `edit` did, which removes at most the characters from `from` to `to`.
    void Record(TEditKind kind, int from, int to, const std::function<void()>& edit);

    EditUndo undo_;
    std::string text_;  // until the peer holds it
    bool readOnly_ = false;
};
