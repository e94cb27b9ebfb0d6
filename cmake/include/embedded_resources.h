#pragma once
// Files compiled into the executable by embed_resources() in CMake.

#include <span>
#include <string_view>

// The bytes of the embedded file with this name; empty when there is none.
std::span<const unsigned char> FindResource(std::string_view name);
