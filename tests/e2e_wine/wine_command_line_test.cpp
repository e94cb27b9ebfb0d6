// kelmarus.exe's command line under Wine, as Windows passes it: the options answer where the
// output goes, in UTF-8 where there is no console (a Unix shell's pipe in C.UTF-8), or in a
// message box when the program has neither handles nor a console; other arguments (a
// file dropped on the program, a shortcut's) open the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wine_session.h"
#include "xharness/xharness.h"

namespace {

using namespace xharness;

const std::string kUsage =
    "Usage: kelmarus\n"
    "  or:  kelmarus -p BIRTH DATE\n"
    "  or:  kelmarus -h | -V\n";
const std::string kUsageAfterMistake = kUsage + "Try 'kelmarus --help' for more information.\n";
const std::string kMainCaption = "КЕЛМАРУС";

struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string out;  // what standard output begins with
    std::string err;
    int status;
};

// `text` as the C runtime's text streams write it on Windows: each line ends in CR LF.
std::string WindowsLines(const std::string& text) {
    std::string lines;
    for (const char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return lines;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class WineCommandLineTest : public testing::TestWithParam<Case> {
  protected:
    WinePrefix prefix_;
};

TEST_P(WineCommandLineTest, AnswersOnTheRedirectedOutput) {
    const Case& c = GetParam();
    std::vector<std::string> argv = WinePrefix::Command({KELMARUS_EXE});
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    LaunchOptions options = prefix_.Options().with_env("LC_ALL=C.UTF-8").without_env("DISPLAY");
    Process program("", argv, options.capturing_errors_apart());
    const auto status = program.wait_exit(60s);
    ASSERT_TRUE(status) << "still running";
    const std::string out = WindowsLines(c.out);
    EXPECT_EQ(program.output().substr(0, out.size()), out);
    if (out.empty()) {
        EXPECT_EQ(program.output(), "");
    }
    EXPECT_EQ(program.error_output(), WindowsLines(c.err));
    EXPECT_EQ(status->code, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WineCommandLineTest,
    testing::Values(
        Case{"Prognosis",
             {"-p", "12.05.1980", "01.06.2006"},
             "01.06.2006 вас ожидает тоска (melancholy)\n",
             "",
             0},
        Case{"Version", {"--version"}, "kelmarus " KELMARUS_VERSION "\n", "", 0},
        Case{"SlashQuestionMark", {"/?"}, kUsage + "\nForetells", "", 0},
        Case{"Help", {"-h"}, kUsage + "\nForetells", "", 0},
        Case{"ShortenedWithArgument",
             {"--vers=1"},
             "",
             "kelmarus: option '--version' doesn't allow an argument\n" + kUsageAfterMistake,
             2},
        Case{"OneDate",
             {"--prognosis", "12.05.1980"},
             "",
             "kelmarus: --prognosis takes two arguments, BIRTH and DATE\n" + kUsageAfterMistake,
             2}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Arguments that are none of the options start the window as no arguments do.
class WineUnknownArgumentsTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WineUnknownArgumentsTest, OpenTheWindow) {
    XServer server;
    WinePrefix prefix;
    std::vector<std::string> argv = WinePrefix::Command({KELMARUS_EXE});
    argv.insert(argv.end(), GetParam().begin(), GetParam().end());
    Process program = server.launch(argv, prefix.Options());
    EXPECT_TRUE(wait_for_window(server.display(), kMainCaption, 60s));
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WineUnknownArgumentsTest,
    testing::Values(
        std::vector<std::string>{"C:\\users\\Public\\dates.txt"},  // dropped, "Open with"
        std::vector<std::string>{"-x"}, std::vector<std::string>{"--colour", "1"},
        std::vector<std::string>{"12.05.1980", "01.06.2006"}));

// Started by the shell (start /unix) the program has neither handles nor a console: the
// answer is a message box, whose OK ends the program with the answer's status.
TEST(WineMessageBoxTest, AnswersWithoutHandlesOrConsoleInAMessageBox) {
    XServer server;
    WinePrefix prefix;
    for (const auto& [args, status] :
         {std::pair<std::vector<std::string>, int>{{"--version"}, 0}, {{"-p", "1"}, 2}}) {
        std::vector<std::string> argv =
            WinePrefix::Command({"start", "/wait", "/unix", KELMARUS_EXE});
        argv.insert(argv.end(), args.begin(), args.end());
        Process program = server.launch(argv, prefix.Options());
        const auto box = wait_for_window(server.display(), "Kelmarus", 60s);
        ASSERT_TRUE(box) << args[0];
        ASSERT_TRUE(wait_for_focus(server.display(), *box));
        ASSERT_TRUE(key(server.display(), "Return"));
        const auto exit = program.wait_exit(60s);
        ASSERT_TRUE(exit) << args[0];
        EXPECT_EQ(exit->code, status) << args[0];
    }
}

}  // namespace
