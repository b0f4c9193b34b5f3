// Migration's object configuration database written as XML and read back,
// by the number of pairings: both steps should grow linearly with it, and
// reading should take at most twice what writing takes.

#include "BenchSize.h"

#include "ObjectConfigDatabase.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "parameters/LengthParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/StringParameter.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "elements/ComponentLink.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using migration::ObjectConfigDatabase;
using orvanta::String;

// Pairings per configuration record.
constexpr std::int64_t pairingsPerConfiguration = 100;

// A database of pairings pairings, each with ten custom parameters and two
// parameter migrations.
ObjectConfigDatabase makeDatabase(std::int64_t pairings)
{
    // A new configuration record starts at every hundredth pairing. Index 0 always creates one, so
    // configuration is set before the first makePairing; 1,000 pairings give 10 records and 250
    // give 3.
    ObjectConfigDatabase database(true);
    std::shared_ptr<migration::ObjectConfiguration> configuration;
    for (std::int64_t index = 0; index < pairings; ++index) {
        if (index % pairingsPerConfiguration == 0) {
            const orvanta::Guid key = database.createRecord(
                orvanta::Guid(), String(("Configuration " + std::to_string(index)).c_str()), orvanta::Guid());
            configuration = database.getRecord(key, false);
        }
        const std::string number = std::to_string(index);
        // The pairing and mapped names carry the index, so each pairing's names are unique.
        migration::ObjectPairing& pairing =
            configuration->makePairing(String(("Chair " + number).c_str()), orvanta::ComponentLink());
        pairing.setMappedName(String(("Seat " + number).c_str()));
        // Every pairing gets the same mapped object text.
        pairing.setMappedObjectGuid(
            String("{5A3B0C1D-0000-4000-8000-000000000011}-{5A3B0C1D-0000-4000-8000-000000000012}"));
        // Even indexes get mapped type 4 and odd ones 3.
        pairing.setMappedType(index % 2 == 0 ? 4 : 3);
        auto custom = std::make_unique<orvanta::ParameterList>(10);
        // Eight length parameters from 0.5 to 7.5, then two string parameters, ten in all.
        for (int parameter = 0; parameter < 8; ++parameter)
            custom->append(std::make_unique<orvanta::LengthParameter>(
                String(("length" + std::to_string(parameter)).c_str()), 0.5 + parameter));
        custom->append(std::make_unique<orvanta::StringParameter>(String("label"), String(number.c_str())));
        custom->append(std::make_unique<orvanta::StringParameter>(String("finish"), String("Oak")));
        pairing.setCustomParameterList(std::move(custom));
        // Two newly generated Guids per pairing, so each database built differs in these values.
        for (int migration = 0; migration < 2; ++migration) {
            orvanta::Guid guid;
            guid.generate();
            pairing.getParameterMigrations().push_back(guid);
        }
    }
    return database;
}

std::string write(ObjectConfigDatabase& database)
{
    String text;
    {
        orvanta::DataBufferOut stream;
        stream.setTarget(text);
        orvanta::XMLWriter writer(&stream);
        writer.write(database, true, true, true, true);
    }
    // The copy into a std::string is part of each timed write.
    return text.cStr();
}

void writeDatabase(benchmark::State& state)
{
    // The database is built once, outside the timing. The bytes counter keeps the size of the last
    // text written.
    ObjectConfigDatabase database = makeDatabase(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = write(database);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // Items are pairings, so the rate reads as pairings per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void readDatabase(benchmark::State& state)
{
    // The text is written once, before the loop; each iteration reads it into a new, empty
    // database.
    ObjectConfigDatabase database = makeDatabase(state.range(0));
    const std::string text = write(database);
    for (auto _ : state) {
        ObjectConfigDatabase read(true);
        orvanta::DataBufferIn stream(text.data(), static_cast<std::int32_t>(text.size()), 99);
        orvanta::XMLReader reader(&stream);
        // A failed read marks the row as an error.
        if (!reader.read(read))
            state.SkipWithError("the database did not read back");
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

ORVANTA_BENCH_ROWS(registerMigrationDatabaseRows)
{
    // A tiny run uses 20 pairings, which fit in a single configuration record.
    for (auto pairings : orvanta::bench::sizes({1000, 10000}, 20)) {
        benchmark::RegisterBenchmark("Migration/writeObjectConfigurations", writeDatabase)
            ->Arg(pairings)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Migration/readObjectConfigurations", readDatabase)
            ->Arg(pairings)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
