/*
 * Reads a label's own properties, links it to the control it names and sizes it to its caption.
 * ReadProperty only stores that control's name; Loaded later looks it up among the owner's
 * components.
 */
#include "label.h"

#include <string>

#include "layout_reader.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {}

bool TLabel::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "Transparent") {
        transparent_ = property.Bool();
    } else if (property.name == "AutoSize") {
        autoSize_ = property.Bool();
    } else if (property.name == "FocusControl") {
        focusControlName_ = property.Ident();
        // Kept so that Loaded, which no longer has the property, can still name the line in its
        // error.
        focusControlLine_ = property.line;
    } else {
        return TGraphicControl::ReadProperty(property, resources);
    }
    return true;
}

void TLabel::Loaded(const TComponent& owner) {
    if (focusControlName_.empty()) return;
    // The cast also gives null for a component that is not windowed, so a missing name and a wrong
    // kind both throw.
    focusControl_ = dynamic_cast<TWinControl*>(owner.FindComponent(focusControlName_));
    if (!focusControl_)
        throw EReadError("line " + std::to_string(focusControlLine_) + ": FocusControl " +
                         focusControlName_ + " is no windowed control of " + owner.Name());
}

void TLabel::AdjustSize(Backend& backend) {
    if (!autoSize_) return;
    const auto extent = backend.TextExtent(Font(), Caption());
    SetBounds(Left(), Top(), extent.width, extent.height);
}

void TLabel::CreatePeer(Backend& backend, FormPeer* parent) {
    SetPeer(backend.CreateLabelPeer(*this, *parent));
}
