#pragma once
// The bytes a graphic of a stored layout names.

#include <span>

#include "control.h"
#include "layout_reader.h"

// The resource named by a graphic property; a missing resource throws EReadError.
std::span<const unsigned char> ResourceBytes(const LayoutProperty& property,
                                             const ResourceLookup& resources);
