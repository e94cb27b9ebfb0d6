/*
 * Builds the classic edges from nested one-pixel frames and offers them to FLTK as box types. The
 * outer colour pair is drawn first, then the inner one, each for as many frames as the line width.
 * The box functions register their types on first use and after that only look them up, so FLTK
 * can call the same edge drawing back whenever it paints a widget's box.
 */
#include "fltk/bevel.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <utility>

#include "fltk/fonts.h"

namespace fltk_backend {

void DrawFrame(int x, int y, int w, int h, TColor topLeft, TColor bottomRight) {
    if (w <= 0 || h <= 0) return;
    fl_color(ToNative(topLeft));
    // The top and left lines stop one pixel short, leaving the shared corners to the bottom and
    // right lines: with x = 0 and w = 10 the top covers 0 to 8 and the right line stands at 9.
    fl_xyline(x, y, x + w - 2);
    fl_yxline(x, y, y + h - 2);
    fl_color(ToNative(bottomRight));
    fl_xyline(x, y + h - 1, x + w - 1);
    fl_yxline(x + w - 1, y, y + h - 1);
}

namespace {

// Two frames of `lineWidth` one-pixel frames each, the outer then the inner.
void DrawEdge(int x, int y, int w, int h, int lineWidth, TColor outerTopLeft,
              TColor outerBottomRight, TColor innerTopLeft, TColor innerBottomRight) {
    for (int i = 0; i < 2 * lineWidth; ++i) {
        const bool outer = i < lineWidth;
        // Each frame lies one pixel further in and is two smaller; once nothing is left, DrawFrame
        // returns without drawing.
        DrawFrame(x + i, y + i, w - 2 * i, h - 2 * i, outer ? outerTopLeft : innerTopLeft,
                  outer ? outerBottomRight : innerBottomRight);
    }
}

}  // namespace

void DrawSunkenEdge(int x, int y, int w, int h, int lineWidth) {
    DrawEdge(x, y, w, h, lineWidth, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight);
}

void DrawRaisedEdge(int x, int y, int w, int h, int lineWidth) {
    DrawEdge(x, y, w, h, lineWidth, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow);
}

void DrawFocusRect(int x, int y, int w, int h, int lineWidth) {
    fl_color(ToNative(clBlack));
    const int d = lineWidth;
    // With d = 2 and w = 10 the squares start at 0, 4 and 8.
    for (int i = 0; i < w; i += 2 * d) {
        fl_rectf(x + i, y, d, d);
        fl_rectf(x + i, y + h - d, d, d);
    }
    for (int j = 0; j < h; j += 2 * d) {
        fl_rectf(x, y + j, d, d);
        fl_rectf(x + w - d, y + j, d, d);
    }
}

namespace {

// A box type drawn by `drawEdge`, two lines of `width` pixels, inside filled with the
// widget's colour.
template <void (*drawEdge)(int, int, int, int, int), int width>
void DrawBox(int x, int y, int w, int h, Fl_Color background) {
    drawEdge(x, y, w, h, width);
    fl_color(background);
    fl_rectf(x + 2 * width, y + 2 * width, w - 4 * width, h - 4 * width);
}

// The box types take the free values: Fl_Boxtype's end at 63, FL_FREE_BOXTYPE + 7, room
// for the two edges at four widths.
template <void (*drawEdge)(int, int, int, int, int), int... widths>
Fl_Boxtype BoxType(int first, int lineWidth, std::integer_sequence<int, widths...>) {
    static const Fl_Boxtype types[] = {[&] {
        const auto type = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + first + widths);
        // A line width of 2 gives an edge of 4: the content starts 4 pixels in and is 8 smaller
        // than the box.
        const int edge = 2 * (widths + 1);
        Fl::set_boxtype(type, DrawBox<drawEdge, widths + 1>, edge, edge, 2 * edge, 2 * edge);
        return type;
    }()...};
    // A width out of range takes the nearest type: 0 draws as 1, 6 as 4.
    return types[std::clamp(lineWidth, 1, kMaxBoxLineWidth) - 1];
}

}  // namespace

Fl_Boxtype SunkenBox(int lineWidth) {
    return BoxType<DrawSunkenEdge>(0, lineWidth,
                                   std::make_integer_sequence<int, kMaxBoxLineWidth>());
}

Fl_Boxtype RaisedBox(int lineWidth) {
    // Starts after the sunken types, so the two sets never share a value.
    return BoxType<DrawRaisedEdge>(kMaxBoxLineWidth, lineWidth,
                                   std::make_integer_sequence<int, kMaxBoxLineWidth>());
}

}  // namespace fltk_backend
