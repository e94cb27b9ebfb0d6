#pragma once
// The context menu of an edit field: its commands, in menu order, and when each can act.

#include <array>

enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

inline constexpr std::array<EditCommand, 6> editMenuCommands = {
    EditCommand::Undo,  EditCommand::Cut,    EditCommand::Copy,
    EditCommand::Paste, EditCommand::Delete, EditCommand::SelectAll};

// What the field is like when its menu opens.
struct EditMenuState {
    bool canUndo = false;  // the field holds an edit that Undo takes back
    bool readOnly = false;
    int selectionStart = 0;  // all three in one unit (characters or bytes), start <= end
    int selectionEnd = 0;
    int length = 0;
    bool clipboardHasText = false;
};

bool CommandEnabled(EditCommand command, const EditMenuState& field);
