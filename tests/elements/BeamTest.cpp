// Beams and their segments: the factories and the memo byte, the segment
// memo read from and written back to the host memo (with profile images as
// deep copies), inconsistent arrays, the segments laid out along the beam's
// path (through the owner, or through the owner lookup for copies), the
// beam's and the segments' geometry and host quantities.

#include "support/InProcessFixture.h"
#include "host/api/AssemblyRecords.h"
#include "host/vectorimage/ProfileVectorImage.h"
#include "project/AttributeCreators.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Material.h"
#include "elements/Beam.h"
#include "elements/BeamSegment.h"
#include "elements/ElementCreators.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Drawing.h"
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
using shapes::entriesOf;

namespace {

// Sets only fixedLength; the length kind stays at the record's default, whereas proportional sets
// it to 1.
API::SegmentSchemeRecord fixed(double length)
{
    API::SegmentSchemeRecord scheme;
    scheme.fixedLength = length;
    return scheme;
}

API::SegmentSchemeRecord proportional(double proportion)
{
    API::SegmentSchemeRecord scheme;
    scheme.lengthKind = 1;
    scheme.proportion = proportion;
    return scheme;
}

/// The stand-in's stored form of profile records: per record the index,
/// then per image a presence byte, its size and its data.
std::string storedProfile(std::int32_t index, const std::string& imageA)
{
    // The index goes in native byte order, then the first image as presence byte 1, a 32-bit size
    // and its bytes, then the second image as presence byte 0 with size 0; storedProfile(1,
    // "section") gives 4 + 1 + 4 + 7 + 1 + 4 = 21 bytes.
    std::string bytes(reinterpret_cast<const char*>(&index), sizeof index);
    bytes.push_back('\1');
    const auto size = static_cast<std::uint32_t>(imageA.size());
    bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
    bytes.append(imageA);
    bytes.push_back('\0');
    const std::uint32_t none = 0;
    bytes.append(reinterpret_cast<const char*>(&none), sizeof none);
    return bytes;
}

class BeamTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        // The base fixture must be set up before the creators are registered and the storeys
        // added.
        envtest::InProcess::SetUp();
        registerAttributeCreators();
        registerConstructionCreators();
        project().addStorey(0, 0.0, "Ground Floor");
        // Storey 1 lies at elevation 2.0, which is why a beam placed on it shows an absolute
        // bottom of 2.0 and a relative one of 0.
        project().addStorey(1, 2.0, "First Floor");
    }

    API::HostProject& project() { return host.getProject(); }
    static Drawing* plan()
    {
        // Goes through the global Host rather than the fixture's host member; the floor plan is
        // looked up with an empty Guid.
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a beam from (0, 0) to (4, 0) on storey 1 with segments of the
    /// schemes (n + 1 cuts unless cuts says otherwise); answers the beam.
    API::HostElement& placeBeam(const std::vector<API::SegmentSchemeRecord>& schemes, int cuts = -1)
    {
        API::HostElement& beam = project().addElement(API::BeamType, 1);
        beam.record.beam().end = API_Coord{4.0, 0.0};
        std::vector<API::SegmentRecord> records;
        for (std::size_t i = 0; i < schemes.size(); ++i) {
            API::HostElement& segment = project().addElement(API::BeamSegmentType, 1);
            segment.record.segment().ownerGuid = beam.record.header.guid;
            // The extents grow by 0.1 per segment (0.2, 0.3, 0.4, ...), so the third segment's
            // extent is 0.4.
            segment.record.segment().extentX = 0.2 + 0.1 * static_cast<double>(i);
            API::SegmentRecord record;
            // Each memo record copies the placed segment's header and segment data, so the memo
            // and the placed segments share their guids.
            record.header = segment.record.header;
            record.segment = segment.record.segment();
            records.push_back(record);
            // segments keeps growing across calls within one test: a test that places three beams
            // of three segments ends with nine entries.
            segments.push_back(&segment);
        }
        // With the default of n + 1 cuts, three schemes give cuts at angles 0, 0.1, 0.2 and 0.3,
        // so segment i lies between cut i and cut i + 1 and the third segment sees 0.2 and 0.3.
        std::vector<API::SegmentCutRecord> cutRecords(cuts < 0 ? schemes.size() + 1 : static_cast<std::size_t>(cuts));
        for (std::size_t i = 0; i < cutRecords.size(); ++i)
            cutRecords[i].angle = 0.1 * static_cast<double>(i);
        beam.memo["beamSegments"].set(bytesOf(records));
        beam.memo["assemblySegmentCuts"].set(bytesOf(cutRecords));
        beam.memo["assemblySegmentSchemes"].set(bytesOf(schemes));
        return beam;
    }

    static std::unique_ptr<Beam> beamOf(const API::HostElement& placed)
    {
        Element* made = Beam::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        // The beam is built from the placed record's full form with a link into the plan, and the
        // caller owns it.
        return std::unique_ptr<Beam>(dynamic_cast<Beam*>(made));
    }

    static std::unique_ptr<BeamSegment> segmentOf(const API::HostElement& placed)
    {
        Element* made = BeamSegment::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<BeamSegment>(dynamic_cast<BeamSegment*>(made));
    }

    // Pointers to the project's placed segment elements, in the order they were placed.
    std::vector<API::HostElement*> segments;
};

}  // namespace

