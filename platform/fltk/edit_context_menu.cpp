#include "fltk/edit_context_menu.h"

#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>

namespace fltk_backend {

std::optional<EditCommand> PopUpEditMenu(const Fl_Input& field, int x, int y,
                                         const EditMenuState& state) {
    static constexpr const char* labels[editMenuCommands.size()] = {
        "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"};
    Fl_Menu_Item items[editMenuCommands.size() + 1] = {};  // ends with an empty item
    for (std::size_t i = 0; i < editMenuCommands.size(); ++i) {
        const EditCommand command = editMenuCommands[i];
        items[i].text = labels[i];
        items[i].flags =
            (CommandEnabled(command, state) ? 0 : FL_MENU_INACTIVE) |
            (command == EditCommand::Undo || command == EditCommand::Delete ? FL_MENU_DIVIDER : 0);
        items[i].labelfont_ = field.textfont();
        items[i].labelsize_ = field.textsize();
        items[i].labelcolor_ = FL_FOREGROUND_COLOR;
    }
    const Fl_Menu_Item* chosen = items->popup(x, y);

    if (!chosen) return std::nullopt;
    return editMenuCommands[static_cast<std::size_t>(chosen - items)];
}

}  // namespace fltk_backend
