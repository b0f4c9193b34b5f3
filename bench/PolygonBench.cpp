// Polygon rows: CadPolygon's operations beside Boost.Geometry's on the same shapes.
// Each row times this project's code and then the peer as many times over, and shows
// the peer's time and the ratio as counters.
#include "BenchSize.h"

#include "geometry/CadPolygon.h"
#include "geometry/GeometryConstants.h"
#include "geometry/HostPolygon.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyList.h"

#include <benchmark/benchmark.h>

#if defined(__GNUC__) && !defined(__clang__)
// Boost.Geometry's box expansion trips a false maybe-uninitialized report at -O2.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <time.h>
#include <vector>

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, true>;
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;

struct Point {
    double x;
    double y;
};

// A wavy ring of n vertices around the centre (radius 1, waves of 0.05, a little noise),
// like a plan outline traced from a curved wall: its edges are short and its crossings
// with a second ring few.
std::vector<Point> wavyRing(std::int64_t n, double cx, double cy, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1e-4, 1e-4);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(n));
    for (std::int64_t k = 0; k < n; ++k) {
        const double angle = orvanta::twoPi * static_cast<double>(k) / static_cast<double>(n);
        const double r = 1.0 + 0.05 * std::sin(5.0 * angle + static_cast<double>(seed)) + noise(random);
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

orvanta::CadPolygon toCadPolygon(const std::vector<Point>& points)
{
    orvanta::CadPolygon polygon(static_cast<std::int32_t>(points.size()));
    for (const Point& p : points)
        polygon.push_back(new orvanta::PolyPoint(orvanta::CadPoint(p.x, p.y, 0.0), 0.0, 0));
    return polygon;
}

BPolygon toBoost(const std::vector<Point>& points)
{
    BPolygon polygon;
    for (const Point& p : points)
        polygon.outer().emplace_back(p.x, p.y);
    polygon.outer().push_back(polygon.outer().front());
    bg::correct(polygon);
    return polygon;
}

// The two overlapping shapes every row works on.
struct Shapes {
    explicit Shapes(std::int64_t n)
        : first(wavyRing(n, 0.0, 0.0, 1)), second(wavyRing(n, 0.6, 0.3, 2)), cadFirst(toCadPolygon(first)),
          cadSecond(toCadPolygon(second)), boostFirst(toBoost(first)), boostSecond(toBoost(second))
    {
    }
    std::vector<Point> first;
    std::vector<Point> second;
    orvanta::CadPolygon cadFirst;
    orvanta::CadPolygon cadSecond;
    BPolygon boostFirst;
    BPolygon boostSecond;
};

// The processor time this thread has used, in seconds: steadier than the wall clock on
// a machine shared with other work.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times ours over the benchmark's iterations, then the peer as many times, and reports
// the peer's time per iteration and ours divided by it (both in processor time).
// Answers our processor seconds per iteration.
template <typename Ours, typename Peer>
double sideBySide(benchmark::State& state, Ours ours, Peer peer)
{
    const double oursStart = threadSeconds();
    for (auto _ : state)
        ours();
    const double oursSeconds = threadSeconds() - oursStart;
    const auto runs = std::max<benchmark::IterationCount>(state.iterations(), 1);
    const double peerStart = threadSeconds();
    for (benchmark::IterationCount i = 0; i < runs; ++i)
        peer();
    const double peerSeconds = threadSeconds() - peerStart;
    state.counters["boost_us"] = peerSeconds / static_cast<double>(runs) * 1e6;
    state.counters["ratio"] = peerSeconds > 0.0 ? oursSeconds / peerSeconds : 0.0;
    return oursSeconds / static_cast<double>(runs);
}

// Builds the ring vertex by vertex: by addVertex, which looks for a vertex at the same
// place first, or (checked false) by push_back, the floor of the vertices' own storage.
void buildVertexByVertex(benchmark::State& state, bool checked)
{
    const std::vector<Point> points = wavyRing(state.range(0), 0.0, 0.0, 1);
    const double seconds = sideBySide(
        state,
        [&] {
            orvanta::CadPolygon polygon;
            for (const Point& p : points) {
                auto* vertex = new orvanta::PolyPoint(orvanta::CadPoint(p.x, p.y, 0.0), 0.0, 0);
                if (checked)
                    polygon.addVertex(vertex);
                else
                    polygon.push_back(vertex);
            }
            benchmark::DoNotOptimize(polygon.getVertexCount());
        },
        [&] {
            BPolygon::ring_type ring;
            for (const Point& p : points)
                ring.emplace_back(p.x, p.y);
            benchmark::DoNotOptimize(ring.size());
        });
    state.counters["ns_per_vertex"] = seconds / static_cast<double>(points.size()) * 1e9;
}

// Intersection (the common part) or difference (what the second leaves of the first).
void clipRow(benchmark::State& state, bool common)
{
    const Shapes shapes(state.range(0));
    sideBySide(
        state,
        [&] {
            orvanta::PolyList result;
            shapes.cadFirst.intersectAndSubtract(shapes.cadSecond, common ? &result : nullptr,
                                                 common ? nullptr : &result);
            benchmark::DoNotOptimize(result.size());
        },
        [&] {
            BMultiPolygon result;
            if (common)
                bg::intersection(shapes.boostFirst, shapes.boostSecond, result);
            else
                bg::difference(shapes.boostFirst, shapes.boostSecond, result);
            benchmark::DoNotOptimize(result.size());
        });
}

void unionOfTwo(benchmark::State& state)
{
    const Shapes shapes(state.range(0));
    sideBySide(
        state,
        [&] {
            orvanta::PolyList result;
            orvanta::unify(shapes.cadFirst, shapes.cadSecond, result);
            benchmark::DoNotOptimize(result.size());
        },
        [&] {
            BMultiPolygon result;
            bg::union_(shapes.boostFirst, shapes.boostSecond, result);
            benchmark::DoNotOptimize(result.size());
        });
}

void split(benchmark::State& state)
{
    const Shapes shapes(state.range(0));
    // Boost has no split: the peer intersects with the half planes on either side.
    BPolygon rightSide;
    BPolygon leftSide;
    bg::read_wkt("POLYGON((0.1 -5,5 -5,5 5,0.1 5,0.1 -5))", rightSide);
    bg::read_wkt("POLYGON((-5 -5,0.1 -5,0.1 5,-5 5,-5 -5))", leftSide);
    bg::correct(rightSide);
    bg::correct(leftSide);
    const orvanta::LinearEquation line(orvanta::CadPoint(0.1, 0.0, 0.0), 0.0, -1.0);
    sideBySide(
        state,
        [&] {
            orvanta::PolyList right;
            orvanta::PolyList left;
            shapes.cadFirst.split(line, &right, &left);
            benchmark::DoNotOptimize(right.size() + left.size());
        },
        [&] {
            BMultiPolygon right;
            BMultiPolygon left;
            bg::intersection(shapes.boostFirst, rightSide, right);
            bg::intersection(shapes.boostFirst, leftSide, left);
            benchmark::DoNotOptimize(right.size() + left.size());
        });
}

void selfCrossing(benchmark::State& state)
{
    const Shapes shapes(state.range(0));
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(shapes.cadFirst.isValid(true)); },
        [&] { benchmark::DoNotOptimize(bg::is_valid(shapes.boostFirst)); });
}

