// A walk over the project map of a wide stand-in navigator (one folder-free
// level of sections), in this process, with the processor time per node
// walked: it stays flat as the width grows when the walk is linear.

#include "BenchSize.h"

#include "standin/HostDriver.h"
#include "runtime/Host.h"
#include "project/Navigator.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

#include <ctime>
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

// Walks the project map in mode 4 and counts the nodes: with the walk's own steps, or
// (rereading) with steps from nodes that know no run, each sibling step reading its
// whole run again as a walk did before it kept its runs.
std::int64_t walkOnce(orvanta::Navigator& navigator, bool rereading)
{
    std::int64_t nodes = 0;
    if (!rereading) {
        for (auto walk = navigator.begin(1, 4); walk != navigator.end(); ++walk)
            ++nodes;
        return nodes;
    }
    for (orvanta::Navigator::Node node = navigator.begin(1, 4).getNode(); node.isValid(); ++nodes) {
        orvanta::Navigator::Node plain(node.getItem());
        plain.moveForward(orvanta::Navigator::WalkMap);
        node = plain;
    }
    return nodes;
}

void walkProjectMap(benchmark::State& state, bool rereading)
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
    timespec start{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (auto _ : state) {
        items += walkOnce(*orvanta::Host::get().getNavigator(), rereading);
        driver.clearLogs();
    }
    timespec stop{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &stop);
    const double seconds =
        static_cast<double>(stop.tv_sec - start.tv_sec) + static_cast<double>(stop.tv_nsec - start.tv_nsec) * 1e-9;
    state.SetItemsProcessed(items);
    state.counters["us_per_node"] = items > 0 ? seconds / static_cast<double>(items) * 1e6 : 0.0;
    state.counters["width"] = static_cast<double>(state.range(0));
    orvanta::Host::get().getProject()->resetCaches();
    orvanta::Host::connect(nullptr);
}

ORVANTA_BENCH_ROWS(registerNavigatorRows)
{
    for (const std::int64_t width : orvanta::bench::sizes({100, 400, 1600}, 20)) {
        benchmark::RegisterBenchmark("navigator/projectMapWalk", walkProjectMap, false)
            ->Arg(width)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("navigator/projectMapWalk/rereadingRuns", walkProjectMap, true)
            ->Arg(width)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
