// The payload of an Exif APP1 segment: "Exif\0\0" and a small little-endian TIFF
// structure with one IFD (orientation, 96 dpi resolution, software name).
#pragma once

#include "byte_writer.h"

Bytes ExifBlock();
