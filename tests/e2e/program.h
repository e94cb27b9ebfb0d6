#pragma once
// The program as the shared end-to-end suite drives it: the Linux program or kelmarus.exe
// under Wine, on an X server of the test's own. Each test binary runs the suite against one
// of them (INSTANTIATE_END_TO_END); what differs between the two is data here.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "program_instance.h"

// An X server with openbox, and whatever else the program needs to run on it.
class Desktop {
  public:
    Desktop() = default;
    // A desktop at the scale of `dpi`, on a screen with room for the window at 200 %.
    Desktop(int dpi, ServerOptions options)
        : scale(DesktopScale::FromDpi(dpi)), server(options.with_size(2560, 1600)) {}
    virtual ~Desktop() = default;
    // One more instance of the program from `exe`, its main window painted and focused.
    virtual std::unique_ptr<ProgramInstance> Start(const std::string& exe = KELMARUS_EXE) = 0;
    // Where the outer corner of an instance's main window stands, by the frame this system
    // puts around its client area.
    virtual std::pair<int, int> OuterCorner(const ProgramInstance& w) = 0;

    const DesktopScale scale;  // what instances started here are shown at
    XServer server;
};

// A way to do something to a running instance, under the name a failure reports.
struct Way {
    std::string name;
    std::function<void(ProgramInstance&)> act;
};

struct Program {
    std::string name;
    std::function<std::unique_ptr<Desktop>()> desktop;
    // A desktop set to the scale of `dpi` as this system is told it (X11's Xft.dpi,
    // Windows' LogPixels), on a screen large enough for the window at 200 %.
    std::function<std::unique_ptr<Desktop>(int dpi)> scaledDesktop;
    // Whether the open error box shows `message` under `title`.
    std::function<testing::AssertionResult(const ProgramInstance&, const std::string& title,
                                           const std::string& message)>
        boxShows;
    // The red of the box's stop icon as this system draws it, and how many pixels of it at
    // least.
    Rgb stopRed;
    int stopPixels;
    // How long ending the program may take.
    std::chrono::milliseconds exitPatience;
    // Ways to close the window that only this system has.
    std::vector<Way> ownCloseWays;
    // How far a pixel of the background picture shown may stray in each channel from the
    // picture as this suite decodes it.
    int pictureTolerance;
    // The colour of the glyph buttons' face, as this system shows it on `button`.
    std::function<Rgb(const Image& button)> buttonFace;
    // The sizes of the icon's images that the main window hands the window manager, in
    // their order.
    std::vector<int> iconSizes;
};

inline void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

class ProgramTest : public testing::TestWithParam<Program> {
  protected:
    const Program& program = GetParam();
    const std::unique_ptr<Desktop> desktop = program.desktop();
};

// The behaviours of the suite, one fixture each.
class Request : public ProgramTest {};
class Clear : public ProgramTest {};
class Close : public ProgramTest {};
class TwoInstances : public ProgramTest {};
class ErrorBox : public ProgramTest {};
class WindowPixels : public ProgramTest {};
class TitleBar : public ProgramTest {};

// The window on a scaled desktop: the program and the desktop's DPI.
class ScaledTest : public testing::TestWithParam<std::tuple<Program, int>> {
  protected:
    const Program& program = std::get<0>(GetParam());
    const int dpi = std::get<1>(GetParam());
    const std::unique_ptr<Desktop> desktop = program.scaledDesktop(dpi);
};
// The window's layout, picture, glyphs and use.
class AtScale : public ScaledTest {};
// Its text, at the scales the system's window font can be made at.
class TextAtScale : public ScaledTest {};

// Runs every behaviour of the suite against `program`, the tests' names beginning `prefix`.
#define INSTANTIATE_END_TO_END(prefix, program)                               \
    INSTANTIATE_TEST_SUITE_P(prefix, Request, testing::Values(program));      \
    INSTANTIATE_TEST_SUITE_P(prefix, Clear, testing::Values(program));        \
    INSTANTIATE_TEST_SUITE_P(prefix, Close, testing::Values(program));        \
    INSTANTIATE_TEST_SUITE_P(prefix, TwoInstances, testing::Values(program)); \
    INSTANTIATE_TEST_SUITE_P(prefix, ErrorBox, testing::Values(program));     \
    INSTANTIATE_TEST_SUITE_P(prefix, WindowPixels, testing::Values(program)); \
    INSTANTIATE_TEST_SUITE_P(prefix, TitleBar, testing::Values(program))

// The scaled suite against `program` at the DPIs given (a braced list), the text's checks
// at those of `textDpis`.
#define INSTANTIATE_AT_SCALE(prefix, program, dpis, textDpis)                                     \
    INSTANTIATE_TEST_SUITE_P(                                                                     \
        prefix, AtScale,                                                                          \
        testing::Combine(testing::Values(program), testing::ValuesIn(std::vector<int> dpis)),     \
        ScaleName);                                                                               \
    INSTANTIATE_TEST_SUITE_P(                                                                     \
        prefix, TextAtScale,                                                                      \
        testing::Combine(testing::Values(program), testing::ValuesIn(std::vector<int> textDpis)), \
        ScaleName)

inline std::string ScaleName(const testing::TestParamInfo<std::tuple<Program, int>>& info) {
    return std::to_string(std::get<1>(info.param)) + "dpi";
}
