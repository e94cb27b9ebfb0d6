#include "picture_painter.h"

#include "bitmap.h"
#include "exception_guard.h"
#include "image.h"

void PicturePainter::Invalidate() {
    prepared_ = nullptr;
    failed_ = false;
}

void PicturePainter::Prepare(TCanvas& canvas, TGraphic& graphic) {
    const auto& bitmap = graphic.Bitmap(depth_);
    bitmap_.reset();  // its palette goes before the next one comes
    bitmap_ = canvas.Prepare(bitmap, depth_ <= 8 && bitmap.Indexed());
    prepared_ = &graphic;
}

void PicturePainter::Paint(TCanvas& canvas) {
    auto* graphic = image_.Picture().Graphic();
    if (!graphic || failed_ || !image_.Visible()) return;
    if (prepared_ != graphic) {
        if (auto error = CatchEscaped([&] { Prepare(canvas, *graphic); })) {
            failed_ = true;
            canvas.ReportAfterPainting(std::move(error));
            return;
        }
    }
    const auto& r = image_.BoundsRect();
    const CanvasClip clip(canvas, r);
    canvas.Draw(*bitmap_, {r.left, r.top});
}
