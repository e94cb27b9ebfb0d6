// The engine against the literal step-by-step rules on arbitrary bytes: the same stripped
// texts, the same number or the same error character, the same result line.
//
// Input: the birth text, then the prognosis text. The birth text ends at a backslash
// followed by any byte but a backslash ("\\" stands for one backslash), as
// FuzzedDataProvider::ConsumeRandomLengthString reads it; the rest is the prognosis text.
// So "12.05.1980\|01.06.2006" is the pair 12.05.1980 and 01.06.2006.
// The reference is quadratic: run with -max_len=4096 or so.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "exceptions.h"
#include "prognosis.h"
#include "stepwise_reference.h"

namespace {

// Prints both sides of a disagreement and aborts, so that libFuzzer keeps the input.
void Require(bool agree, const char* what, const std::string& engine,
             const std::string& reference) {
    if (agree) return;
    std::fprintf(stderr,
                 "engine and reference disagree on %s\n  engine:    \"%s\"\n  reference: \"%s\"\n",
                 what, engine.c_str(), reference.c_str());
    std::abort();
}

// The number as text, or the error's message.
std::string EngineOutcome(const std::string& birth, const std::string& prognosis, int& number) {
    try {
        number = PrognosisNumber(birth, prognosis);
        return std::to_string(number);
    } catch (const EConvertError& error) {
        number = -1;
        return error.Message();
    }
}

std::string ReferenceOutcome(const std::string& birth, const std::string& prognosis) {
    const stepwise::Outcome outcome = stepwise::PrognosisNumber(birth, prognosis);
    if (const auto* failed = std::get_if<stepwise::Failed>(&outcome))
        return stepwise::ConvertErrorMessage(failed->character);
    return std::to_string(std::get<int>(outcome));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string birth = input.ConsumeRandomLengthString(size);
    const std::string prognosis = input.ConsumeRemainingBytesAsString();

    for (const std::string& text : {birth, prognosis}) {
        const std::string engine = StripSeparators(text);
        const std::string reference = stepwise::StripSeparators(text);
        Require(engine == reference, "StripSeparators", engine, reference);
    }

    int number = -1;
    const std::string engine = EngineOutcome(birth, prognosis, number);
    const std::string reference = ReferenceOutcome(birth, prognosis);
    Require(engine == reference, "PrognosisNumber", engine, reference);

    // After an error there is no number to show; the line is still checked for one.
    if (number < 0) number = static_cast<int>(prognosis.size() % PrognosisPhrases.size());
    const std::string line = PrognosisText(prognosis, number);
    const std::string expected =
        stepwise::PrognosisText(prognosis, PrognosisPhrases[static_cast<std::size_t>(number)]);
    Require(line == expected, "PrognosisText", line, expected);
    return 0;
}
