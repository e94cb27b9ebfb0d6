#include "fltk/image_widget.h"

#include <FL/fl_draw.H>

#include "bitmap.h"
#include "fltk/control_widget.h"
#include "fltk/guard.h"

namespace fltk_backend {

ImageWidget::ImageWidget(TImage& image, FormPeer& parent, int displayBitsPerPixel)
    : Fl_Widget(0, 0, 0, 0), image_(image), depth_(displayBitsPerPixel) {
    box(FL_NO_BOX);
    AttachWidget(*this, image, parent);
}

void ImageWidget::BoundsChanged() {
    FollowBounds(*this, image_);
}

void ImageWidget::Invalidate() {
    prepared_ = nullptr;
    failed_ = false;
    Repaint(*this, true);
}

void ImageWidget::Prepare(TGraphic& graphic) {
    const auto& bitmap = graphic.Bitmap(depth_);
    width_ = bitmap.Width();
    height_ = bitmap.Height();
    rgb_.clear();
    indexed_.reset();
    if (depth_ <= 8 && bitmap.Indexed()) {
        indexed_ = std::make_unique<PaletteImage>(bitmap);
    } else {
        rgb_.reserve(static_cast<std::size_t>(width_) * height_ * 3);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const auto pixel = bitmap.Pixel(x, y);
                rgb_.insert(rgb_.end(), {pixel.r, pixel.g, pixel.b});
            }
    }
    prepared_ = &graphic;
}

void ImageWidget::draw() {
    auto* graphic = image_.Picture().Graphic();
    if (!graphic || failed_ || !image_.Visible()) return;
    if (prepared_ != graphic && !GuardedDraw([&] { Prepare(*graphic); })) {
        failed_ = true;
        return;
    }
    fl_push_clip(x(), y(), w(), h());
    if (indexed_)
        indexed_->Draw(x(), y());
    else if (!rgb_.empty())
        fl_draw_image(rgb_.data(), x(), y(), width_, height_, 3);
    fl_pop_clip();
}

}  // namespace fltk_backend
