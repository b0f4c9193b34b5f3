// Curtain walls: members made from the whole records of the memo's arrays and
// written back, the index failures of the member parts, owners found through
// the records' Guids, the segment contour block, the panels' zones and the
// registry rows.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Pen.h"
#include "elements/CurtainWall.h"
#include "elements/CurtainWallAccessory.h"
#include "elements/CurtainWallFrame.h"
#include "elements/CurtainWallJunction.h"
#include "elements/CurtainWallPanel.h"
#include "elements/CurtainWallSegment.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Drawing.h"
#include "project/Project.h"

#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;

namespace curtainwalltest {

using shapes::bytesOf;
namespace {

// Runs the call and returns "type: message" of the TracedException it throws, or an empty string
// when nothing is thrown; other exceptions are not caught.
std::string thrown(const std::function<void()>& call)
{
    try {
        call();
    } catch (const TracedException& exception) {
        return std::string(exception.getType().cStr()) + ": " + exception.getMessage().cStr();
    }
    return "";
}

// A fresh Guid, turned into the host's record form, so each member record has an identity of its
// own.
API::GuidRecord newGuid()
{
    Guid guid;
    guid.generate();
    return Host::toGuidRecord(guid);
}

class CurtainWallTest : public envtest::InProcess {
protected:
    API::HostProject& project() { return host.getProject(); }
    static Drawing* plan()
    {
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a curtain wall; its memo has no members yet.
    API::HostElement& placeWall()
    {
        // The wall's Guid is kept because frameRecord writes it as each frame's owner, so
        // placeWall must run before any frame record is built.
        API::HostElement& wall = project().addElement(API::CurtainWallType, 0);
        wallGuid = wall.record.header.guid;
        return wall;
    }

    /// The frame array entry of a frame owned by the wall with pen as its pen.
    API::MemberRecord<API::CWFramePart> frameRecord(std::int16_t pen) const
    {
        API::MemberRecord<API::CWFramePart> record;
        record.header.typeId = API::CurtainWallFrameType;
        record.header.guid = newGuid();
        record.part.contourPen = pen;
        record.part.ownerGuid = wallGuid;
        return record;
    }

    // Four frame records with pens 1 to 4, serialised and cut to the given byte count, so a test
    // can hand the wall whole records or a broken last one.
    std::string frameBlock(std::size_t bytes) const
    {
        std::vector<API::MemberRecord<API::CWFramePart>> records;
        for (std::int16_t pen = 1; pen <= 4; ++pen)
            records.push_back(frameRecord(pen));
        return bytesOf(records).substr(0, bytes);
    }

    static std::unique_ptr<CurtainWall> wallOf(const API::HostElement& placed)
    {
        Element* made = CurtainWall::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<CurtainWall>(dynamic_cast<CurtainWall*>(made));
    }

    // Set by placeWall and read by frameRecord.
    API::GuidRecord wallGuid;
};

TEST_F(CurtainWallTest, MembersAreMadeFromWholeRecordsOnly)
{
    // The size of one frame record as these tests count it; two records make 1792 bytes, the size
    // checked when frames are written back.
    constexpr std::size_t Frame = 896;
    struct Case {
        const char* what;
        std::size_t bytes;
        std::vector<std::int16_t> pens;
    };
    // 3 * 896 + 12 bytes still gives three frames, and 895 bytes gives none: a broken last record
    // is dropped rather than refused.
    const Case cases[] = {
        {"three whole records", 3 * Frame, {1, 2, 3}},
        {"a part record after three is dropped", 3 * Frame + 12, {1, 2, 3}},
        {"less than one record", Frame - 1, {}},
        {"no block", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& placed = placeWall();
        // With zero bytes no block is set at all, instead of an empty one.
        if (c.bytes > 0)
            placed.memo["cWallFrames"].set(frameBlock(c.bytes));
        const std::unique_ptr<CurtainWall> wall = wallOf(placed);
        ASSERT_EQ(wall->getFrameCount(), c.pens.size());
        for (std::uint32_t i = 0; i < c.pens.size(); ++i) {
            // getPen returns a new Pen that the caller owns; the pen indices come back as 1, 2, 3,
            // so the frames keep record order.
            const std::unique_ptr<Pen> pen(wall->getFrame(i)->getPen(0));
            EXPECT_EQ(pen->getLink().getIndex(), c.pens[i]) << "frames come in record order";
        }
        // No "cWallSegments" array was given, so the wall has no segments.
        EXPECT_EQ(wall->getSegmentCount(), 0u);
    }
}

TEST_F(CurtainWallTest, IndicesAtOrPastTheCountAreRefused)
{
    API::HostElement& placed = placeWall();
    placed.memo["cWallFrames"].set(frameBlock(2 * 896));
    const std::unique_ptr<CurtainWall> wall = wallOf(placed);
    struct Case {
        const char* expected;
        std::function<void()> call;
    };
    // Each member part throws out_of_range naming its own memo class when the index is at or past
    // its count. The segment, panel, junction and accessory lists are empty here, so even index 0
    // is refused, while getFrame(1) of two frames throws nothing.
    const Case cases[] = {
        {"out_of_range: FrameMemo::getFrame", [&] { wall->getFrame(2); }},
        {"out_of_range: SegmentMemo::getSegment", [&] { wall->getSegment(0); }},
        {"out_of_range: PanelMemo::getPanel", [&] { wall->getPanel(0); }},
        {"out_of_range: JunctionMemo::getJunction", [&] { wall->getJunction(0); }},
        {"out_of_range: AccessoryMemo::getAccessory", [&] { wall->getAccessory(0); }},
        {"", [&] { wall->getFrame(1); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrown(c.call), c.expected);
}

TEST_F(CurtainWallTest, MembersFindTheirOwnerInTheSameDatabase)
{
    API::HostElement& placed = placeWall();
    placed.memo["cWallFrames"].set(frameBlock(896));
    API::MemberRecord<API::CWSegmentPart> segment;
    segment.header.typeId = API::CurtainWallSegmentType;
    segment.header.guid = newGuid();
    segment.part.ownerGuid = wallGuid;
    placed.memo["cWallSegments"].set(bytesOf(std::vector{segment}));
    API::MemberRecord<API::CWPanelPart> panel;
    panel.header.typeId = API::CurtainWallPanelType;
    panel.header.guid = newGuid();
    panel.part.ownerGuid = wallGuid;
    placed.memo["cWallPanels"].set(bytesOf(std::vector{panel}));

    const std::unique_ptr<CurtainWall> wall = wallOf(placed);
    const Element* members[] = {wall->getFrame(0), wall->getSegment(0), wall->getPanel(0)};
    for (const Element* member : members) {
        ASSERT_NE(member, nullptr);
        // Members are made in the same database as their wall.
        EXPECT_EQ(member->getDatabase(), plan());
        const ElementLink owner = member->getOwnerLink();
        // The owner link is built from the record's ownerGuid, with the wall's host type as its
        // element type.
        EXPECT_EQ(owner.getGuid(), wall->getGuid());
        EXPECT_EQ(owner.getElementId().type, CurtainWall::HostType);
    }
}

TEST_F(CurtainWallTest, StoredFramesAreWrittenBackAsWholeRecords)
{
    API::HostElement& placed = placeWall();
    placed.memo["cWallFrames"].set(frameBlock(2 * 896));
    const std::unique_ptr<CurtainWall> wall = wallOf(placed);
    wall->adoptPolygon(new CadPolygon(shapes::squareOf(2.0)));
    // Frame 1 gets pen 9 before the memo is written, to show that changes to a member reach the
    // written record.
    wall->getFrame(1)->setPen(Pen(AttributeLink(std::int16_t(9), AttributeType::Pen)), 1);

    std::uint64_t mask = 0;
    API::ElementMemo* memo = wall->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // The test checks the exact mask value makeHostMemo reports for a wall given a polygon and
    // changed frames.
    EXPECT_EQ(mask, 0x1u | 0x4000000u);
    const auto frames = shapes::entriesOf<API::MemberRecord<API::CWFramePart>>(memo->cWallFrames);
    // 1792 bytes, two whole 896-byte records.
    EXPECT_EQ(BMGetHandleSize(memo->cWallFrames), 1792);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].part.contourPen, 1);
    EXPECT_EQ(frames[1].part.contourPen, 9);
    // The owner Guid and type id come back along with the new pen, so each frame is written as a
    // whole record and not only the changed field.
    EXPECT_EQ(frames[1].part.ownerGuid, wallGuid);
    EXPECT_EQ(frames[1].header.typeId, API::CurtainWallFrameType);
    Drawing::disposeMemo(memo);
}

TEST_F(CurtainWallTest, OutsideAnyDatabaseEveryMemberPartIsLoadedAndEmpty)
{
    // A default wall belongs to no database, so no memo is read from the host.
    CurtainWall wall;
    EXPECT_EQ(wall.getFrameCount(), 0u);
    EXPECT_EQ(wall.getSegmentCount(), 0u);
    EXPECT_EQ(wall.getPanelCount(), 0u);
    EXPECT_EQ(wall.getJunctionCount(), 0u);
    EXPECT_EQ(wall.getAccessoryCount(), 0u);
    EXPECT_TRUE(wall.FrameMemo::isLoaded());
    EXPECT_TRUE(wall.AccessoryMemo::isLoaded());
    // Here getFrame(0) answers null, while a wall read from the host throws out_of_range at an
    // index past its count.
    EXPECT_EQ(wall.getFrame(0), nullptr) << "a part without a list answers no member";
    CurtainWallSegment segment;
    EXPECT_EQ(segment.getOutline(), nullptr);
    EXPECT_EQ(segment.getFrameCount(), 0u);
}

TEST_F(CurtainWallTest, ASegmentContourGoesIntoAFreshContourBlockAndBack)
{
    // An open square of side 3, handed over to the segment.
    CadPolygon* open = new CadPolygon(shapes::squareOf(3.0));
    open->setClosed(false);
    CurtainWallSegment segment(open);
    EXPECT_TRUE(segment.getPolygon()->isClosed()) << "the segment closes the contour it takes";

    std::uint64_t mask = 0;
    // The contour goes into memo->cWSegContour as a block of its own, with its own coords handle;
    // the memo's plain coords field is left null.
    API::ElementMemo* memo = segment.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x1u);
    ASSERT_NE(memo->cWSegContour, nullptr);
    const auto* block = reinterpret_cast<const API::CWSegContourBlock*>(memo->cWSegContour);
    EXPECT_EQ(block->counts.nCoords, 5);
    EXPECT_EQ(block->counts.nSubPolys, 1);
    ASSERT_NE(block->coords, nullptr);
    // The coords handle is checked to be six 16-byte coordinates in size.
    EXPECT_EQ(BMGetHandleSize(block->coords), 6 * 16);
    EXPECT_EQ(memo->coords, nullptr) << "the plain polygon fields stay empty";

    // Wraps the host memo so that the contour part alone can be read back through loadFrom.
    ElementMemoStore store(memo);
    CurtainWallSegment read;
    EXPECT_TRUE(read.CurtainWallSegmentContour::loadFrom(store));
    ASSERT_NE(read.getOutline(), nullptr);
    // The contour read back has the square's four vertices, one of them at the corner (3, 3).
    EXPECT_EQ(read.getOutline()->getVertexCount(), 4);
    EXPECT_NE(read.getOutline()->findVertexAt(CadPoint(3.0, 3.0, 0.0)), CadPolygon::notFound);

    // Through the host, as a segment element of its own.
    ASSERT_TRUE(plan()->storeElement(segment, true, true));
    const API::HostElement* placed = project().findElement(Host::toGuidRecord(segment.getGuid()));
    ASSERT_NE(placed, nullptr);
    const std::unique_ptr<Element> again(
        CurtainWallSegment::create(placed->record.full(), ElementLink(placed->record.header, plan())));
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->getOutline(), nullptr);
    EXPECT_EQ(again->getOutline()->getVertexCount(), 4);
}

TEST_F(CurtainWallTest, PanelsAnswerTheZonesBesideThemOrNone)
{
    API::HostElement& placed = placeWall();
    API::MemberRecord<API::CWPanelPart> panel;
    panel.header.typeId = API::CurtainWallPanelType;
    panel.header.guid = newGuid();
    panel.part.ownerGuid = wallGuid;
    placed.memo["cWallPanels"].set(bytesOf(std::vector{panel}));
    API::HostElement& zone = project().addElement(API::ZoneType, 0);
    // The zone is given a relation to the panel's Guid, so the host lists the panel among the
    // zone's curtain wall panels.
    project()
        .getQuantities()
        .relationsOf(zone.record.header.guid)
        .elementsByType.push_back({API::CurtainWallPanelType, {panel.header.guid}});

    const std::unique_ptr<CurtainWall> wall = wallOf(placed);
    const CurtainWallPanel* member = wall->getPanel(0);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getFirstZone().getGuid(), Host::toGuid(zone.record.header.guid));
    // Only one zone lists the panel, so the second zone is the empty Guid.
    EXPECT_EQ(member->getSecondZone().getGuid(), Guid());

