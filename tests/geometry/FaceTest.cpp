/*
 * Checks Face over its two sources. The first is shared Face::Data built from a polygon record and
 * edge references; the second is a polygon of a host mesh body picked by index. The tests cover
 * zero-based edge numbers, flags, normals, texture coordinates, facets as SimpleFace, and material
 * lookup. The lookup hands a 16-bit value to the owning MaterialSource, or throws when there is
 * none. Attribute and RecordingMaterialSource let the tests see what the lookup was given.
 */
#include "geometry/Face.h"
#include "geometry/MaterialSource.h"
#include "geometry/SimpleFace.h"

#include "GeometryExpect.h"
#include "host/api/GeometryRecords.h"
#include "host/modeler/MeshBody.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::isVector;
using geometrytest::throwsTraced;

namespace orvanta {

/// Stand-in for the attribute a material lookup fills.
class Attribute {
public:
    // The material value the lookup was handed.
    std::uint32_t filledFrom = 0;
    bool filled = false;
};

}  // namespace orvanta

namespace {

/// A material source that records every value it is asked for.
class RecordingMaterialSource : public MaterialSource {
public:
    void lookupMaterial(Attribute& out, std::uint32_t material) const override
    {
        asked.push_back(material);
        out.filledFrom = material;
        out.filled = true;
    }

    // Mutable because lookupMaterial is const. Each call appends, so the tests can check there was
    // exactly one.
    mutable std::vector<std::uint32_t> asked;
};

std::shared_ptr<Face::Data> storedFace(std::initializer_list<std::int32_t> references, std::int32_t flags = 0,
                                       std::int16_t material = -3)
{
    API_PgonType record;
    record.status = flags;
    record.material = material;
    record.firstEdge = 1;
    record.lastEdge = static_cast<std::int32_t>(references.size());
    // The record's edge range runs from 1 to the number of references added below.
    auto data = std::make_shared<Face::Data>(11, record, Vector3(0, 0, 1));
    for (std::int32_t reference : references)
        data->addEdge(reference);
    return data;
}

/// A body with one square polygon (edges 1 to 4, normal vector 2) in two convex parts.
ModelerAPI::MeshBody squareBody(std::int32_t material = 17)
{
    ModelerAPI::MeshBody body;
    body.AddVector(ModelerAPI::Vector{1, 0, 0});
    body.AddVector(ModelerAPI::Vector{0, 0, -1});
    ModelerAPI::Polygon polygon;
    for (std::int32_t edge : {1, 2, 3, 4})
        polygon.AddEdge(edge);
    polygon.SetNormalVectorIndex(2);
    polygon.SetStatus(true, false, true);
    polygon.SetMaterialIndex(material);
    polygon.SetTextureOffset(0.5, 0);
    ModelerAPI::ConvexPolygon first;
    first.AddVertex(1, ModelerAPI::Vector{0, 0, -1});
    first.AddVertex(2, ModelerAPI::Vector{0, 0, -1});
    first.AddVertex(3, ModelerAPI::Vector{0, 0.6, -0.8});
    polygon.AddConvexPolygon(first);
    polygon.AddConvexPolygon(ModelerAPI::ConvexPolygon());
    // An empty polygon comes first, so the square is the body's second polygon.
    body.AddPolygon(ModelerAPI::Polygon());
    body.AddPolygon(polygon);
    return body;
}

}  // namespace

TEST(FaceTest, StoredEdgesAreCountedFromZero)
{
    // edge(i, false) gives the reference counted from zero, so 3 becomes 2 and -5 becomes 4.
    // edge(i, true) returns the reference as stored.
    const Face face(storedFace({3, -5, INT_MAX}), nullptr);
    EXPECT_EQ(face.getEdgeCount(), 3);
    EXPECT_EQ(face.edge(0, false), 2);
    EXPECT_EQ(face.edge(1, false), 4);
    EXPECT_EQ(face.edge(1, true), -5);
    EXPECT_EQ(face.edge(2, false), INT_MAX);
    EXPECT_TRUE(throwsTraced([&] { face.edge(3, false); }, "out_of_range", "Face::Data::edge"));
    EXPECT_TRUE(throwsTraced([&] { face.edge(-1, true); }, "out_of_range", "Face::Data::edge"));
    // Two of the four references are 0.
    EXPECT_EQ(Face(storedFace({1, 0, 4, 0}), nullptr).countEdgesNumberedZero(), 2);
}

