// The 3D window: its projection as the host keeps it, its floor plan, its 3D
// model exported from the host's sight, the walk over its 3D elements and the
// surfaces of its materials.

#include "support/InProcessFixture.h"

#include "standin/AttributeTable.h"
#include "host/api/ElementRecords.h"
#include "host/api/GeometryRecords.h"
#include "standin/HostProject.h"
#include "standin/Model3DStore.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Finish.h"
#include "elements/Element3D.h"
#include "geometry/Vector3.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"
#include "geometry/OrthogonalProjection.h"
#include "geometry/PerspectiveProjection.h"
#include "host/modeler/Material.h"
#include "host/modeler/Model.h"
#include "host/modeler/Texture.h"
#include "project/DrawingFilter.h"
#include "project/Model.h"
#include "project/Plan.h"
#include "project/ModelProxy.h"
#include "project/Project.h"

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

namespace {

using orvanta::Host;

class ModelTest : public envtest::InProcess {
protected:
    // Goes through the Host singleton, so every call within a test reaches the same window object.
    static orvanta::Model& model() { return *Host::get().getProject()->getModel(); }

    API::Model3DStore& store() { return host.getProject().getModel3D(); }

    /// Adds walls of the floor plan, the n-th a unit box at x = n; answers their Guids.
    std::vector<API::GuidRecord> addBoxes(int count)
    {
        std::vector<API::GuidRecord> guids;
        for (int n = 0; n < count; ++n) {
            // Each wall is added to the plan and given one box body from x = n to n + 1. So count
            // boxes together span 0..count along x.
            const API::GuidRecord guid = host.getProject().addElement(API::WallType).record.header.guid;
            store().setBodies(guid, {API::Body3D::box({double(n), 0, 0}, {n + 1.0, 1, 1})});
            guids.push_back(guid);
        }
        return guids;
    }

    /// The model indices an iterator visits.
    static std::vector<std::int32_t> walk(orvanta::ModelProxy::Iterator iterator)
    {
        std::vector<std::int32_t> visited;
        // Steps with ++ until isEnd, recording each element's index, so the result gives the order
        // of the visit.
        for (; !iterator.isEnd(); ++iterator)
            visited.push_back(iterator->getModelIndex());
        return visited;
    }

    /// A 3D window of the project that holds no sight yet (the project's own
    /// keeps the sight it took in an earlier test).
    orvanta::Model& freshModel()
    {
        // Replacing the pointer destroys any window made by an earlier call in the same test.
        fresh = std::make_unique<orvanta::Model>(Host::get().getProject());
        return *fresh;
    }

