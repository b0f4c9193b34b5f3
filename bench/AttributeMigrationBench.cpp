// The attribute migration over the entire project of a generated stand-in
// project, by the number of placed objects (half on each of two storeys),
// with five active pen and fill mappings: the cost per element should stay
// flat from 1,000 to 100,000 elements, and so should the run's memory. The
// first run of a fresh process has a row of its own.

#include "BenchSize.h"
#include "RunMemory.h"

#include "AttributeConfigDatabase.h"
#include "AttributeMigration.h"
#include "MigrationEntry.h"
#include "MigrationPrefs.h"

#include "attributes/AttributeType.h"
#include "attributes/Fill.h"
#include "attributes/Pen.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "foundation/HistoryLog.h"
#include "host/gsroot/DebugOutput.h"
#include "host/gsroot/MemoryManager.h"
#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "project/Project.h"
#include "standin/HostDriver.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// Migration loaded in a stand-in host holding elements placed objects.
class GeneratedProject {
public:
    explicit GeneratedProject(std::int64_t elements)
        : root((std::filesystem::temp_directory_path() / ("orvanta-bench-" + std::to_string(::getpid()))).string())
    {
        std::filesystem::create_directories(root);
        API::HostDriver::setHostRoot(root);
        API::HostProject& project = host.getProject();
        project.addStorey(1, 3.0, "Storey 1");
        API::AttributeTable& attributes = project.getAttributes();
        for (int pen = 1; pen <= 6; ++pen)
            attributes.add(orvanta::AttributeType::Pen, "Pen " + std::to_string(pen));
        for (int fill = 1; fill <= 2; ++fill)
            attributes.add(orvanta::AttributeType::Fill, "Fill " + std::to_string(fill));
        API::StoredPart part;
        part.kind = API::LibObjectKind;
        part.documentName = "Chair";
        const std::int32_t partIndex = project.getLibrary().addPart(part);
        for (std::int64_t index = 0; index < elements; ++index) {
            API::HostElement& element = project.addElement(API::ObjectType, static_cast<std::int16_t>(index % 2));
            element.record.object().libraryPartIndex = partIndex;
            element.record.object().contourPen = 1;
            element.record.object().pen10 = 3;
            element.record.object().fill = 1;
        }
        module = host.attach("migration", &migration::importHostTable, &migration::exportEntryTable);
        host.start(module);
        // The host's log of every request is a test aid, not the add-on's cost.
        host.setRequestLogging(false);
        configure();
    }
    ~GeneratedProject()
    {
        host.unload(module);
        orvanta::Host::connect(nullptr);
        std::filesystem::remove_all(root);
    }

    /// Forgets the host's records of a run (requests, undo steps, debug
    /// output) and what the framework keeps between host calls (its cached
    /// project state, its logs of transactions and events); answers the
    /// memory blocks still live.
    std::int64_t settle()
    {
        host.clearLogs();
        GS::DebugOutput::Clear();
        orvanta::Host::get().reset();
        orvanta::Host::get().getTransactionLog().clear();
        orvanta::Host::getAddon()->getEventLog().clear();
        return GS::MemoryManager::GetLivePointerCount() + GS::MemoryManager::GetLiveHandleCount();
    }

