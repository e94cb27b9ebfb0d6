/*
 * Keeps each control's rectangle, font, colour, caption and place in the parent's list, and tells
 * the toolkit peer of changes once there is one. A font passes from a parent down to the children
 * that still follow it. Focus runs the other way: the peer reports an arrival to DoEnter, which
 * informs the nearest FocusHost above, and Tab asks that host for the neighbour. ReadProperty
 * fills the same fields from a stored layout, mostly through the public setters.
 */
#include "control.h"

#include <algorithm>

#include "application.h"
#include "focus_host.h"
#include "layout_reader.h"
#include "layout_values.h"

namespace {

// The window the control stands on, or null.
FocusHost* HostOf(const TControl& control) {
    // The search starts at the parent, so a control that is itself a FocusHost is not its own
    // host.
    for (auto* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* host = dynamic_cast<FocusHost*>(parent)) return host;
    return nullptr;
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// The peer goes while parent_ is still set; SetParent(nullptr) then takes the control out of the
// parent's list, which would otherwise keep a dangling pointer.
TControl::~TControl() {
    if (Application) Application->ForgetQueued(*this);
    peer_.reset();
    SetParent(nullptr);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds{left, top, width, height};
    if (bounds == bounds_) return;
    bounds_ = bounds;
    if (peer_) peer_->BoundsChanged();
}

// The parent's list does not own its controls; ownership is the component owner's. A control that
// changes parents goes to the end of the new list, and one left without a parent keeps the font it
// last had.
void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) std::erase(parent_->controls_, this);
    parent_ = parent;
    if (!parent_) return;
    parent_->controls_.push_back(this);
    if (parentFont_) {
        font_ = parent_->font_;
        FontChanged();
    }
}

void TControl::SetFont(const TFont& font) {
    // Cleared first, so that a later change of the parent's font no longer overwrites this one.
    parentFont_ = false;
    font_ = font;
    FontChanged();
}

void TControl::FontChanged() {
    Invalidate();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    Invalidate();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    Invalidate();
}

void TControl::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Invalidate();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::SetPeer(std::unique_ptr<ControlPeer> peer) {
    peer_ = std::move(peer);
}

void TControl::Invalidate() {
    // Without a peer there is nothing to redraw, so the setters can be used before CreatePeer.
    if (peer_) peer_->Invalidate();
}

bool TControl::ReadProperty(const LayoutProperty& property, const ResourceLookup&) {
    const auto& name = property.name;
    if (name == "Left") {
        // Each of the four values arrives as a property of its own, so the other three are passed
        // back unchanged and the order in the layout does not matter.
        SetBounds(property.Int(), Top(), Width(), Height());
    } else if (name == "Top") {
        SetBounds(Left(), property.Int(), Width(), Height());
    } else if (name == "Width") {
        SetBounds(Left(), Top(), property.Int(), Height());
    } else if (name == "Height") {
        SetBounds(Left(), Top(), Width(), property.Int());
    } else if (name == "Caption") {
        SetCaption(property.String());
    } else if (name == "Color") {
        SetColor(ReadColor(property));
    } else if (name == "Visible") {
        SetVisible(property.Bool());
    } else if (name == "Enabled") {
        enabled_ = property.Bool();
    } else if (name == "Align") {
        // The names must stand in the order of TAlign, as the result is cast straight to it.
        align_ = static_cast<TAlign>(
            ReadEnum(property, {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}));
    } else if (name == "ParentFont") {
        parentFont_ = property.Bool();
        if (parentFont_ && parent_) font_ = parent_->font_;
    } else if (name.starts_with("Font.")) {
        // Works on a copy: "Font.Height" is handed on as "Height", and if the font does not know
        // the name, font_ and parentFont_ stay as they were.
        auto font = font_;
        if (!font.ReadProperty(std::string_view(name).substr(5), property)) return false;
        SetFont(font);
    } else {
        return false;
    }
    return true;
}

TWinControl::~TWinControl() {
    // The form forgets a control that goes: a toolkit may report the focus moving on while
    // its peer goes (FLTK gives it to the window), and the form would put it back here.
    if (auto* host = HostOf(*this); host && host->ActiveControl() == this)
        host->ControlEntered(nullptr);
    // Loops over a copy, because SetParent(nullptr) erases the child from controls_ during the
    // loop.
    for (auto* control : std::vector(controls_)) control->SetParent(nullptr);
}

// A hidden or disabled ancestor rules the control out as well, up to the top of the parent chain.
bool TWinControl::CanFocus() const {
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    if (Peer()) Peer()->SetFocus();
}

bool TWinControl::Focused() const {
    return Peer() && Peer()->Focused();
}

void TWinControl::ReturnFocus() {
    // The peers report the arrival while SetFocus runs (FLTK's take_focus, Win32's SetFocus).
    returning_ = true;
    // The destructor clears the flag even if SetFocus throws; left set, it would turn every later
    // arrival into a Return.
    const struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{returning_};
    SetFocus();
}

void TWinControl::DoEnter(TFocusCause cause) {
    Entered(returning_ ? TFocusCause::Return : cause);
    if (auto* host = HostOf(*this)) host->ControlEntered(this);
    if (auto* observer = AccessibleObserver()) observer->FocusMoved(*this);
}

TKeyResponse TWinControl::KeyDown(TKey key, TShiftState shift) {
    if (shift.ctrl || shift.alt) return TKeyResponse::Native;
    switch (key) {
        case TKey::Tab:
            SelectNeighbour(!shift.shift);
            return TKeyResponse::Used;
        case TKey::Enter:
        case TKey::Escape:
            return TKeyResponse::Used;
        default:
            return TKeyResponse::Native;
    }
}

void TWinControl::SelectNeighbour(bool forward) {
    // A host moves on from its active control; any other control asks the host above it to move on
    // from the control itself.
    if (auto* host = dynamic_cast<FocusHost*>(this))
        host->SelectNext(host->ActiveControl(), forward);
    else if (auto* parent = HostOf(*this))
        parent->SelectNext(this, forward);
}

void TWinControl::FontChanged() {
    for (auto* control : controls_) {
        if (!control->parentFont_) continue;
        // Virtual, so a child that is a TWinControl hands the font on to its own children; a child
        // with its own font stops the descent there.
        control->font_ = Font();
        control->FontChanged();
    }
    TControl::FontChanged();
}

bool TWinControl::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "TabOrder") {
        tabOrder_ = property.Int();
    } else if (property.name == "TabStop") {
        tabStop_ = property.Bool();
    } else {
        return TControl::ReadProperty(property, resources);
    }
    return true;
}
