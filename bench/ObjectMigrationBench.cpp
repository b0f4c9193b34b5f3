// "Migrate Objects…" over the entire generated stand-in project, in this
// process: the shipped sample with n more objects over two storeys, half of
// them placing a paired part. The cost per element should stay flat as n
// grows, the run's memory should stay flat too, and the run must give back
// every memory block it took. The first run of a fresh process, which pays
// for every page it touches, has a row of its own.

#include "BenchSize.h"
#include "RunMemory.h"

#include "MigrateObjects.h"
#include "MigrationEntry.h"
#include "MigrationPrefs.h"
#include "ObjectConfigDatabase.h"
#include "ObjectConfiguration.h"
#include "ObjectPairing.h"
#include "PlacedObjectMap.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/dg/Alert.h"
#include "host/gsroot/DebugOutput.h"
#include "host/gsroot/MemoryManager.h"
#include "runtime/Addon.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "foundation/HistoryLog.h"
#include "elements/ComponentLink.h"
#include "project/Project.h"
#include "standin/HostDriver.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "standin/dg/Testing.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// The options dialog's "Entire Project".
constexpr std::int16_t EntireProjectRadio = 8;

// Answers the live blocks of the host's memory manager.
std::int64_t liveBlocks()
{
    return GS::MemoryManager::GetLivePointerCount() + GS::MemoryManager::GetLiveHandleCount();
}

/// Migration running in a stand-in host on a generated project.
class GeneratedProject {
public:
    /// Without warmUp the first run of the process is left to the caller.
    explicit GeneratedProject(bool warmUp = true)
        : root(std::filesystem::temp_directory_path() / ("orvanta-bench-" + std::to_string(::getpid())))
    {
        API::HostDriver::setHostRoot(root.string());
        module = host.attach("migration", &migration::importHostTable, &migration::exportEntryTable);
        host.start(module);
        // The host's log of every request is a test aid, not the add-on's cost.
        host.setRequestLogging(false);
        if (!warmUp)
            return;
        // A first run makes what the framework makes once per process.
        generate(0);
        migrate();
    }

    ~GeneratedProject()
    {
        host.unload(module);
        orvanta::Host::connect(nullptr);
        std::filesystem::remove_all(root);
    }

    GeneratedProject(const GeneratedProject&) = delete;
    GeneratedProject& operator=(const GeneratedProject&) = delete;

    /// Loads the sample and places count objects on two storeys, every
    /// second one a "Chair A" (paired with "Chair B"), the others a stool
    /// paired with nothing; the run is remembered over the entire project.
    void generate(std::int64_t count)
    {
        API::HostProject& project = host.getProject();
        std::string error;
        if (!project.loadFile(std::string(ORVANTA_SOURCE_DIR) + "/host/program/projects/sample.json", &error))
            throw std::runtime_error(error);
        API::StoredPart stool;
        stool.documentName = "Stool";
        stool.a = 0.4;
        stool.b = 0.4;
        const std::int32_t stoolIndex = project.getLibrary().addPart(stool);
        for (std::int64_t index = 0; index < count; ++index) {
            API::HostElement& element = project.addElement(API::ObjectType, static_cast<std::int16_t>(index % 2), 2);
            API::ObjectPart& object = element.record.object();
            object.libraryPartIndex = index % 2 == 0 ? 1 : stoolIndex;
            object.location = API_Coord{static_cast<double>(index % 1000), static_cast<double>(index / 1000)};
            object.angle = (index % 4) * 0.5;
            object.sizeA = 1.0;
            object.sizeB = 1.0;
        }
        orvanta::Host::get().reset();
        remember();
        host.clearLogs();
        DG::AlertScript::Clear();
    }

    /// Forgets the host's request log and undo list.
    void clearLogs() { host.clearLogs(); }

    /// Chooses "Migrate Objects…" and confirms "Migration Settings" with
    /// "Entire Project" and the remembered configuration.
    void migrate()
    {
        DG::FunctionDriver settings([](std::int16_t dialog) {
            DG::Testing::Check(dialog, EntireProjectRadio);
            DG::Testing::Click(dialog, 1);
        });
        const DG::ScopedModalDriver driver(settings);
        orvanta::Host::getAddon()->publish(orvanta::Event(migration::MigrateObjects::Key));
    }

    /// Answers the live blocks once the framework has let go of what it
    /// keeps between host calls: its cached project state and its logs of
    /// recent transactions and events.
    static std::int64_t settledBlocks()
    {
        orvanta::Host::get().reset();
        orvanta::Host::get().getTransactionLog().clear();
        orvanta::Host::getAddon()->getEventLog().clear();
        return liveBlocks();
    }

    /// Forgets the host's own records of a run (alert, undo step, requests,
    /// debug output), which are not the add-on's, and answers settledBlocks.
    std::int64_t settle()
    {
        DG::AlertScript::Clear();
        GS::DebugOutput::Clear();
        clearLogs();
        return settledBlocks();
    }

