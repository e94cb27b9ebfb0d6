/*
 * Mirrors the main form's controls as a tree of ATK objects and signals changes of focus, active
 * window and error box. ATK calls the functions installed in each object's class; those of a
 * control's object ask the control at that moment and convert its text to UTF-8. The root, the
 * alert and its button stand for no control and answer from the AtkTree instead. The tree's
 * constructor builds the root and the control objects, while ShowAlert and CloseAlert add and
 * remove the alert. The objects hold plain pointers to controls and tree, so both must be there
 * whenever ATK calls.
 */
#include "fltk/accessibility/atk_tree.h"

#include <string>

#include "codepage.h"

// The GObject types of the objects, written as GLib's macros want them. Each control's
// object holds its control and asks it; the root, the alert and the alert's OK button ask
// the tree.
namespace {

using fltk_backend::AtkTree;

struct KelmarusControl {
    // The parent comes first, as GObject requires: a pointer to the object is also a pointer to
    // its parent type.
    AtkObject parent;
    TAccessible* control;
    // Neither the control nor the tree is owned; Build fills in both right after it creates the
    // object.
    AtkTree* tree;
    // A pointer, because GObject allocates the instance as zeroed memory and runs no C++
    // constructor; null until a name is first asked for.
    std::string* name;  // the UTF-8 name last handed to ATK, which borrows it
};
struct KelmarusControlClass {
    AtkObjectClass parent;
};
// Adds no data to a control. It is a type of its own so that it can carry the window interface, as
// the entry carries text and the button an action.
struct KelmarusFrame {
    KelmarusControl parent;
};
struct KelmarusFrameClass {
    KelmarusControlClass parent;
};
struct KelmarusEntry {
    KelmarusControl parent;
};
struct KelmarusEntryClass {
    KelmarusControlClass parent;
};
struct KelmarusButton {
    KelmarusControl parent;
};
struct KelmarusButtonClass {
    KelmarusControlClass parent;
};
// The root, the alert and its OK button: objects of the tree itself.
struct KelmarusPart {
    AtkObject parent;
    AtkTree* tree;
    // Set once by NewPart, freed by FinalizePart.
    std::string* name;
};
struct KelmarusPartClass {
    AtkObjectClass parent;
};
struct KelmarusAlert {
    KelmarusPart parent;
};
struct KelmarusAlertClass {
    KelmarusPartClass parent;
};
struct KelmarusAlertButton {
    KelmarusPart parent;
};
struct KelmarusAlertButtonClass {
    KelmarusPartClass parent;
};

void ComponentInit(AtkComponentIface* iface);
void TextInit(AtkTextIface* iface);
void EditableTextInit(AtkEditableTextIface* iface);
void ActionInit(AtkActionIface* iface);
void AlertButtonActionInit(AtkActionIface* iface);
void WindowInit(AtkWindowIface*) {}  // the interface is its signals

// Each macro defines the type's _get_type function, which registers the type on first use, and a
// _parent_class pointer for calling the parent's functions. It also expects the _class_init and
// _init functions that follow below, even where they have nothing to do.
G_DEFINE_TYPE_WITH_CODE(KelmarusControl, kelmarus_control, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit))
G_DEFINE_TYPE_WITH_CODE(KelmarusFrame, kelmarus_frame, kelmarus_control_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, WindowInit))
G_DEFINE_TYPE_WITH_CODE(KelmarusEntry, kelmarus_entry, kelmarus_control_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, TextInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, EditableTextInit))
G_DEFINE_TYPE_WITH_CODE(KelmarusButton, kelmarus_button, kelmarus_control_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit))
G_DEFINE_TYPE(KelmarusPart, kelmarus_part, ATK_TYPE_OBJECT)
G_DEFINE_TYPE_WITH_CODE(KelmarusAlert, kelmarus_alert, kelmarus_part_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, TextInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, WindowInit))
G_DEFINE_TYPE_WITH_CODE(KelmarusAlertButton, kelmarus_alert_button, kelmarus_part_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, AlertButtonActionInit))

KelmarusControl* ControlObject(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, kelmarus_control_get_type(), KelmarusControl);
}
KelmarusPart* PartObject(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, kelmarus_part_get_type(), KelmarusPart);
}
bool IsEntry(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, kelmarus_entry_get_type());
}

