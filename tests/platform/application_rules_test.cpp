// The start-up rules of the application: its title, the text of an error report and
// the window state for a show command.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "application_title.h"
#include "exception_report.h"
#include "show_command.h"

namespace {

struct TitleCase {
    std::string path;
    std::string title;
};

TEST(TitleFromExePath, TakesTheFileNameUpToItsFirstFullStopInLowerCaseAfterTheFirstCharacter) {
    const TitleCase cases[] = {
        {"MyProg.Exe", "Myprog"},
        {"/usr/bin/kelmarus", "kelmarus"},  // the first character stays as it is
        {"/opt/KELMARUS", "Kelmarus"},
        {"C:\\Program Files\\KELMARUS.EXE", "Kelmarus"},
        {"/home/a\\b/Mixed.Name.tar.gz", "Mixed"},  // the last separator of either kind
        {"C:\\dir.with.dots\\Prog", "Prog"},        // full stops before the name do not count
        {"Kelmarus.", "Kelmarus"},
        {"", ""},
        {"/usr/bin/", ""},
        {".hidden", ""},
        {"/", ""},
        {"x", "x"},
        {"/tmp/КЕЛМАРУС.bin", "Келмарус"},  // two-byte characters, lowered whole
        {"/tmp/кЕЛМАРУС", "келмарус"},
        {"ÄÖÜ", "Äöü"},
        {"Σ\u023AΩ", "Σ\u2C65ω"},  // a lower case of another length in UTF-8
        {"ABC\xff\xfe"
         "DEF",
         "Abc\xff\xfe"
         "def"},  // invalid bytes kept as they are
        {"\xd0"
         "ABC",
         "\xd0"
         "abc"},               // a lead byte without its continuation
        {"AB\xd0", "Ab\xd0"},  // a character cut off at the end
        {"A\xe2\x82", "A\xe2\x82"},
        {"😀ABC", "😀abc"},  // a four-byte first character
        {std::string("AB\0CD", 5), std::string("Ab\0cd", 5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleFromExePath(c.path), c.title) << "path: " << c.path;
    }
}

TEST(TitleFromExePath, DoesNotDependOnTheProcessLocale) {
    // FLTK programs run in the "C" locale, where mbrtowc knows no multi-byte characters.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(TitleFromExePath("/tmp/ÉCRAN.bin"), "Écran");
    std::setlocale(LC_ALL, previous.c_str());
}

struct ReportCase {
    std::string message;
    std::string text;
};

TEST(ExceptionReportText, AppendsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const ReportCase cases[] = {
        {"'.' is not a valid integer value", "'.' is not a valid integer value."},
        {"JPEG error #42", "JPEG error #42."},
        {"Done.", "Done."},
        {"Bracket)", "Bracket)"},
        {"Careful!", "Careful!"},
        {"Trailing ", "Trailing "},
        {"Comma,", "Comma,"},   // 0x2C
        {"Dash-", "Dash-"},     // 0x2D
        {"Slash/", "Slash/."},  // 0x2F, the first code after the full stop
        {"Zero0", "Zero0."},
        {"Quote'", "Quote'"},                                       // 0x27
        {"\xcf\xf0\xe8\xe2\xe5\xf2", "\xcf\xf0\xe8\xe2\xe5\xf2."},  // Windows-1251 letters
        {"\x98", "\x98."},
        {"Tilde~", "Tilde~."},
        {"Tab\t", "Tab\t"},
        {".", "."},
        {"", ""},
        {std::string("nul\0", 4), std::string("nul\0", 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExceptionReportText(c.message), c.text) << "message: " << c.message;
    }
}

TEST(WindowStateForShowCommand, MaximizesForThreeMinimizesForSevenAndIsNormalOtherwise) {
    const struct {
        int command;
        TWindowState state;
    } cases[] = {
        {3, TWindowState::wsMaximized}, {7, TWindowState::wsMinimized},
        {0, TWindowState::wsNormal},    {1, TWindowState::wsNormal},
        {2, TWindowState::wsNormal},    {4, TWindowState::wsNormal},
        {5, TWindowState::wsNormal},    {6, TWindowState::wsNormal},
        {8, TWindowState::wsNormal},    {9, TWindowState::wsNormal},
        {10, TWindowState::wsNormal},   {11, TWindowState::wsNormal},
        {-1, TWindowState::wsNormal},   {259, TWindowState::wsNormal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowStateForShowCommand(c.command), c.state) << "show command " << c.command;
    }
}

}  // namespace
