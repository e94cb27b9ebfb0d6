#include "fltk/bevel.h"

#include <FL/Fl.H>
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

namespace {

// A box type drawn by `drawEdge`, two pixels wide, inside filled with the widget's colour.
template <void (*drawEdge)(int, int, int, int)>
void DrawBox(int x, int y, int w, int h, Fl_Color background) {
    drawEdge(x, y, w, h);
    fl_color(background);
    fl_rectf(x + 2, y + 2, w - 4, h - 4);
}

// The box types take the first free values: Fl_Boxtype's end at 63, FL_FREE_BOXTYPE + 7.
Fl_Boxtype BoxType(int offset, Fl_Box_Draw_F* draw) {
    const auto type = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + offset);
    Fl::set_boxtype(type, draw, 2, 2, 4, 4);
    return type;
}

}  // namespace

Fl_Boxtype SunkenBox() {
    static const auto type = BoxType(0, DrawBox<DrawSunkenEdge>);
    return type;
}

Fl_Boxtype RaisedBox() {
    static const auto type = BoxType(1, DrawBox<DrawRaisedEdge>);
    return type;
}

}  // namespace fltk_backend