    // Owns the window that freshModel made. It is kept for the rest of the test so the reference
    // handed out stays valid.
    std::unique_ptr<orvanta::Model> fresh;
};

TEST_F(ModelTest, TheProjectionIsPerspectiveOrOrthogonalAsTheHostsRecordSays)
{
    // The projection's class follows isPersp as read at each call, so flipping the flag between
    // calls changes the answer.
    for (const bool perspective : {true, false}) {
        host.getProject().projection.isPersp = perspective;
        const std::shared_ptr<orvanta::Projection> projection = model().getProjection();
        ASSERT_NE(projection, nullptr);
        EXPECT_EQ(dynamic_cast<orvanta::PerspectiveProjection*>(projection.get()) != nullptr, perspective);
        EXPECT_EQ(dynamic_cast<orvanta::OrthogonalProjection*>(projection.get()) != nullptr, !perspective);
    }
    // With the next request of this selector failing once, getProjection answers null rather than
    // a projection.
    host.injectFailure('GP3D', API::ErrGeneral, 1);
    EXPECT_EQ(model().getProjection(), nullptr);
}

TEST_F(ModelTest, SettingTheProjectionAnswersTheHostsCode)
{
    host.getProject().projection.isPersp = false;
    const orvanta::PerspectiveProjection perspective;
    // Setting a perspective projection turns the host's isPersp on and passes the host's NoError
    // through.
    EXPECT_EQ(model().setProjection(perspective), API::NoError);
    EXPECT_TRUE(host.getProject().projection.isPersp);

    // When the host's request fails, its error code comes back and isPersp keeps its earlier
    // value.
    host.injectFailure('CP3D', API::ErrGeneral, 1);
    EXPECT_EQ(model().setProjection(orvanta::OrthogonalProjection()), API::ErrGeneral);
    EXPECT_TRUE(host.getProject().projection.isPersp);
}

TEST_F(ModelTest, TheModelKnowsTheProjectsPlan)
{
    // The window hands out the same plan object the project does, compared by pointer.
    EXPECT_EQ(model().getPlan(), Host::get().getProject()->getPlan());
}

// ---- The 3D model ------------------------------------------------------------

TEST_F(ModelTest, TheThreeDModelIsExportedOncePerCallbackFromOneSight)
{
    // Two boxes span x 0..2 and y, z 0..1, which is the bounding cube expected below.
    const std::vector<API::GuidRecord> guids = addBoxes(2);
    orvanta::Model& window = freshModel();
    EXPECT_EQ(window.getElementCount3D(), 2);
    const std::unique_ptr<orvanta::Cube> bounds = window.getBounds3D();
    ASSERT_NE(bounds, nullptr);
    EXPECT_TRUE(bounds->isEqual(orvanta::Cube(0, 0, 0, 2, 1, 1), 1e-9));
    // The model was shown in the 3D window to take its sight.
    EXPECT_EQ(host.getProject().getCurrentWindow().typeCode, orvanta::DatabaseLink::Model3D);

    // An element taken from the window by index has no proxy model, unlike one reached through an
    // iterator.
    const std::unique_ptr<orvanta::Element3D> second = window.getElement3D(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getGuid(), Host::toGuid(guids[1]));
    EXPECT_EQ(second->getModelIndex(), 1);
    EXPECT_EQ(second->getModel(), nullptr);
    // The link held no database: with the host element's Guid it names the plan.
    EXPECT_EQ(second->getDatabase(), static_cast<orvanta::Drawing*>(Host::get().getProject()->getPlan()));
    // Counting, bounding and reading an element all used the one export.
    EXPECT_EQ(store().getExportCount(), 1);

    // Indices run from 0 to count − 1, so 2 and −1 are both outside.
    EXPECT_EQ(window.getElement3D(2), nullptr);
    EXPECT_EQ(window.getElement3D(-1), nullptr);
    // After reset the next count exports again, but the sight taken earlier is reused. So exports
    // rise to 2 while sights stay at 1.
    window.reset();
    EXPECT_EQ(window.getElementCount3D(), 2);
    EXPECT_EQ(store().getExportCount(), 2);
    EXPECT_EQ(store().getSightCount(), 1);
}

TEST_F(ModelTest, OnlyModelElementsWithBodiesAreExported)
{
    const std::vector<API::GuidRecord> boxes = addBoxes(2);
    // A worksheet's element with bodies, and a model element without any.
    const API::GuidRecord sheet = host.getProject().addDatabase(12, "Sheet").guid;
    const API::GuidRecord drawn = host.getProject().addElementTo(12, sheet, API::ObjectType).record.header.guid;
    store().setBodies(drawn, {API::Body3D::box({5, 5, 5}, {6, 6, 6})});
    host.getProject().addElement(API::WallType);
    // The first wall's single body is replaced by two boxes, the lower one reaching down to z =
    // −1.
    store().setBodies(boxes[0], {API::Body3D::box({0, 0, -1}, {1, 1, 0}), API::Body3D::box({0, 0, 0}, {1, 1, 1})});

    orvanta::Model& window = freshModel();
    // Only the two walls with bodies count; the worksheet element and the body-less wall are left
    // out.
    ASSERT_EQ(window.getElementCount3D(), 2);
    EXPECT_EQ(window.getElement3D(0)->getBodyCount(), 2);
    EXPECT_EQ(window.getElement3D(1)->getGuid(), Host::toGuid(boxes[1]));
    // The lower box pulls the bounds' z minimum down to −1.
    EXPECT_TRUE(window.getBounds3D()->isEqual(orvanta::Cube(0, 0, -1, 2, 1, 1), 1e-9));
}

TEST_F(ModelTest, AHostModelsBodiesAnswerAsStoredOnesDo)
{
    addBoxes(2);
    const std::unique_ptr<orvanta::Element3D> first = model().getElement3D(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getBodyCount(), 1);
    // A host box reads as a closed solid with 8 vertices, 12 edges and 6 faces.
    const orvanta::Body body = first->getBody(0);
    EXPECT_TRUE(body.isSolid());
    EXPECT_EQ(body.getStatus(), orvanta::Body::Solid);
    EXPECT_EQ(body.getVertexCount(), 8);
    EXPECT_EQ(body.getEdgeCount(), 12);
    EXPECT_EQ(body.getFaceCount(), 6);
    EXPECT_TRUE(body.getBounds()->isEqual(orvanta::Cube(0, 0, 0, 1, 1, 1), 1e-9));
    // Host edges know their two polygons, counted from 0 on this side.
    const orvanta::Edge edge = body.getEdge(0);
    // For edge 0 the adjacent faces are 0 and 2, and its first vertex is 0.
    EXPECT_EQ(edge.getFace1(), 0);
    EXPECT_EQ(edge.getFace2(), 2);
    EXPECT_EQ(edge.getVertex1(), 0);
    orvanta::CadPolygon top;
    // Face 1's polygon is a unit square, so its area is 1.
    body.getFacePolygon(1, top, true);
    EXPECT_NEAR(top.getArea(true), 1.0, 1e-9);
    // Surfaces of the element's materials are looked up through the window itself.
    EXPECT_EQ(first->getFinishLookup(), &model());
}

TEST_F(ModelTest, AnExportedBodysNormalsTurnWithItsVertices)
{
    const API::GuidRecord guid = host.getProject().addElement(API::WallType).record.header.guid;
    API::Body3D turned = API::Body3D::box({0, 0, 0}, {1, 1, 1});
    // A quarter turn about z, then 5 along x.
    turned.transform.tmx[0] = 0;
    turned.transform.tmx[1] = -1;
    turned.transform.tmx[3] = 5;
    turned.transform.tmx[4] = 1;
    turned.transform.tmx[5] = 0;
    store().setBodies(guid, {turned});

    const std::unique_ptr<orvanta::Element3D> element = model().getElement3D(0);
    ASSERT_NE(element, nullptr);
    const orvanta::Body body = element->getBody(0);
    EXPECT_TRUE(body.getBounds()->isEqual(orvanta::Cube(4, 0, 0, 5, 1, 1), 1e-9));
    struct Case {
        std::int32_t vector;  // from 1: -z, +z, -y, +x, +y, -x before the turn
        orvanta::Vector3 expected;
    } cases[] = {
        {2, {0, 0, 1}},
        {3, {1, 0, 0}},
        {4, {0, 1, 0}},
        {5, {-1, 0, 0}},
    };
    // Normals take the turn but not the shift. -y (0, −1, 0) gives x' = 1 and y' = 0, so (1, 0,
    // 0); +x gives (0, 1, 0), +y gives (−1, 0, 0) and +z stays as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vector);
        const orvanta::Vector3 normal = body.getVector(c.vector);
        EXPECT_NEAR(normal.x, c.expected.x, 1e-12);
        EXPECT_NEAR(normal.y, c.expected.y, 1e-12);
        EXPECT_NEAR(normal.z, c.expected.z, 1e-12);
    }
}