// ---- Factories and defaults -----------------------------------------------------------

TEST_F(BeamTest, TheFactoriesTakeTheirOwnTypesOnly)
{
    // Of these type ids, only API::BeamType may give a beam and only API::BeamSegmentType a
    // segment; every other id must give null from both factories.
    for (const std::int32_t type : {1, 2, 3, 8, 9, 72, 73, 99}) {
        API::Element record;
        record.header.typeId = type;
        const std::unique_ptr<Element> beam(Beam::create(record, ElementLink()));
        const std::unique_ptr<Element> segment(BeamSegment::create(record, ElementLink()));
        EXPECT_EQ(beam != nullptr, type == API::BeamType) << type;
        EXPECT_EQ(segment != nullptr, type == API::BeamSegmentType) << type;
    }
    const API::HostElement& placed = placeBeam({fixed(1.0)});
    // Reading back by guid through the plan checks that the plan picks the matching class for each
    // type.
    const std::unique_ptr<Element> read(plan()->getElement(ElementLink(Host::toGuid(placed.record.header.guid))));
    EXPECT_NE(dynamic_cast<Beam*>(read.get()), nullptr);
    const std::unique_ptr<Element> segment(
        plan()->getElement(ElementLink(Host::toGuid(segments[0]->record.header.guid))));
    EXPECT_NE(dynamic_cast<BeamSegment*>(segment.get()), nullptr);
}

TEST_F(BeamTest, ADefaultBeamSetsTheMemoByteAndCannotBeStoredWithoutSegments)
{
    Beam beam;
    EXPECT_TRUE(beam.getBeamRecord().header.hasMemo);
    EXPECT_EQ(beam.getBeamRecord().header.typeId, API::BeamType);
    std::uint64_t mask = 0;
    // With no segments the beam gives no host memo, and storing it fails.
    EXPECT_EQ(beam.makeHostMemo(mask), nullptr);
    EXPECT_FALSE(plan()->storeElement(beam, true, true));

    // A segment's header byte is never set, and it gives no memo.
    BeamSegment segment;
    EXPECT_FALSE(segment.getSegmentRecord().header.hasMemo);
    // The mask is set beforehand to show that makeHostMemo leaves it untouched when it gives no
    // memo.
    mask = 77;
    EXPECT_EQ(segment.makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 77u);
}

// ---- The segment memo ---------------------------------------------------------------