// Stores the text in the object and lends out its characters, since the caller of get_name does
// not free what it gets. The pointer holds until the next call with the same slot or until the
// object is finalized.
const gchar* Borrowed(std::string*& slot, std::string text) {
    if (!slot) slot = new std::string;
    *slot = std::move(text);
    return slot->c_str();
}

// Controls.

const gchar* ControlName(AtkObject* object) {
    auto* self = ControlObject(object);
    return Borrowed(self->name, AnsiToUtf8(self->control->AccessibleName()));
}

gint ControlChildCount(AtkObject* object) {
    return ControlObject(object)->control->AccessibleChildCount();
}

AtkObject* RefControlChild(AtkObject* object, gint index) {
    auto* self = ControlObject(object);
    // ObjectOf gives null for a control that had no object when the tree was built. Otherwise the
    // caller gets a reference of its own, which ref_child promises.
    auto* child = self->tree->ObjectOf(self->control->AccessibleChild(index));
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

// Found by searching the parent's children afresh each time, so it follows their present order; -1
// when the parent does not list this control.
gint ControlIndexInParent(AtkObject* object) {
    auto* self = ControlObject(object);
    const auto* parent = self->control->AccessibleParent();
    if (!parent) return 0;  // the form: the root's first child
    for (int i = 0; i < parent->AccessibleChildCount(); ++i)
        if (parent->AccessibleChild(i) == self->control) return i;
    return -1;
}

AtkStateSet* RefControlStates(AtkObject* object) {
    // The parent class supplies the set, and its reference passes on to the caller.
    auto* set = ATK_OBJECT_CLASS(kelmarus_control_parent_class)->ref_state_set(object);
    const auto states = ControlObject(object)->control->AccessibleStates();
    atk_state_set_add_state(set, ATK_STATE_VISIBLE);
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
    // One flag of the control can give two states: ATK tells enabled and sensitive apart, the
    // control does not. Single line follows from the object's type instead of from the control.
    const std::pair<bool, AtkStateType> flags[] = {
        {states.enabled, ATK_STATE_ENABLED},   {states.enabled, ATK_STATE_SENSITIVE},
        {states.focused, ATK_STATE_FOCUSED},   {states.focusable, ATK_STATE_FOCUSABLE},
        {states.editable, ATK_STATE_EDITABLE}, {states.isDefault, ATK_STATE_DEFAULT},
        {states.active, ATK_STATE_ACTIVE},     {IsEntry(object), ATK_STATE_SINGLE_LINE},
    };
    for (const auto& [on, state] : flags)
        if (on) atk_state_set_add_state(set, state);
    return set;
}

void FinalizeControl(GObject* object) {
    // The name may still be null here, which delete accepts. The parent's finalize must come last,
    // as it releases the object itself.
    delete ControlObject(object)->name;
    G_OBJECT_CLASS(kelmarus_control_parent_class)->finalize(object);
}

// What a class of objects answers ATK with, and how its instances go.
struct ObjectClass {
    const gchar* (*name)(AtkObject*);
    gint (*childCount)(AtkObject*);
    AtkObject* (*refChild)(AtkObject*, gint);
    gint (*indexInParent)(AtkObject*);
    AtkStateSet* (*refStates)(AtkObject*);
    void (*finalize)(GObject*);
};

// Fills the class functions that controls and parts both replace. GObject copies a parent's class
// structure into a derived class before that one's own class_init, so frames, entries, buttons and
// the alert's types inherit these without installing anything.
void Install(gpointer klass, const ObjectClass& functions) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = functions.name;
    atk->get_n_children = functions.childCount;
    atk->ref_child = functions.refChild;
    atk->get_index_in_parent = functions.indexInParent;
    atk->ref_state_set = functions.refStates;
    G_OBJECT_CLASS(klass)->finalize = functions.finalize;
}

void kelmarus_control_class_init(KelmarusControlClass* klass) {
    Install(klass, {ControlName, ControlChildCount, RefControlChild, ControlIndexInParent,
                    RefControlStates, FinalizeControl});
}
void kelmarus_control_init(KelmarusControl*) {}
void kelmarus_frame_class_init(KelmarusFrameClass*) {}
void kelmarus_frame_init(KelmarusFrame*) {}
void kelmarus_entry_class_init(KelmarusEntryClass*) {}
void kelmarus_entry_init(KelmarusEntry*) {}
void kelmarus_button_class_init(KelmarusButtonClass*) {}
void kelmarus_button_init(KelmarusButton*) {}

