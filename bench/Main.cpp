// Entry of the benchmark program: `--tiny` runs every row once at a small size.
#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace orvanta::bench {

namespace {

bool tinyRun = false;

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

}  // namespace orvanta::bench

int main(int argc, char** argv)
{
    // The flag is ours: take it out before Google Benchmark reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0)
            orvanta::bench::tinyRun = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    for (const auto& registerRows : orvanta::bench::rowRegistrars())
        registerRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
