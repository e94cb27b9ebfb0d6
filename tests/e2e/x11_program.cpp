// The shared suite against the Linux program: the error box's Ctrl+C puts its text on the
// X clipboard; the picture is decoded by the same libjpeg as the suite's, and the glyph
// buttons' face is the classic grey.

#include "program.h"

namespace {

class X11Desktop : public Desktop {
  public:
    X11Desktop() = default;
    // The scale as desktops tell X11 programs: the Xft.dpi resource.
    explicit X11Desktop(int dpi) : Desktop(dpi, ServerOptions().with_xft_dpi(dpi)) {}
    std::unique_ptr<ProgramInstance> Start(const std::string& exe) override {
        auto instance = std::make_unique<ProgramInstance>(server, exe);
        instance->scale = scale;
        return instance;
    }
    std::pair<int, int> OuterCorner(const ProgramInstance& w) override {
        const auto frame = frame_rect(w.display, w.window);
        return frame ? std::pair{frame->x, frame->y} : std::pair{-1, -1};
    }
};

testing::AssertionResult BoxCopies(const ProgramInstance& w, const std::string& title,
                                   const std::string& message) {
    const auto copied = CopySelection(w.display);
    if (copied == BoxCopy(title, message)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the box copies \"" << copied << "\"";
}

const Program kX11{
    .name = "x11",
    .desktop = [] { return std::make_unique<X11Desktop>(); },
    .scaledDesktop = [](int dpi) { return std::make_unique<X11Desktop>(dpi); },
    .boxShows = BoxCopies,
    .stopRed = {220, 0, 0},
    .stopPixels = 300,
    .exitPatience = 1s,
    .ownCloseWays = {},
    .pictureTolerance = 0,
    .buttonFace = [](const Image&) { return Rgb{192, 192, 192}; },
    .iconSizes = {16, 32, 48},
};

}  // namespace

INSTANTIATE_END_TO_END(X11, kX11);
INSTANTIATE_AT_SCALE(X11, kX11, ({120, 144, 192}), ({120, 144, 192}));