    /// Answers the texts of the alerts shown.
    static std::string alertText()
    {
        const auto& alerts = DG::AlertScript::GetRecords();
        return alerts.empty() ? std::string() : alerts.back().text;
    }

private:
    void remember()
    {
        auto& database = dynamic_cast<migration::ObjectConfigDatabase&>(
            *orvanta::Host::getAddon()->getPackage(migration::ObjectConfigDatabase::Code, 2));
        const orvanta::Guid guid = database.createRecord(orvanta::Guid(), orvanta::String("Chairs"), orvanta::Guid());
        migration::ObjectPairing& pairing =
            database.getRecord(guid, false)
                ->makePairing(orvanta::String("Chair A"),
                              orvanta::ComponentLink(orvanta::String("Chair B"), 4, orvanta::Host::get().getLibrary()));
        pairing.setMappedName(orvanta::String("Chair B"));
        // The pairing keeps the part it resolves: resolved here, it is no block the run leaves.
        pairing.getReplacement();
        auto* prefs = dynamic_cast<migration::MigrationPrefs*>(
            orvanta::Host::get().getProject()->getPackage(migration::MigrationPrefs::Code));
        prefs->setScope(migration::ObjectConfigDatabase::Code, migration::MigrationPrefs::EntireProject);
        prefs->setConfiguration(migration::ObjectConfigDatabase::Code, guid);
    }

    std::filesystem::path root;
    API::HostDriver host;
    API::AddonModule* module = nullptr;
};

// Fails the row unless the run reported every paired object of count, and
// the sample's two, as migrated.
bool checkAlert(benchmark::State& state, std::int64_t count)
{
    const std::string expected = std::to_string(count / 2 + 2) + " objects were successfully migrated\n";
    if (GeneratedProject::alertText() == expected)
        return true;
    state.SkipWithError(("alert: " + GeneratedProject::alertText()).c_str());
    return false;
}

// The whole command: collection, switch and pairing of every paired object,
// the alert. Reports seconds per placed object and the blocks left after it.
void objectRun(benchmark::State& state)
{
    GeneratedProject generated;
    const std::int64_t count = state.range(0);
    std::int64_t left = 0;
    std::optional<orvanta::bench::RunMemory> memory;
    for (auto _ : state) {
        state.PauseTiming();
        generated.generate(count);
        const std::int64_t before = GeneratedProject::settledBlocks();
        memory.emplace();
        state.ResumeTiming();
        generated.migrate();
        state.PauseTiming();
        memory->finish();
        checkAlert(state, count);
        left += generated.settle() - before;
        state.ResumeTiming();
    }
    state.counters["perObject"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["blocksLeft"] = static_cast<double>(left);
    if (memory)
        memory->report(state);
}

// The first run of a fresh process, which the other rows warm up first: it
// runs in a child process of this program (objectFirstRunChild).
void objectFirstRun(benchmark::State& state)
{
    for (auto _ : state)
        orvanta::bench::runFresh(state, "ObjectMigration/firstRunChild/" + std::to_string(state.range(0)), "perObject",
                                 state.range(0));
}

// The child of objectFirstRun: one run, the first of this process.
void objectFirstRunChild(benchmark::State& state)
{
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        GeneratedProject generated(false);
        generated.generate(count);
        const std::int64_t before = GeneratedProject::settledBlocks();
        orvanta::bench::RunMemory memory;
        const double start = orvanta::bench::processorSeconds();
        generated.migrate();
        const double seconds = orvanta::bench::processorSeconds() - start;
        memory.finish();
        // A child that fails reports nothing, which fails its row.
        if (!checkAlert(state, count))
            return;
        orvanta::bench::reportFresh(seconds, memory, generated.settle() - before);
    }
}

// The collection alone, quiet: the first step of the run.
void objectCollection(benchmark::State& state)
{
    GeneratedProject generated;
    const std::int64_t count = state.range(0);
    generated.generate(count);
    std::optional<orvanta::bench::RunMemory> memory;
    for (auto _ : state) {
        state.PauseTiming();
        memory.emplace();
        state.ResumeTiming();
        {
            migration::PlacedObjectMap objects;
            migration::collectProjectObjects(objects, migration::MigrationPrefs::EntireProject, true);
            benchmark::DoNotOptimize(objects.size());
            state.PauseTiming();
            memory->finish();
            state.ResumeTiming();
        }
    }
    state.counters["perObject"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (memory)
        memory->report(state);
}

}  // namespace

ORVANTA_BENCH_ROWS(objectMigrationRows)
{
    const std::int64_t firstRunSize = orvanta::bench::sizes({100000}, 50).front();
    if (orvanta::bench::isFreshChild()) {
        benchmark::RegisterBenchmark("ObjectMigration/firstRunChild", objectFirstRunChild)
            ->Arg(firstRunSize)
            ->Iterations(1);
        return;
    }
    benchmark::RegisterBenchmark("ObjectMigration/firstRun", objectFirstRun)
        ->Arg(firstRunSize)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    for (const std::int64_t count : orvanta::bench::sizes({1000, 10000, 100000}, 50)) {
        benchmark::RegisterBenchmark("ObjectMigration/run", objectRun)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(count >= 100000 ? 1 : 3);
        benchmark::RegisterBenchmark("ObjectMigration/collect", objectCollection)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(count >= 100000 ? 1 : 3);
    }
}