TEST(FaceTest, StoredFlagsMaterialAndFacets)
{
    auto data = storedFace({1, -2, 3}, 1 | 32 | 256);
    const Face face(data, nullptr);
    EXPECT_EQ(face.getFlags(), 1 | 32 | 256);
    EXPECT_TRUE(face.isInvisible());
    EXPECT_FALSE(face.isVisibleIfContour());
    EXPECT_TRUE(face.isComplex());
    EXPECT_EQ(face.getMaterialIndex(), -3);
    EXPECT_TRUE(isVector(face.getNormal(), 0, 0, 1));
    // A stored face has no texture mapping: any point gives (0, 0, 0).
    EXPECT_TRUE(isAt(face.getTextureCoordinate(CadPoint(1, 2, 3)), 0, 0, 0));
    EXPECT_EQ(face.getFacetCount(), 0);
    EXPECT_TRUE(throwsTraced([&] { face.facet(0); }, "out_of_range", "Face::Data::facet"));

    auto part = std::make_shared<SimpleFace::Data>();
    part->addVertex(4);
    part->addVertex(7);
    // The facet is added to the shared data after the Face was built, and it still shows through
    // the Face.
    data->addFacet(std::make_shared<SimpleFace>(part));
    EXPECT_EQ(face.getFacetCount(), 1);
    const SimpleFace facet = face.facet(0);
    EXPECT_EQ(facet.getVertexCount(), 2);
    EXPECT_EQ(facet.vertex(1), 7u);
    EXPECT_TRUE(throwsTraced([&] { facet.vertex(2); }, "out_of_range", "SimpleFace::Data::vertex"));
    EXPECT_TRUE(throwsTraced([&] { part->vertex(-1); }, "out_of_range", "SimpleFace::Data::vertex"));
    EXPECT_TRUE(throwsTraced([&] { face.facet(1); }, "out_of_range", "Face::Data::facet"));

    // Reversing keeps each sign and flips the order, so 1, -2, 3 becomes 3, -2, 1.
    data->reverseEdges();
    EXPECT_EQ(face.edge(0, true), 3);
    EXPECT_EQ(face.edge(1, true), -2);
    EXPECT_EQ(face.edge(2, true), 1);
}

TEST(FaceTest, HostFacesAskTheBodyFromOne)
{
    const ModelerAPI::MeshBody body = squareBody();
    // Face index 1 reaches the square, the body's second polygon, while index 2 runs past both and
    // throws. Host edges 1 to 4 come back as 0 to 3.
    const Face face(body, 1, nullptr);
    EXPECT_TRUE(isVector(face.getNormal(), 0, 0, -1));
    EXPECT_EQ(face.getEdgeCount(), 4);
    EXPECT_EQ(face.edge(0, true), 0);
    EXPECT_EQ(face.edge(3, false), 3);
    EXPECT_EQ(face.countEdgesNumberedZero(), 1);
    EXPECT_EQ(face.getFlags(), 1 + 48);
    EXPECT_EQ(face.getMaterialIndex(), 17);
    // The texture offset 0.5 is added to x, y stays, and z drops to 0.
    EXPECT_TRUE(isAt(face.getTextureCoordinate(CadPoint(1, 2, 3)), 1.5, 2, 0));
    EXPECT_EQ(face.getFacetCount(), 2);
    const SimpleFace facet = face.facet(0);
    EXPECT_EQ(facet.getVertexCount(), 3);
    // Vertex 3 of the first convex part comes back as 2.
    EXPECT_EQ(facet.vertex(2), 2u);
    EXPECT_TRUE(isVector(facet.getNormal(2), 0, 0.6, -0.8));
    EXPECT_EQ(face.facet(1).getVertexCount(), 0);
    // The stand-in host checks its indices.
    EXPECT_THROW(face.edge(4, false), std::out_of_range);
    EXPECT_THROW(Face(body, 2, nullptr), std::out_of_range);
}

TEST(FaceTest, HostMaterialGoesToTheOwner)
{
    struct Case {
        std::int32_t material;
        std::uint32_t handed;
    };
    // Only the low 16 bits are handed on, so 0x12345 becomes 0x2345.
    const Case cases[] = {{17, 17u}, {0x12345, 0x2345u}};
    for (const Case& c : cases) {
        const RecordingMaterialSource source;
        const ModelerAPI::MeshBody body = squareBody(c.material);
        const Face face(body, 1, &source);
        EXPECT_EQ(face.getOwner(), &source);
        Attribute attribute;
        EXPECT_EQ(&face.getMaterial(attribute), &attribute);
        EXPECT_TRUE(attribute.filled);
        // ASSERT stops the case on a wrong count, so asked[0] is never read past the end.
        ASSERT_EQ(source.asked.size(), 1u) << c.material;
        EXPECT_EQ(source.asked[0], c.handed) << c.material;
    }
}

TEST(FaceTest, StoredMaterialIsNarrowedWithAZeroUpperHalf)
{
    struct Case {
        std::int16_t material;
        std::uint32_t handed;
    };
    // The 16-bit value is not sign-extended: -3 is handed on as 0xFFFD, not 0xFFFFFFFD, and
    // INT16_MIN as 0x8000.
    const Case cases[] = {{-3, 0xFFFDu}, {INT16_MIN, 0x8000u}, {INT16_MAX, 0x7FFFu}, {0, 0u}};
    for (const Case& c : cases) {
        const RecordingMaterialSource source;
        const Face face(storedFace({1}, 0, c.material), &source);
        EXPECT_EQ(face.getMaterialIndex(), c.material);
        Attribute attribute;
        face.getMaterial(attribute);
        ASSERT_EQ(source.asked.size(), 1u) << c.material;
        EXPECT_EQ(source.asked[0], c.handed) << c.material;
        EXPECT_EQ(attribute.filledFrom, c.handed) << c.material;
    }
}

TEST(FaceTest, MaterialOfAFaceWithoutOwnerThrows)
{
    const Face face(storedFace({1}, 0, 5), nullptr);
    Attribute attribute;
    // Nothing is written to the attribute before the throw.
    EXPECT_TRUE(throwsTraced([&] { face.getMaterial(attribute); }, "bad_access", "Face::getMaterial"));
    EXPECT_FALSE(attribute.filled);
}
