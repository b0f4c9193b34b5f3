// The stand-in modeler's objects: everything is numbered from 1, a number
// outside a list throws std::out_of_range where the host's modeler would fail
// (models answer materials and textures by leaving the output alone instead),
// empty bodies have an all-zero box and texture pixels are padded with 0.

#include "host/modeler/ConvexPolygon.h"
#include "host/modeler/Element.h"
#include "host/modeler/Material.h"
#include "host/modeler/MeshBody.h"
#include "host/modeler/Model.h"
#include "host/modeler/Polygon.h"
#include "host/modeler/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ModelerAPI;

// Every coordinate read in these tests asks for world coordinates.
constexpr CoordinateSystem world = CoordinateSystem::World;

TEST(Modeler, NumbersCountFromOneAndThrowOutsideTheList)
{
    // One of each piece, so that number 1 is valid and numbers 0 and 2 lie just outside every
    // list.
    MeshBody body;
    body.AddVertex({1, 2, 3});
    body.AddVector({0, 0, 1});
    body.AddEdge(Edge(1, 1));
    Polygon polygon;
    // A negative edge index is stored as given, which is checked after the loop.
    polygon.AddEdge(-1);
    ConvexPolygon convex;
    convex.AddVertex(1, {0, 0, 1});
    polygon.AddConvexPolygon(convex);
    EXPECT_EQ(body.AddPolygon(polygon), 1);
    // The element gets the body and the model gets the element; the element read back from the
    // model still holds one mesh body.
    Element element(API::GuidRecord{});
    EXPECT_EQ(element.AddMeshBody(body), 1);
    Model model;
    EXPECT_EQ(model.AddElement(element), 1);

    struct Case {
        const char* name;
        std::function<void(std::int32_t)> read;
    };
    Vertex vertex;
    Vector vector;
    Edge edge;
    Polygon polygonOut;
    ConvexPolygon convexOut;
    MeshBody bodyOut;
    Element elementOut;
    // Each entry wraps one numbered read, so the same three numbers can be tried on every list.
    const Case cases[] = {
        {"vertex", [&](std::int32_t n) { body.GetVertex(n, &vertex, world); }},
        {"vector", [&](std::int32_t n) { body.GetVector(n, &vector, world); }},
        {"edge", [&](std::int32_t n) { body.GetEdge(n, &edge); }},
        {"polygon", [&](std::int32_t n) { body.GetPolygon(n, &polygonOut); }},
        {"polygon edge", [&](std::int32_t n) { polygon.GetEdgeIndex(n); }},
        {"convex part", [&](std::int32_t n) { polygon.GetConvexPolygon(n, &convexOut); }},
        {"convex vertex", [&](std::int32_t n) { convex.GetVertexIndex(n); }},
        {"convex normal", [&](std::int32_t n) { convex.GetNormalVectorByVertex(n, world); }},
        {"mesh body", [&](std::int32_t n) { element.GetMeshBody(n, &bodyOut); }},
        {"model element", [&](std::int32_t n) { model.GetElement(n, &elementOut); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.read(1));
        // Numbering starts at 1, so 0 is as far out of range as one past the end.
        EXPECT_THROW(c.read(0), std::out_of_range);
        EXPECT_THROW(c.read(2), std::out_of_range);
    }
    // The vertex read back is the one added, with y equal to 2.
    body.GetVertex(1, &vertex, world);
    EXPECT_DOUBLE_EQ(vertex.y, 2.0);
    EXPECT_EQ(polygon.GetEdgeIndex(1), -1);
    model.GetElement(1, &elementOut);
    EXPECT_EQ(elementOut.GetMeshBodyCount(), 1);
}

TEST(Modeler, MaterialsAndTexturesOutsideTheModelLeaveTheOutputAlone)
{
    Model model;
    Material::Data data;
    data.name = "Brick";
    model.AddMaterial(Material(data));
    Texture::Data picture;
    picture.name = "Bricks.png";
    model.AddTexture(Texture(picture));

    // With one material and one texture, both 0 and 2 fall outside the list.
    for (const std::int32_t index : {0, 2}) {
        SCOPED_TRACE(index);
        Material::Data keptMaterial;
        keptMaterial.name = "Kept";
        Material material(keptMaterial);
        // The output is pre-filled with a known name so that an untouched output is visible.
        model.GetMaterial(AttributeIndex(index), &material);
        EXPECT_EQ(material.GetName(), "Kept");
        Texture::Data keptTexture;
        keptTexture.name = "Kept.png";
        Texture texture(keptTexture);
        model.GetTexture(AttributeIndex(index), &texture);
        EXPECT_EQ(texture.GetName(), "Kept.png");
    }
    // Number 1 gives the added material and texture.
    Material material;
    model.GetMaterial(AttributeIndex(1), &material);
    EXPECT_EQ(material.GetName(), "Brick");
    Texture texture;
    model.GetTexture(AttributeIndex(1), &texture);
    EXPECT_EQ(texture.GetName(), "Bricks.png");
}

TEST(Modeler, BoundsSpanTheVerticesAndAnEmptyBodyHasAZeroBox)
{
    MeshBody body;
    // The box starts at nonzero values, so a zero result shows that GetBounds wrote it.
    Box3D box{9, 9, 9, 9, 9, 9};
    body.GetBounds(&box, world);
    EXPECT_DOUBLE_EQ(box.xMin, 0.0);
    EXPECT_DOUBLE_EQ(box.zMax, 0.0);

    body.AddVertex({1, -2, 3});
    body.AddVertex({-1, 4, 0});
    body.GetBounds(&box, world);
    // Vertices (1,-2,3) and (-1,4,0) give x from -1 to 1, y from -2 to 4 and z from 0 to 3, in the
    // order of the found array below.
    const double expected[] = {-1, -2, 1, 4, 0, 3};
    const double found[] = {box.xMin, box.yMin, box.xMax, box.yMax, box.zMin, box.zMax};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(found[i], expected[i]) << i;

    // A model without bounds leaves the caller's box as it was.
    Model model;
    Box3D kept{1, 2, 3, 4, 5, 6};
    model.GetBounds(&kept);
    EXPECT_DOUBLE_EQ(kept.zMax, 6.0);
    // The model also reports that it has no bounds.
    EXPECT_FALSE(model.HasBounds());
}

TEST(Modeler, TexturePixelsAreCopiedAndPaddedWithZero)
{
    Texture::Data data;
    data.pixelWidth = 2;
    data.pixelHeight = 2;
    // Only three pixels are supplied for a 2 by 2 map.
    data.pixels = {0xFF112233u, 0xFF445566u, 0xFF778899u};
    const Texture texture(data);
    // The map size follows width times height, 4, not the three pixels given.
    ASSERT_EQ(texture.GetPixelMapSize(), 4);
    // A distinct fill value shows that the fourth slot is overwritten with 0 rather than skipped.
    std::vector<std::uint32_t> buffer(4, 0xDEADBEEFu);
    texture.GetPixelMap(buffer.data());
    EXPECT_EQ(buffer, (std::vector<std::uint32_t>{0xFF112233u, 0xFF445566u, 0xFF778899u, 0u}));
    // Nothing to write into, or nothing to write: no harm done.
    texture.GetPixelMap(nullptr);
    std::vector<std::uint32_t> untouched(1, 7u);
    // A default texture has no pixels, so the one-element buffer keeps its 7.
    Texture().GetPixelMap(untouched.data());
    EXPECT_EQ(untouched.front(), 7u);
}

}  // namespace
