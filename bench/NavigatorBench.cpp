// A walk over the project map of a wide stand-in navigator (one folder-free
// level of sections), in this process. The navigator keeps only its map
// roots, so each step asks the host for a whole sibling list: the cost per
// item grows with the width, which these rows show.

#include "BenchSize.h"

#include "standin/HostDriver.h"
#include "environment/Host.h"
#include "project/Navigator.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::int32_t noImport(const API::HostTable*)
{
    return 0;
}

std::int32_t noExport(API::EntryTable*)
{
    return 0;
}

void walkProjectMap(benchmark::State& state)
{
    API::HostDriver driver;
    for (std::int64_t index = 0; index < state.range(0); ++index)
        driver.getProject().addDatabase(API::SectionDatabase, "Section " + std::to_string(index));
    API::Context context{&driver, driver.attach("bench", &noImport, &noExport)};
    API::HostTable table;
    table.context = &context;
    table.request = &API::HostDriver::request;
    orvanta::Host::connect(&table);
    orvanta::Host::get().getProject()->resetCaches();
    std::int64_t items = 0;
    for (auto _ : state) {
        orvanta::Navigator& navigator = *orvanta::Host::get().getNavigator();
        for (auto walk = navigator.begin(1, 4); walk != navigator.end(); ++walk)
            ++items;
        driver.clearLogs();
    }
    state.SetItemsProcessed(items);
    state.counters["width"] = static_cast<double>(state.range(0));
    orvanta::Host::get().getProject()->resetCaches();
    orvanta::Host::connect(nullptr);
}

ORVANTA_BENCH_ROWS(registerNavigatorRows)
{
    for (const std::int64_t width : orvanta::bench::sizes({100, 400, 1600}, 20))
        benchmark::RegisterBenchmark("navigator/projectMapWalk", walkProjectMap)
            ->Arg(width)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace
