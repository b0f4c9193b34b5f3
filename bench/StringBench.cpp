// Text rows: the framework's String beside std::string.
#include "BenchRatio.h"
#include "BenchSize.h"

#include "foundation/String.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each iteration builds a String from empty by appending one single-character literal `length`
// times, so the time includes every regrowth along the way. SetComplexityN records the length as N
// for a complexity fit.
void appendCharacters(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        orvanta::String text;
        for (std::size_t i = 0; i < length; ++i)
            text += "a";
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
}

// The same loop on std::string, so the two rows differ only in the text type.
void appendCharactersPeer(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += "a";
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

ORVANTA_BENCH_ROWS(registerStringRows)
{
    // Pairs the String row with its std::string peer under one name.
    orvanta::bench::registerWithPeer("String/append", appendCharacters, "std::string", appendCharactersPeer,
                                     {1'000, 10'000}, 100);
}

namespace {

// A text of length characters, every fifth one taking two bytes.
std::string mixedText(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += i % 5 == 4 ? "\xC3\xA4" : "a";
    return text;
}

// Sums the first byte of each character, reached by character index through String's operator[].
// The peer walks the same text by stepping over lead bytes, so the ratio compares indexed access
// with a sequential walk.
void indexWalk(benchmark::State& state)
{
    const auto length = static_cast<std::int32_t>(state.range(0));
    const orvanta::String text(mixedText(static_cast<std::size_t>(length)).c_str());
    // The timer covers only the walk, not building the text. Its mean is kept under
    // "indexWalk/<length>" for the peer row to divide by.
    orvanta::bench::RowTimer timer;
    for (auto _ : state) {
        timer.start();
        std::size_t sum = 0;
        // `length` counts characters, not bytes. A length of 10 walks 10 indexes over 12 bytes.
        for (std::int32_t i = 0; i < length; ++i)
            sum += static_cast<unsigned char>(*text[i]);
        benchmark::DoNotOptimize(sum);
        timer.stop();
    }
    orvanta::bench::keepOwnTime("indexWalk/" + std::to_string(length), timer.mean());
    state.SetComplexityN(state.range(0));
}

void indexWalkPeer(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string text = mixedText(length);
    orvanta::bench::RowTimer timer;
    for (auto _ : state) {
        timer.start();
        std::size_t sum = 0;
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            sum += lead;
            // Steps by the sequence length that the lead byte gives: 1 byte below 0x80, 2 below
            // 0xE0, 3 below 0xF0, else 4. On this text each step is 1 or 2, so 5 steps cover 6
            // bytes.
            at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        }
        benchmark::DoNotOptimize(sum);
        timer.stop();
    }
    // Reads the mean kept under the same key. This row must therefore run after indexWalk with the
    // same length, as the registration order gives.
    orvanta::bench::showRatio(state, "indexWalk/" + std::to_string(length), timer.mean());
}

void replaceAllRow(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const orvanta::String source(mixedText(length).c_str());
    const orvanta::String needle("\xC3\xA4");
    const orvanta::String replacement("oe");
    orvanta::bench::RowTimer timer;
    for (auto _ : state) {
        // The copy is made before the timer starts, so each iteration replaces in an unchanged
        // text and only the replacement is timed.
        orvanta::String text(source);
        timer.start();
        text.replaceAll(needle, replacement);
        timer.stop();
        benchmark::DoNotOptimize(text);
    }
    orvanta::bench::keepOwnTime("replaceAll/" + std::to_string(length), timer.mean());
}

void replaceAllPeer(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string source = mixedText(length);
    orvanta::bench::RowTimer timer;
    for (auto _ : state) {
        std::string text(source);
        timer.start();
        // Copies the span before each match and then "oe". `from` skips the two needle bytes, so
        // the next search starts after the match.
        std::string result;
        std::size_t from = 0;
        for (std::size_t found = text.find("\xC3\xA4"); found != std::string::npos;
             found = text.find("\xC3\xA4", from)) {
            result.append(text, from, found - from);
            result += "oe";
            from = found + 2;
        }
        // Appends the tail after the last match. With no match, `from` stays 0 and the whole text
        // is copied.
        result.append(text, from, std::string::npos);
        // Swapping leaves the result in `text`, as replaceAll does in place.
        text.swap(result);
        timer.stop();
        benchmark::DoNotOptimize(text);
    }
    orvanta::bench::showRatio(state, "replaceAll/" + std::to_string(length), timer.mean());
}

}  // namespace

ORVANTA_BENCH_ROWS(registerTextWalkRows)
{
    // Each size gets all four rows. Each peer is registered right after its own row, so the kept
    // mean exists when the ratio is shown.
    for (auto size : orvanta::bench::sizes({10'000, 100'000}, 1'000)) {
        benchmark::RegisterBenchmark("String/indexWalk", indexWalk)->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("String/indexWalk/utf8", indexWalkPeer)->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("String/replaceAll", replaceAllRow)->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("String/replaceAll/std::string", replaceAllPeer)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond);
    }
}
