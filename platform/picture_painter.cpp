/*
 * Paints an image control from a cached canvas bitmap. Paint rebuilds the cache through Prepare
 * when the graphic or the scale differs from the one last prepared, then draws inside a clip.
 * Invalidate forgets that key and a remembered failure, so the next Paint converts again.
 */
#include "picture_painter.h"

#include "bitmap.h"
#include "bitmap_scaling.h"
#include "exception_guard.h"
#include "image.h"

void PicturePainter::Invalidate() {
    prepared_ = nullptr;
    failed_ = false;
}

void PicturePainter::Prepare(TCanvas& canvas, TGraphic& graphic, const DesktopScale& scale) {
    const auto& pixels = graphic.ScaledBitmap(depth_, scale);
    bitmap_.reset();  // its palette goes before the next one comes
    const TRect logical{0, 0, graphic.Width(), graphic.Height()};
    const auto device = scale.Rect(logical);
    // A 32 by 32 bitmap whose device area is also 32 by 32 is used as it is; with an area of 48 by
    // 48 it goes to the block path.
    if (pixels.Width() == device.width && pixels.Height() == device.height) {
        bitmap_ = canvas.Prepare(pixels, depth_ <= 8 && pixels.Indexed());
        offset_ = {};
    } else {
        // The graphic's own pixels: pixel art, in whole blocks centred in its device area.
        const auto art = scale.PixelArtRect(logical);
        bitmap_ = canvas.Prepare(EnlargeBlocks(pixels, scale.PixelBlock()),
                                 depth_ <= 8 && pixels.Indexed());
        offset_ = {art.left, art.top};
    }
    // Recorded last, so that a conversion that throws does not mark the new graphic and scale as
    // done.
    prepared_ = &graphic;
    preparedScale_ = scale;
}

void PicturePainter::Paint(TCanvas& canvas) {
    auto* graphic = image_.Picture().Graphic();
    if (!graphic || failed_ || !image_.Visible()) return;
    const auto scale = image_.Scale();
    if (prepared_ != graphic || !(preparedScale_ == scale)) {
        if (auto error = CatchEscaped([&] { Prepare(canvas, *graphic, scale); })) {
            failed_ = true;
            canvas.ReportAfterPainting(std::move(error));
            return;
        }
    }
    const auto r = image_.DeviceRect();
    const CanvasClip clip(canvas, r);
    canvas.Draw(*bitmap_, {r.left + offset_.x, r.top + offset_.y});
}
