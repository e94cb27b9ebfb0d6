/*
 * Keeps the field's text in one place at a time: in text_ until there is a peer, in the peer from
 * CreatePeer on. Edits of the native control come in through Edited, the field's own word deletion
 * goes straight to Record, and Record compares the peer before and after to find the exact change
 * for undo_. Undo takes the reverse change from undo_ and applies it to the peer.
 */
#include "edit.h"

#include <algorithm>

#include "edit_words.h"
#include "layout_reader.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    SetColor(clWindow);
}

std::string TEdit::Text() const {
    return Peer() ? EditPeerOf()->Text() : text_;
}

void TEdit::SetText(std::string_view text) {
    if (!Peer())
        text_ = text;
    else if (!EditPeerOf()->HoldsText(text)) {
        EditPeerOf()->SetText(text);
        // The recorded edit's positions belong to the text just replaced.
        undo_.Clear();
    }
}

void TEdit::SelectAll() {
    if (Peer()) EditPeerOf()->SelectAll();
}

void TEdit::Edited(TEditKind kind, const std::function<void()>& edit) {
    auto* peer = EditPeerOf();
    if (!peer) return edit();
    // The selection goes, or with none the character a deletion takes.
    const auto selection = peer->SelectedRange();
    // With the caret at 5 and nothing selected, Backspace is expected to take 4 to 5 and Delete 5
    // to 6. At the text's start or end the clamps leave the range empty.
    int from = selection.Start(), to = selection.End();
    if (from == to && kind == TEditKind::Backspace) from = std::max(0, from - 1);
    if (from == to && kind == TEditKind::Delete) to = std::min(peer->Length(), to + 1);
    Record(kind, from, to, edit);
}

void TEdit::Record(TEditKind kind, int from, int to, const std::function<void()>& edit) {
    auto* peer = EditPeerOf();
    const auto before = peer->SelectedRange();
    const int length = peer->Length();
    // Read before the edit runs, which takes these characters out of the peer.
    std::string removed = peer->TextRange(from, to);
    edit();
    const auto after = peer->SelectedRange();
    const int lengthAfter = peer->Length();
    // The control did nothing, or a key of no kind moved only the selection.
    if (lengthAfter == length && (after == before || kind == TEditKind::Other)) return;
    // After an edit the caret stands at the end of what it inserted, where it removed.
    const int caret = after.caret;
    // Typing "x" over "cd" in "abcdef" has from 2, to 4 and the caret at 3 afterwards: start is 2,
    // inserted 1, and removedLength 6 - 5 + 1 = 2, which matches to - from.
    const int start = std::min(from, caret), inserted = caret - start;
    const int removedLength = length - lengthAfter + inserted;
    if (start != from || removedLength != to - from) {
        undo_.Clear();  // not an edit of this kind: nothing to take back exactly
        return;
    }
    undo_.Record(kind, {start, std::move(removed), peer->TextRange(start, caret)}, before);
}

void TEdit::Undo() {
    auto* peer = EditPeerOf();
    if (!peer || readOnly_) return;
    const auto step = undo_.Undo(peer->SelectedRange());
    if (!step) return;
    const auto& change = step->change;
    peer->Replace(change.start, change.start + static_cast<int>(change.removed.size()),
                  change.inserted);
    // The selection comes last, since its positions refer to the text after the replacement.
    peer->Select(step->selection);
}

void TEdit::DeletePreviousWord() {
    auto* peer = EditPeerOf();
    if (!peer || readOnly_) return;
    const auto selection = peer->SelectedRange();
    const int end = selection.End();
    const int start =
        selection.Start() < end ? selection.Start() : PreviousWordStart(peer->TextRange(0, end));
    // Leaving before Record keeps the last edit available to Undo.
    if (start == end) return;
    Record(TEditKind::Backspace, start, end, [&] { peer->Replace(start, end, ""); });
}

void TEdit::Entered(TFocusCause cause) {
    if (SelectsAllOnFocus(cause)) SelectAll();
}

bool TEdit::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "Text") {
        SetText(property.String());
    } else if (property.name == "ReadOnly") {
        readOnly_ = property.Bool();
    } else {
        return TWinControl::ReadProperty(property, resources);
    }
    return true;
}

void TEdit::AdjustSize(Backend& backend) {
    SetBounds(Left(), Top(), Width(), TextHeight(backend) + BorderHeight);
}

void TEdit::CreatePeer(Backend& backend, FormPeer* parent) {
    auto peer = backend.CreateEditPeer(*this, *parent);
    // The peer gets the text before SetPeer makes Text and SetText turn to it.
    peer->SetText(text_);
    text_.clear();
    SetPeer(std::move(peer));
}
