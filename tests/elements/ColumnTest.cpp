// Columns and their segments: the factories and the memo byte, the segments
// read from the column's memo and laid along its section edge, the
// segments' outline (a box or a circle), the column's storeys, elevations
// and length, and the host quantities of both.

#include "support/InProcessFixture.h"
#include "host/api/AssemblyRecords.h"
#include "project/AttributeCreators.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Storey.h"
#include "elements/Column.h"
#include "elements/ColumnSegment.h"
#include "elements/ElementCreators.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Drawing.h"
#include "project/Plan.h"
#include "project/Project.h"

#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace orvanta;
using shapes::bytesOf;

namespace {

// Fixture for the column tests: each test starts from an in-process host with both creator sets
// registered and three storeys, indices 0, 1 and 2 at levels 0.0, 2.0 and 5.0, which the elevation
// and storey checks below measure against.
class ColumnTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the host and its project exist before creators are
        // registered and storeys are added.
        envtest::InProcess::SetUp();
        // Both creator sets are registered before any element is read, so the floor plan can turn
        // host records into element objects, as the first test checks through getElement.
        registerAttributeCreators();
        registerConstructionCreators();
        project().addStorey(0, 0.0, "Ground Floor");
        // Storey 1 at level 2.0 is the home storey of every placed column, so a bottom elevation
        // given relative to it is 2.0 lower.
        project().addStorey(1, 2.0, "First Floor");
        // Storey 2 at level 5.0 is the one a column of bottom 2.0 and height 3.0 just touches in
        // ElevationsStoreysAndLength.
        project().addStorey(2, 5.0, "Second Floor");
    }

    API::HostProject& project() { return host.getProject(); }
    static Drawing* plan()
    {
        // The floor plan is found by a DatabaseLink with an empty Guid; the helper is static
        // because it goes through Host::get() rather than the fixture's host.
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a column at (1, 1) on storey 1, 0.4 across, with two
    /// proportional segments of extents 0.4 x 0.4.
    API::HostElement& placeColumn()
    {
        // The column goes on storey 1, so its bottom is measured from level 2.0.
        API::HostElement& column = project().addElement(API::ColumnType, 1);
        column.record.column().origin = API_Coord{1.0, 1.0};
        column.record.column().height = 3.0;
        // A box 0.4 wide centred on the origin (1, 1): 1.0 - 0.2 = 0.8 and 1.0 + 0.2 = 1.2.
        column.box = API_Box{0.8, 0.8, 1.2, 1.2};
        // The segment records are packed back to back, ColumnSegmentRecordSize bytes each, into
        // the column's "columnSegments" memo.
        std::string records;
        for (int i = 0; i < 2; ++i) {
            API::HostElement& segment = project().addElement(API::ColumnSegmentType, 1);
            // Each segment is its own host element and reaches its column only through ownerGuid;
            // a segment without it has no outline, as ASegmentsOutlineIsItsBoxOrItsCircle shows.
            segment.record.segment().ownerGuid = column.record.header.guid;
            segment.record.segment().extentX = 0.4;
            segment.record.segment().extentY = 0.4;
            API::SegmentRecord record;
            record.header = segment.record.header;
            record.segment = segment.record.segment();
            // Only ColumnSegmentRecordSize bytes of each record are appended, so two segments make
            // a memo of exactly 2 * ColumnSegmentRecordSize, the size makeHostMemo is checked
            // against.
            records.append(reinterpret_cast<const char*>(&record), API::ColumnSegmentRecordSize);
            // The segments are kept in order so that tests can edit a single segment's host record
            // before reading it.
            segments.push_back(&segment);
        }
        // Each of the two segments gets its own scheme, both with a proportion of 0.5.
        API::SegmentSchemeRecord half;
        half.lengthKind = 1;
        half.proportion = 0.5;
        column.memo["columnSegments"].set(records);
        // Three default cut records are stored for the two segments.
        column.memo["assemblySegmentCuts"].set(bytesOf(std::vector<API::SegmentCutRecord>(3)));
        column.memo["assemblySegmentSchemes"].set(bytesOf(std::vector<API::SegmentSchemeRecord>{half, half}));
        return column;
    }

    // Builds a Column through its factory. dynamic_cast yields null if the factory made any other
    // kind of element, and the caller owns the result.
    static std::unique_ptr<Column> columnOf(const API::HostElement& placed)
    {
        // The ElementLink ties the element to the floor plan, through which it reads its memo from
        // the host.
        Element* made = Column::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<Column>(dynamic_cast<Column*>(made));
    }

    static std::unique_ptr<ColumnSegment> segmentOf(const API::HostElement& placed)
    {
        Element* made = ColumnSegment::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<ColumnSegment>(dynamic_cast<ColumnSegment*>(made));
    }

    // Pointers into the host project, filled by placeColumn in segment order; they stay valid
    // while the project keeps those elements.
    std::vector<API::HostElement*> segments;
};

