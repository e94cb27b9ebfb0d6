// PrognosisNumber and PrognosisText on two date-like texts of growing size, beside the
// floor: one plain pass that counts the digits among the same bytes, the least that any
// method looking at every byte has to do.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "prognosis.h"

namespace {

// Random dates "dd.mm.yyyy" joined by spaces, cut to `size` bytes and ending in a digit,
// so that the engine takes its full path without an error.
std::string DateLikeText(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    text.reserve(size + 11);
    while (text.size() < size) {
        for (const char c : std::string_view("dd.dd.dddd "))
            text += c == 'd' ? static_cast<char>('0' + digit(rng)) : c;
    }
    text.resize(size);
    text.back() = '7';
    return text;
}

struct Texts {
    std::string birth;
    std::string prognosis;
};

const Texts& TextsOfSize(std::int64_t size) {
    static std::map<std::int64_t, Texts> cache;
    auto [it, added] = cache.try_emplace(size);
    if (added)
        it->second = {DateLikeText(static_cast<std::size_t>(size), 1),
                      DateLikeText(static_cast<std::size_t>(size), 2)};
    return it->second;
}

void BM_CountingPass(benchmark::State& state) {
    const Texts& texts = TextsOfSize(state.range(0));
    for (auto _ : state) {
        std::size_t digits = 0;
        for (const std::string_view text :
             {std::string_view(texts.birth), std::string_view(texts.prognosis)})
            for (const char c : text) digits += c >= '0' && c <= '9';
        benchmark::DoNotOptimize(digits);
    }
    state.SetBytesProcessed(state.iterations() * 2 * state.range(0));
}

void BM_PrognosisNumber(benchmark::State& state) {
    const Texts& texts = TextsOfSize(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PrognosisNumber(texts.birth, texts.prognosis));
    state.SetBytesProcessed(state.iterations() * 2 * state.range(0));
}

// Only the prognosis text goes into the line.
void BM_PrognosisText(benchmark::State& state) {
    const Texts& texts = TextsOfSize(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PrognosisText(texts.prognosis, 7));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t size : {16, 64 << 10, 1 << 20, 16 << 20}) benchmark->Arg(size);
}

BENCHMARK(BM_CountingPass)->Apply(Sizes);
BENCHMARK(BM_PrognosisNumber)->Apply(Sizes);
BENCHMARK(BM_PrognosisText)->Apply(Sizes);

}  // namespace
