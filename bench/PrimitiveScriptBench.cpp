// Body script rows: writing a body of n faces whose normals all differ (each
// looked up among the normals before it) beside writing the same number of
// vector lines straight into the stream.
#include "BenchSize.h"

#include "host/api/GeometryRecords.h"
#include "elements/Body.h"
#include "elements/Element3D.h"
#include "elements/PrimitiveBody.h"
#include "foundation/DataBufferOut.h"
#include "elements/ScriptOutput.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// A normal per face along a spiral over the sphere: no two are parallel.
orvanta::Vector3 spiralNormal(std::int64_t index, std::int64_t count)
{
    // Spaces z at index midpoints strictly between 1 and -1. With count 4, index 0 gives 1 - 1/4 =
    // 0.75 and index 3 gives 1 - 7/4 = -0.75, so no normal sits on a pole.
    const double z = 1.0 - (2.0 * static_cast<double>(index) + 1.0) / static_cast<double>(count);
    // The circle radius at height z that gives the normal unit length; z stays inside (-1, 1), so
    // the root's argument is positive.
    const double r = std::sqrt(1.0 - z * z);
    // Turns by a fixed π(3 − √5) radians per index, so consecutive normals land far apart around
    // the axis.
    const double angle = static_cast<double>(index) * std::numbers::pi * (3.0 - std::sqrt(5.0));
    return orvanta::Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

std::shared_ptr<orvanta::Element3D> makeModel(std::int64_t faces)
{
    // Every face shares these three vertices and three edges; only the number of faces and their
    // normals grow with n.
    auto data = std::make_shared<orvanta::Body::Data>();
    data->vertices = std::make_shared<orvanta::Body::Data::VertList>();
    data->edges = std::make_shared<orvanta::Body::Data::EdgeList>();
    data->faces = std::make_shared<orvanta::Body::Data::FaceList>();
    for (int i = 0; i < 3; ++i)
        data->vertices->items.emplace_back(i, i * i, 0);
    for (int i = 0; i < 3; ++i)
        data->edges->items.emplace_back(0, 1, i, (i + 1) % 3);
    // Each face gets its index, a default-constructed record and its own spiral normal, and lists
    // the same three edge numbers.
    for (std::int64_t f = 0; f < faces; ++f) {
        API_PgonType record;
        orvanta::Face::Data& face =
            data->faces->items.emplace_back(static_cast<std::int32_t>(f), record, spiralNormal(f, faces));
        for (int e = 1; e <= 3; ++e)
            face.addEdge(e);
    }
    // A single body, built with a null second argument, wrapped in the element the PrimitiveBody
    // reads.
    auto bodies = std::make_shared<std::vector<orvanta::Body>>();
    bodies->emplace_back(data, nullptr);
    return std::make_shared<orvanta::Element3D>(bodies);
}

void writeBody(benchmark::State& state)
{
    // The model is built once, outside the timed loop, so only the script writing is timed.
    const orvanta::PrimitiveBody body(makeModel(state.range(0)));
    for (auto _ : state) {
        // A new string each pass, so every pass starts from an empty buffer and pays for its
        // growth.
        orvanta::String text;
        {
            // The inner scope destroys the stream before the text is touched, so whatever the
            // stream does on destruction falls inside the timed pass.
            orvanta::DataBufferOut out(text);
            body.writeScript3D(out, nullptr, orvanta::CadPoint(), 0);
        }
        benchmark::DoNotOptimize(text.cStr());
    }
    // Hands the face count to Google Benchmark's complexity fit.
    state.SetComplexityN(state.range(0));
}

void writeVectorsPeer(benchmark::State& state)
{
    // Writes one "vect" line per face for the same normals, with no lookup among earlier normals.
    // Computing each normal is timed here too.
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        orvanta::String text;
        {
            orvanta::DataBufferOut out(text);
            for (std::int64_t f = 0; f < count; ++f) {
                out << "vect ";
                orvanta::writeScriptCoordinates3D(out, spiralNormal(f, count).toPoint(), orvanta::CadPoint(), false);
                out << "\n";
            }
        }
        benchmark::DoNotOptimize(text.cStr());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

ORVANTA_BENCH_ROWS(registerPrimitiveScriptRows)
{
    // Registers the body row with this vectors row as its peer, at 1,000, 10,000 and 50,000 faces.
    orvanta::bench::registerWithPeer("PrimitiveScript/body", writeBody, "vectors", writeVectorsPeer,
                                     {1'000, 10'000, 50'000}, 100);
}
