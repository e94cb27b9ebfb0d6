// On a system whose window font measures otherwise than at design time, the window and its
// controls grow by the ratio while the picture keeps its size; a font configuration that
// cannot be read is said as fontconfig says it, once.

#include <gtest/gtest.h>

#include <string>

#include "jpeg_image.h"
#include "running_window.h"

namespace {

TEST(WindowScaling, LargerTextGrowsTheWindowButNotThePicture) {
    RunningWindow w({}, KELMARUS_EXE,
                    LaunchOptions().with_env("FONTCONFIG_FILE=" DEJAVU_ONLY_FONTS));
    // DejaVu Sans at 11 px measures 14: 636 x 160 scaled by 14 / 13.
    EXPECT_EQ(w.client.width, 685);
    EXPECT_EQ(w.client.height, 172);
    const auto client = w.Client();
    client.save_png(testing::TempDir() + "window_scaled.png");

    TJPEGImage jpeg;
    jpeg.LoadFromBytes(FindResource("background.jpg"));
    const auto& picture = jpeg.Bitmap(24);
    int mismatches = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 636; ++x)
            mismatches += client.pixel(x, y) != ToRgb(picture.Pixel(x, y));
    EXPECT_EQ(mismatches, 0) << "the picture at its own size at the corner";

    // Right of and below the picture the window colour shows.
    const Rgb infoBk{255, 255, 225};
    for (const Rect beyond : {Rect{636, 0, 49, 50}, Rect{0, 160, 685, 12}})
        EXPECT_EQ(client.count(infoBk, 0, beyond), beyond.width * beyond.height)
            << beyond.x << "," << beyond.y;

    // Edit1 at 16, 56, 153 wide, scaled: left 17, top 60, right edge 169 -> 182. Its sunken
    // edge stands there: shadow at the top-left corner, highlight and light at the right.
    EXPECT_EQ(client.pixel(17, 60), (Rgb{128, 128, 128}));
    EXPECT_EQ(client.pixel(181, 62), (Rgb{255, 255, 255}));
    EXPECT_EQ(client.pixel(180, 62), (Rgb{192, 192, 192}));
}

// The configuration loads on a thread of its own while the display opens: what fontconfig
// finds wrong there comes as it came from the first text measured, and the window follows.
TEST(WindowScaling, AFontConfigurationThatCannotBeReadIsSaidOnceAndTheWindowComesUp) {
    RunningWindow w(
        {}, KELMARUS_EXE,
        LaunchOptions().with_env("FONTCONFIG_FILE=" UNREADABLE_FONTS).capturing_errors_apart());
    // fontconfig goes on with its built-in configuration, which finds the system's fonts.
    EXPECT_EQ(w.client.width, 636);
    EXPECT_EQ(w.client.height, 160);
    const std::string errors = w.app.error_output();
    const std::string complaint =
        "Fontconfig error: Cannot load config file from " UNREADABLE_FONTS;
    const auto first = errors.find(complaint);
    ASSERT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find(complaint, first + 1), std::string::npos) << errors;
}

}  // namespace
