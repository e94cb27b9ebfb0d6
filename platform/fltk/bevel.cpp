#include "fltk/bevel.h"

#include <FL/fl_draw.H>

#include "fltk/fonts.h"

namespace fltk_backend {

void DrawFrame(int x, int y, int w, int h, TColor topLeft, TColor bottomRight) {
    if (w <= 0 || h <= 0) return;
    fl_color(ToNative(topLeft));
    fl_xyline(x, y, x + w - 2);
    fl_yxline(x, y, y + h - 2);
    fl_color(ToNative(bottomRight));
    fl_xyline(x, y + h - 1, x + w - 1);
    fl_yxline(x + w - 1, y, y + h - 1);
}

void DrawSunkenEdge(int x, int y, int w, int h) {
    DrawFrame(x, y, w, h, clBtnShadow, clBtnHighlight);
    DrawFrame(x + 1, y + 1, w - 2, h - 2, cl3DDkShadow, cl3DLight);
}

void DrawRaisedEdge(int x, int y, int w, int h) {
    DrawFrame(x, y, w, h, clBtnHighlight, cl3DDkShadow);
    DrawFrame(x + 1, y + 1, w - 2, h - 2, cl3DLight, clBtnShadow);
}

void DrawFocusRect(int x, int y, int w, int h) {
    fl_color(ToNative(clBlack));
    for (int i = 0; i < w; i += 2) {
        fl_point(x + i, y);
        fl_point(x + i, y + h - 1);
    }
    for (int j = 0; j < h; j += 2) {
        fl_point(x, y + j);
        fl_point(x + w - 1, y + j);
    }
}

}  // namespace fltk_backend
