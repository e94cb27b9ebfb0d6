#pragma once
// The prognosis engine: turns a date-of-birth text and a prognosis-date text into the
// prognosis number (0 to 7) and the result line. All texts are Windows-1251 byte strings;
// characters compare byte for byte. Nothing here keeps state between calls.
//
// Short texts: a text of one character is returned by StripSeparators unchanged (and so
// PrognosisText shows a one-character date as it is); an empty text stays empty.

#include <array>
#include <string>
#include <string_view>

// Removes spaces and full stops from every position but the last one: the last
// character is always kept, even when it is a separator.
std::string StripSeparators(std::string_view text);

// The prognosis number of the two dates. Equal characters of the stripped joined text
// cancel in pairs; the digits left unpaired are summed and the sum is reduced by eights.
// Throws EConvertError "'c' is not a valid integer value" for the unpaired non-digit c
// whose last occurrence stands leftmost. Two empty texts give 0.
// Runs in time linear in the length of the texts.
int PrognosisNumber(std::string_view birth, std::string_view prognosis);

// The result line: the stripped prognosis date with full stops after its second and
// fourth characters, then the phrase of `number`. A date that strips to fewer than four
// characters fills that pattern only as far as it can and gets no phrase.
// A number outside 0 to 7 is the caller's error and throws std::out_of_range.
std::string PrognosisText(std::string_view prognosis, int number);

// The eight outcome phrases, indexed by the prognosis number; Windows-1251 bytes.
extern const std::array<std::string_view, 8> PrognosisPhrases;
