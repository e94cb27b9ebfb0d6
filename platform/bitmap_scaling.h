#pragma once
// Bitmaps brought to another size for a desktop's scale (desktop_scale.h): pixel art
// enlarged in whole blocks, a photograph resampled smoothly.

#include "bitmap.h"
#include "geometry.h"

// Each pixel a `block` x `block` square; the palette stays, and what was transparent
// (by the bottom-left colour or a mask) becomes the enlarged bitmap's mask.
TBitmap EnlargeBlocks(const TBitmap& bitmap, int block);

// The bitmap at `size` (each side at least 1), each pixel the average of the area of the
// source it covers. An indexed bitmap keeps its palette: each pixel takes the index under
// its centre, as an average would be a colour the palette lacks.
TBitmap Resample(const TBitmap& bitmap, TSize size);
