// How the segments of an assembly share out its path: fixed lengths from the
// start, proportions of what is left (adding up to 1 within 1e-5), and the
// cases that give no piece at all.

#include "elements/AssemblyPath.h"
#include "elements/AssemblySegment.h"
#include "foundation/Guid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using namespace orvanta;

namespace {

/// A segment of a fixed length (or, with a proportion, a proportional one).
class TestSegment : public AssemblySegment {
public:
    TestSegment(const Guid& guid, bool fixed, double value)
        : AssemblySegment(API::SegmentCutRecord{}, API::SegmentCutRecord{}, schemeOf(fixed, value), nullptr), link(guid)
    {
    }

    const ElementLink& getLink() const override { return link; }
    ElementLink getOwnerLink() const override { return ElementLink(); }
    const std::uint8_t* getSegmentData() const override { return nullptr; }
    std::uint8_t* getSegmentData() override { return nullptr; }

private:
    static API::SegmentSchemeRecord schemeOf(bool fixed, double value)
    {
        API::SegmentSchemeRecord scheme;
        scheme.lengthKind = fixed ? 0 : 1;
        (fixed ? scheme.fixedLength : scheme.proportion) = value;
        return scheme;
    }

    ElementLink link;
};

/// A straight path along x of a plan length, its segments as given.
class TestPath : public AssemblyPath {
public:
    explicit TestPath(double length) : path(CadPoint(0.0, 0.0, 0.0), PolyPoint(CadPoint(length, 0.0, 0.0), 0.0, 0)) {}

    PolyEdge getPathEdge() const override { return path; }
    std::uint32_t getSegmentCount() const override { return static_cast<std::uint32_t>(segments.size()); }
    AssemblySegment* getSegment(std::uint32_t index) const override { return segments[index].get(); }

    std::vector<std::unique_ptr<TestSegment>> segments;

private:
    PolyEdge path;
};

Guid newGuid()
{
    Guid guid;
    guid.generate();
    return guid;
}

struct Piece {
    bool fixed;
    double value;
};

struct PathCase {
    const char* what;
    double pathLength;
    std::vector<Piece> pieces;
    /// The piece asked for; -1 asks for a link no segment has.
    int asked;
    /// Where the piece starts along x and how long it is; none: no edge.
    std::optional<std::pair<double, double>> expected;
};

}  // namespace

TEST(AssemblyPathTest, SegmentsShareOutThePath)
{
    const std::vector<PathCase> cases = {
        {"proportions adding up within the tolerance",
         4.0,
         {{false, 0.5}, {false, 0.499995}},
         1,
         std::pair{2.0, 1.99998}},
        {"proportions falling short", 4.0, {{false, 0.5}, {false, 0.4999}}, 1, std::nullopt},
        {"fixed lengths on a longer path", 10.0, {{true, 1.0}, {true, 2.0}}, 1, std::pair{1.0, 2.0}},
        {"fixed lengths on a shorter path", 0.5, {{true, 1.0}, {true, 2.0}}, 1, std::pair{1.0, 2.0}},
        {"a proportional segment takes what the fixed leave", 4.0, {{true, 1.0}, {false, 1.0}}, 1, std::pair{1.0, 3.0}},
        {"the fixed segment before it", 4.0, {{true, 1.0}, {false, 1.0}}, 0, std::pair{0.0, 1.0}},
        {"fixed lengths longer than the path", 0.5, {{true, 1.0}, {false, 1.0}}, 1, std::nullopt},
        {"no length to share out", 0.0, {{false, 1.0}}, 0, std::nullopt},
        {"a link no segment has", 4.0, {{false, 1.0}}, -1, std::nullopt},
        {"no segments", 4.0, {}, -1, std::nullopt},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestPath path(c.pathLength);
        for (const Piece& piece : c.pieces)
            path.segments.push_back(std::make_unique<TestSegment>(newGuid(), piece.fixed, piece.value));
        const ElementLink asked =
            c.asked >= 0 ? path.segments[static_cast<std::size_t>(c.asked)]->getLink() : ElementLink(newGuid());
        const std::unique_ptr<PolyEdge> edge = path.build(asked);
        if (!c.expected) {
            EXPECT_EQ(edge, nullptr);
            continue;
        }
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(edge->getStart().getX(), c.expected->first, 1e-9);
        EXPECT_NEAR(edge->getLength2D(), c.expected->second, 1e-9);
    }
}

TEST(AssemblyPathTest, AMissingSegmentGivesNoPiece)
{
    TestPath path(4.0);
    path.segments.push_back(std::make_unique<TestSegment>(newGuid(), false, 1.0));
    const ElementLink asked = path.segments[0]->getLink();
    path.segments.push_back(nullptr);
    EXPECT_EQ(path.build(asked), nullptr);
}
