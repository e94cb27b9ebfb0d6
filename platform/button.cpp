/*
 * Turns clicks and keys into a push button's actions and reads its layout properties. Enter clicks
 * at once, while Space works through pressed_: KeyDown sets it, KeyUp clicks only if it is still
 * set, and DoExit clears it in between when the focus goes.
 */
#include "button.h"

#include "form.h"
#include "layout_reader.h"
#include "layout_values.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {}

void TButton::Click() {
    if (auto* form = ParentForm(); form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
    TWinControl::Click();
}

TKeyResponse TButton::KeyDown(TKey key, TShiftState shift) {
    // Comes before the switch, so that Ctrl+Space or Alt+Enter neither presses nor clicks the
    // button.
    if (shift.ctrl || shift.alt) return TKeyResponse::Native;
    switch (key) {
        case TKey::Space:
            SetPressed(true);
            return TKeyResponse::Hold;
        case TKey::Enter:
            Click();
            return TKeyResponse::Used;
        case TKey::Right:
        case TKey::Down:
        case TKey::Left:
        case TKey::Up:
            SelectNeighbour(key == TKey::Right || key == TKey::Down);
            return TKeyResponse::Used;
        default:
            return TWinControl::KeyDown(key, shift);
    }
}

TKeyResponse TButton::KeyUp(TKey key, TShiftState) {
    if (key != TKey::Space || !pressed_) return TKeyResponse::Native;
    SetPressed(false);  // before the click, which may fail
    Click();
    return TKeyResponse::Used;
}

void TButton::DoExit() {
    SetPressed(false);
}

void TButton::SetPressed(bool pressed) {
    // Clearing a button that is not held, as DoExit often does, must not cause a repaint.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    Invalidate();
}

bool TButton::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "ModalResult") {
        // A number in the layout is taken as it stands, with no check against the named results.
        // The names are listed in the order of the constants, mrNone 0 to mrNo 7; keep both in
        // step.
        modalResult_ = std::holds_alternative<int>(property.value)
                           ? property.Int()
                           : ReadEnum(property, {"mrNone", "mrOk", "mrCancel", "mrAbort", "mrRetry",
                                                 "mrIgnore", "mrYes", "mrNo"});
    } else if (property.name == "Default") {
        default_ = property.Bool();
    } else if (property.name == "Cancel") {
        cancel_ = property.Bool();
    } else {
        return TWinControl::ReadProperty(property, resources);
    }
    return true;
}

void TButton::CreatePeer(Backend& backend, FormPeer* parent) {
    SetPeer(backend.CreateButtonPeer(*this, *parent));
}
