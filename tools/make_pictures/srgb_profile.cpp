/*
 * Has Little CMS build an sRGB profile, saves it to memory and overwrites the creation time in its
 * header, which the library takes from the clock.
 */
#include "srgb_profile.h"

#include <lcms2.h>

#include <memory>
#include <stdexcept>

namespace {

// dateTimeNumber of the ICC header: year, month, day, hour, minute, second as
// big-endian 16-bit numbers from byte 24.
constexpr std::size_t kCreationDateOffset = 24;
constexpr unsigned kCreationDate[6] = {2006, 6, 1, 12, 0, 0};

}  // namespace

Bytes SrgbProfile() {
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsCreate_sRGBProfile(),
                                                                    cmsCloseProfile);
    cmsUInt32Number size = 0;
    // With a null buffer the call only reports the size needed; the second call fills the buffer.
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size))
        throw std::runtime_error("Little CMS could not make the sRGB profile");
    Bytes bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        throw std::runtime_error("Little CMS could not write the sRGB profile");
    // 2006 is 0x07D6, so bytes 24 and 25 become 07 D6.
    for (std::size_t i = 0; i < std::size(kCreationDate); ++i)
        PutBE16At(bytes, kCreationDateOffset + 2 * i, kCreationDate[i]);
    return bytes;
}