void setOuterThickness(API::StoredRecord& record, double thickness)
{
    std::memcpy(static_cast<void*>(&record.segment().surface240), &thickness, sizeof thickness);
}

}  // namespace

// ---- Factories and defaults -----------------------------------------------------------

TEST_F(ColumnTest, TheFactoriesTakeTheirOwnTypesOnly)
{
    // Each factory must return null for every type but its own, whatever else the record holds.
    for (const std::int32_t type : {1, 2, 3, 8, 9, 72, 73, 99}) {
        API::Element record;
        record.header.typeId = type;
        // The link is empty, so the factory's choice rests on typeId alone.
        const std::unique_ptr<Element> column(Column::create(record, ElementLink()));
        const std::unique_ptr<Element> segment(ColumnSegment::create(record, ElementLink()));
        EXPECT_EQ(column != nullptr, type == API::ColumnType) << type;
        EXPECT_EQ(segment != nullptr, type == API::ColumnSegmentType) << type;
    }
    const API::HostElement& placed = placeColumn();
    // Reading by Guid through the plan goes through the registered creators and must yield the
    // matching concrete class.
    const std::unique_ptr<Element> read(plan()->getElement(ElementLink(Host::toGuid(placed.record.header.guid))));
    EXPECT_NE(dynamic_cast<Column*>(read.get()), nullptr);
    const std::unique_ptr<Element> segment(
        plan()->getElement(ElementLink(Host::toGuid(segments[1]->record.header.guid))));
    EXPECT_NE(dynamic_cast<ColumnSegment*>(segment.get()), nullptr);

    // A default column record says it carries a memo (segments, cuts, schemes) and a default
    // segment record says it does not.
    EXPECT_TRUE(Column().getColumnRecord().header.hasMemo);
    EXPECT_FALSE(ColumnSegment().getSegmentRecord().header.hasMemo);
}

// ---- Segments ---------------------------------------------------------------------------

TEST_F(ColumnTest, SegmentsLieAlongTheSectionEdgeAndStoreBack)
{
    API::HostElement& placed = placeColumn();
    const auto column = columnOf(placed);
    // The count comes from the two whole records in the "columnSegments" memo.
    ASSERT_EQ(column->getSegmentCount(), 2u);
    // An index equal to the count throws rather than returning null.
    EXPECT_THROW(column->getSegment(2u), TracedException);
    auto* second = dynamic_cast<ColumnSegment*>(column->getSegment(1u));
    ASSERT_NE(second, nullptr);
    // The edge runs across the first extent (0.4) through the location (1, 1).
    EXPECT_NEAR(second->getLocation().getX(), 1.0, 1e-9);
    EXPECT_NEAR(second->getEndPoint().getX(), 1.2, 1e-9);
    EXPECT_NEAR(second->getLocation().getY(), 1.0, 1e-9);

    std::uint64_t mask = 0;
    // makeHostMemo reports in mask which memo parts it filled; the test checks the exact value.
    API::ElementMemo* memo = column->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x3c00000000000000ULL);
    // Two segments, each written as ColumnSegmentRecordSize bytes.
    EXPECT_EQ(BMGetHandleSize(memo->columnSegments), static_cast<GSSize>(2 * API::ColumnSegmentRecordSize));
    // The caller owns the memo and gives it back through Drawing::disposeMemo.
    Drawing::disposeMemo(memo);
    ASSERT_TRUE(plan()->storeElement(*column, false, true));
    // Reading the stored column back from the host project still finds two segments, so storing
    // writes the segments back.
    EXPECT_EQ(columnOf(*project().findElement(placed.record.header.guid))->getSegmentCount(), 2u);
}

