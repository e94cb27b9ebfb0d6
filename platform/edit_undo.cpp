#include "edit_undo.h"

#include <utility>

void EditUndo::Record(TEditKind kind, TTextChange change, TEditSelection before) {
    // Typing on at the end of the typing before, with nothing selected, extends that edit.
    if (last_ && last_->kind == TEditKind::Typing && kind == TEditKind::Typing &&
        change.removed.empty() &&
        change.start == last_->change.start + static_cast<int>(last_->change.inserted.size())) {
        last_->change.inserted += change.inserted;
        return;
    }
    last_ = Edit{kind, std::move(change), before};
}

std::optional<EditUndo::Step> EditUndo::Undo(TEditSelection now) {
    if (!last_) return std::nullopt;
    Step step{{last_->change.start, last_->change.inserted, last_->change.removed}, last_->before};
    // The undo is the edit that the next Undo takes back; typing after it starts anew.
    last_ = Edit{TEditKind::Other, step.change, now};
    return step;
}
