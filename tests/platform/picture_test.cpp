/*
 * Checks the registry that maps file extensions to graphic classes, and how stored bytes become a
 * graphic through it. The registry is static state of TPicture, so the fixture empties it before
 * and after each test, and a test registers just the classes it relies on. Loading has three
 * outcomes here: a registered class with readable bytes gives a graphic, an unregistered class
 * gives none and no error, and a registered class with broken bytes throws.
 */
#include "picture.h"

#include <gtest/gtest.h>

#include "bitmap.h"
#include "exceptions.h"
#include "icon.h"
#include "jpeg_image.h"
#include "picture_fixtures.h"

namespace {

class Picture : public testing::Test {
  protected:
    void SetUp() override { TPicture::UnregisterAll(); }
    void TearDown() override { TPicture::UnregisterAll(); }
    const Bytes jpeg_ = MakeJpeg(16, 8, std::vector<TRGB>(16 * 8, TRGB{0, 0, 255}));
};

TEST_F(Picture, RegistryFindsClassAndDescriptionByExtension) {
    TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
    TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
    TPicture::RegisterFileFormat<TBitmap>("bmp", "Bitmaps");
    const struct {
        const char* extension;
        const char* className;
        const char* description;
    } cases[] = {
        {"jpeg", "TJPEGImage", "JPEG Image File"},
        {"JPG", "TJPEGImage", "JPEG Image File"},
        {"Bmp", "TBitmap", "Bitmaps"},
        {"gif", "", ""},
        {"jp", "", ""},
        {"", "", ""},
    };
    // Lookup ignores case but wants the whole extension: "JPG" is found under "jpg", while "jp"
    // gives empty strings like an unknown one.
    for (const auto& c : cases) {
        EXPECT_EQ(TPicture::ClassForExtension(c.extension), c.className) << c.extension;
        EXPECT_EQ(TPicture::DescriptionForExtension(c.extension), c.description) << c.extension;
    }
    TPicture::RegisterFileFormat<TIcon>("JPG", "Not really");  // a later registration replaces
    EXPECT_EQ(TPicture::ClassForExtension("jpg"), "TIcon");
    EXPECT_EQ(TPicture::ClassForExtension("jpeg"), "TJPEGImage");
}

TEST_F(Picture, StoredPictureOfARegisteredClassIsRead) {
    TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
    TPicture picture;
    picture.LoadStored("TJPEGImage", jpeg_);
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->Width(), 16);
    // The last pixel of the 16 by 8 blue image; the tolerance of 4 allows for JPEG's lossy coding.
    EXPECT_NEAR(picture.Graphic()->Bitmap(24).Pixel(15, 7).b, 255, 4);
}

TEST_F(Picture, UnregisteredClassGivesNoPictureAndNoError) {
    TPicture::RegisterFileFormat<TBitmap>("bmp", "Bitmaps");
    TPicture picture;
    EXPECT_NO_THROW(picture.LoadStored("TJPEGImage", jpeg_));
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_NO_THROW(picture.LoadStored("TNoSuchGraphic", Bytes{1, 2, 3}));
    EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST_F(Picture, UnreadableBytesOfARegisteredClassThrow) {
    TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
    TPicture picture;
    // A start marker and the first byte of the next: the class is found, but its decoder runs out
    // of data.
    EXPECT_THROW(picture.LoadStored("TJPEGImage", Bytes{0xFF, 0xD8, 0xFF}), EJPEG);
    EXPECT_EQ(picture.Graphic(), nullptr);
}

}  // namespace