TEST_F(ColumnTest, ASegmentsOutlineIsItsBoxOrItsCircle)
{
    placeColumn();
    // A non-zero circular flag turns the segment's outline from a box into a circle.
    segments[0]->record.segment().circular = 1;
    setOuterThickness(segments[0]->record, 0.05);
    const auto circular = segmentOf(*segments[0]);
    // The diameter is the extent, 0.4.
    EXPECT_DOUBLE_EQ(circular->getDiameter(), 0.4);
    // The outer extent adds the outer thickness on both sides: 0.4 + 2 * 0.05 = 0.5.
    EXPECT_DOUBLE_EQ(circular->getOuterExtentX(), 0.5);
    const std::unique_ptr<CadPolygon> circle = circular->getOutline();
    ASSERT_NE(circle, nullptr);
    // A circle of radius 0.2 + 0.05 through the four corners.
    EXPECT_NEAR(circle->getArea(), std::numbers::pi * 0.25 * 0.25, 1e-9);
    // getOutlinePolygon returns the same pointer on each call, while getOutline hands out a new
    // polygon that the caller owns.
    EXPECT_EQ(circular->getOutlinePolygon(), circular->getOutlinePolygon()) << "made once and kept";

    // With extentY changed to 0.41 the box no longer has equal sides, so its area of 0.4 * 0.41 =
    // 0.164 shows which extent runs along which side.
    segments[1]->record.segment().extentY = 0.41;
    const auto box = segmentOf(*segments[1]);
    // A box segment reports a diameter of 0.
    EXPECT_EQ(box->getDiameter(), 0.0);
    const std::unique_ptr<CadPolygon> rectangle = box->getOutline();
    ASSERT_NE(rectangle, nullptr);
    EXPECT_NEAR(rectangle->getArea(), 0.4 * 0.41, 1e-9);

    // Without an owning column there is no outline.
    API::HostElement& alone = project().addElement(API::ColumnSegmentType, 1);
    EXPECT_EQ(segmentOf(alone)->getOutline(), nullptr);
    EXPECT_EQ(segmentOf(alone)->getLocation().getX(), 0.0) << "no owner: the default edge";
}

// ---- Column geometry ---------------------------------------------------------------------

TEST_F(ColumnTest, ElevationsStoreysAndLength)
{
    API::HostElement& placed = placeColumn();
    const auto column = columnOf(placed);
    // Without the relative flag the value is stored as given.
    column->setBottomElevation(5.0, false);
    EXPECT_DOUBLE_EQ(column->getColumnRecord().column.bottomOffset, 5.0);
    // With the flag set, the level of home storey 1 is subtracted: 5.0 - 2.0 = 3.0.
    column->setBottomElevation(5.0, true);
    EXPECT_DOUBLE_EQ(column->getColumnRecord().column.bottomOffset, 3.0);
    // With no 3D model to measure, the length falls back to the record's height of 3.0.
    EXPECT_DOUBLE_EQ(column->getLength(), 3.0) << "no 3D model: the height";

    // Bottom at 2.0, height 3.0: it reaches storey 2 (level 5.0) by exactly 0.
    column->setBottomElevation(2.0, true);
    // onReachedStoreys must be set for the column to count as lying on storeys other than its home
    // storey.
    column->editColumnRecord().column.onReachedStoreys = 1;
    const Storey* second = Host::get().getPlan()->findStorey(2);
    ASSERT_NE(second, nullptr);
    // The top at 2.0 + 3.0 = 5.0 only touches storey 2's level, and an overlap of 0 does not pass
    // a threshold of 0.
    EXPECT_FALSE(column->isOnStorey(*second, 0.0));
    column->setHeight(3.5);
    // At height 3.5 the top is at 5.5, so it reaches 0.5 into storey 2, which is more than 0.0.
    EXPECT_TRUE(column->isOnStorey(*second, 0.0));
    // An overlap of exactly 0.5 does not pass a threshold of 0.5, so the overlap must be strictly
    // greater.
    EXPECT_FALSE(column->isOnStorey(*second, 0.5));
    // Since onReachedStoreys is set, the column is not limited to its home storey.
    EXPECT_FALSE(column->isHomeStoreyOnly());

    column->editColumnRecord().column.slanted = 1;
    // The slanted flag alone makes the profile code 3.
    EXPECT_EQ(column->getProfileCode(), 3);
}

// ---- Quantities --------------------------------------------------------------------------

