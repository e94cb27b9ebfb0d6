// PrognosisNumber and PrognosisText on two date-like texts of growing size, beside one
// plain pass that tallies the same bytes: the least any method that looks at every byte
// must do.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "prognosis.h"

namespace {

// Random dates "dd.mm.yyyy" joined by spaces, cut to `size` bytes and ending in a digit,
// so that the engine takes its full path without an error.
std::string DateLikeText(std::size_t size, unsigned seed)
{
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

const Texts& TextsOfSize(std::size_t size)
{
    static std::map<std::size_t, Texts> cache;
    auto [it, added] = cache.try_emplace(size);
    if (added)
        it->second = {DateLikeText(size, 1), DateLikeText(size, 2)};
    return it->second;
}

void BM_PlainTally(benchmark::State& state)
{
    const Texts& texts = TextsOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::array<std::uint32_t, 256> counts{};
        for (const std::string_view text : {texts.birth, texts.prognosis})
            for (const char c : text)
                ++counts[static_cast<unsigned char>(c)];
        benchmark::DoNotOptimize(counts);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texts.birth.size() + texts.prognosis.size()));
}

void BM_PrognosisNumber(benchmark::State& state)
{
    const Texts& texts = TextsOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PrognosisNumber(texts.birth, texts.prognosis));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texts.birth.size() + texts.prognosis.size()));
}

void BM_PrognosisText(benchmark::State& state)
{
    const Texts& texts = TextsOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PrognosisText(texts.prognosis, 7));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texts.prognosis.size()));
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (const std::int64_t size : {16, 64 << 10, 1 << 20, 16 << 20})
        benchmark->Arg(size);
}

BENCHMARK(BM_PlainTally)->Apply(Sizes);
BENCHMARK(BM_PrognosisNumber)->Apply(Sizes);
BENCHMARK(BM_PrognosisText)->Apply(Sizes);

} // namespace
