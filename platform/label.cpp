#include "label.h"

#include "layout_reader.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {}

bool TLabel::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "Transparent") {
        transparent_ = property.Bool();
    } else if (property.name == "AutoSize") {
        autoSize_ = property.Bool();
    } else {
        return TGraphicControl::ReadProperty(property, resources);
    }
    return true;
}

void TLabel::AdjustSize(Backend& backend) {
    if (!autoSize_) return;
    const auto extent = TextExtent(backend, Caption());
    SetBounds(Left(), Top(), extent.width, extent.height);
}

void TLabel::CreatePeer(Backend& backend, FormPeer* parent) {
    SetPeer(backend.CreateLabelPeer(*this, *parent));
}
