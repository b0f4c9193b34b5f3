// The vertex blocks behind PolyPoint's new and delete: blocks handed out never overlap and
// keep what is written into them while others are made and freed in any order, across
// slabs and the runs passed between threads; vertices of other sizes take the general
// heap; a vertex made in one thread may be deleted in another, also after that thread's
// own end has been run; and polygons that copy, move, replace and drop vertices keep
// each vertex whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "geometry/CadPolygon.h"
#include "geometry/VertexBlocks.h"

using namespace orvanta;

namespace {

// A vertex kind larger than a block, and one of a block's size: both go through
// PolyPoint's new and delete, and a delete through the base must find where new took it.
struct MarkedVertex : PolyPoint {
    MarkedVertex(const CadPoint& point, std::int32_t tag, double mark) : PolyPoint(point, 0.0, tag), mark{mark, mark} {}
    PolyPoint* clone() const override { return new MarkedVertex(*this); }
    double mark[2];
};
struct PlainKindVertex : PolyPoint {
    using PolyPoint::PolyPoint;
    PolyPoint* clone() const override { return new PlainKindVertex(*this); }
};

// A vertex that says by its coordinates and tag which one it is.
PolyPoint* numberedVertex(std::int32_t number, int kind)
{
    const CadPoint point(number, -number, 0.5 * number);
    switch (kind % 3) {
    case 0:
        return new PolyPoint(point, 0.25, number);
    case 1:
        return new MarkedVertex(point, number, 2.0 * number);
    default:
        return new PlainKindVertex(point, 0.25, number);
    }
}

bool isNumbered(const PolyPoint& vertex, std::int32_t number)
{
    if (vertex.getTag() != number || vertex.getX() != number || vertex.getY() != -number ||
        vertex.getZ() != 0.5 * number)
        return false;
    const auto* marked = dynamic_cast<const MarkedVertex*>(&vertex);
    return marked == nullptr || (marked->mark[0] == 2.0 * number && marked->mark[1] == 2.0 * number);
}

// Whether the live vertices' memory is apart, each at the heap's alignment.
bool apartAndAligned(const std::vector<std::pair<std::unique_ptr<PolyPoint>, std::int32_t>>& live)
{
    std::vector<std::pair<std::uintptr_t, std::size_t>> spans;
    for (const auto& [vertex, number] : live) {
        const auto* marked = dynamic_cast<const MarkedVertex*>(vertex.get());
        spans.emplace_back(reinterpret_cast<std::uintptr_t>(vertex.get()),
                           marked ? sizeof(MarkedVertex) : sizeof(PolyPoint));
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 0; k < spans.size(); ++k) {
        if (spans[k].first % __STDCPP_DEFAULT_NEW_ALIGNMENT__ != 0)
            return false;
        if (k > 0 && spans[k - 1].first + spans[k - 1].second > spans[k].first)
            return false;
    }
    return true;
}

// Makes and frees vertices in random order, growing to peaks of the given size and
// shrinking again, checking every live vertex along the way; answers the failures.
int churn(unsigned seed, int steps, int peak)
{
    std::mt19937 random(seed);
    std::vector<std::pair<std::unique_ptr<PolyPoint>, std::int32_t>> live;
    int failures = 0;
    std::int32_t next = 1;
    bool growing = true;
    for (int step = 0; step < steps; ++step) {
        if (live.empty() || static_cast<int>(live.size()) >= peak)
            growing = live.empty();
        const bool make = live.empty() || std::uniform_int_distribution<int>(0, 9)(random) < (growing ? 7 : 3);
        if (make) {
            live.emplace_back(numberedVertex(next, next % 7), next);
            ++next;
        } else {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random);
            failures += isNumbered(*live[k].first, live[k].second) ? 0 : 1;
            std::swap(live[k], live.back());
            live.pop_back();
        }
        if (step % 4096 == 0)
            failures += apartAndAligned(live) ? 0 : 1;
    }
    for (const auto& [vertex, number] : live)
        failures += isNumbered(*vertex, number) ? 0 : 1;
    failures += apartAndAligned(live) ? 0 : 1;
    return failures;
}

}  // namespace

