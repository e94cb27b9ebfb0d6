// An sRGB ICC profile made by Little CMS, with a fixed creation date so the bytes
// are the same on every run.
#pragma once

#include "byte_writer.h"

// Throws std::runtime_error when Little CMS cannot build the profile.
Bytes SrgbProfile();