void pointInPolygon(benchmark::State& state)
{
    const Shapes shapes(state.range(0));
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-1.2, 1.2);
    std::vector<Point> probes(64);
    for (Point& p : probes)
        p = {coordinate(random), coordinate(random)};
    std::size_t next = 0;
    std::size_t peerNext = 0;
    sideBySide(
        state,
        [&] {
            const Point& p = probes[next++ % probes.size()];
            benchmark::DoNotOptimize(shapes.cadFirst.getPointPosition(orvanta::CadPoint(p.x, p.y, 0.0)));
        },
        [&] {
            const Point& p = probes[peerNext++ % probes.size()];
            benchmark::DoNotOptimize(bg::within(BPoint(p.x, p.y), shapes.boostFirst));
        });
}

}  // namespace

ORVANTA_BENCH_ROWS(registerPolygonRows)
{
    for (auto size : orvanta::bench::sizes({1'000, 10'000, 100'000}, 100)) {
        benchmark::RegisterBenchmark("Polygon/addVertex", buildVertexByVertex, true)->Arg(size);
        benchmark::RegisterBenchmark("Polygon/pushBack", buildVertexByVertex, false)->Arg(size);
    }
    for (auto size : orvanta::bench::sizes({1'000, 10'000}, 100)) {
        benchmark::RegisterBenchmark("Polygon/intersection", clipRow, true)->Arg(size);
        benchmark::RegisterBenchmark("Polygon/union", unionOfTwo)->Arg(size);
        benchmark::RegisterBenchmark("Polygon/difference", clipRow, false)->Arg(size);
        benchmark::RegisterBenchmark("Polygon/split", split)->Arg(size);
        benchmark::RegisterBenchmark("Polygon/isValid", selfCrossing)->Arg(size);
    }
    for (auto size : orvanta::bench::sizes({1'000}, 100))
        benchmark::RegisterBenchmark("Polygon/pointInPolygon", pointInPolygon)->Arg(size);
}