TEST_F(BeamTest, ThreeSegmentsLoadWithTheirOwnerAndStoreBack)
{
    API::HostElement& placed = placeBeam({fixed(1.0), proportional(0.25), proportional(0.75)});
    // Gives the segment at index 1 a profile image, so exactly one segment counts as profiled.
    placed.memo["assemblySegmentProfiles"].set(storedProfile(1, "section"));
    const auto beam = beamOf(placed);
    ASSERT_EQ(beam->getSegmentCount(), 3u);
    auto* last = dynamic_cast<BeamSegment*>(beam->getSegment(2u));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getOwner(), static_cast<AssemblyPath*>(beam.get()));
    EXPECT_EQ(last->getGuid(), Host::toGuid(segments[2]->record.header.guid));
    EXPECT_DOUBLE_EQ(last->getExtentX(), 0.4);
    EXPECT_DOUBLE_EQ(last->getBeginCut().angle, 0.2);
    EXPECT_DOUBLE_EQ(last->getEndCut().angle, 0.3);
    // An index equal to the segment count is out of range and throws instead of answering null.
    EXPECT_THROW(beam->getSegment(3u), TracedException);
    EXPECT_EQ(beam->countProfiledSegments(), 1u);
    EXPECT_EQ(beam->findSegment(last->getLink()), last);

    std::uint64_t mask = 0;
    API::ElementMemo* memo = beam->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x3a00000000000000ULL);
    EXPECT_EQ(entriesOf<API::SegmentRecord>(memo->beamSegments).size(), 3u);
    const auto cuts = entriesOf<API::SegmentCutRecord>(memo->assemblySegmentCuts);
    // Three segments carry four cuts, and the last one keeps the angle 0.3 that placeBeam gave it.
    ASSERT_EQ(cuts.size(), 4u);
    EXPECT_DOUBLE_EQ(cuts[3].angle, 0.3);
    EXPECT_EQ(entriesOf<API::SegmentSchemeRecord>(memo->assemblySegmentSchemes)[2].proportion, 0.75);
    const auto profiles = entriesOf<API::SegmentProfileRecord>(memo->assemblySegmentProfiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].segmentIndex, 1);
    ASSERT_NE(profiles[0].imageA, nullptr);
    EXPECT_EQ(profiles[0].imageA->getData(), "section");
    EXPECT_NE(profiles[0].imageA, beam->BeamSegmentMemo::getSegment(1u)->getProfileImageA())
        << "the memo holds a deep copy";
    EXPECT_EQ(profiles[0].imageB, nullptr);
    // The memo from makeHostMemo belongs to the caller and must be disposed through Drawing.
    Drawing::disposeMemo(memo);

    // Stored and read again, the beam keeps its three segments.
    ASSERT_TRUE(plan()->storeElement(*beam, false, true));
    // Reading the stored element back from the project shows that the segments and the profile
    // survive the round trip.
    const auto again = beamOf(*project().findElement(placed.record.header.guid));
    EXPECT_EQ(again->getSegmentCount(), 3u);
    EXPECT_EQ(again->countProfiledSegments(), 1u);
}

TEST_F(BeamTest, SegmentsWithoutImagesWriteNoProfiles)
{
    const auto beam = beamOf(placeBeam({fixed(1.0), fixed(2.0)}));
    std::uint64_t mask = 0;
    API::ElementMemo* memo = beam->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // When no segment has an image, the profiles array is left null rather than empty.
    EXPECT_EQ(memo->assemblySegmentProfiles, nullptr);
    Drawing::disposeMemo(memo);
}

TEST_F(BeamTest, ArraysThatDoNotAgreeGiveAnEmptyList)
{
    struct Case {
        const char* what;
        int cuts;
        std::size_t schemes;
    };
    // Each case breaks the agreement differently: three cuts where four are needed, five cuts, or
    // only two schemes for three segments.
    const Case cases[] = {
        {"three segments with three cuts", 3, 3},
        {"three segments with five cuts", 5, 3},
        {"three segments with two schemes", 4, 2},
    };
    for (const Case& c : cases) {
        std::vector<API::SegmentSchemeRecord> schemes(3, fixed(1.0));
        API::HostElement& placed = placeBeam(schemes, c.cuts);
        // Overwrites the schemes that placeBeam wrote with c.schemes default records.
        placed.memo["assemblySegmentSchemes"].set(bytesOf(std::vector<API::SegmentSchemeRecord>(c.schemes)));
        const auto beam = beamOf(placed);
        EXPECT_EQ(beam->getSegmentCount(), 0u) << c.what;
        // Arrays that disagree count as loaded with no segments, not as unloaded, so makeHostMemo
        // then gives no memo.
        EXPECT_TRUE(beam->BeamSegmentMemo::isLoaded()) << c.what;
        std::uint64_t mask = 0;
        EXPECT_EQ(beam->makeHostMemo(mask), nullptr) << c.what << ": no segments, no memo";
    }
}

// ---- Paths -----------------------------------------------------------------------------

