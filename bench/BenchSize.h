#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace benchmark {
class State;
}

namespace orvanta::bench {

/// True when the program runs at its tiny size (CTest's smoke run).
bool isTiny();

/// The sizes a row runs at: `full` normally, only `tinySize` in a tiny run.
std::vector<std::int64_t> sizes(std::vector<std::int64_t> full, std::int64_t tinySize);

/// Registers `name` with `own` and, beside it, "name/peerName" with `peer`,
/// each at every size of `sizes(full, tinySize)`.
void registerWithPeer(const char* name, void (*own)(benchmark::State&), const char* peerName,
                      void (*peer)(benchmark::State&), std::vector<std::int64_t> full, std::int64_t tinySize);

/// Keeps a function that registers benchmarks (benchmark::RegisterBenchmark)
/// once the command line is read, so rows can pick their sizes by `isTiny`.
/// Answers true, for use in a namespace-scope initialiser.
bool addRows(std::function<void()> registerRows);

}  // namespace orvanta::bench

/// Defines a function registering benchmark rows after the flags are read.
#define ORVANTA_BENCH_ROWS(name)                                                       \
    static void name();                                                                \
    [[maybe_unused]] static const bool name##Added = ::orvanta::bench::addRows(&name); \
    static void name()
