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
    virtual ~Desktop() = default;
    // One more instance of the program from `exe`, its main window painted and focused.
    virtual std::unique_ptr<ProgramInstance> Start(const std::string& exe = KELMARUS_EXE) = 0;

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

// Runs every behaviour of the suite against `program`, the tests' names beginning `prefix`.
#define INSTANTIATE_END_TO_END(prefix, program)                               \
    INSTANTIATE_TEST_SUITE_P(prefix, Request, testing::Values(program));      \
    INSTANTIATE_TEST_SUITE_P(prefix, Clear, testing::Values(program));        \
    INSTANTIATE_TEST_SUITE_P(prefix, Close, testing::Values(program));        \
    INSTANTIATE_TEST_SUITE_P(prefix, TwoInstances, testing::Values(program)); \
    INSTANTIATE_TEST_SUITE_P(prefix, ErrorBox, testing::Values(program));     \
    INSTANTIATE_TEST_SUITE_P(prefix, WindowPixels, testing::Values(program)); \
    INSTANTIATE_TEST_SUITE_P(prefix, TitleBar, testing::Values(program))
