// The program's command line, as a person uses it from a terminal with no X display:
// each case runs the real program and compares standard output, standard error and the
// exit status with what the rules give, worked out by hand.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "xharness/process.h"

namespace {

using namespace std::chrono_literals;

// The locales the cases run in. The KOI8-R one comes from the build folder.
const std::vector<std::string> kUtf8 = {"LC_ALL=C.UTF-8"};
const std::vector<std::string> kPlainC = {"LANG=C"};
const std::vector<std::string> kCOverUtf8 = {"LANG=C.UTF-8", "LC_ALL=C"};
const std::vector<std::string> kKoi8 = {"LOCPATH=" KOI8_LOCALE_DIR, "LC_ALL=ru_RU.KOI8-R"};

const std::string kUsage =
    "Usage: kelmarus\n"
    "  or:  kelmarus -p BIRTH DATE\n"
    "  or:  kelmarus -h | -V\n";
// What a wrong command line gets on standard error after the line that says what is wrong.
const std::string kUsageAfterMistake = kUsage + "Try 'kelmarus --help' for more information.\n";

struct Answer {
    std::string out;
    std::string err;
    int status = -1;
};

// The program run with `args` in the locale `env`, without DISPLAY (unless `env` sets it)
// or any other locale variable of the test's own environment; its standard output captured, or
// written to `outputFile` when one is named.
Answer RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::string& outputFile = "") {
    xharness::LaunchOptions options;
    if (!outputFile.empty()) options.writing_output_to(outputFile);
    for (const char* name : {"DISPLAY", "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
        options.without_env(name);
    for (const std::string& entry : env) options.with_env(entry);
    std::vector<std::string> argv = {KELMARUS_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    xharness::Process program("", argv, options.capturing_errors_apart());
    const auto status = program.wait_exit(10s);
    if (!status) return {"", "(still running after 10 s)", -1};
    if (status->signal != 0)
        return {"", "(killed by signal " + std::to_string(status->signal) + ")", -1};
    return {program.output(), program.error_output(), status->code};
}

struct Case {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    Answer expected;
    std::string outputFile = {};  // where standard output goes instead of the capture
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Case Line(std::string name, std::vector<std::string> args, std::string line,
          std::vector<std::string> env = kUtf8) {
    return {std::move(name), std::move(args), std::move(env), {line + "\n", "", 0}};
}
Case EngineError(std::string name, std::vector<std::string> args, std::string character,
                 std::vector<std::string> env = kUtf8) {
    const std::string report = "kelmarus: '" + character + "' is not a valid integer value.\n";
    return {std::move(name), std::move(args), std::move(env), {"", report, 1}};
}
Case Empty(std::string name, std::vector<std::string> args, std::string said) {
    return {std::move(name), std::move(args), kUtf8, {"", said, 2}};
}
Case Mistake(std::string name, std::vector<std::string> args, std::string said) {
    return {std::move(name), std::move(args), kUtf8, {"", said + kUsageAfterMistake, 2}};
}

// `c` with its standard output on a device where every write fails for want of space.
Case OnFullDevice(Case c) {
    c.name += "OnFullDevice";
    c.outputFile = "/dev/full";
    return c;
}
Case WriteError(std::string name, std::vector<std::string> args) {
    return OnFullDevice({std::move(name),
                         std::move(args),
                         kUtf8,
                         {"", "kelmarus: write error: No space left on device\n", 1}});
}

class CommandLineTest : public testing::TestWithParam<Case> {};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

TEST_P(CommandLineTest, AnswersInTheTerminalWithoutADisplay) {
    const Case& c = GetParam();
    const Answer answer = RunProgram(c.args, c.env, c.outputFile);
    EXPECT_EQ(answer.out, c.expected.out);
    EXPECT_EQ(answer.err, c.expected.err);
    EXPECT_EQ(answer.status, c.expected.status);
}

const std::string kMelancholy = " вас ожидает тоска (melancholy)";

INSTANTIATE_TEST_SUITE_P(
    Prognosis, CommandLineTest,
    testing::Values(
        // 1205198001062006: 1, 5, 8 and 9 unpaired, 23, number 7.
        Line("OneRequest", {"-p", "12.05.1980", "01.06.2006"}, "01.06.2006" + kMelancholy),
        // Everything cancels: 0.
        Line("LongOption", {"--prognosis", "11.11.1111", "11.11.1111"},
             "11.11.1111 вас ожидает любовь (love)"),
        // Ten digits unpaired: 45, number 5.
        Line("AllDigits", {"-p", "01234", "56789"}, "56.78.9 вас ожидает известие (news)"),
        Line("Spaces", {"-p", "12.05.1980", "01 06 2006"}, "01.06.2006" + kMelancholy),
        // The slashes cancel; 1, 0, 3, 9, 8 and 2 unpaired, 23.
        Line("Slashes", {"-p", "15/03/1985", "01/06/2006"}, "01./0.6/2006" + kMelancholy),
        // The letters cancel; 2, 5, 9 and 8 unpaired, 24, number 0.
        Line("CyrillicDate", {"-p", "12.05.1980", "аб.вг.абвг"},
             "аб.вг.абвг вас ожидает любовь (love)"),
        // Both characters lack in Windows-1251: two '?' that cancel.
        Line("OutsideWindows1251", {"-p", "日12.05.1980", "01.06.2006😀"},
             "01.06.2006?" + kMelancholy),
        Line("ThreeCharacterDate", {"-p", "15.03.1985", "1.2.3"}, "12.3"),
        Line("TwoCharacterDate", {"-p", "15.03.1985", "12"}, "12."),
        Line("OneCharacterDate", {"-p", "15.03.1985", ".5"}, "5"),
        // "--" ends the options: dates may begin with '-'. Everything cancels.
        Line("DatesAfterDoubleDash", {"-p", "--", "-1", "-1"}, "-1."),
        Line("OptionAfterDates", {"12.05.1980", "01.06.2006", "-p"}, "01.06.2006" + kMelancholy),
        // ASCII has no Cyrillic: the phrase keeps its gloss only.
        Line("PlainCLocale", {"-p", "12.05.1980", "01.06.2006"},
             "01.06.2006 ??? ??????? ????? (melancholy)", kPlainC),
        Line("CLocaleOverUtf8", {"-p", "12.05.1980", "01.06.2006"},
             "01.06.2006 ??? ??????? ????? (melancholy)", kCOverUtf8),
        // аб.вг.абвг and the phrase of 0 in KOI8-R, both ways.
        Line("Koi8Locale", {"-p", "12.05.1980", "\xC1\xC2.\xD7\xC7.\xC1\xC2\xD7\xC7"},
             "\xC1\xC2.\xD7\xC7.\xC1\xC2\xD7\xC7 \xD7\xC1\xD3 \xCF\xD6\xC9\xC4\xC1\xC5\xD4 "
             "\xCC\xC0\xC2\xCF\xD7\xD8 (love)",
             kKoi8)),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EngineErrors, CommandLineTest,
    testing::Values(
        EngineError("TrailingFullStop", {"-p", "12.05.1980", "01.06.2006."}, "."),
        EngineError("TrailingSpace", {"-p", "12.05.1980", "01.06.2006 "}, " "),
        EngineError("OneSlash", {"-p", "12/05.1980", "01.06.2006"}, "/"),
        // x and y unpaired: the leftmost is named.
        EngineError("LeftmostOfTwo", {"-p", "x5", "y5"}, "x"),
        // b's unpaired occurrence is its last, after the a.
        EngineError("LeftmostUnpairedOccurrence", {"-p", "b1b", "a01b.06.2006"}, "a"),
        EngineError("CyrillicLetter", {"-p", "12.05.1980", "01.06.2006г"}, "г"),
        EngineError("OutsideWindows1251", {"-p", "12.05.1980", "01.06.2006★"}, "?"),
        // A control character is named by its octal escape, on the message's one line.
        EngineError("Escape", {"-p", "12.05.1980", "01.06.2006\x1B"}, "\\033"),
        EngineError("LineFeed", {"-p", "12.05.1980", "01.06.2006\n"}, "\\012"),
        EngineError("CarriageReturn", {"-p", "12.05.1980", "01.06.2006\r"}, "\\015"),
        EngineError("Delete", {"-p", "12.05.1980", "01.06.2006\x7F"}, "\\177"),
        EngineError("MalformedUtf8", {"-p", "12.05.1980", "01.06.2006\xFF"}, "?"),
        EngineError("ByteOutsideAscii", {"-p", "12.05.1980", "01.06.2006\xE9"}, "?", kPlainC),
        EngineError("Koi8Letter", {"-p", "12.05.1980", "01.06.2006\xC7"}, "\xC7", kKoi8),
        // A box-drawing character of KOI8-R that Windows-1251 lacks.
        EngineError("Koi8OutsideWindows1251", {"-p", "12.05.1980", "01.06.2006\x80"}, "?", kKoi8)),
    CaseName);

INSTANTIATE_TEST_SUITE_P(EmptyDates, CommandLineTest,
                         testing::Values(Empty("Birth", {"-p", "", "01.06.2006"},
                                               "kelmarus: the date of birth is empty\n"),
                                         Empty("Prognosis", {"-p", "12.05.1980", ""},
                                               "kelmarus: the date to be foretold is empty\n"),
                                         Empty("Both", {"-p", "", ""},
                                               "kelmarus: the date of birth is empty\n"
                                               "kelmarus: the date to be foretold is empty\n")),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    WrongCommandLines, CommandLineTest,
    testing::Values(
        Mistake("UnknownShortOption", {"-x"}, "kelmarus: invalid option -- 'x'\n"),
        Mistake("UnknownLongOption", {"--colour"}, "kelmarus: unrecognized option '--colour'\n"),
        Mistake("ArgumentToHelp", {"--help=yes"},
                "kelmarus: option '--help' doesn't allow an argument\n"),
        // The X toolkit's options did nothing before; they are not taken now.
        Mistake("XDisplayOption", {"-display", ":0"}, "kelmarus: invalid option -- 'd'\n"),
        Mistake("XGeometryOption", {"-geometry", "300x200"}, "kelmarus: invalid option -- 'g'\n"),
        Mistake("NoDates", {"-p"}, "kelmarus: --prognosis takes two arguments, BIRTH and DATE\n"),
        Mistake("OneDate", {"-p", "12.05.1980"},
                "kelmarus: --prognosis takes two arguments, BIRTH and DATE\n"),
        Mistake("ThreeDates", {"--prognosis", "12.05.1980", "01.06.2006", "01.07.2006"},
                "kelmarus: --prognosis takes two arguments, BIRTH and DATE\n"),
        Mistake("DatesWithoutOption", {"12.05.1980", "01.06.2006"},
                "kelmarus: unexpected argument '12.05.1980'\n"),
        // Control characters of the arguments, escaped where the message quotes them.
        Mistake("ControlInUnknownShortOption", {"-\x1B"}, "kelmarus: invalid option -- '\\033'\n"),
        Mistake("ControlInUnknownLongOption", {"--col\x1B[2Jour"},
                "kelmarus: unrecognized option '--col\\033[2Jour'\n"),
        Mistake("ControlInUnexpectedArgument", {"12.05\n1980", "01.06.2006"},
                "kelmarus: unexpected argument '12.05\\0121980'\n"),
        Mistake("ControlsInUnexpectedArgument", {"\t\x01\x1F", "01.06.2006"},
                "kelmarus: unexpected argument '\\011\\001\\037'\n"),
        // An argument to a shortened long option: the option is named in full.
        Mistake("ArgumentToShortenedVersion", {"--vers=\x1B"},
                "kelmarus: option '--version' doesn't allow an argument\n")),
    CaseName);

// What cannot be written is said, and fails the run; answers that write nothing on standard
// output keep their own status and message.
INSTANTIATE_TEST_SUITE_P(
    FullOutput, CommandLineTest,
    testing::Values(
        WriteError("Prognosis", {"-p", "12.05.1980", "01.06.2006"}),
        WriteError("LongPrognosis", {"--prognosis", "1", "2"}), WriteError("Help", {"--help"}),
        WriteError("ShortHelp", {"-h"}), WriteError("Version", {"--version"}),
        WriteError("ShortVersion", {"-V"}),
        OnFullDevice(EngineError("TrailingFullStop", {"-p", "12.05.1980", "01.06.2006."}, ".")),
        OnFullDevice(Empty("Birth", {"-p", "", "01.06.2006"},
                           "kelmarus: the date of birth is empty\n")),
        OnFullDevice(Mistake("UnknownShortOption", {"-x"}, "kelmarus: invalid option -- 'x'\n"))),
    CaseName);

class InformationTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(InformationTest, HelpBeginsWithTheUsageAndNamesEveryOption) {
    const Answer answer = RunProgram(GetParam(), kUtf8);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(answer.out.substr(0, kUsage.size()), kUsage);
    for (const char* option : {"-p, --prognosis BIRTH DATE", "-h, --help", "-V, --version"})
        EXPECT_NE(answer.out.find(option), std::string::npos) << option;
}
INSTANTIATE_TEST_SUITE_P(Help, InformationTest,
                         testing::Values(std::vector<std::string>{"--help"},
                                         std::vector<std::string>{"-h"},
                                         // --help answers before a later mistake is seen
                                         std::vector<std::string>{"--help", "--colour"}));

TEST(VersionTest, IsTheProjectVersion) {
    for (const char* option : {"--version", "-V", "--vers"}) {
        const Answer answer = RunProgram({option}, kUtf8);
        EXPECT_EQ(answer.out, "kelmarus " KELMARUS_VERSION "\n") << option;
        EXPECT_EQ(answer.err, "") << option;
        EXPECT_EQ(answer.status, 0) << option;
    }
}

// A TCP port of 127.0.0.1 in X's range (6000 + display number) that this test holds bound
// without listening: a connection there is refused for as long as the test runs, whatever
// X servers the other tests start. Its display name, "127.0.0.1:N".
class RefusingDisplay {
  public:
    RefusingDisplay() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        for (int number = 100; number < 1000 && name_.empty(); ++number) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
            if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                name_ = "127.0.0.1:" + std::to_string(number);
        }
    }
    ~RefusingDisplay() { ::close(socket_); }
    const std::string& name() const { return name_; }

  private:
    int socket_;
    std::string name_;
};

const std::string kWithoutWindow =
    "Try 'kelmarus --prognosis BIRTH DATE' for the prognosis without a window.\n";

// No arguments, or none but "--", ask for the window, which needs a display: without one
// the program says why and how to have the answer anyway.
TEST(WithoutADisplayTest, SaysWhichDisplayAndHowToAnswerWithoutAWindow) {
    const RefusingDisplay refusing;
    ASSERT_FALSE(refusing.name().empty()) << "no free port to hold";
    const struct {
        const char* what;
        std::vector<std::string> env;
        std::string said;
    } cases[] = {
        {"DISPLAY unset", {}, "kelmarus: cannot open a window: DISPLAY is not set\n"},
        {"DISPLAY empty", {"DISPLAY="}, "kelmarus: cannot open a window: DISPLAY is not set\n"},
        {"no server there",
         {"DISPLAY=" + refusing.name()},
         "kelmarus: cannot open display \"" + refusing.name() + "\"\n"},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{}, std::vector<std::string>{"--"}}) {
            std::vector<std::string> env = kUtf8;
            env.insert(env.end(), c.env.begin(), c.env.end());
            const Answer answer = RunProgram(args, env);
            EXPECT_EQ(answer.out, "") << c.what;
            EXPECT_EQ(answer.err, c.said + kWithoutWindow) << c.what;
            EXPECT_EQ(answer.status, 1) << c.what;
        }
    }
}

}  // namespace