TEST_F(BeamTest, SegmentsLieAlongTheBeamAndCopiesFindTheirOwner)
{
    // On the 4-long path, the fixed segment takes the first 1.0, and the proportional one of 1.0
    // starts at 1.0 and takes the remaining 3.0.
    const auto beam = beamOf(placeBeam({fixed(1.0), proportional(1.0)}));
    auto* second = dynamic_cast<BeamSegment*>(beam->getSegment(1u));
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->getLocation().getX(), 1.0, 1e-9);
    EXPECT_NEAR(second->getLength(), 3.0, 1e-9);
    EXPECT_NEAR(second->getBottomElevation(true), 2.0, 1e-9) << "the path lies at the absolute bottom";
    EXPECT_NEAR(second->getBottomElevation(false), 0.0, 1e-9);

    // A copied beam's segments have no owner: they read it, and keep the piece.
    const std::unique_ptr<Element> copy(beam->clone());
    auto* copied = dynamic_cast<Beam*>(copy.get());
    ASSERT_NE(copied, nullptr);
    auto* copiedSecond = dynamic_cast<BeamSegment*>(copied->getSegment(1u));
    ASSERT_NE(copiedSecond, nullptr);
    EXPECT_EQ(copiedSecond->getOwner(), nullptr);
    // Counting host requests before and after shows that a segment without an owner asks the host
    // for the piece on first use.
    const std::size_t before = host.countRequests('GEFA');
    EXPECT_NEAR(copiedSecond->getLocation().getX(), 1.0, 1e-9);
    const std::size_t read = host.countRequests('GEFA');
    EXPECT_GT(read, before);
    EXPECT_NEAR(copiedSecond->getEndPoint().getX(), 4.0, 1e-9);
    // The second query must add no request, because the piece read on the first use is kept.
    EXPECT_EQ(host.countRequests('GEFA'), read) << "the piece is kept";
}

TEST_F(BeamTest, ASegmentWithoutAPlacedOwnerLiesOnTheDefaultEdge)
{
    // No owner guid is set on this segment, so it has no beam path to lie on: it sits at the
    // origin, with a z axis and zero length.
    API::HostElement& placed = project().addElement(API::BeamSegmentType, 1);
    const auto segment = segmentOf(placed);
    const CadPoint location = segment->getLocation();
    EXPECT_EQ(location.getX(), 0.0);
    EXPECT_EQ(location.getY(), 0.0);
    EXPECT_EQ(location.getZ(), 0.0);
    EXPECT_EQ(segment->getReferenceLine().getAxis().z, 1.0);
    EXPECT_EQ(segment->getLength(), 0.0);
}

// ---- Beam geometry ----------------------------------------------------------------------

TEST_F(BeamTest, ASlantedBeamRisesAlongItsPlanLength)
{
    API::HostElement& placed = placeBeam({fixed(1.0)});
    // Over a plan length of 2 at a slant of pi / 4, the beam rises 2 * tan(pi / 4) = 2, so its
    // length is sqrt(2 * 2 + 2 * 2) = sqrt(8).
    placed.record.beam().end = API_Coord{2.0, 0.0};
    placed.record.beam().slanted = 1;
    placed.record.beam().slantAngle = std::numbers::pi / 4.0;
    const auto beam = beamOf(placed);
    EXPECT_NEAR(beam->getEndPoint().getZ() - beam->getLocation().getZ(), 2.0, 1e-9);
    EXPECT_EQ(beam->getProfileCode(), 3);
    EXPECT_NEAR(beam->getLength(), std::sqrt(8.0), 1e-9);
    placed.record.beam().slanted = 0;
    // The record is read when the beam is created, so a fresh beam is needed to see the change of
    // slant.
    EXPECT_EQ(beamOf(placed)->getProfileCode(), 0);
}

