/*
 * Builds the table of outcome phrases while compiling, so PrognosisText only copies finished
 * Windows-1251 bytes.
 */
#include "cp1251_literal.h"
#include "prognosis.h"

namespace {

// The leading space parts the phrase from the date, which PrognosisText puts directly before it.
constexpr Cp1251Literal kLove(u8" вас ожидает любовь (love)");
constexpr Cp1251Literal kJoy(u8" вас ожидает радость (joy)");
constexpr Cp1251Literal kDeception(u8" вас ожидает обман (deception)");
constexpr Cp1251Literal kJourney(u8" вас ожидает дорога (journey)");
constexpr Cp1251Literal kUnexpecting(u8" вас ожидает неожиданность (unexpecting)");
constexpr Cp1251Literal kNews(u8" вас ожидает известие (news)");
constexpr Cp1251Literal kMeeting(u8" вас ожидает встреча (meeting)");
constexpr Cp1251Literal kMelancholy(u8" вас ожидает тоска (melancholy)");

}  // namespace

// Position is meaning here: digits summing to 11 give 11 % 8 = 3, the journey.
extern constexpr std::array<std::string_view, 8> PrognosisPhrases = {
    kLove.View(),        kJoy.View(),  kDeception.View(), kJourney.View(),
    kUnexpecting.View(), kNews.View(), kMeeting.View(),   kMelancholy.View(),
};
