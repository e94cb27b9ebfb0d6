// The shared suite against kelmarus.exe under Wine, every instance of a test in one Wine
// prefix. Wine's message box copies nothing on Ctrl+C, unlike the system's own, but traces
// the text it shows (+msgbox). The picture is decoded by the same libjpeg built for
// Windows, whose float arithmetic may round one step apart; the button face is the colour
// of Wine's theme; Wine hands the window manager the big icon, then the small one.

#include <thread>

#include "program.h"
#include "wine_session.h"

namespace {

class WineDesktop : public Desktop {
  public:
    WineDesktop() = default;
    // The scale as Windows is told it: LogPixels in the prefix.
    explicit WineDesktop(int dpi) : Desktop(dpi, {}) { prefix_.SetDpi(dpi); }
    std::unique_ptr<ProgramInstance> Start(const std::string& exe) override {
        auto instance = std::make_unique<WineProgram>(
            server, exe, prefix_.Options("+msgbox,+event").capturing_output());
        instance->scale = scale;
        return instance;
    }
    std::pair<int, int> OuterCorner(const ProgramInstance& w) override {
        const auto [left, top] = ClientOffset(server, prefix_);
        return {w.client.x - left, w.client.y - top};
    }

  private:
    WinePrefix prefix_;
};

testing::AssertionResult BoxTraced(const ProgramInstance& w, const std::string&,
                                   const std::string& message) {
    const auto trace = w.app.output();
    if (trace.find("MSGBOX_OnInit L\"" + message + "\"") != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Wine's trace:\n" << trace;
}

const Program kWine{
    .name = "wine",
    .desktop = [] { return std::make_unique<WineDesktop>(); },
    .scaledDesktop = [](int dpi) { return std::make_unique<WineDesktop>(dpi); },
    .boxShows = BoxTraced,
    .stopRed = {220, 30, 30},
    .stopPixels = 150,
    .exitPatience = 5s,
    .ownCloseWays = {{"the system menu",
                      [](ProgramInstance& w) {
                          // The window menu, then its Close by its letter.
                          ASSERT_TRUE(key(w.display, "alt+space"));
                          std::this_thread::sleep_for(300ms);
                          ASSERT_TRUE(key(w.display, "c"));
                      }}},
    .pictureTolerance = 1,
    // The middle of a button's left edge, inside the bevel.
    .buttonFace = [](const Image& button) { return button.pixel(3, button.height() / 2); },
    .iconSizes = {32, 16},
};

}  // namespace

INSTANTIATE_END_TO_END(Wine, kWine);
// Wine 8's MS Sans Serif (fonts-wine) has three sizes of its own, 13, 16 and 20 pixels
// high: at 200 % the window font's 26 pixels cannot be made, it measures 20, and the
// text-height rule scales the window to 10/13 of 200 % (978 x 246); at 150 % the labels'
// 20 pixels come out 16 high. The layout is checked where the font reaches the scale's
// size, the text where the labels' font does too.
INSTANTIATE_AT_SCALE(Wine, kWine, ({120, 144}), ({120}));