// Starts from a position within the window and adds the window's origin for the screen. A control
// at 10, 20 in a window at 100, 50 gives 10, 20 in window coordinates and 110, 70 on the screen.
void ControlExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                    AtkCoordType coordinates) {
    auto* self = ControlObject(component);
    const auto bounds = self->control->AccessibleBounds();
    *width = bounds.width;
    *height = bounds.height;
    // The form is the origin of window coordinates, so its own left and top are left out; the host
    // supplies the window's position below.
    const bool form = !self->control->AccessibleParent();
    *x = form ? 0 : bounds.left;
    *y = form ? 0 : bounds.top;
    if (coordinates == ATK_XY_WINDOW) return;
    // The host can tell the origin of a form only, so climb to the control without a parent.
    TAccessible* top = self->control;
    while (top->AccessibleParent()) top = top->AccessibleParent();
    const auto origin = self->tree->Host().ClientOrigin(*top);
    *x += origin.x;
    *y += origin.y;
}

void ComponentInit(AtkComponentIface* iface) {
    iface->get_extents = ControlExtents;
}

// Text: an entry's, or the alert's message.

std::string TextOf(AtkText* text) {
    if (IsEntry(text)) return AnsiToUtf8(ControlObject(text)->control->AccessibleText());
    return PartObject(text)->tree->AlertText();
}

gint CharacterCount(AtkText* text) {
    // ATK counts characters, not bytes: a Cyrillic letter is two bytes in UTF-8 but counts as one.
    return static_cast<gint>(g_utf8_strlen(TextOf(text).c_str(), -1));
}

// A negative end, or one past the text, means the end of the text, and start is then held between
// 0 and that. With 6 characters, 4 to -1 gives the last two, and 8 to 3 becomes 3 to 3, an empty
// string. The result is newly allocated and the caller's to free.
gchar* TextRange(AtkText* text, gint start, gint end) {
    const auto utf8 = TextOf(text);
    const auto length = g_utf8_strlen(utf8.c_str(), -1);
    const glong to = end < 0 || end > length ? length : end;
    const glong from = start < 0 ? 0 : start > to ? to : start;
    return g_utf8_substring(utf8.c_str(), from, to);
}

gunichar CharacterAt(AtkText* text, gint offset) {
    const auto utf8 = TextOf(text);
    // Checked first because g_utf8_offset_to_pointer does not check bounds itself. An offset equal
    // to the length is already outside.
    if (offset < 0 || offset >= g_utf8_strlen(utf8.c_str(), -1)) return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(utf8.c_str(), offset));
}

gint CaretOffset(AtkText*) {
    return 0;
}

void TextInit(AtkTextIface* iface) {
    iface->get_text = TextRange;
    iface->get_character_count = CharacterCount;
    iface->get_character_at_offset = CharacterAt;
    iface->get_caret_offset = CaretOffset;
}

void SetTextContents(AtkEditableText* text, const gchar* contents) {
    // Null contents count as an empty text.
    ControlObject(text)->control->SetAccessibleText(Utf8ToAnsi(contents ? contents : ""));
}

void EditableTextInit(AtkEditableTextIface* iface) {
    iface->set_text_contents = SetTextContents;
}

// A push button's one action, "click".

gint OneAction(AtkAction*) {
    return 1;
}
const gchar* ClickName(AtkAction*, gint index) {
    return index == 0 ? "click" : nullptr;
}
const gchar* NoDescription(AtkAction*, gint) {
    return "";
}

gboolean Click(AtkAction* action, gint index) {
    if (index != 0) return FALSE;
    ControlObject(action)->control->DoAccessibleAction();
    return TRUE;
}

void ActionInit(AtkActionIface* iface) {
    iface->get_n_actions = OneAction;
    iface->get_name = ClickName;
    iface->get_localized_name = ClickName;
    iface->get_description = NoDescription;
    iface->do_action = Click;
}

gboolean CloseAlert(AtkAction* action, gint index) {
    if (index != 0) return FALSE;
    // This only asks the host to close the box; the alert object is taken down by
    // AtkTree::CloseAlert.
    PartObject(action)->tree->Host().CloseErrorBox();
    return TRUE;
}

void AlertButtonActionInit(AtkActionIface* iface) {
    ActionInit(iface);
    // Must follow ActionInit, which sets Click: that one casts to a control object, and the
    // alert's button is a part.
    iface->do_action = CloseAlert;
}

