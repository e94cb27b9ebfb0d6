#pragma once
// A push button with a glyph left of its caption; the glyph's bottom-left colour is
// transparent.

#include "bitmap.h"
#include "button.h"

class TBitBtn : public TButton {
  public:
    explicit TBitBtn(TComponent* owner);

    const TBitmap& Glyph() const { return glyph_; }
    // Reads a BMP file; throws EInvalidGraphic.
    void LoadGlyph(std::span<const unsigned char> bmp);
    int Spacing() const { return spacing_; }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

  private:
    TBitmap glyph_;
    int spacing_ = 4;
};
