#include "edit_menu.h"

bool CommandEnabled(EditCommand command, const EditMenuState& field) {
    const bool selection = field.selectionStart != field.selectionEnd;
    switch (command) {
        case EditCommand::Undo:
            return field.canUndo && !field.readOnly;
        case EditCommand::Cut:
        case EditCommand::Delete:
            return selection && !field.readOnly;
        case EditCommand::Copy:
            return selection;
        case EditCommand::Paste:
            return field.clipboardHasText && !field.readOnly;
        case EditCommand::SelectAll:
            // Also with part of the text selected; not when all of it already is.
            return field.selectionStart != 0 || field.selectionEnd != field.length;
    }
    return false;
}
