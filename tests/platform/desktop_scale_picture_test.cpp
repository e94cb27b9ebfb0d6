// The stored picture decoded for a scaled desktop: at the device size of its logical one,
// showing what it shows at 1, by libjpeg's own scaling or resampled where that falls short.

#include <gtest/gtest.h>

#include <cstdlib>

#include "bitmap.h"
#include "desktop_scale.h"
#include "embedded_resources.h"
#include "exceptions.h"
#include "jpeg_image.h"
#include "picture_fixtures.h"

namespace {

TJPEGImage Background() {
    TJPEGImage picture;
    picture.LoadFromBytes(FindResource("background.jpg"));
    return picture;
}

// The mean difference, per channel, between each pixel at 1 and the scaled picture's pixel
// under the centre of that pixel's device area.
double MeanDifference(const TBitmap& unit, const TBitmap& scaled, const DesktopScale& scale) {
    long total = 0;
    for (int y = 0; y < unit.Height(); ++y)
        for (int x = 0; x < unit.Width(); ++x) {
            const auto area = scale.Rect({x, y, 1, 1});
            const auto a = unit.Pixel(x, y);
            const auto b = scaled.Pixel(area.left + area.width / 2, area.top + area.height / 2);
            total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    return double(total) / (3.0 * unit.Width() * unit.Height());
}

TEST(ScaledPicture, CoversTheDeviceAreaAndShowsTheSamePicture) {
    auto picture = Background();
    const auto& unit = picture.Bitmap(24);
    // 100 dpi and 288 dpi fall between or beyond libjpeg's eighths: resampled.
    for (const int dpi : {120, 144, 168, 192, 100, 288}) {
        const auto scale = DesktopScale::FromDpi(dpi);
        const auto& scaled = picture.ScaledBitmap(24, scale);
        const auto device = scale.Size({636, 160});
        ASSERT_EQ(scaled.Width(), device.width) << dpi;
        ASSERT_EQ(scaled.Height(), device.height) << dpi;
        EXPECT_FALSE(scaled.Indexed());
        // The hearts' edges blur by a pixel or so between scales, the field does not move.
        EXPECT_LT(MeanDifference(unit, scaled, scale), 6.0) << dpi;
    }
}

TEST(ScaledPicture, AtOneTheFullScaleDecodeAndEachScaleKeptUntilAnother) {
    auto picture = Background();
    EXPECT_EQ(&picture.ScaledBitmap(24, DesktopScale()), &picture.Bitmap(24));
    const auto twice = DesktopScale::FromDpi(192);
    const auto* first = &picture.ScaledBitmap(24, twice);
    EXPECT_EQ(&picture.ScaledBitmap(24, twice), first) << "decoded once";
    const auto& palette = picture.ScaledBitmap(8, twice);
    EXPECT_TRUE(palette.Indexed()) << "236 colours for a palette display, at the scale";
    EXPECT_LE(palette.Palette().size(), 236u);
    EXPECT_EQ(palette.Width(), 1272);
    EXPECT_EQ(picture.ScaledBitmap(24, DesktopScale::FromDpi(144)).Width(), 954);
}

// A picture that may be decoded at 1 but would be too large at the scale is refused before
// anything is decoded, as a forged header is at 1.
TEST(ScaledPicture, TooLargeAtTheScaleIsRefused) {
    Bytes jpeg = MakeJpeg(2, 2, std::vector<TRGB>(4, {1, 2, 3}));
    std::size_t frame = 0;
    while (!(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0)) ++frame;
    for (std::size_t field : {frame + 5, frame + 7}) {  // 4000 x 4000: at 3, 12000 x 12000
        jpeg[field] = 0x0F;
        jpeg[field + 1] = 0xA0;
    }
    TJPEGImage picture;
    picture.LoadFromBytes(jpeg);
    try {
        picture.ScaledBitmap(24, DesktopScale::FromDpi(288));
        ADD_FAILURE() << "decoded";
    } catch (const EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), "JPEG image too large at the desktop's scale: 12000 x 12000");
    }
}

}  // namespace
