#include "edit.h"

#include "layout_reader.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    SetColor(clWindow);
}

std::string TEdit::Text() const {
    return Peer() ? EditPeerOf()->Text() : text_;
}

void TEdit::SetText(std::string_view text) {
    if (!Peer())
        text_ = text;
    else if (!EditPeerOf()->HoldsText(text))
        EditPeerOf()->SetText(text);
}

void TEdit::SelectAll() {
    if (Peer()) EditPeerOf()->SelectAll();
}

void TEdit::Entered(TFocusCause cause) {
    if (SelectsAllOnFocus(cause)) SelectAll();
}

bool TEdit::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "Text") {
        SetText(property.String());
    } else if (property.name == "ReadOnly") {
        readOnly_ = property.Bool();
    } else {
        return TWinControl::ReadProperty(property, resources);
    }
    return true;
}

void TEdit::AdjustSize(Backend& backend) {
    SetBounds(Left(), Top(), Width(), backend.TextExtent(Font(), "0").height + BorderHeight);
}

void TEdit::CreatePeer(Backend& backend, FormPeer* parent) {
    auto peer = backend.CreateEditPeer(*this, *parent);
    peer->SetText(text_);
    text_.clear();
    SetPeer(std::move(peer));
}