// The root, the alert and the alert's OK button.

const gchar* PartName(AtkObject* object) {
    auto* self = PartObject(object);
    return self->name ? self->name->c_str() : "";
}

// The root has the form and, while the error box is open, the alert; the alert has its button, and
// the button has nothing.
gint PartChildCount(AtkObject* object) {
    auto* tree = PartObject(object)->tree;
    if (object == tree->Root()) return tree->Alert() ? 2 : 1;
    return object == tree->Alert() ? 1 : 0;
}

AtkObject* RefPartChild(AtkObject* object, gint index) {
    auto* tree = PartObject(object)->tree;
    AtkObject* child = nullptr;
    // The order, form 0 and alert 1, must agree with PartChildCount, PartIndexInParent and the
    // index sent with the children-changed signals.
    if (object == tree->Root())
        child = index == 0   ? tree->ObjectOf(&tree->Host().MainForm())
                : index == 1 ? tree->Alert()
                             : nullptr;
    else if (object == tree->Alert() && index == 0)
        child = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(object), "button"));
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint PartIndexInParent(AtkObject* object) {
    auto* tree = PartObject(object)->tree;
    // The root has no parent and the button is an only child, so 0 serves both.
    return object == tree->Alert() ? 1 : 0;
}

AtkStateSet* RefPartStates(AtkObject* object) {
    auto* set = ATK_OBJECT_CLASS(kelmarus_part_parent_class)->ref_state_set(object);
    // The application object is nothing on the screen, so it gets none of the states below.
    if (object == PartObject(object)->tree->Root()) return set;
    for (const auto state :
         {ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ENABLED, ATK_STATE_SENSITIVE})
        atk_state_set_add_state(set, state);
    if (G_TYPE_CHECK_INSTANCE_TYPE(object, kelmarus_alert_get_type())) {
        atk_state_set_add_state(set, ATK_STATE_ACTIVE);
        atk_state_set_add_state(set, ATK_STATE_MODAL);
    } else {  // the OK button, which has the focus while the box is open
        for (const auto state : {ATK_STATE_FOCUSABLE, ATK_STATE_FOCUSED, ATK_STATE_DEFAULT})
            atk_state_set_add_state(set, state);
    }
    return set;
}

void FinalizePart(GObject* object) {
    delete PartObject(object)->name;
    G_OBJECT_CLASS(kelmarus_part_parent_class)->finalize(object);
}

void kelmarus_part_class_init(KelmarusPartClass* klass) {
    Install(klass, {PartName, PartChildCount, RefPartChild, PartIndexInParent, RefPartStates,
                    FinalizePart});
}
void kelmarus_part_init(KelmarusPart*) {}
void kelmarus_alert_class_init(KelmarusAlertClass*) {}
void kelmarus_alert_init(KelmarusAlert*) {}
void kelmarus_alert_button_class_init(KelmarusAlertButtonClass*) {}
void kelmarus_alert_button_init(KelmarusAlertButton*) {}

// Creates a part and returns it with the reference that the caller then holds. Only the tree's
// address is stored, so the AtkTree constructor can call this while the tree is still being set
// up; a null parent is for the root.
AtkObject* NewPart(GType type, AtkTree& tree, AtkRole role, std::string name, AtkObject* parent) {
    auto* object = ATK_OBJECT(g_object_new(type, nullptr));
    auto* self = PartObject(object);
    self->tree = &tree;
    Borrowed(self->name, std::move(name));
    atk_object_set_role(object, role);
    if (parent) atk_object_set_parent(object, parent);
    return object;
}

AtkRole RoleOf(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::Window:
            return ATK_ROLE_FRAME;
        case TAccessibleRole::Label:
            return ATK_ROLE_LABEL;
        case TAccessibleRole::Edit:
            return ATK_ROLE_ENTRY;
        case TAccessibleRole::PushButton:
            return ATK_ROLE_PUSH_BUTTON;
        case TAccessibleRole::Decoration:
            break;
    }
    // Reached by a decoration, which has no ATK role of its own here.
    return ATK_ROLE_UNKNOWN;
}

// The type decides which interfaces an object offers: text for an edit, an action for a push
// button, window signals for a form. Labels and the rest get the plain control type, which has
// only a position and size.
GType TypeOf(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::Window:
            return kelmarus_frame_get_type();
        case TAccessibleRole::Edit:
            return kelmarus_entry_get_type();
        case TAccessibleRole::PushButton:
            return kelmarus_button_get_type();
        default:
            return kelmarus_control_get_type();
    }
}

}  // namespace

