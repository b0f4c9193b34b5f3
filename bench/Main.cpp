// Entry of the benchmark program: `--tiny` runs every row once at a small size.
#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>

namespace orvanta::bench {

namespace {

// Set only in main, before any registrar runs, so isTiny and sizes read it correctly during
// registration.
bool tinyRun = false;

// A function-local static, so addRows can push into it from namespace-scope initialisers in other
// files before main starts.
std::vector<std::function<void()>>& rowRegistrars()
{
    static std::vector<std::function<void()>> registrars;
    return registrars;
}

}  // namespace

bool isTiny()
{
    return tinyRun;
}

std::vector<std::int64_t> sizes(std::vector<std::int64_t> full, std::int64_t tinySize)
{
    if (tinyRun)
        return {tinySize};
    return full;
}

bool addRows(std::function<void()> registerRows)
{
    rowRegistrars().push_back(std::move(registerRows));
    return true;
}

void registerWithPeer(const char* name, void (*own)(benchmark::State&), const char* peerName,
                      void (*peer)(benchmark::State&), std::vector<std::int64_t> full, std::int64_t tinySize)
{
    // For example, "ElementPreview/draw" with peer "stable_sort" gives
    // "ElementPreview/draw/stable_sort".
    const std::string peerRow = std::string(name) + "/" + peerName;
    for (const std::int64_t size : sizes(std::move(full), tinySize)) {
        benchmark::RegisterBenchmark(name, own)->Arg(size);
        benchmark::RegisterBenchmark(peerRow.c_str(), peer)->Arg(size);
    }
}

}  // namespace orvanta::bench

int main(int argc, char** argv)
{
    // The flag is ours: take it out before Google Benchmark reads the rest.
    int kept = 1;
    // Packs every argument except "--tiny" towards the front of argv; kept starts at 1, which
    // leaves the program name in place.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0)
            orvanta::bench::tinyRun = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // The rows are registered after the flag is read and before Initialize, so their sizes follow
    // "--tiny" and the library's filters apply to them.
    for (const auto& registerRows : orvanta::bench::rowRegistrars())
        registerRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