    API::HostDriver host;

private:
    // Pens 1 and 2 and fills 1 and 2 swap, so every run has the same work;
    // pen 5 goes to pen 6, which no element uses.
    void configure()
    {
        auto* database = dynamic_cast<migration::AttributeConfigDatabase*>(orvanta::Host::getAddon()->getPackage(
            migration::AttributeConfigDatabase::Code, migration::MigrationAddon::DatabaseScope));
        const orvanta::Guid key = database->createRecord(orvanta::Guid(), orvanta::String("Bench"), orvanta::Guid());
        std::shared_ptr<migration::AttributeConfiguration> configuration = database->getRecord(key, false);
        const auto pen = [](std::int16_t index) {
            return orvanta::Pen(orvanta::AttributeLink(index, orvanta::AttributeType::Pen));
        };
        const auto fill = [](std::int16_t index) {
            return orvanta::Fill(orvanta::AttributeLink(index, orvanta::AttributeType::Fill));
        };
        configuration->makeMapping(pen(1), pen(2), true);
        configuration->makeMapping(pen(2), pen(1), true);
        configuration->makeMapping(pen(5), pen(6), true);
        configuration->makeMapping(fill(1), fill(2), true);
        configuration->makeMapping(fill(2), fill(1), true);
        auto* prefs = dynamic_cast<migration::MigrationPrefs*>(
            orvanta::Host::get().getProject()->getPackage(migration::MigrationPrefs::Code));
        prefs->setScope(migration::AttributeConfigDatabase::Code, migration::MigrationPrefs::EntireProject);
        prefs->setConfiguration(migration::AttributeConfigDatabase::Code, key);
    }

    std::string root;
    API::AddonModule* module = nullptr;
};

void attributeRun(benchmark::State& state)
{
    GeneratedProject project(state.range(0));
    std::int64_t left = 0;
    std::optional<orvanta::bench::RunMemory> memory;
    for (auto _ : state) {
        state.PauseTiming();
        const std::int64_t before = project.settle();
        memory.emplace();
        state.ResumeTiming();
        benchmark::DoNotOptimize(migration::runAttributeMigration());
        state.PauseTiming();
        memory->finish();
        left += project.settle() - before;
        state.ResumeTiming();
    }
    // The stand-in's request log is the tests' record, not the host's work:
    // one more run, untimed, counts the requests.
    project.host.setRequestLogging(true);
    migration::runAttributeMigration();
    const std::size_t requests = project.host.getRequestLog().size();
    project.host.setRequestLogging(false);
    project.settle();
    state.counters["requests per element"] = static_cast<double>(requests) / static_cast<double>(state.range(0));
    state.counters["blocksLeft"] = static_cast<double>(left);
    if (memory)
        memory->report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per element"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The first run of a fresh process: it runs in a child process of this
// program (attributeFirstRunChild).
void attributeFirstRun(benchmark::State& state)
{
    for (auto _ : state)
        orvanta::bench::runFresh(state, "AttributeMigration/firstRunChild/" + std::to_string(state.range(0)),
                                 "per element", state.range(0));
}

// The child of attributeFirstRun: one run, the first of this process.
void attributeFirstRunChild(benchmark::State& state)
{
    for (auto _ : state) {
        GeneratedProject project(state.range(0));
        const std::int64_t before = project.settle();
        orvanta::bench::RunMemory memory;
        const double start = orvanta::bench::processorSeconds();
        const bool ran = migration::runAttributeMigration();
        const double seconds = orvanta::bench::processorSeconds() - start;
        memory.finish();
        // A child that fails reports nothing, which fails its row.
        if (!ran) {
            state.SkipWithError("the run did not start");
            return;
        }
        orvanta::bench::reportFresh(seconds, memory, project.settle() - before);
    }
}

}  // namespace

ORVANTA_BENCH_ROWS(attributeMigrationRows)
{
    const std::int64_t firstRunSize = orvanta::bench::sizes({100000}, 100).front();
    if (orvanta::bench::isFreshChild()) {
        benchmark::RegisterBenchmark("AttributeMigration/firstRunChild", attributeFirstRunChild)
            ->Arg(firstRunSize)
            ->Iterations(1);
        return;
    }
    benchmark::RegisterBenchmark("AttributeMigration/firstRun", attributeFirstRun)
        ->Arg(firstRunSize)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    for (const std::int64_t size : orvanta::bench::sizes({1000, 10000, 100000}, 100))
        benchmark::RegisterBenchmark("AttributeMigration/entireProject", attributeRun)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(size >= 100000 ? 1 : 3);
}