TEST_F(ModelTest, WithoutASightThereIsNoThreeDModel)
{
    addBoxes(1);
    // Without a sight the window cannot export, so every 3D query below answers empty and no
    // export is counted.
    store().hasSight = false;
    orvanta::Model& window = freshModel();
    EXPECT_EQ(window.get3DModel(), nullptr);
    EXPECT_EQ(window.getElementCount3D(), 0);
    EXPECT_EQ(window.getBounds3D(), nullptr);
    EXPECT_EQ(window.getElement3D(0), nullptr);
    const orvanta::ModelProxy::Iterator none = window.begin3D(orvanta::Drawing::Filter());
    EXPECT_TRUE(none.isEnd());
    // This iterator carries no filter, unlike the one an empty but exported model gives.
    EXPECT_EQ(none.getFilter(), nullptr);
    EXPECT_EQ(store().getExportCount(), 0);
}

TEST_F(ModelTest, ThreeDElementsAreWalkedFromEitherEnd)
{
    addBoxes(3);
    const orvanta::Drawing::Filter filter;
    // The forward walk visits 0, 1, 2 and the backward walk 2, 1, 0.
    EXPECT_EQ(walk(model().begin3D(filter)), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(walk(model().rbegin3D(filter)), (std::vector<std::int32_t>{2, 1, 0}));

    orvanta::ModelProxy::Iterator walker = model().begin3D(filter);
    ASSERT_NE(walker.getFilter(), nullptr);
    const orvanta::ModelProxy* proxy = walker->getModel();
    ASSERT_NE(proxy, nullptr);
    // The walker stands at index 0, so there is no element before it.
    EXPECT_EQ(proxy->getNext(*walker, false), nullptr);
    // Index 2 is the last of three, so nothing follows it, while the element after 1 is 2.
    EXPECT_EQ(proxy->getNext(orvanta::Element3DLink(2, nullptr), true), nullptr);
    EXPECT_EQ(proxy->getNext(orvanta::Element3DLink(1, nullptr), true)->getModelIndex(), 2);
    // release(true) ends the iterator, and stepping an ended iterator throws TracedException
    // instead of running past the end.
    walker.release(true);
    EXPECT_TRUE(walker.isEnd());
    EXPECT_THROW(++walker, orvanta::TracedException);
}

TEST_F(ModelTest, ANeighbourNeedsAModelThatCanBeMadeCurrent)
{
    addBoxes(2);
    orvanta::Model& window = model();
    ASSERT_EQ(window.getElementCount3D(), 2);
    const orvanta::ModelProxy detached(nullptr);
    // A proxy made with no model answers no neighbour.
    EXPECT_EQ(detached.getNext(orvanta::Element3DLink(0, nullptr), true), nullptr);

    const orvanta::ModelProxy proxy(&window);
    orvanta::Project& project = *Host::get().getProject();
    ASSERT_TRUE(project.activateDrawing(project.getPlan()));
    // With the plan current and the next request of this selector failing once, the first
    // neighbour lookup answers null. The repeat, with no failure left, finds index 1.
    host.injectFailure('CDAT', API::ErrGeneral, 1);
    EXPECT_EQ(proxy.getNext(orvanta::Element3DLink(0, nullptr), true), nullptr);
    const std::unique_ptr<orvanta::Element3D> next = proxy.getNext(orvanta::Element3DLink(0, nullptr), true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getModelIndex(), 1);
    // A position the model does not hold has no neighbour.
    EXPECT_EQ(proxy.getNext(orvanta::Element3DLink(orvanta::Element3DLink::NoIndex, nullptr), true), nullptr);
    EXPECT_EQ(proxy.getNext(orvanta::Element3DLink(5, nullptr), false), nullptr);
}

TEST_F(ModelTest, AnEmptyThreeDModelGivesIteratorsWithoutAnElement)
{
    const orvanta::Drawing::Filter filter;
    // With no bodies stored, both walks start at their end.
    EXPECT_TRUE(model().begin3D(filter).isEnd());
    const orvanta::ModelProxy::Iterator backwards = model().rbegin3D(filter);
    EXPECT_TRUE(backwards.isEnd());
    // Unlike the sightless window, this backward iterator still holds the filter.
    EXPECT_NE(backwards.getFilter(), nullptr);
}

// ---- Surfaces ----------------------------------------------------------------

TEST_F(ModelTest, SurfacesComeFromTheModelsMaterialsElseFromTheComponentStore)
{
    API::AttributeTable& attributes = host.getProject().getAttributes();
    // A City and a Finish share index 1, so a lookup of the wrong attribute type would answer
    // "Paris".
    attributes.put(orvanta::AttributeType::City, 1, "Paris");
    attributes.put(orvanta::AttributeType::Finish, 1, "Brick");
    attributes.put(orvanta::AttributeType::Finish, 2, "Glass");
    // Store material 1 points at surface 2, and material 2 at surface 1.
    store().materials = {API::Material3D{2}, API::Material3D{1}};
    addBoxes(1);
    // The export is taken here, while the store holds those two materials.
    ASSERT_NE(model().get3DModel(), nullptr);
    // Material 1 of the model renders with surface 2.
    EXPECT_STREQ(model().getFinish(1).getName().cStr(), "Glass");

    // Above the model's materials, the component store is asked: its material
    // 2 carries the surface attribute 1, never the City of that index.
    store().materials.push_back(API::Material3D{1});
    // The exported model kept only two materials, so index 3 goes to the store, whose third
    // material has surface 1, "Brick". findFinish(2) also answers surface 1.
    EXPECT_STREQ(model().getFinish(3).getName().cStr(), "Brick");
    EXPECT_STREQ(model().findFinish(2).getName().cStr(), "Brick");
    // Nothing there, or the host fails: a default surface.
    EXPECT_STREQ(model().findFinish(9).getName().cStr(), "");
    // With the component read failing once, even material 2 falls back to the default.
    host.injectFailure(API::Requests::Get3DComponent::selector, API::ErrGeneral, 1);
    EXPECT_STREQ(model().findFinish(2).getName().cStr(), "");
}

TEST_F(ModelTest, AModelMaterialTakesItsTextureWhenTheModelHasIt)
{
    addBoxes(1);
    // const_cast lets the test add a texture and three materials to the exported model itself,
    // after the export.
    auto* exported = const_cast<ModelerAPI::Model*>(model().get3DModel());
    ASSERT_NE(exported, nullptr);
    ModelerAPI::Texture::Data texture;
    texture.name = "Bricks.png";
    exported->AddTexture(ModelerAPI::Texture(texture));
    // The three materials name textures 0, 1 and 2, while the model holds the single texture added
    // above.
    for (const std::int32_t textureIndex : {0, 1, 2}) {
        ModelerAPI::Material::Data material;
        material.name = "Textured " + std::to_string(textureIndex);
        material.textureIndex = textureIndex;
        exported->AddMaterial(ModelerAPI::Material(material));
    }
    // The materials added here are numbered from 1, so material 1 is "Textured 0" and material 2
    // is "Textured 1".
    EXPECT_STREQ(model().getFinish(1).getName().cStr(), "Textured 0");
    EXPECT_STREQ(model().getFinish(2).getName().cStr(), "Textured 1");
    // A texture the model does not hold: the host's surface of that index.
    host.getProject().getAttributes().put(orvanta::AttributeType::Finish, 3, "Stone");
    // The store's third material points at surface 3, which is where material 3, whose texture the
    // model lacks, falls back.
    store().materials = {API::Material3D{1}, API::Material3D{1}, API::Material3D{3}};
    EXPECT_STREQ(model().getFinish(3).getName().cStr(), "Stone");
}

}  // namespace

}  // namespace projecttest
