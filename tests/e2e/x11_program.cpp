// The shared suite against the Linux program: the error box's Ctrl+C puts its text on the
// X clipboard; the picture is decoded by the same libjpeg as the suite's, and the glyph
// buttons' face is the classic grey.

#include "program.h"

namespace {

class X11Desktop : public Desktop {
  public:
    std::unique_ptr<ProgramInstance> Start(const std::string& exe) override {
        return std::make_unique<ProgramInstance>(server, exe);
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
