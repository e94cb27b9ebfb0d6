// The program icon as an SVG picture for desktops that scale it: the heart that the
// pixel-art icons draw, as two circles and the lines from a point below them touching
// both, crossed by the zig-zag, in the palette's colours, on a 32-unit square.
#pragma once

#include <string>

std::string MainIconSvg();
