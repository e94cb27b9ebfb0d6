#pragma once
// The context menu of an edit field, on FLTK's popup menu: arrows, Enter and the underlined
// letters choose, Escape or a click elsewhere closes it.

#include <optional>

#include "edit_menu.h"

class Fl_Input;

namespace fltk_backend {

// Pops the menu up with its corner at (x, y) of the field's window, each command enabled as
// `state` allows, in the field's font. The command chosen; nothing when it was closed.
std::optional<EditCommand> PopUpEditMenu(const Fl_Input& field, int x, int y,
                                         const EditMenuState& state);

}  // namespace fltk_backend
