// The floor for the start-up benchmark: the least a program can do to show the main
// window's picture. A bare FLTK window of the main window's client size, showing the
// embedded background picture decoded by the same decoder and drawn with fl_draw_image,
// and nothing else. Arguments: the client area's position on the screen, and the DPI of a
// scaled desktop to decode the picture for (as the program does at that scale).

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "desktop_scale.h"
#include "embedded_resources.h"
#include "jpeg_image.h"

namespace {

class PictureWindow : public Fl_Window {
  public:
    PictureWindow(int x, int y, const TBitmap& picture)
        : Fl_Window(x, y, picture.Width(), picture.Height()),
          width_(picture.Width()),
          height_(picture.Height()) {
        rgb_.reserve(static_cast<std::size_t>(width_) * height_ * 3);
        for (int py = 0; py < height_; ++py)
            for (int px = 0; px < width_; ++px) {
                const auto pixel = picture.Pixel(px, py);
                rgb_.insert(rgb_.end(), {pixel.r, pixel.g, pixel.b});
            }
        end();
    }

    void draw() override { fl_draw_image(rgb_.data(), 0, 0, width_, height_, 3); }

  private:
    int width_, height_;
    std::vector<unsigned char> rgb_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s X Y [DPI]\n", argv[0]);
        return 2;
    }
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(FindResource("background.jpg"));
    const auto scale = argc == 4 ? DesktopScale::FromDpi(std::atoi(argv[3])) : DesktopScale();
    PictureWindow window(std::atoi(argv[1]), std::atoi(argv[2]), jpeg.ScaledBitmap(24, scale));
    window.show();
    return Fl::run();
}
