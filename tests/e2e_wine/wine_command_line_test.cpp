// kelmarus.exe's command line under Wine, as Windows passes it: the options answer where the
// output goes, in UTF-8 where there is no console (a Unix shell's pipe in C.UTF-8), on the
// console it was started from, or in a message box when the program has neither handles
// nor a console; other arguments (a
// file dropped on the program, a shortcut's) open the window. Arguments are read whole
// whatever the ANSI code page (Wine's for C.UTF-8 is a Western one, without Cyrillic).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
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
        // The letters cancel; 2, 5, 9 and 8 unpaired, 24, number 0.
        Case{"CyrillicDate",
             {"-p", "12.05.1980", "аб.вг.абвг"},
             "аб.вг.абвг вас ожидает любовь (love)\n",
             "",
             0},
        // Both characters lack in Windows-1251: two '?' that cancel.
        Case{"OutsideWindows1251",
             {"-p", "日12.05.1980", "01.06.2006★"},
             "01.06.2006? вас ожидает тоска (melancholy)\n",
             "",
             0},
        Case{"CyrillicLetterNamed",
             {"-p", "12.05.1980", "01.06.2006г"},
             "",
             "kelmarus: 'г' is not a valid integer value.\n",
             1},
        Case{"CyrillicOptionQuoted",
             {"-p", "--дата", "12.05.1980", "01.06.2006"},
             "",
             "kelmarus: unrecognized option '--дата'\n" + kUsageAfterMistake,
             2},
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

// The text of the message box open in `prefix` with the caption "Kelmarus", as another
// program reads it (box_text.exe).
std::string MessageBoxText(const XServer& server, const WinePrefix& prefix) {
    Process reader = server.launch(WinePrefix::Command({BOX_TEXT_EXE, "Kelmarus"}),
                                   prefix.Options().capturing_errors_apart());
    const auto status = reader.wait_exit(30s);
    if (!status || status->code != 0) return "(no box read: " + reader.error_output() + ")";
    return reader.output();
}

// Started by the shell (start /unix) the program has neither handles nor a console: the
// answer is a message box holding the answer's text, whose OK ends the program with the
// answer's status. The arguments are UTF-8, as the locale says: Wine reads a Unix command
// line in the locale's encoding (Wine 10 in the POSIX one as ASCII, 'г' as "P3").
TEST(WineMessageBoxTest, AnswersWithoutHandlesOrConsoleInAMessageBox) {
    XServer server;
    WinePrefix prefix;
    const LaunchOptions options = prefix.Options().with_env("LC_ALL=C.UTF-8");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string text;  // the answer's standard output and error, as the program wrote them
        int status;
    } cases[] = {
        {"Version", {"--version"}, "kelmarus " KELMARUS_VERSION "\n", 0},
        {"Prognosis",
         {"-p", "12.05.1980", "01.06.2006"},
         "01.06.2006 вас ожидает тоска (melancholy)\n",
         0},
        {"Mistake",
         {"-p", "1"},
         "kelmarus: --prognosis takes two arguments, BIRTH and DATE\n" + kUsageAfterMistake,
         2},
        {"CyrillicLetterNamed",
         {"-p", "12.05.1980", "01.06.2006г"},
         "kelmarus: 'г' is not a valid integer value.\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> argv =
            WinePrefix::Command({"start", "/wait", "/unix", KELMARUS_EXE});
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Process program = server.launch(argv, options);
        const auto box = wait_for_window(server.display(), "Kelmarus", 60s);
        ASSERT_TRUE(box);
        EXPECT_EQ(MessageBoxText(server, prefix), WindowsLines(c.text));
        ASSERT_TRUE(wait_for_focus(server.display(), *box));
        ASSERT_TRUE(key(server.display(), "Return"));
        const auto exit = program.wait_exit(60s);
        ASSERT_TRUE(exit);
        EXPECT_EQ(exit->code, c.status);
    }
}

// `argv` as one command for sh -c.
std::string ShellCommand(const std::vector<std::string>& argv) {
    std::string command;
    for (const std::string& argument : argv) {
        command += command.empty() ? "'" : " '";
        for (const char c : argument)
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += '\'';
    }
    return command;
}

// What a terminal shows of `output`, which Wine's console draws on it: the text, with each
// ESC [ N C (the cursor moved right over a blank, as Wine draws a space) as N spaces and
// every other sequence and the carriage returns left out.
std::string TerminalText(const std::string& output) {
    std::string text;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r') continue;
        if (output.compare(i, 2, "\x1b[") != 0) {
            text += output[i];
            continue;
        }
        std::size_t end = i + 2;
        while (end < output.size() && !std::isalpha(static_cast<unsigned char>(output[end]))) ++end;
        if (end < output.size() && output[end] == 'C')
            text.append(static_cast<std::size_t>(std::max(1, std::atoi(output.c_str() + i + 2))),
                        ' ');
        i = end;
    }
    return text;
}

// A person's console: the program started in a terminal whose console Wine draws there (a
// pty, given by script). From cmd, Wine 8 hands the program cmd's console handles, and it
// answers on them; Wine 10, as Windows, gives a GUI program started from cmd neither
// standard handles nor a console, as show_launcher does, and it attaches to the console of
// the program that started it. The answers are ASCII: Wine's C runtime reads what the
// program writes on a console in the ANSI code page rather than the console's.
TEST(WineConsoleTest, AnswersOnTheConsoleItWasStartedFrom) {
    WinePrefix prefix;
    std::string exe = std::string("Z:") + KELMARUS_EXE;
    std::replace(exe.begin(), exe.end(), '/', '\\');
    const struct {
        const char* name;
        std::vector<std::string> start;
    } starts[] = {
        {"from cmd", {"cmd", "/c", exe}},
        {"without handles or a console", {SHOW_LAUNCHER_EXE, "--no-console", "1", KELMARUS_EXE}},
    };
    const struct {
        std::vector<std::string> args;
        std::string shown;
        int status;
    } answers[] = {
        {{"--version"}, "kelmarus " KELMARUS_VERSION "\n", 0},
        {{"-p", "12.05.1980", "01.06.2006x"}, "kelmarus: 'x' is not a valid integer value.\n", 1},
    };
    for (const auto& start : starts)
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(start.name) + ", " + answer.args[0]);
            std::vector<std::string> argv = WinePrefix::Command(start.start);
            argv.insert(argv.end(), answer.args.begin(), answer.args.end());
            Process terminal(
                "", {"script", "--quiet", "--return", "--command", ShellCommand(argv), "/dev/null"},
                prefix.Options()
                    .with_env("LC_ALL=C.UTF-8")
                    .without_env("DISPLAY")
                    .capturing_errors_apart());
            const auto status = terminal.wait_exit(60s);
            ASSERT_TRUE(status) << "still running";
            EXPECT_EQ(TerminalText(terminal.output()), answer.shown);
            EXPECT_EQ(status->code, answer.status);
        }
}

}  // namespace
