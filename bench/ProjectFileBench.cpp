// Saving and loading a stand-in project file of n placed objects, each with
// a handful of parameters set away from its part's defaults: the cost per
// element should stay flat as n grows. The file is kept in memory; the rows
// make no file.

#include "BenchSize.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "standin/ElementParameters.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

API::StoredParameter parameter(std::uint32_t type, const char* name, double number)
{
    API::StoredParameter stored;
    stored.type = type;
    stored.name = name;
    stored.numbers = {number};
    return stored;
}

// A project of count chairs over a grid, every one with its own width,
// depth, height, seat height and text.
std::string generated(std::int64_t count)
{
    API::HostProject project;
    API::StoredPart chair;
    // The single library part; every placed chair copies its parameter list and changes a few
    // entries.
    chair.documentName = "Chair";
    chair.a = 0.5;
    chair.b = 0.6;
    chair.parameters = {parameter(API::ParLengthType, "A", 0.5),      parameter(API::ParLengthType, "B", 0.6),
                        parameter(API::ParLengthType, "ZZYZX", 0.9),  parameter(API::ParLengthType, "seatHeight", 0.45),
                        parameter(API::ParRealType, "legCount", 4.0), parameter(API::ParBooleanType, "arms", 0.0)};
    API::StoredParameter finish;
    finish.type = API::ParTextType;
    finish.name = "finish";
    finish.texts = {"Oak"};
    chair.parameters.push_back(finish);
    // The part's index in the library, which each placed object stores to refer to it.
    const std::int32_t index = project.getLibrary().addPart(chair);
    for (std::int64_t i = 0; i < count; ++i) {
        API::HostElement& placed = project.addElement(API::ObjectType);
        API::ObjectPart& object = placed.record.object();
        object.libraryPartIndex = index;
        // Lays the objects out 200 per row: i = 450 lands at (50, 2).
        object.location = {static_cast<double>(i % 200), static_cast<double>(i / 200)};
        object.sizeA = 1.0;
        object.sizeB = 1.0;
        // Indices follow the list order above: 0 to 3 are A, B, ZZYZX and seatHeight, and 6 is
        // finish, which was pushed last.
        std::vector<API::StoredParameter> own = chair.parameters;
        // Cycles through 97 steps from 0 to 0.096: i = 100 gives 3 / 1000 = 0.003.
        const double step = static_cast<double>(i % 97) / 1000.0;
        own[0].numbers = {0.5 + step};
        own[1].numbers = {0.6 + step};
        own[2].numbers = {0.9 + step};
        own[3].numbers = {0.45 + step};
        // Only 13 distinct texts recur across the chairs.
        own[6].texts = {"Walnut " + std::to_string(i % 13)};
        // The changed list goes into the element's memo.
        API::putParameters(own, placed.memo);
    }
    return project.saveText();
}

void loadInto(API::HostProject& project, const std::string& text)
{
    std::string error;
    // A failed load throws, which stops the row instead of timing an empty project.
    if (!project.loadText(text, &error))
        throw std::runtime_error("the generated project does not load: " + error);
}

void perElement(benchmark::State& state, std::size_t bytes)
{
    // A rate counter that is inverted gives seconds per element: 10 iterations of 1,000 elements
    // in 2 s is 5,000 per second, which inverts to 0.2 ms per element.
    state.counters["per element"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["saved bytes"] = static_cast<double>(bytes);
}

void saveProject(benchmark::State& state)
{
    API::HostProject project;
    // The project is built by loading the generated text once, outside the timed loop.
    loadInto(project, generated(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = project.saveText();
        // Every pass saves the same project, so the last size stands for all of them.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    perElement(state, bytes);
}

void loadProject(benchmark::State& state)
{
    const std::string text = generated(state.range(0));
    for (auto _ : state) {
        // A new project each pass, so every load starts empty; its construction and destruction
        // are timed as well.
        API::HostProject project;
        loadInto(project, text);
        benchmark::DoNotOptimize(&project);
    }
    perElement(state, text.size());
}

}  // namespace

ORVANTA_BENCH_ROWS(projectFileRows)
{
    // Each row runs at 1,000, 10,000 and 100,000 objects, all reported in milliseconds.
    for (const std::int64_t size : orvanta::bench::sizes({1000, 10000, 100000}, 10)) {
        benchmark::RegisterBenchmark("ProjectFile/save", saveProject)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ProjectFile/load", loadProject)->Arg(size)->Unit(benchmark::kMillisecond);
    }
}
