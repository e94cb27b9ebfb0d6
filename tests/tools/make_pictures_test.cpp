/*
 * Runs the picture-making program and checks the pictures committed in the resources folder. The
 * first test runs the tool into a scratch directory and compares its output byte for byte with the
 * committed files; the second expects a failing exit status. The format tests then parse the
 * committed files themselves, not fresh output, so they describe the tool's work only as long as
 * the comparison holds. BMP and ICO fields are read by hand through the little-endian helpers,
 * while the JPEG goes through libjpeg.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector rather than an error, so callers check for
// emptiness or size before trusting the bytes.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// at() throws on a truncated file instead of reading past its end. The top byte is widened to
// unsigned before its shift, since a byte of 0x80 or more shifted by 24 would not fit an int.
// Bytes 28 00 00 00 (hex) give 40.
std::uint32_t LE32(const Bytes& bytes, std::size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
           std::uint32_t{bytes.at(at + 3)} << 24;
}

std::uint16_t LE16(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

const fs::path kResources = RESOURCES_DIR;

TEST(MakePictures, WritesExactlyTheCommittedPictures) {
    // The process id keeps test processes running at the same time out of each other's output.
    const fs::path out =
        fs::path(testing::TempDir()) / ("make_pictures_" + std::to_string(::getpid()));
    fs::create_directories(out);
    const std::string command = std::string("'") + MAKE_PICTURES_PATH + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name :
         {"background.jpg", "glyph_clear.bmp", "glyph_close.bmp", "mainicon.ico", "mainicon.svg"}) {
        SCOPED_TRACE(name);
        const Bytes made = ReadFile(out / name);
        // Without this, a picture missing on both sides would compare equal, as two empty vectors.
        ASSERT_FALSE(made.empty());
        EXPECT_TRUE(made == ReadFile(kResources / name))
            << "run `make pictures` and commit resources/";
    }
    fs::remove_all(out);
}

TEST(MakePictures, RefusesAMissingOutputDirectory) {
    const std::string command =
        std::string("'") + MAKE_PICTURES_PATH + "' /nonexistent/pictures 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

// Glyphs: 4-bit uncompressed bottom-up BMPs whose bottom-left pixel (the button's
// transparent colour) has the background's colour.
TEST(MakePictures, GlyphsAre16ColourBitmapsWithTheirTransparentColourBottomLeft) {
    struct Case {
        const char* name;
        std::uint8_t red, green, blue;
    };
    for (const Case& c :
         {Case{"glyph_clear.bmp", 192, 192, 192}, Case{"glyph_close.bmp", 255, 255, 255}}) {
        SCOPED_TRACE(c.name);
        const Bytes bmp = ReadFile(kResources / c.name);
        ASSERT_GE(bmp.size(), 54u);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(LE32(bmp, 14), 40u);                      // BITMAPINFOHEADER
        EXPECT_EQ(LE32(bmp, 18), 20u);                      // width
        EXPECT_EQ(LE32(bmp, 22), 20u);                      // height, positive: bottom-up
        EXPECT_EQ(LE16(bmp, 28), 4u);                       // bits per pixel
        EXPECT_EQ(LE32(bmp, 30), 0u);                       // uncompressed
        // The field at 10 is the offset of the pixel data. At 4 bits a pixel the high half of a
        // byte is the left pixel, so a first byte of 0x7F gives palette index 7, whose entry
        // starts at 54 + 4 * 7 = 82.
        const unsigned first = bmp.at(LE32(bmp, 10)) >> 4;  // first stored row is the bottom row
        const std::size_t entry = 54 + 4 * first;           // palette quads are B, G, R, 0
        EXPECT_EQ(bmp.at(entry + 2), c.red);
        EXPECT_EQ(bmp.at(entry + 1), c.green);
        EXPECT_EQ(bmp.at(entry), c.blue);
    }
}

// The icon: 16, 32 and 48 pixel 4-bit images, in that order, whose AND masks leave the
// corners transparent and the heart's middle opaque.
TEST(MakePictures, IconIsThree16ColourImagesMaskedAroundTheHeart) {
    const Bytes ico = ReadFile(kResources / "mainicon.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(LE16(ico, 2), 1u);  // icon
    ASSERT_EQ(LE16(ico, 4), 3u);  // three images
    const struct {
        int size;
        std::vector<std::pair<int, int>> transparent, opaque;
    } images[] = {
        {16, {{0, 0}, {15, 15}, {0, 7}, {15, 8}}, {{5, 5}, {8, 11}}},
        {32, {{0, 0}, {31, 31}, {0, 31}, {31, 16}}, {{10, 10}, {16, 22}}},
        {48, {{0, 0}, {47, 47}, {0, 24}, {47, 24}}, {{15, 15}, {24, 33}}},
    };
    // The 6-byte header and three 16-byte directory entries put the first image at 54.
    std::size_t end = 6 + 16 * 3;  // each image follows the one before
    for (std::size_t i = 0; i < std::size(images); ++i) {
        const auto& c = images[i];
        SCOPED_TRACE(c.size);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico.at(entry), c.size);
        EXPECT_EQ(ico.at(entry + 1), c.size);
        EXPECT_EQ(ico.at(entry + 2), 16);  // colours
        EXPECT_EQ(LE16(ico, entry + 6), 4u);
        const std::size_t image = LE32(ico, entry + 12);
        ASSERT_EQ(image, end);
        // Offset plus byte count gives where the next image has to start, so gaps and overlaps
        // both fail.
        end = image + LE32(ico, entry + 8);
        EXPECT_EQ(LE32(ico, image + 4), unsigned(c.size));
        EXPECT_EQ(LE32(ico, image + 8), 2u * c.size);  // height doubled: colours and mask
        EXPECT_EQ(LE16(ico, image + 14), 4u);
        // Rows are padded to 4 bytes: at 48 pixels a mask row takes 8 bytes and a colour row 24.
        const std::size_t row = (c.size + 31) / 32 * 4, pixel_row = (c.size * 4 + 31) / 32 * 4;
        // The mask follows the 40-byte header, the 16 palette entries and the colour rows. For
        // size 16 that is 40 + 64 + 8 * 16 = 232 bytes in, and 64 bytes of mask end the image at
        // 296.
        const std::size_t mask = image + 40 + 16 * 4 + pixel_row * c.size;  // bottom-up
        ASSERT_EQ(mask + row * c.size, end);
        // A set mask bit means transparent. Rows are flipped and the leftmost pixel is the highest
        // bit: in the 16-pixel image (5,5) is stored row 10, mask byte 40, bit 2.
        const auto transparent = [&](int x, int y) {
            return (ico.at(mask + (c.size - 1 - y) * row + x / 8) >> (7 - x % 8) & 1) != 0;
        };
        for (auto [x, y] : c.transparent) EXPECT_TRUE(transparent(x, y)) << x << "," << y;
        for (auto [x, y] : c.opaque) EXPECT_FALSE(transparent(x, y)) << x << "," << y;
    }
    // Nothing may trail the last image.
    EXPECT_EQ(end, ico.size());
}

// The background: what the window's decoder and the layout rely on.
TEST(MakePictures, BackgroundIsABaselineYCbCrJpegWithItsMarkers) {
    const Bytes jpeg = ReadFile(kResources / "background.jpg");
    ASSERT_FALSE(jpeg.empty());
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), jpeg.size());
    // libjpeg keeps APP1 and APP2 contents only when asked before the header is read; the marker
    // loop and the ICC profile call below depend on it.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);

    EXPECT_EQ(cinfo.image_width, 636u);
    EXPECT_EQ(cinfo.image_height, 160u);
    EXPECT_EQ(cinfo.data_precision, 8);
    EXPECT_FALSE(cinfo.progressive_mode);
    EXPECT_FALSE(cinfo.arith_code);
    EXPECT_EQ(cinfo.jpeg_color_space, JCS_YCbCr);
    ASSERT_EQ(cinfo.num_components, 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(cinfo.comp_info[c].h_samp_factor, 1) << c;
        EXPECT_EQ(cinfo.comp_info[c].v_samp_factor, 1) << c;
    }
    // Zero would mean a stream without restart markers.
    EXPECT_NE(cinfo.restart_interval, 0u);
    EXPECT_TRUE(cinfo.saw_JFIF_marker);
    EXPECT_TRUE(cinfo.saw_Adobe_marker);

    bool exif = false, icc = false;
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        // Twelve bytes are enough for the longer signature, and min() guards shorter markers. The
        // signatures below are built with explicit lengths because they contain NUL bytes.
        const std::string head(reinterpret_cast<const char*>(m->data),
                               std::min<unsigned>(m->data_length, 12));
        exif |= m->marker == JPEG_APP0 + 1 && head.compare(0, 6, std::string("Exif\0\0", 6)) == 0;
        icc |= m->marker == JPEG_APP0 + 2 && head == std::string("ICC_PROFILE\0", 12);
    }
    EXPECT_TRUE(exif);
    EXPECT_TRUE(icc);
    JOCTET* profile = nullptr;
    unsigned profile_size = 0;
    // Joins the profile from the saved APP2 markers into a malloc'ed buffer that the caller frees.
    ASSERT_TRUE(jpeg_read_icc_profile(&cinfo, &profile, &profile_size));
    // The ICC header is 128 bytes long, so both reads below stay inside the profile.
    ASSERT_GE(profile_size, 128u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(profile) + 16, 4), "RGB ");  // colour space
    EXPECT_EQ(std::string(reinterpret_cast<char*>(profile) + 36, 4), "acsp");  // profile signature
    std::free(profile);

    // The whole stream decodes cleanly, restart markers included.
    jpeg_start_decompress(&cinfo);
    // The output dimensions are set by jpeg_start_decompress, so the row is sized only after it.
    std::vector<JSAMPLE> row(cinfo.output_width * cinfo.output_components);
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.output_scanline < cinfo.output_height) jpeg_read_scanlines(&cinfo, rows, 1);
    jpeg_finish_decompress(&cinfo);
    // libjpeg reports corrupt data it can recover from as warnings and carries on, so the count
    // must be checked as well.
    EXPECT_EQ(error.num_warnings, 0);
    jpeg_destroy_decompress(&cinfo);
}

}  // namespace
