#include "fltk/edit_context_menu.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>

#include "fltk/bevel.h"
#include "fltk/fonts.h"

namespace fltk_backend {

namespace {

// A disabled command's text, etched: in the highlight colour one pixel down and right, in
// the shadow colour over it. FLTK would blend the text colour with its own grey instead,
// a colour outside the static ones.
void DrawEtchedLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    Fl_Label plain = *label;
    plain.type = FL_NORMAL_LABEL;
    plain.color = ToNative(clBtnHighlight);
    plain.draw(x + 1, y + 1, w, h, align);
    plain.color = ToNative(clBtnShadow);
    plain.draw(x, y, w, h, align);
}

void MeasurePlainLabel(const Fl_Label* label, int& w, int& h) {
    Fl_Label plain = *label;
    plain.type = FL_NORMAL_LABEL;
    plain.measure(w, h);
}

Fl_Labeltype EtchedLabel() {
    static const auto type = [] {
        Fl::set_labeltype(FL_FREE_LABELTYPE, DrawEtchedLabel, MeasurePlainLabel);
        return FL_FREE_LABELTYPE;
    }();
    return type;
}

// FLTK draws a divider in two colours of its grey ramp; while the menu is up they are the
// static shadow and highlight, an etched line as the system draws it.
class DividerColours {
  public:
    DividerColours() : dark_(Fl::get_color(FL_DARK3)), light_(Fl::get_color(FL_LIGHT3)) {
        Fl::set_color(FL_DARK3, Fl::get_color(ToNative(clBtnShadow)));
        Fl::set_color(FL_LIGHT3, Fl::get_color(ToNative(clBtnHighlight)));
    }
    ~DividerColours() {
        Fl::set_color(FL_DARK3, dark_);
        Fl::set_color(FL_LIGHT3, light_);
    }
    DividerColours(const DividerColours&) = delete;
    DividerColours& operator=(const DividerColours&) = delete;

  private:
    unsigned dark_, light_;
};

}  // namespace

std::optional<EditCommand> PopUpEditMenu(const Fl_Input& field, int x, int y,
                                         const EditMenuState& state) {
    static constexpr const char* labels[editMenuCommands.size()] = {
        "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"};
    Fl_Menu_Item items[editMenuCommands.size() + 1] = {};  // ends with an empty item
    for (std::size_t i = 0; i < editMenuCommands.size(); ++i) {
        const EditCommand command = editMenuCommands[i];
        const bool enabled = CommandEnabled(command, state);
        items[i].text = labels[i];
        items[i].labeltype_ = enabled ? FL_NORMAL_LABEL : EtchedLabel();
        items[i].flags =
            (enabled ? 0 : FL_MENU_INACTIVE) |
            (command == EditCommand::Undo || command == EditCommand::Delete ? FL_MENU_DIVIDER : 0);
    }
    // The menu's colours and font come from a widget of its own, never shown; the colours
    // through the static palette, as every control's.
    Fl_Group* const current = Fl_Group::current();
    Fl_Group::current(nullptr);
    Fl_Menu_Button style(0, 0, 0, 0);
    Fl_Group::current(current);
    style.box(RaisedBox(Fl::box_dx(field.box()) / 2));  // the field's line width
    style.color(ToNative(clMenu));
    style.selection_color(ToNative(clHighlight));
    style.textcolor(ToNative(clMenuText));
    style.textfont(field.textfont());
    style.textsize(field.textsize());
    const DividerColours dividers;
    const Fl_Menu_Item* chosen = items->popup(x, y, nullptr, nullptr, &style);

    if (!chosen) return std::nullopt;
    return editMenuCommands[static_cast<std::size_t>(chosen - items)];
}

}  // namespace fltk_backend
