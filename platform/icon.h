#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bitmap.h"
#include "desktop_scale.h"
#include "graphic.h"

// A Windows icon file (the application icon) with each of its images, each with the
// icon's mask. Where one size is asked for without saying which, it is the first image
// of 32 x 32 pixels, else the first.
class TIcon : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TIcon";
    void LoadFromBytes(std::span<const unsigned char> bytes) override;
    int Width() const override { return Image().Width(); }
    int Height() const override { return Image().Height(); }
    const TBitmap& Bitmap(int) override { return Image(); }
    const TBitmap& Image() const;
    // The narrowest image at least `size` pixels wide, else the widest: the one that loses
    // least when shown at that size (the small icon of a caption, 16, the large one, 32).
    const TBitmap& ImageFor(int size) const;
    // The image for an icon `logicalSize` pixels wide shown `deviceSize` wide on a desktop
    // at `scale`: the icon's own image of that size where it has one, else its image for
    // the logical size as pixel art, in whole blocks (desktop_scale.h) centred, transparent
    // around.
    TBitmap ImageAt(int logicalSize, int deviceSize, const DesktopScale& scale) const;
    // In the file's order; none before an icon is loaded.
    const std::vector<TBitmap>& Images() const { return images_; }

  private:
    std::vector<TBitmap> images_;
    std::size_t chosen_ = 0;
};
