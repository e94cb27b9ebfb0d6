#pragma once

#include <span>
#include <string_view>

#include "bitmap.h"
#include "graphic.h"

// A Windows icon file holding one image (the application icon).
class TIcon : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TIcon";
    void LoadFromBytes(std::span<const unsigned char> bytes) override;
    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    const TBitmap& Bitmap(int) override { return image_; }  // with the icon's mask
    const TBitmap& Image() const { return image_; }

  private:
    TBitmap image_;
};
