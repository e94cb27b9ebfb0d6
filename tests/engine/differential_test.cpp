// The engine against the literal step-by-step rules on random texts of the kinds a user
// might type or paste: dates, separators in runs, letters, slashes, Cyrillic and control bytes.

#include <gtest/gtest.h>

#include <random>
#include <variant>

#include "exceptions.h"
#include "prognosis.h"
#include "stepwise_reference.h"

namespace {

class RandomTexts {
  public:
    explicit RandomTexts(unsigned seed) : rng_(seed) {}

    // Each text draws from one alphabet so that the rarer outcomes (a sum, texts of
    // separators only, long texts) come up often enough.
    std::string Next() {
        static constexpr std::string_view kAlphabets[] = {
            "0123456789.", "0123456789. ", " .", "0123456789.  /abx\xC0\xE9\xFF", "12.ab",
        };
        const std::string_view alphabet = kAlphabets[Below(std::size(kAlphabets))];
        const std::size_t length = Below(8) == 0 ? Below(200) : Below(16);
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text +=
                Below(20) == 0 ? static_cast<char>(Below(256)) : alphabet[Below(alphabet.size())];
        return text;
    }

    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng_);
    }

  private:
    std::mt19937 rng_;
};

// The number, or the message of the error.
using Outcome = std::variant<int, std::string>;

Outcome EngineNumber(const std::string& birth, const std::string& prognosis) {
    try {
        return PrognosisNumber(birth, prognosis);
    } catch (const EConvertError& error) {
        return error.Message();
    }
}

Outcome ReferenceNumber(const std::string& birth, const std::string& prognosis) {
    const stepwise::Outcome outcome = stepwise::PrognosisNumber(birth, prognosis);
    if (const auto* failed = std::get_if<stepwise::Failed>(&outcome))
        return stepwise::ConvertErrorMessage(failed->character);
    return std::get<int>(outcome);
}

TEST(DifferentialTest, EngineAgreesWithTheStepwiseRulesOnRandomTexts) {
    constexpr unsigned kSeed = 20061;
    RandomTexts texts(kSeed);
    for (int round = 0; round < 200000; ++round) {
        const std::string birth = texts.Next();
        const std::string prognosis = texts.Next();
        const auto where = [&] {
            return testing::Message() << "seed " << kSeed << ", round " << round << ", birth "
                                      << testing::PrintToString(birth) << ", prognosis "
                                      << testing::PrintToString(prognosis);
        };
        ASSERT_EQ(StripSeparators(birth), stepwise::StripSeparators(birth)) << where();

        const Outcome expected = ReferenceNumber(birth, prognosis);
        ASSERT_EQ(EngineNumber(birth, prognosis), expected) << where();

        const int number = std::holds_alternative<int>(expected) ? std::get<int>(expected)
                                                                 : static_cast<int>(texts.Below(8));
        ASSERT_EQ(
            PrognosisText(prognosis, number),
            stepwise::PrognosisText(prognosis, PrognosisPhrases[static_cast<std::size_t>(number)]))
            << where();
    }
}

}  // namespace
