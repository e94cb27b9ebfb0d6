/*
 * Draws a label within a clip of its device rectangle, filling the background first so the text
 * lands on top.
 */
#include "label_painter.h"

#include "canvas.h"
#include "label.h"

void PaintLabel(TCanvas& canvas, const TLabel& label) {
    if (!label.Visible()) return;
    const auto r = label.DeviceRect();
    const CanvasClip clip(canvas, r);
    if (!label.Transparent()) canvas.FillRect(r, label.Color());
    canvas.Text({r.left, r.top}, label.DeviceFont(), label.Caption());
}