TEST(VertexBlocksTest, BlocksStayApartAndWholeWhateverTheOrderOfFreeing)
{
    // Peaks below one run, about a run, and across many slabs.
    for (const int peak : {5, 300, 40000})
        EXPECT_EQ(churn(static_cast<unsigned>(peak), 12 * peak + 2000, peak), 0) << "peak " << peak;
}

TEST(VertexBlocksTest, AFreedBlockIsHandedOutAgainOnlyOnce)
{
    // The blocks freed in a batch come back, each once, before new ones would be needed
    // in a thread that keeps them; none is handed out twice at a time.
    std::vector<std::unique_ptr<PolyPoint>> first;
    for (std::int32_t k = 0; k < 1000; ++k)
        first.emplace_back(numberedVertex(k, 0));
    std::vector<const void*> freed;
    for (auto& vertex : first)
        freed.push_back(vertex.get());
    // Freed from the middle outwards, not in the order of making.
    std::mt19937 random(7);
    std::shuffle(first.begin(), first.end(), random);
    first.clear();
    std::vector<std::unique_ptr<PolyPoint>> second;
    for (std::int32_t k = 0; k < 1000; ++k)
        second.emplace_back(numberedVertex(k, 0));
    std::vector<const void*> handed;
    for (auto& vertex : second)
        handed.push_back(vertex.get());
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(std::adjacent_find(handed.begin(), handed.end()), handed.end());
    if (VertexBlocks::pooled) {
        std::sort(freed.begin(), freed.end());
        EXPECT_EQ(handed, freed);
    }
    for (std::int32_t k = 0; k < 1000; ++k)
        EXPECT_TRUE(isNumbered(*second[static_cast<std::size_t>(k)], k));
}