    // When the 'GERL' request fails, the panel answers no zone instead of throwing.
    host.injectFailure('GERL', API::ErrGeneral);
    EXPECT_EQ(member->getFirstZone().getGuid(), Guid());
}

TEST_F(CurtainWallTest, TheRegistryMakesEachTypeOfTheGroup)
{
    // With every element creator registered, the plan makes the matching class for each curtain
    // wall type.
    registerElementCreators();
    struct Case {
        std::int32_t type;
        std::function<bool(const Element*)> made;
    };
    const Case cases[] = {
        {API::CurtainWallType, [](const Element* e) { return dynamic_cast<const CurtainWall*>(e) != nullptr; }},
        {API::CurtainWallSegmentType,
         [](const Element* e) { return dynamic_cast<const CurtainWallSegment*>(e) != nullptr; }},
        {API::CurtainWallFrameType,
         [](const Element* e) { return dynamic_cast<const CurtainWallFrame*>(e) != nullptr; }},
        {API::CurtainWallPanelType,
         [](const Element* e) { return dynamic_cast<const CurtainWallPanel*>(e) != nullptr; }},
        {API::CurtainWallJunctionType,
         [](const Element* e) { return dynamic_cast<const CurtainWallJunction*>(e) != nullptr; }},
        {API::CurtainWallAccessoryType,
         [](const Element* e) { return dynamic_cast<const CurtainWallAccessory*>(e) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        API::HostElement& placed = project().addElement(c.type, 0);
        const std::unique_ptr<Element> element(plan()->getElement(ElementLink(placed.record.header, plan())));
        // This is checked before the null assertion, because made() returns false for null and so
        // still reports which type failed.
        EXPECT_TRUE(c.made(element.get()));
        ASSERT_NE(element, nullptr);
        // As the host's kinds: the wall holds its members, which are parts.
        EXPECT_EQ(element->isAssembly(), c.type == API::CurtainWallType);
        EXPECT_EQ(element->isPart(), c.type != API::CurtainWallType);
        // A clone keeps the concrete class.
        const std::unique_ptr<Element> copy(element->clone());
        EXPECT_TRUE(c.made(copy.get()));
    }
}

}  // namespace
}  // namespace curtainwalltest
