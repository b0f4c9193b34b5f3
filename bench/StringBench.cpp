// Text rows: the framework's String beside std::string.
#include "BenchSize.h"

#include "foundation/String.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void appendCharacters(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    orvanta::String text;
    for (std::size_t i = 0; i < length; ++i)
      text += "a";
    benchmark::DoNotOptimize(text);
  }
  state.SetComplexityN(state.range(0));
}

void appendCharactersPeer(benchmark::State& state) {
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

ORVANTA_BENCH_ROWS(registerStringRows) {
  for (auto size : orvanta::bench::sizes({1'000, 10'000}, 100)) {
    benchmark::RegisterBenchmark("String/append", appendCharacters)->Arg(size);
    benchmark::RegisterBenchmark("String/append/std::string", appendCharactersPeer)->Arg(size);
  }
}