namespace fltk_backend {

AtkTree::AtkTree(AccessibilityHost& host)
    : host_(host),
      root_(NewPart(kelmarus_part_get_type(), *this, ATK_ROLE_APPLICATION, host.ApplicationName(),
                    nullptr)) {
    // The root must exist by now, as it becomes the form's parent.
    form_ = Build(host.MainForm(), root_);
    // Relations need a second pass: a label and its field point at each other, and whichever was
    // built first could not have found the other's object.
    for (const auto& [control, object] : objects_) {
        if (const auto* label = control->LabelledBy())
            atk_object_add_relationship(object, ATK_RELATION_LABELLED_BY, ObjectOf(label));
        if (const auto* field = control->LabelFor())
            atk_object_add_relationship(object, ATK_RELATION_LABEL_FOR, ObjectOf(field));
    }
}

AtkTree::~AtkTree() {
    // The alert goes first, because closing it still signals on the root.
    CloseAlert();
    for (const auto& [control, object] : objects_) g_object_unref(object);
    g_object_unref(root_);
}

// Walks the controls depth first, each object being made before its children, which need it as
// their parent. The reference from g_object_new stays with objects_ until the destructor gives it
// back.
AtkObject* AtkTree::Build(TAccessible& control, AtkObject* parent) {
    const auto role = control.AccessibleRole();
    auto* object = ATK_OBJECT(g_object_new(TypeOf(role), nullptr));
    auto* self = ControlObject(object);
    self->control = &control;
    self->tree = this;
    atk_object_set_role(object, RoleOf(role));
    atk_object_set_parent(object, parent);
    objects_[&control] = object;
    for (int i = 0; i < control.AccessibleChildCount(); ++i)
        if (auto* child = control.AccessibleChild(i)) Build(*child, object);
    return object;
}

AtkObject* AtkTree::ObjectOf(const TAccessible* control) const {
    const auto it = objects_.find(control);
    return it == objects_.end() ? nullptr : it->second;
}

// The old object is told that it lost the focus before the new one is told that it has it. Null
// leaves nothing focused, as when the focus moves to a control without an object.
void AtkTree::MoveFocus(AtkObject* object) {
    if (focused_ && focused_ != object)
        atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, FALSE);
    focused_ = object;
    if (object) atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
}

void AtkTree::FocusMoved(TAccessible& control) {
    MoveFocus(ObjectOf(&control));
}

void AtkTree::WindowActivated(TAccessible& form) {
    if (auto* object = ObjectOf(&form)) {
        atk_object_notify_state_change(object, ATK_STATE_ACTIVE, TRUE);
        g_signal_emit_by_name(object, "activate");
    }
}

void AtkTree::ShowAlert(std::string_view caption, std::string_view text) {
    // Keeps to one alert at a time: a second box replaces the first.
    CloseAlert();
    alertText_ = text;
    alert_ = NewPart(kelmarus_alert_get_type(), *this, ATK_ROLE_ALERT, std::string(caption), root_);
    auto* button =
        NewPart(kelmarus_alert_button_get_type(), *this, ATK_ROLE_PUSH_BUTTON, "OK", alert_);
    // Hands the button's reference to the alert's data, where RefPartChild looks it up under the
    // same key.
    g_object_set_data_full(G_OBJECT(alert_), "button", button, g_object_unref);
    // Sent only now that alert_, its text and its button are in place, since a listener may ask
    // for them while the signal runs.
    g_signal_emit_by_name(root_, "children-changed::add", 1, alert_);
    g_signal_emit_by_name(alert_, "activate");
    // The button takes the focus, so the control that had it is reported as having lost it.
    MoveFocus(button);
}

void AtkTree::CloseAlert() {
    if (!alert_) return;
    auto* alert = alert_;
    // Forget the button, or the next MoveFocus would report a change on an object of the closed
    // alert.
    if (focused_ && atk_object_get_parent(focused_) == alert) focused_ = nullptr;
    // Cleared before the signal, so that a listener asking the root already finds one child; the
    // local pointer keeps the alert at hand for the remaining steps.
    alert_ = nullptr;
    g_signal_emit_by_name(root_, "children-changed::remove", 1, alert);
    atk_object_notify_state_change(alert, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(alert);
}

}  // namespace fltk_backend
