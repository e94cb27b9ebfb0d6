#pragma once
// How a label paints: its caption in one line from its top-left corner, clipped to its
// rectangle, on its colour unless transparent (then the picture shows around the letters);
// at the device's pixels of its form's scale, the font made there.

class TCanvas;
class TLabel;

void PaintLabel(TCanvas& canvas, const TLabel& label);
