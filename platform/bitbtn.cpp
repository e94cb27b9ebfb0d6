/*
 * Gives a push button its glyph and spacing from the layout, leaving the other properties to
 * TButton.
 */
#include "bitbtn.h"

#include "layout_reader.h"
#include "layout_resources.h"

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::LoadGlyph(std::span<const unsigned char> bmp) {
    TBitmap glyph;
    glyph.LoadFromBytes(bmp);
    glyph.SetTransparent(true);
    // The new glyph is decoded in a local first, so a BMP that throws leaves the old one in place.
    glyph_ = std::move(glyph);
    Invalidate();
}

bool TBitBtn::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    if (property.name == "Glyph") {
        const auto& graphic = property.Graphic();
        if (graphic.className != TBitmap::ClassName) property.Fail("a glyph is a TBitmap");
        LoadGlyph(ResourceBytes(property, resources));
    } else if (property.name == "Spacing") {
        spacing_ = property.Int();
    } else {
        return TButton::ReadProperty(property, resources);
    }
    return true;
}

void TBitBtn::CreatePeer(Backend& backend, FormPeer* parent) {
    SetPeer(backend.CreateBitBtnPeer(*this, *parent));
}
