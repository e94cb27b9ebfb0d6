/*
 * Fetches the bytes a graphic property names; without a lookup function, or with an empty result,
 * it reports the resource as missing.
 */
#include "layout_resources.h"

std::span<const unsigned char> ResourceBytes(const LayoutProperty& property,
                                             const ResourceLookup& resources) {
    const auto& name = property.Graphic().resource;
    const auto bytes = resources ? resources(name) : std::span<const unsigned char>{};
    if (bytes.empty()) property.Fail("no resource named " + name);
    return bytes;
}