TEST_F(BeamTest, ARisenBeamsPathIsAnArcThroughTheRaisedMidpoint)
{
    API::HostElement& placed = placeBeam({fixed(1.0)});
    // The radius follows from (half chord squared + rise squared) / (2 * rise) = (4 + 0.25) / 1.
    placed.record.beam().rise = 0.5;
    const PolyEdge path = beamOf(placed)->getPathEdge();
    // A chord of 4 with a rise of 0.5: radius 4.25, sweep 2 asin(2 / 4.25).
    EXPECT_NEAR(std::fabs(path.getEnd().getArcAngle()), 2.0 * std::asin(2.0 / 4.25), 1e-9);
    const double side = path.getEnd().getArcAngle() > 0.0 ? 1.0 : -1.0;
    EXPECT_NEAR(path.getAxis().y, side, 1e-9) << "the axis is across the chord";
    EXPECT_NEAR(path.getAxis().z, 0.0, 1e-9);

    // A rise of 1e-6 is taken as no rise at all, so the path comes out as a straight line.
    placed.record.beam().rise = 1e-6;
    EXPECT_EQ(beamOf(placed)->getPathEdge().getEnd().getArcAngle(), 0.0) << "straight within the tolerance";
}

TEST_F(BeamTest, TheBottomElevationIsAlwaysTakenAsAbsolute)
{
    const auto beam = beamOf(placeBeam({fixed(1.0)}));
    beam->setEndPoint(CadPoint(5.0, 1.0, 3.0));
    // The end's height of 3.0 minus storey 1's elevation of 2.0 gives a bottom offset of 1.0.
    EXPECT_DOUBLE_EQ(beam->getBeamRecord().beam.bottomOffset, 1.0);
    EXPECT_DOUBLE_EQ(beam->getBeamRecord().beam.end.x, 5.0);
    // The false flag is not honoured: 3.0 is still taken as absolute, so the relative bottom reads
    // 1.0.
    beam->setBottomElevation(3.0, false);
    EXPECT_DOUBLE_EQ(beam->getBottomElevation(false), 1.0);
    EXPECT_DOUBLE_EQ(beam->getBottomElevation(true), 3.0);
    beam->setLocation(CadPoint(1.0, 1.0, 2.5));
    EXPECT_DOUBLE_EQ(beam->getLocation().getZ(), 2.5);
}

TEST_F(BeamTest, TheOutlineComesFromTheRelationData)
{
    API::HostElement& placed = placeBeam({fixed(1.0)});
    API::PlanRelation& data = project().getQuantities().planRelationOf(placed.record.header.guid);
    // The points from index 1 to 5 close a 4 by 0.2 rectangle, which gives the area of 0.8.
    data.coords = {{0, 0}, {0, -0.1}, {4, -0.1}, {4, 0.1}, {0, 0.1}, {0, -0.1}};
    data.pends = {0, 5};
    const std::unique_ptr<CadPolygon> outline = beamOf(placed)->getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->getArea(), 0.8, 1e-9);

    API::PlanRelation& segmentData = project().getQuantities().planRelationOf(segments[0]->record.header.guid);
    segmentData.coords = data.coords;
    segmentData.pends = data.pends;
    EXPECT_NEAR(segmentOf(*segments[0])->getOutline()->getArea(), 0.8, 1e-9);
    // After the injected host error, the segment's outline read gives null.
    host.injectFailure('GBRL', API::ErrGeneral);
    EXPECT_EQ(segmentOf(*segments[0])->getOutline(), nullptr);
}

// ---- Quantities --------------------------------------------------------------------------

