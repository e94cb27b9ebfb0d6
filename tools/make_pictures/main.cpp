// make_pictures: writes the window's background picture, the two button glyphs and
// the program icon (its 16, 32 and 48 pixel images, and as SVG) into the directory
// given as the only argument. The same bytes come out on every run, so the files in
// resources/ can be checked against it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "bmp_file.h"
#include "glyph_designs.h"
#include "hearts_background.h"
#include "ico_file.h"
#include "icon_svg.h"
#include "jpeg_file.h"

namespace {

constexpr int kBackgroundWidth = 636;
constexpr int kBackgroundHeight = 160;
constexpr int kBackgroundQuality = 94;

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argc > 0 ? argv[0] : "make_pictures");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        if (!std::filesystem::is_directory(dir))
            throw std::runtime_error("not a directory: " + dir.string());
        WriteFile(dir / "background.jpg",
                  EncodeBackgroundJpeg(PaintHeartsBackground(kBackgroundWidth, kBackgroundHeight),
                                       kBackgroundQuality));
        WriteFile(dir / "glyph_clear.bmp", EncodeBmp4(Rasterize(ClearGlyphArt())));
        WriteFile(dir / "glyph_close.bmp", EncodeBmp4(Rasterize(CloseGlyphArt())));
        WriteFile(dir / "mainicon.ico",
                  EncodeIco4({Rasterize(MainIcon16Art()), Rasterize(MainIconArt()),
                              Rasterize(MainIcon48Art())}));
        const std::string svg = MainIconSvg();
        WriteFile(dir / "mainicon.svg", Bytes(svg.begin(), svg.end()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
