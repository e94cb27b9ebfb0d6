#pragma once
// Scaling a layout designed at one text height to the text height measured on the running
// system: edges move by the ratio, sizes follow from the moved edges so that controls
// that touched at design time still touch.

#include "geometry.h"

// value * numerator / denominator, rounded half away from zero (named apart from the
// Win32 function MulDiv, which its backend sees beside this one).
int MulDivRounded(int value, int numerator, int denominator);

// A control's rectangle scaled by measured / designed: left and top scaled, width and
// height from the scaled right and bottom edges.
TRect ScaleRect(const TRect& rect, int measured, int designed);
