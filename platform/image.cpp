/*
 * Reads the Picture property itself, leaves other properties to TGraphicControl and has the
 * backend create the peer that shows the control.
 */
#include "image.h"

#include "layout_reader.h"
#include "layout_resources.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {}

bool TImage::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name != "Picture") return TGraphicControl::ReadProperty(property, resources);
    const auto& graphic = property.Graphic();
    picture_.LoadStored(graphic.className, ResourceBytes(property, resources));
    Invalidate();
    return true;
}

void TImage::CreatePeer(Backend& backend, FormPeer* parent) {
    // `parent` is dereferenced, so the form's window peer must exist first.
    SetPeer(backend.CreateImagePeer(*this, *parent));
}