TEST_F(BeamTest, EveryQuantityReadsItsOwnHostValueAndZeroOnAFailure)
{
    const API::HostElement& placed = placeBeam({fixed(1.0)});
    const API::HostElement& placedSegment = *segments[0];
    const auto fill = [this](const API::HostElement& element, std::int32_t type) {
        const std::vector<std::string> names = API::QuantityStore::valueNamesOf(type);
        for (std::size_t i = 0; i < names.size(); ++i)
            project().getQuantities().setValue(element.record.header.guid, names[i], 10.0 * static_cast<double>(i + 1));
        return names;
    };
    const std::vector<std::string> beamNames = fill(placed, API::BeamType);
    const std::vector<std::string> segmentNames = fill(placedSegment, API::BeamSegmentType);
    const auto valueOf = [](const std::vector<std::string>& names, const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return 10.0 * static_cast<double>(i + 1);
        // -1 for a name missing from the list, so a case naming a value that was never filled
        // cannot match.
        return -1.0;
    };
    const auto beam = beamOf(placed);
    const auto segment = segmentOf(placedSegment);

    struct Case {
        const char* read;
        bool ofSegment;
        const char* value;
        std::function<double()> get;
    };
    // Going by this table, the third and fourth extra quantities read sideAreaB and sideAreaA, for
    // the beam and for the segment alike.
    const Case cases[] = {
        {"beam getExtraQuantity1", false, "extra1", [&] { return beam->getExtraQuantity1(); }},
        {"beam getExtraQuantity2", false, "extra2", [&] { return beam->getExtraQuantity2(); }},
        {"beam getExtraQuantity3", false, "sideAreaB", [&] { return beam->getExtraQuantity3(); }},
        {"beam getExtraQuantity4", false, "sideAreaA", [&] { return beam->getExtraQuantity4(); }},
        {"beam getExtraQuantity5", false, "extra5", [&] { return beam->getExtraQuantity5(); }},
        {"beam getExtraQuantity6", false, "extra6", [&] { return beam->getExtraQuantity6(); }},
        {"beam getSideAreaA", false, "sideAreaA", [&] { return beam->getSideAreaA(); }},
        {"beam getSideAreaB", false, "sideAreaB", [&] { return beam->getSideAreaB(); }},
        {"beam getSideAreaC", false, "sideAreaC", [&] { return beam->getSideAreaC(); }},
        {"beam getPerimeter", false, "perimeter", [&] { return beam->getPerimeter(); }},
        {"beam getHoleCount", false, "holeCount", [&] { return static_cast<double>(beam->getHoleCount()); }},
        {"beam getVolume", false, "volume", [&] { return beam->getVolume(); }},
        {"beam getHolesVolume", false, "holesVolume", [&] { return beam->getHolesVolume(); }},
        {"segment getSideAreaA", true, "sideAreaA", [&] { return segment->getSideAreaA(); }},
        {"segment getSideAreaB", true, "sideAreaB", [&] { return segment->getSideAreaB(); }},
        {"segment getSideAreaC", true, "sideAreaC", [&] { return segment->getSideAreaC(); }},
        {"segment getVolume", true, "volume", [&] { return segment->getVolume(); }},
        {"segment getHoleCount", true, "holeCount", [&] { return static_cast<double>(segment->getHoleCount()); }},
        {"segment getPerimeter", true, "perimeter", [&] { return segment->getPerimeter(); }},
        {"segment getHolesVolume", true, "holesVolume", [&] { return segment->getHolesVolume(); }},
        {"segment getExtraQuantity1", true, "extra1", [&] { return segment->getExtraQuantity1(); }},
        {"segment getExtraQuantity2", true, "extra2", [&] { return segment->getExtraQuantity2(); }},
        {"segment getExtraQuantity3", true, "sideAreaB", [&] { return segment->getExtraQuantity3(); }},
        {"segment getExtraQuantity4", true, "sideAreaA", [&] { return segment->getExtraQuantity4(); }},
        {"segment getExtraQuantity5", true, "extra5", [&] { return segment->getExtraQuantity5(); }},
        {"segment getExtraQuantity6", true, "extra6", [&] { return segment->getExtraQuantity6(); }},
    };
    for (const Case& c : cases) {
        const std::size_t before = host.countRequests('GQTY');
        EXPECT_EQ(c.get(), valueOf(c.ofSegment ? segmentNames : beamNames, c.value)) << c.read;
        // Each getter must make exactly one host request; it neither caches the value nor reads it
        // twice.
        EXPECT_EQ(host.countRequests('GQTY'), before + 1) << c.read;
    }
    // Once the failure is injected, every getter answers 0 instead of throwing.
    host.injectFailure('GQTY', API::ErrGeneral);
    for (const Case& c : cases)
        EXPECT_EQ(c.get(), 0.0) << c.read << " on a host error";
}

TEST_F(BeamTest, ASegmentsMaterialAreaIsItsOutlineAreaForItsOwnMaterial)
{
    API::HostElement& placed = project().addElement(API::BeamSegmentType, 1);
    placed.record.segment().buildingMaterial = 3;
    API::PlanRelation& data = project().getQuantities().planRelationOf(placed.record.header.guid);
    // Points 1 to 5 close a 2 by 1 rectangle of area 2, counted only for building material 3.
    data.coords = {{0, 0}, {0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    data.pends = {0, 5};
    const auto segment = segmentOf(placed);
    EXPECT_NEAR(segment->getMaterialArea(3), 2.0, 1e-9);
    EXPECT_EQ(segment->getMaterialArea(4), 0.0);
}
