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
    std::unique_ptr<ProgramInstance> Start(const std::string& exe) override {
        return std::make_unique<WineProgram>(server, exe,
                                             prefix_.Options("+msgbox,+event").capturing_output());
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
