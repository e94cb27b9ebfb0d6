/*
 * Takes both dates into Windows-1251 for the engine and brings its line, or its error, back into
 * the terminal's encoding.
 */
#include "terminal_prognosis.h"

#include <clocale>
#include <cstdio>
#include <string>

#include "complaint.h"
#include "exception_report.h"
#include "exceptions.h"
#include "locale_text.h"
#include "prognosis.h"

int PrintPrognosis(std::string_view birthText, std::string_view prognosisText) {
    // Comes before the conversions, since a C program starts in the "C" locale whatever the
    // environment says.
    std::setlocale(LC_ALL, "");
    try {
        const std::string birth = AnsiFromLocale(birthText);
        const std::string prognosis = AnsiFromLocale(prognosisText);
        if (birth.empty()) Complain("the date of birth is empty");
        if (prognosis.empty()) Complain("the date to be foretold is empty");
        if (birth.empty() || prognosis.empty()) return 2;
        const std::string line =
            LocaleFromAnsi(PrognosisText(prognosis, PrognosisNumber(birth, prognosis))) + '\n';
        // A failed write surfaces in Written, to which AnswerCommandLine hands this status.
        std::fwrite(line.data(), 1, line.size(), stdout);
        return 0;
    } catch (const Exception& error) {
        Complain(LocaleFromAnsi(ExceptionReportText(error.Message())));
        return 1;
    }
}
