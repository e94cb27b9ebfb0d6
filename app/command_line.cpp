/*
 * Turns the arguments into an exit status through getopt_long, or into nothing when the window
 * should open. Requests are printed on standard output and pass through Written, which can replace
 * their status with 1; a wrong command line goes through Mistake to standard error and gives 2.
 * NamesAnOption consults the same option tables but leaves getopt's global state alone, so a
 * caller may ask it before AnswerCommandLine parses.
 */
#include "command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "complaint.h"
#include "locale_text.h"
#include "terminal_prognosis.h"

namespace {

constexpr char kUsage[] =
    "Usage: kelmarus\n"
    "  or:  kelmarus -p BIRTH DATE\n"
    "  or:  kelmarus -h | -V\n";

constexpr char kHelp[] =
    "Foretells what DATE holds from the digits of the date of birth BIRTH and of DATE.\n"
    "\n"
#ifdef _WIN32
    "Without arguments, or with others than these options (a file dropped on the\n"
    "program, a shortcut's), opens the window. /? is --help.\n"
#else
    "Without arguments, opens the window on the X display that DISPLAY names. The\n"
    "window takes no options: the X toolkit's -display and -geometry are refused too.\n"
#endif
    "\n"
    "  -p, --prognosis BIRTH DATE  print the prognosis line, without a window or display\n"
    "  -h, --help                  print this help and exit\n"
    "  -V, --version               print the version and exit\n"
    "\n"
#ifdef _WIN32
    "BIRTH and DATE may hold any character; one that Windows-1251 lacks counts as '?'.\n"
    "The line is printed in the console's code page, or in UTF-8 without a console.\n"
#else
    "BIRTH and DATE are read in the locale's encoding; a character that Windows-1251\n"
    "lacks counts as '?'. The line is printed in the same encoding.\n"
#endif
    "\n"
    "Exit status: 0 when the line is printed, 1 when a character other than a digit\n"
    "is left without a partner or the output cannot be written, 2 for a wrong command\n"
    "line or an empty date.\n";

// No colon follows a letter, so -p takes no value of its own: both dates arrive as operands,
// counted after the loop.
constexpr char kShortOptions[] = "phV";
// Each long option returns its short letter, so both spellings share one case of the switch. The
// null entry ends the table for getopt_long, and loops over the table must skip it.
constexpr option kOptions[] = {{"prognosis", no_argument, nullptr, 'p'},
                               {"help", no_argument, nullptr, 'h'},
                               {"version", no_argument, nullptr, 'V'},
                               {nullptr, 0, nullptr, 0}};

// A command line the program cannot follow: what is wrong, then the usage.
int Mistake(const std::string& what) {
    Complain(what);
    std::fputs(kUsage, stderr);
    std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgramName);
    return 2;
}

// The answer's exit status once standard output is flushed: a write that failed, now or
// before, is said on standard error and fails the run.
int Written(int status) {
    // Cleared so that a failed flush cannot be explained by an error left over from an earlier
    // call.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout)) return status;
    // An earlier failure left no reason behind: the flush itself succeeded.
    Complain(flushed || errno == 0 ? "write error"
                                   : std::string("write error: ") + std::strerror(errno));
    return 1;
}

// What getopt found wrong in the option just read, in getopt's own words. getopt's own
// complaint is not used: it would print the argument with its control characters.
std::string OptionMistake(char* const* args) {
    // For an unknown long option getopt leaves optopt at 0 and has already stepped past the
    // argument, hence optind - 1.
    if (optopt == 0) return "unrecognized option '" + LocaleFromArgument(args[optind - 1]) + "'";
    // A known letter here means a long option given a value: "--help=x" sets optopt to 'h' and is
    // reported as '--help'.
    for (const option& known : kOptions)
        if (known.name && known.val == optopt)
            return std::string("option '--") + known.name + "' doesn't allow an argument";
    return "invalid option -- '" + LocaleFromArgument(std::string(1, static_cast<char>(optopt))) +
           "'";
}

}  // namespace

bool NamesAnOption(const char* argument) {
    const std::string_view text(argument);
    if (text.size() < 2 || text[0] != '-') return false;
    // Only the first letter of a group decides; the size check above keeps strchr from matching
    // the terminating null.
    if (text[1] != '-') return std::strchr(kShortOptions, text[1]) != nullptr;
    // In "--vers=1" the '=' is at 6, so 4 characters remain: "vers". Without '=', npos - 2 still
    // exceeds the text and substr takes the rest.
    const std::string_view name = text.substr(2, text.find('=') - 2);
    if (name.empty()) return false;  // "--" ends the options
    for (const option& known : kOptions)
        if (known.name && std::string_view(known.name).starts_with(name)) return true;
    return false;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    opterr = 0;
    bool prognosis = false;
    for (int option; (option = getopt_long(argc, argv, kShortOptions, kOptions, nullptr)) != -1;) {
        switch (option) {
            // Only noted, since the operands are known once all options are read; a later -h or -V
            // still wins.
            case 'p':
                prognosis = true;
                break;
            case 'h':
                std::printf("%s\n%s", kUsage, kHelp);
                return Written(0);
            case 'V':
                std::printf("%s %s\n", kProgramName, KELMARUS_VERSION);
                return Written(0);
            default:
                return Mistake(OptionMistake(argv));
        }
    }
    char** const operands = argv + optind;
    const int count = argc - optind;
    if (prognosis && count != 2) return Mistake("--prognosis takes two arguments, BIRTH and DATE");
    // PrintPrognosis runs before Written is entered, so the flush covers its line.
    if (prognosis) return Written(PrintPrognosis(operands[0], operands[1]));
    if (count > 0) return Mistake("unexpected argument '" + LocaleFromArgument(operands[0]) + "'");
    return std::nullopt;
}