TEST(VertexBlocksTest, VerticesCrossThreadsAndOutliveTheirThreadsEnd)
{
    // Made in one thread, deleted in another, which then ends: its blocks must go on
    // serving the threads left.
    std::vector<PolyPoint*> handedOver;
    std::thread maker([&] {
        for (std::int32_t k = 0; k < 5000; ++k)
            handedOver.push_back(numberedVertex(k, k));
    });
    maker.join();
    int wrong = 0;
    std::thread deleter([&] {
        for (std::size_t k = 0; k < handedOver.size(); ++k) {
            wrong += isNumbered(*handedOver[k], static_cast<std::int32_t>(k)) ? 0 : 1;
            delete handedOver[k];
        }
    });
    deleter.join();
    EXPECT_EQ(wrong, 0);

    // Threads making and freeing at once, each also freeing what another made.
    std::vector<std::vector<PolyPoint*>> passed(4);
    std::vector<int> failures(4, 0);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < 4; ++t) {
        workers.emplace_back([&, t] {
            failures[t] = churn(100 + t, 30000, 3000);
            for (std::int32_t k = 0; k < 2000; ++k)
                passed[t].push_back(numberedVertex(k, k));
        });
    }
    for (auto& worker : workers)
        worker.join();
    workers.clear();
    for (unsigned t = 0; t < 4; ++t) {
        workers.emplace_back([&, t] {
            for (std::size_t k = 0; k < passed[(t + 1) % 4].size(); ++k) {
                PolyPoint* vertex = passed[(t + 1) % 4][k];
                failures[t] += isNumbered(*vertex, static_cast<std::int32_t>(k)) ? 0 : 1;
                delete vertex;
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    for (unsigned t = 0; t < 4; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
    EXPECT_EQ(churn(9, 20000, 6000), 0);
}

namespace {

// Made in a thread before its first vertex, so destroyed after the thread's end has
// handed its blocks on: what it deletes and makes then goes through the shared list.
struct LateVertices {
    LateVertices() = default;
    LateVertices(const LateVertices&) = delete;
    LateVertices& operator=(const LateVertices&) = delete;
    ~LateVertices()
    {
        vertices.clear();
        for (std::int32_t k = 0; k < 600; ++k)
            vertices.emplace_back(numberedVertex(k, 0));
        for (std::int32_t k = 0; k < 600; ++k)
            *failures += isNumbered(*vertices[static_cast<std::size_t>(k)], k) ? 0 : 1;
        vertices.clear();
    }
    std::vector<std::unique_ptr<PolyPoint>> vertices;
    int* failures = nullptr;
};

}  // namespace

TEST(VertexBlocksTest, VerticesFreedAndMadeAfterTheThreadsEndUseTheSharedBlocks)
{
    int failures = 0;
    std::thread worker([&] {
        thread_local LateVertices late;
        late.failures = &failures;
        for (std::int32_t k = 0; k < 700; ++k)
            late.vertices.emplace_back(numberedVertex(k, 0));
    });
    worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(churn(11, 5000, 1000), 0);
}

namespace {

// What a polygon should hold: each vertex's number, in order.
using Numbers = std::vector<std::int32_t>;

bool holdsNumbers(const CadPolygon& polygon, const Numbers& numbers)
{
    if (polygon.getVertexCount() != static_cast<std::int32_t>(numbers.size()))
        return false;
    for (std::int32_t k = 0; k < polygon.getVertexCount(); ++k) {
        if (!isNumbered(polygon[k], numbers[static_cast<std::size_t>(k)]))
            return false;
    }
    return true;
}

}  // namespace

TEST(VertexBlocksTest, PolygonsCopyMoveReplaceAndDropVerticesAgainstAPlainModel)
{
    // Every vertex at a distinct place, so that addVertex keeps each; the polygon under
    // test is sometimes copied, moved or swapped with a second one.
    std::mt19937 random(4242);
    CadPolygon polygon;
    CadPolygon other;
    Numbers model;
    Numbers otherModel;
    std::int32_t next = 1;
    for (int step = 0; step < 20000; ++step) {
        const int what = std::uniform_int_distribution<int>(0, 15)(random);
        const auto count = static_cast<std::int32_t>(model.size());
        const auto anyIndex = [&] { return std::uniform_int_distribution<std::int32_t>(0, count - 1)(random); };
        if (what < 7 || count == 0) {
            const std::int32_t position = what == 0 && count > 0 ? anyIndex() : CadPolygon::append;
            ASSERT_TRUE(polygon.addVertex(numberedVertex(next, next), position));
            model.insert(position == CadPolygon::append ? model.end() : model.begin() + position, next);
            ++next;
        } else if (what == 7) {
            const std::int32_t k = anyIndex();
            polygon.eraseAt(static_cast<std::size_t>(k));
            model.erase(model.begin() + k);
        } else if (what == 8) {
            // Replaced in place: the old vertex deleted, a new one of another kind taken.
            const std::int32_t k = anyIndex();
            PolyPoint*& entry = polygon.at(static_cast<std::size_t>(k));
            delete entry;
            entry = numberedVertex(next, next + 1);
            model[static_cast<std::size_t>(k)] = next++;
        } else if (what == 9) {
            const std::int32_t k = anyIndex();
            std::unique_ptr<PolyPoint> released(polygon.release(polygon.begin() + k));
            ASSERT_TRUE(isNumbered(*released, model[static_cast<std::size_t>(k)]));
            model.erase(model.begin() + k);
        } else if (what == 10) {
            polygon.pop_back();
            model.pop_back();
        } else if (what == 11) {
            other = polygon;
            otherModel = model;
        } else if (what == 12) {
            CadPolygon moved(std::move(polygon));
            polygon = moved;
            moved.clear();
        } else if (what == 13) {
            polygon.swap(other);
            std::swap(model, otherModel);
        } else if (what == 14 && step % 50 == 0) {
            polygon.clear();
            model.clear();
        } else {
            const std::unique_ptr<CadPolygon> copy(polygon.clone());
            ASSERT_TRUE(holdsNumbers(*copy, model)) << "step " << step;
        }
        ASSERT_TRUE(holdsNumbers(polygon, model)) << "step " << step;
    }
    EXPECT_TRUE(holdsNumbers(other, otherModel));
}