TEST_F(ColumnTest, EveryQuantityReadsItsOwnHostValueAndZeroOnAFailure)
{
    const API::HostElement& placed = placeColumn();
    // Gives the i-th quantity name of a type the value 10 * (i + 1): 10, 20, 30, and so on. Each
    // name gets a different value, so a getter that reads the wrong name gives a different number.
    const auto fill = [this](const API::HostElement& element, std::int32_t type) {
        const std::vector<std::string> names = API::QuantityStore::valueNamesOf(type);
        for (std::size_t i = 0; i < names.size(); ++i)
            project().getQuantities().setValue(element.record.header.guid, names[i], 10.0 * static_cast<double>(i + 1));
        return names;
    };
    const std::vector<std::string> columnNames = fill(placed, API::ColumnType);
    const std::vector<std::string> segmentNames = fill(*segments[0], API::ColumnSegmentType);
    // Works out a name's value again from its position; an unlisted name gives -1.0, which would
    // not match any getter's result.
    const auto valueOf = [](const std::vector<std::string>& names, const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return 10.0 * static_cast<double>(i + 1);
        return -1.0;
    };
    const auto column = columnOf(placed);
    const auto segment = segmentOf(*segments[0]);

    // Each case gives a label, which element's names to use, the host values whose sum is
    // expected, and the getter to call.
    struct Case {
        const char* read;
        bool ofSegment;
        std::vector<const char*> values;
        std::function<double()> get;
    };
    // The side area getters all read the one host value "sideArea", and getVolume must equal
    // extra1 plus extra2 (10 * (i + 1) for each of the two names) rather than any single value.
    const Case cases[] = {
        {"column getSideAreaA", false, {"sideArea"}, [&] { return column->getSideAreaA(); }},
        {"column getSideAreaB", false, {"sideArea"}, [&] { return column->getSideAreaB(); }},
        {"column getSideAreaC", false, {"sideArea"}, [&] { return column->getSideAreaC(); }},
        {"column getFirstSideArea", false, {"sideArea"}, [&] { return column->getFirstSideArea(); }},
        {"column getVolume", false, {"extra1", "extra2"}, [&] { return column->getVolume(); }},
        {"column getGrossVolume", false, {"grossVolume"}, [&] { return column->getGrossVolume(); }},
        {"column getMinHeight", false, {"minHeight"}, [&] { return column->getMinHeight(); }},
        {"column getMaxHeight", false, {"maxHeight"}, [&] { return column->getMaxHeight(); }},
        {"column getExtraQuantity1", false, {"extra1"}, [&] { return column->getExtraQuantity1(); }},
        {"column getExtraQuantity2", false, {"extra2"}, [&] { return column->getExtraQuantity2(); }},
        {"column getExtraQuantity3", false, {"extra3"}, [&] { return column->getExtraQuantity3(); }},
        {"column getExtraQuantity4", false, {"extra4"}, [&] { return column->getExtraQuantity4(); }},
        {"column getExtraQuantity5", false, {"extra5"}, [&] { return column->getExtraQuantity5(); }},
        {"column getExtraQuantity6", false, {"extra6"}, [&] { return column->getExtraQuantity6(); }},
        {"column getExtraQuantity7", false, {"extra7"}, [&] { return column->getExtraQuantity7(); }},
        {"segment getSideAreaA", true, {"sideArea"}, [&] { return segment->getSideAreaA(); }},
        {"segment getSideAreaC", true, {"sideArea"}, [&] { return segment->getSideAreaC(); }},
        {"segment getVolume", true, {"extra1", "extra2"}, [&] { return segment->getVolume(); }},
        {"segment getGrossVolume", true, {"grossVolume"}, [&] { return segment->getGrossVolume(); }},
        {"segment getMinHeight", true, {"minHeight"}, [&] { return segment->getMinHeight(); }},
        {"segment getMaxHeight", true, {"maxHeight"}, [&] { return segment->getMaxHeight(); }},
        {"segment getLength", true, {"length"}, [&] { return segment->getLength(); }},
        {"segment getExtraQuantity1", true, {"extra1"}, [&] { return segment->getExtraQuantity1(); }},
        {"segment getExtraQuantity2", true, {"extra2"}, [&] { return segment->getExtraQuantity2(); }},
        {"segment getExtraQuantity3", true, {"extra3"}, [&] { return segment->getExtraQuantity3(); }},
        {"segment getExtraQuantity4", true, {"extra4"}, [&] { return segment->getExtraQuantity4(); }},
        {"segment getExtraQuantity5", true, {"extra5"}, [&] { return segment->getExtraQuantity5(); }},
        {"segment getExtraQuantity6", true, {"extra6"}, [&] { return segment->getExtraQuantity6(); }},
        {"segment getExtraQuantity7", true, {"extra7"}, [&] { return segment->getExtraQuantity7(); }},
    };
    for (const Case& c : cases) {
        double expected = 0.0;
        for (const char* value : c.values)
            expected += valueOf(c.ofSegment ? segmentNames : columnNames, value);
        // 'GQTY' requests are counted around each call, so each getter must make exactly one
        // request and must not cache the value.
        const std::size_t before = host.countRequests('GQTY');
        EXPECT_EQ(c.get(), expected) << c.read;
        EXPECT_EQ(host.countRequests('GQTY'), before + 1) << c.read << " asks once";
    }
    // Once the host fails that request, every getter must return 0.0 rather than throw or keep the
    // earlier value.
    host.injectFailure('GQTY', API::ErrGeneral);
    for (const Case& c : cases)
        EXPECT_EQ(c.get(), 0.0) << c.read << " on a host error";
}
