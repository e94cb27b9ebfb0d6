#pragma once
// The edit control's one level of undo: the last edit, with the text it removed and the
// selection before it, so that Undo puts back the text and selection exactly as they were;
// Undo again redoes the edit. A run of typing counts as one edit; each deletion, cut and
// paste as one of its own. Positions count characters (Windows-1251 bytes).

#include <optional>
#include <string>

// A selection as the user made it: `anchor` stays where it began, the caret moved.
struct TEditSelection {
    int anchor = 0;
    int caret = 0;
    int Start() const { return anchor < caret ? anchor : caret; }
    int End() const { return anchor < caret ? caret : anchor; }
    bool operator==(const TEditSelection&) const = default;
};

// What an edit did to the text: `removed` at `start` gave way to `inserted`.
struct TTextChange {
    int start = 0;
    std::string removed;
    std::string inserted;
    bool operator==(const TTextChange&) const = default;
};

enum class TEditKind { Typing, Backspace, Delete, Cut, Paste, Other };

class EditUndo {
  public:
    // An edit made with `before` selected.
    void Record(TEditKind kind, TTextChange change, TEditSelection before);
    bool CanUndo() const { return last_.has_value(); }
    void Clear() { last_.reset(); }

    struct Step {
        TTextChange change;        // to apply to the text
        TEditSelection selection;  // to restore after it
    };
    // What takes the last edit back, or nothing; `now`, the selection at this moment, is
    // what the next Undo, which redoes the edit, restores.
    std::optional<Step> Undo(TEditSelection now);

  private:
    struct Edit {
        TEditKind kind;
        TTextChange change;
        TEditSelection before;
    };
    std::optional<Edit> last_;
};
