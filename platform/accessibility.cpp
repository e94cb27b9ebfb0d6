// What each control tells an assistive technology (accessible.h), in one place: the roles
// are with the classes, the names, states and relations here.

#include "accessible.h"
#include "application.h"
#include "button.h"
#include "edit.h"
#include "exception_guard.h"
#include "form.h"
#include "label.h"

namespace {

// Not owned: whoever sets it passes null before the observer goes.
TAccessibleObserver* observer = nullptr;

}  // namespace

void SetAccessibleObserver(TAccessibleObserver* o) {
    observer = o;
}

TAccessibleObserver* AccessibleObserver() {
    return observer;
}

// A control counts as enabled only if it and every ancestor are enabled and visible, and no error
// box is open.
TAccessibleStates TControl::AccessibleStates() const {
    bool enabled = !(Application && Application->ShowingModal());
    for (const TControl* control = this; control; control = control->Parent())
        enabled = enabled && control->Enabled() && control->Visible();
    return {.enabled = enabled};
}

TAccessible* TControl::AccessibleParent() const {
    return Parent();
}

// Asks each sibling which control it labels; the first match in the parent's order wins, and a
// control without a parent has no label.
TAccessible* TControl::LabelledBy() const {
    if (!Parent()) return nullptr;
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* sibling = Parent()->Controls(i); sibling->LabelFor() == this) return sibling;
    return nullptr;
}

TAccessibleStates TWinControl::AccessibleStates() const {
    auto states = TControl::AccessibleStates();
    states.focused = Focused();
    states.focusable = TabStop() && CanFocus();
    return states;
}

// Must skip the same controls as AccessibleChild, so that indexes 0 to count - 1 all find a child.
int TWinControl::AccessibleChildCount() const {
    int count = 0;
    for (auto* control : controls_)
        if (control->AccessibleRole() != TAccessibleRole::Decoration) ++count;
    return count;
}

// The index falls only at controls that are not decoration: with label, picture, edit, index 1
// drops to 0 at the label, passes the picture and returns the edit. An index out of range gives
// null.
TAccessible* TWinControl::AccessibleChild(int index) const {
    for (auto* control : controls_)
        if (control->AccessibleRole() != TAccessibleRole::Decoration && index-- == 0)
            return control;
    return nullptr;
}

// The cast of a null label is null too, so an edit without a label has an empty name.
std::string TEdit::AccessibleName() const {
    const auto* label = dynamic_cast<const TControl*>(LabelledBy());
    return label ? label->Caption() : std::string();
}

TAccessibleStates TEdit::AccessibleStates() const {
    auto states = TWinControl::AccessibleStates();
    states.editable = !ReadOnly();
    return states;
}

// Text for a read-only or disabled edit is dropped silently; Guarded keeps an exception from
// reaching the assistive technology's call.
void TEdit::SetAccessibleText(std::string_view text) {
    if (!ReadOnly() && AccessibleStates().enabled) Guarded([&] { SetText(text); });
}

TAccessibleStates TButton::AccessibleStates() const {
    auto states = TWinControl::AccessibleStates();
    states.isDefault = Default() || states.focused;  // Enter clicks the focused button
    return states;
}

void TButton::DoAccessibleAction() {
    if (Application) Application->QueueClick(*this);
}

// Built on TControl's states, so focused and focusable stay false; a form without a window peer is
// not active.
TAccessibleStates TForm::AccessibleStates() const {
    auto states = TControl::AccessibleStates();
    states.active = WindowPeer() && WindowPeer()->Active();
    return states;
}
