// The code page conversions on a megabyte, as a field converts a pasted or typed text and
// its text when it is read or written: Russian letters (two UTF-8 bytes each), ASCII dates
// (handed over as they are), and one emoji in every 16 bytes (each refused, as '?').

#include <benchmark/benchmark.h>

#include <string>

#include "codepage.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// `piece` repeated to a megabyte of UTF-8.
std::string Repeated(std::string_view piece) {
    std::string text;
    text.reserve(kMegabyte + piece.size());
    while (text.size() < kMegabyte) text += piece;
    return text;
}

const std::string& Utf8Text(int kind) {
    static const std::string texts[] = {
        Repeated("\xD1\x82\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB0 "),  // "тоска "
        Repeated("12.05.1980 "),                                // ASCII
        Repeated("01.06.2006 \xF0\x9F\x98\x80\xD0\xB6"),        // ASCII, an emoji, "ж"
    };
    return texts[kind];
}

const char* const kNames[] = {"cyrillic", "ascii", "emoji"};

void BM_Utf8ToAnsi(benchmark::State& state) {
    const auto& utf8 = Utf8Text(static_cast<int>(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(Utf8ToAnsi(utf8));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
}

void BM_AnsiToUtf8(benchmark::State& state) {
    const auto ansi = Utf8ToAnsi(Utf8Text(static_cast<int>(state.range(0))));
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(AnsiToUtf8(ansi));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ansi.size()));
}

}  // namespace

BENCHMARK(BM_Utf8ToAnsi)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnsiToUtf8)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
