// Zones: the stamp follows the category, roles map to the zone's pens and
// surface, elevations count from the home storey, texts keep their whole
// field, quantities read one host value each, and the polygon travels
// through the memo.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "project/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ZoneElement.h"
#include "runtime/Host.h"
#include "parameters/RealParameter.h"
#include "project/Drawing.h"
#include "project/Plan.h"
#include "project/Project.h"

#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;
using shapes::squareOf;

namespace {

// Kitchen and Unstamped are category indices. SetUp gives Kitchen a stamp name that matches the
// stored stamp part, while Unstamped names a part the library does not hold.
constexpr std::int32_t Kitchen = 1;
constexpr std::int32_t Unstamped = 2;

// Copies UTF-16 units into a 128-unit field, stopping while i + 1 < 128, so a 200-unit text fills
// slots 0 to 126 and never writes slot 127. It writes no terminating zero, so a shorter text ends
// only where the field already holds a zero after it.
void putText(GS::uchar_t (&field)[128], const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size() && i + 1 < 128; ++i)
        field[i] = text[i];
}

// The fixture holds one stamp part, two zone categories and two storeys. Every test compares stamp
// lookups against stampIndex and counts elevations from storey 1 at 2.0.
class ZoneElementTest : public envtest::InProcess {
protected:
    // The base SetUp runs first so that the host project exists. The rest then fills that project.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        registerAttributeCreators();
        API::StoredPart stamp;
        stamp.kind = API::LibZoneStampKind;
        stamp.documentName = "Zone Stamp";
        stamp.fileName = "Zone Stamp.gsm";
        // An empty part goes in first, so the stamp sits at a later index. A stamp index that came
        // from a fixed first position would then not match stampIndex.
        project().getLibrary().addPart(API::StoredPart{});  // the stamp is not the first part
        // addPart answers the stamp's position in the library. Tests compare resolved stamp
        // indices and component links against this value.
        stampIndex = project().getLibrary().addPart(stamp);
        // Kitchen's stampName equals the stamp part's documentName, "Zone Stamp". A zone of this
        // category can therefore resolve its stamp through the library.
        putText(project().getAttributes().put(AttributeType::ZoneCategory, Kitchen, "Kitchen").zoneCategory.stampName,
                u"Zone Stamp");
        // "Nothing Here" matches no part, so switching a zone to Unstamped clears its stamp index
        // to 0 and invalidates its component link.
        putText(project().getAttributes().put(AttributeType::ZoneCategory, Unstamped, "Store").zoneCategory.stampName,
                u"Nothing Here");
        // Storey 1 lies at 2.0 and storey 2 at 5.0. Absolute elevations in the tests add 2.0 to
        // the values stored for a zone on storey 1.
        project().addStorey(1, 2.0, "First Floor");
        project().addStorey(2, 5.0, "Second Floor");
    }

    API::HostProject& project() { return host.getProject(); }
    // Static because it reaches the project through Host::get() rather than the fixture's host. It
    // looks up the floor-plan drawing keyed with a default Guid.
    static Drawing* plan()
    {
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a zone of the kitchen category on a storey.
    API::HostElement& placeZone(std::int16_t floor = 1)
    {
        // floor defaults to 1, the storey at 2.0. The category is set to Kitchen so that the
        // factory finds a stamp.
        API::HostElement& zone = project().addElement(API::ZoneType, floor);
        zone.record.zone().categoryIndex = Kitchen;
        return zone;
    }

    /// Answers the framework's zone of a placed one, as the registry makes it.
    std::unique_ptr<ZoneElement> zoneOf(const API::HostElement& placed)
    {
        // The factory is handed the full host record and a link to the plan drawing. It answers an
        // Element pointer, which the next line narrows to a ZoneElement and hands to a unique_ptr.
        Element* made = ZoneElement::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<ZoneElement>(dynamic_cast<ZoneElement*>(made));
    }

    // Builds a Pen from a pen-type attribute link. The role tests use it to feed setPen.
    static Pen penOf(std::int16_t index) { return Pen(AttributeLink(index, AttributeType::Pen)); }

    // Zero until SetUp stores the library's answer.
    std::int32_t stampIndex = 0;
};

}  // namespace

// ---- The stamp follows the category ----------------------------------------------

TEST_F(ZoneElementTest, TheFactoryTakesZonesWithTheirCategorysStamp)
{
    // A wall record offered to the zone factory must be refused with nullptr.
    const API::HostElement& wall = project().addElement(API::WallType);
    EXPECT_EQ(ZoneElement::create(wall.record.full(), ElementLink(wall.record.header, plan())), nullptr);

    // Both getStampIndex and the component link's index and kind must agree on the stamp found
    // through the Kitchen category.
    const auto zone = zoneOf(placeZone());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getStampIndex(), stampIndex);
    EXPECT_EQ(zone->getComponentLink().getIndex(), stampIndex);
    EXPECT_EQ(zone->getComponentLink().getKind(), ZoneElement::StampKind);
    EXPECT_EQ(zone->getCategory().getName(), "Kitchen");
}

TEST_F(ZoneElementTest, SettingTheCategoryTakesItsStampOrNone)
{
    API::HostElement& placed = placeZone();
    // The category is cleared before the zone is made, so the factory finds no stamp and the stamp
    // index starts at 0.
    placed.record.zone().categoryIndex = 0;
    const auto zone = zoneOf(placed);
    EXPECT_EQ(zone->getStampIndex(), 0);

    const ZoneCategory kitchen(Kitchen);
    // setCategory writes the category index into the host record and resolves that category's
    // stamp. In this case that is stampIndex, and the component link becomes valid.
    zone->setCategory(kitchen);
    EXPECT_EQ(zone->getHostRecord().zone.categoryIndex, Kitchen);
    EXPECT_EQ(zone->getStampIndex(), stampIndex);
    EXPECT_TRUE(zone->getComponentLink().isValid());

    const ZoneCategory store(Unstamped);
    // Switching to a category whose stamp name matches no part does not keep Kitchen's stamp. The
    // index returns to 0 and the link turns invalid.
    zone->setCategory(store);
    EXPECT_EQ(zone->getHostRecord().zone.categoryIndex, Unstamped);
    EXPECT_EQ(zone->getStampIndex(), 0);
    EXPECT_FALSE(zone->getComponentLink().isValid());
}

TEST_F(ZoneElementTest, NewZonesTakeTheDefaultsAndTheirStamp)
{
    // The defaults disagree with every constructor below: category Unstamped and stamp 9. This
    // shows which values each constructor overrides and which it keeps.
    API::Element& defaults = project().getDefaultElement(API::ZoneType);
    defaults.zone.height = 2.7;
    defaults.zone.categoryIndex = Unstamped;
    defaults.zone.stampIndex = 9;

    // Built from a category, the zone keeps the default height of 2.7. It replaces the default
    // category with Kitchen and the default stamp 9 with Kitchen's stamp, and its header is marked
    // as having a memo.
    const ZoneElement ofCategory(ZoneCategory{Kitchen});
    EXPECT_EQ(ofCategory.getHeight(), 2.7);
    EXPECT_EQ(ofCategory.getHostRecord().zone.categoryIndex, Kitchen);
    EXPECT_EQ(ofCategory.getStampIndex(), stampIndex);
    EXPECT_TRUE(ofCategory.getHostRecord().header.hasMemo);

    // Built from a stamp name, the stamp is found through the library. The category stays the
    // defaults' Unstamped.
    const ZoneElement named(String("Zone Stamp"), Host::get().getLibrary());
    EXPECT_EQ(named.getStampIndex(), stampIndex);
    EXPECT_EQ(named.getHostRecord().zone.categoryIndex, Unstamped);

    // Given a stamp, the record keeps what the defaults say.
    const ZoneElement stamped(ComponentLink(stampIndex, ZoneElement::StampKind));
    EXPECT_EQ(stamped.getStampIndex(), 9);

    // With false, the zone is built from the defaults alone. The stamp index becomes 0 rather than
    // the defaults' 9.
    const ZoneElement fromDefaults(false);
    EXPECT_EQ(fromDefaults.getHeight(), 2.7);
    EXPECT_EQ(fromDefaults.getStampIndex(), 0);  // the default category has no stamp part

    // With the 'GDEF' request failing, the constructor falls back to a zeroed record: height 0.0
    // and category 0 instead of 2.7 and Unstamped.
    host.injectFailure('GDEF', API::ErrGeneral, 1);
    const ZoneElement refused(false);
    EXPECT_EQ(refused.getHeight(), 0.0);
    EXPECT_EQ(refused.getHostRecord().zone.categoryIndex, 0);
}

// ---- Roles ----------------------------------------------------------------------

TEST_F(ZoneElementTest, PenRolesMapToTheZonesFourPens)
{
    // Each row gives a role and the pen expected in each of the four pen fields after pen 7 is set
    // in that role over pen 1 everywhere.
    struct Case {
        std::int32_t role;
        std::int16_t contour, pen2, pen6, pen8;
    };
    // Role 0 writes all four fields, and roles 1, 2, 6 and 8 each write one field: contour, pen2,
    // pen6 and pen8. Role 3 writes nothing, so every field stays 1.
    const Case cases[] = {
        {0, 7, 7, 7, 7}, {1, 7, 1, 1, 1}, {2, 1, 7, 1, 1}, {6, 1, 1, 7, 1}, {8, 1, 1, 1, 7}, {3, 1, 1, 1, 1},
    };
    const auto zone = zoneOf(placeZone());
    for (const Case& c : cases) {
        // Role 0 resets all four fields to 1 before each row, so each row sees only its own role's
        // writes.
        zone->setPen(penOf(1), 0);
        zone->setPen(penOf(7), c.role);
        const API::ZonePart& part = zone->getHostRecord().zone;
        EXPECT_EQ(part.contourPen, c.contour) << "role " << c.role;
        EXPECT_EQ(part.pen2, c.pen2) << "role " << c.role;
        EXPECT_EQ(part.pen6, c.pen6) << "role " << c.role;
        EXPECT_EQ(part.pen8, c.pen8) << "role " << c.role;
    }

    // The fields are written directly to test getPen on its own. Roles 0 and 1 both read the
    // contour pen (3), roles 2, 6 and 8 read pen2, pen6 and pen8, and roles 3 and 9 yield a pen of
    // index 0.
    API::ZonePart& part = zone->editHostRecord().zone;
    part.contourPen = 3;
    part.pen2 = 4;
    part.pen6 = 5;
    part.pen8 = 6;
    const std::pair<std::int32_t, std::int32_t> expected[] = {{0, 3}, {1, 3}, {2, 4}, {6, 5}, {8, 6}, {3, 0}, {9, 0}};
    for (const auto& [role, index] : expected)
        EXPECT_EQ(std::unique_ptr<Pen>(zone->getPen(role))->getIndex(), index) << "role " << role;
}

TEST_F(ZoneElementTest, SurfaceRolesAreZeroAndOne)
{
    const auto zone = zoneOf(placeZone());
    const Finish finish(AttributeLink(std::int16_t{12}, AttributeType::Finish));
    // Role 2 is not a surface role, so the surface index stays 0. Role 1 writes 12, and getFinish
    // reads it back under role 0. getFinish(2) gives a finish of index 0.
    zone->setFinish(finish, 2);
    EXPECT_EQ(zone->getHostRecord().zone.surfaceIndex, 0);
    zone->setFinish(finish, 1);
    EXPECT_EQ(zone->getHostRecord().zone.surfaceIndex, 12);
    EXPECT_EQ(std::unique_ptr<Finish>(zone->getFinish(0))->getIndex(), 12);
    EXPECT_EQ(std::unique_ptr<Finish>(zone->getFinish(2))->getIndex(), 0);
}

// ---- Elevations, storeys and location ---------------------------------------------

TEST_F(ZoneElementTest, TheBottomElevationIsAlwaysSetAsAbsolute)
{
    const auto zone = zoneOf(placeZone(1));  // the storey lies at 2.0
    // Both flag values must give the same result, which shows the flag is ignored.
    for (bool absolute : {false, true}) {
        // 3.0 is taken as absolute in either case and stored relative to the storey: 3.0 − 2.0 =
        // 1.0. Reading with true adds the 2.0 back.
        zone->setBottomElevation(3.0, absolute);
        EXPECT_EQ(zone->getHostRecord().zone.bottomElevation, 1.0);
        EXPECT_EQ(zone->getBottomElevation(false), 1.0);
        EXPECT_EQ(zone->getBottomElevation(true), 3.0);
    }
}

TEST_F(ZoneElementTest, TheLocationIsTheFirstVertexOrElseTheSecondPoint)
{
    API::HostElement& placed = placeZone(1);
    placed.record.zone().bottomElevation = 0.5;
    placed.record.zone().point1 = {1.0, 2.0};
    placed.record.zone().point2 = {4.0, 5.0};
    const auto zone = zoneOf(placed);

    // With no polygon, the location is point2 at (4, 5). Its z is storey 2.0 + bottom 0.5 = 2.5,
    // and point1 gets the same z.
    EXPECT_EQ(zone->getLocation(), CadPoint(4.0, 5.0, 2.5));
    EXPECT_EQ(zone->getZonePoint1(), CadPoint(1.0, 2.0, 2.5));
    EXPECT_EQ(zone->getOutline(), nullptr);

    // Once a polygon exists, the location becomes its first vertex, (10, 10). z still follows the
    // bottom elevation.
    zone->setPolygon(squareOf(2.0, 10.0, 10.0));
    EXPECT_EQ(zone->getLocation(), CadPoint(10.0, 10.0, 2.5));
    // Moving to (11, 13, 4.0) shifts the polygon by (1, 3), which carries vertex 2 from (12, 12)
    // to (13, 15). The new z is stored relative to the storey as 4.0 − 2.0 = 2.0.
    zone->setLocation(CadPoint(11.0, 13.0, 4.0));
    EXPECT_EQ(zone->getLocation(), CadPoint(11.0, 13.0, 4.0));
    EXPECT_EQ(zone->getBottomElevation(false), 2.0);
    const std::unique_ptr<CadPolygon> outline = zone->getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ((*outline)[2].getX(), 13.0);
    EXPECT_EQ((*outline)[2].getY(), 15.0);
}

TEST_F(ZoneElementTest, TheUpperStoreyMustLieAboveTheHomeStorey)
{
    // Storey 0 at 0.0 lies below the home storey 1, which gives a case for an upper storey beneath
    // the zone.
    project().addStorey(0, 0.0, "Ground Floor");
    const auto zone = zoneOf(placeZone(1));
    Plan* plan = Host::get().getPlan();
    struct Case {
        std::int16_t storey;
        std::int16_t offset;
    };
    // The offset is the upper storey's index minus the home storey's index. Storey 2 gives 1. The
    // home storey itself and storey 0 both give 0, meaning no upper storey, and getUpperStorey
    // then answers nullptr.
    for (const Case c : {Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
        Storey* storey = plan->findStorey(c.storey);
        ASSERT_NE(storey, nullptr);
        zone->setUpperStorey(*storey);
        EXPECT_EQ(zone->getHostRecord().zone.upperStoreyOffset, c.offset) << "storey " << c.storey;
        Storey* upper = zone->getUpperStorey();
        if (c.offset == 0)
            EXPECT_EQ(upper, nullptr) << "storey " << c.storey;
        else
            EXPECT_EQ(upper != nullptr ? upper->getIndex() : -1, c.storey);
    }
}

// ---- Texts ------------------------------------------------------------------------

TEST_F(ZoneElementTest, NamesAndNumbersReadBackAsTheirFieldHoldsThem)
{
    // Each row names a field, a text length and the length expected back. Names keep up to 255
    // characters and numbers up to 31, so 300 reads back as 255 and 40 as 31.
    struct Case {
        const char* what;
        std::size_t length;
        bool number;
        std::size_t readBack;
    };
    const Case cases[] = {
        {"a name past the old 127-character budget", 200, false, 200},
        {"a name longer than its field", 300, false, 255},
        {"a number past the old 15-character budget", 20, true, 20},
        {"a number longer than its field", 40, true, 31},
        {"an empty number", 0, true, 0},
    };
    const auto zone = zoneOf(placeZone());
    for (const Case& c : cases) {
        std::string text;
        // The text cycles a to z, so a cut at the wrong position reads back as a different string
        // and not merely a shorter run of one letter.
        for (std::size_t i = 0; i < c.length; ++i)
            text += static_cast<char>('a' + i % 26);
        if (c.number) {
            zone->setZoneNumber(String(text.c_str()));
            EXPECT_EQ(zone->getZoneNumber(), String(text.substr(0, c.readBack).c_str())) << c.what;
        } else {
            zone->setZoneName(String(text.c_str()));
            EXPECT_EQ(zone->getZoneName(), String(text.substr(0, c.readBack).c_str())) << c.what;
        }
    }
}

TEST_F(ZoneElementTest, ANameAndNumberPastTheOldBudgetsSurviveTheHost)
{
    const std::string name(200, 'n');
    const std::string number(20, '7');
    // The zone is built, given a polygon and stored through the plan. It is then read back from
    // the host's own record, so the texts must survive the host and not only the element in
    // memory.
    auto zone = std::make_unique<ZoneElement>(ZoneCategory{Kitchen});
    zone->setPolygon(squareOf(4.0));
    zone->setZoneName(String(name.c_str()));
    zone->setZoneNumber(String(number.c_str()));
    ASSERT_TRUE(plan()->storeElement(*zone, true, true));

    const API::HostElement* placed = project().findElement(Host::toGuidRecord(zone->getGuid()));
    ASSERT_NE(placed, nullptr);
    const auto read = zoneOf(*placed);
    EXPECT_EQ(read->getZoneName(), String(name.c_str()));
    EXPECT_EQ(read->getZoneNumber(), String(number.c_str()));
}

// ---- Quantities -------------------------------------------------------------------

TEST_F(ZoneElementTest, EveryQuantityReadsItsOwnHostValue)
{
    const API::HostElement& placed = placeZone();
    const API::GuidRecord guid = placed.record.header.guid;
    // Each value named for zones gets the number after its first five characters times ten. The
    // value whose name ends in 17 therefore holds 170, and getVolume must read it.
    for (const std::string& name : API::QuantityStore::valueNamesOf(API::ZoneType))
        project().getQuantities().setValue(guid, name, std::stod(name.substr(5)) * 10.0);
    const auto zone = zoneOf(placed);

    struct Case {
        const char* what;
        std::function<double()> read;
        double expected;
    };
    // The expected numbers tie each getter to one host value. getSideAreaA, B and C all read the
    // value ending in 1, and getHolesPerimeter reads the one ending in 3.
    const Case cases[] = {
        {"getSideAreaA", [&] { return zone->getSideAreaA(); }, 10.0},
        {"getSideAreaB", [&] { return zone->getSideAreaB(); }, 10.0},
        {"getSideAreaC", [&] { return zone->getSideAreaC(); }, 10.0},
        {"getHolesPerimeter", [&] { return zone->getHolesPerimeter(); }, 30.0},
        {"getVolume", [&] { return zone->getVolume(); }, 170.0},
        {"getZoneQuantity4", [&] { return zone->getZoneQuantity4(); }, 40.0},
        {"getZoneQuantity5", [&] { return zone->getZoneQuantity5(); }, 50.0},
        {"getZoneQuantity6", [&] { return zone->getZoneQuantity6(); }, 60.0},
        {"getZoneQuantity7", [&] { return zone->getZoneQuantity7(); }, 70.0},
        {"getZoneQuantity8", [&] { return zone->getZoneQuantity8(); }, 80.0},
        {"getZoneQuantity9", [&] { return zone->getZoneQuantity9(); }, 90.0},
        {"getZoneQuantity10", [&] { return zone->getZoneQuantity10(); }, 100.0},
        {"getZoneQuantity11", [&] { return zone->getZoneQuantity11(); }, 110.0},
        {"getZoneQuantity16", [&] { return zone->getZoneQuantity16(); }, 160.0},
        {"getZoneQuantity18", [&] { return zone->getZoneQuantity18(); }, 180.0},
        {"getZoneQuantity19", [&] { return zone->getZoneQuantity19(); }, 190.0},
        {"getZoneQuantity20", [&] { return zone->getZoneQuantity20(); }, 200.0},
        {"getZoneQuantity22", [&] { return zone->getZoneQuantity22(); }, 220.0},
        {"getZoneQuantity23", [&] { return zone->getZoneQuantity23(); }, 230.0},
        {"getZoneQuantity25", [&] { return zone->getZoneQuantity25(); }, 250.0},
        {"getZoneQuantity26", [&] { return zone->getZoneQuantity26(); }, 260.0},
        {"getZoneQuantity27", [&] { return zone->getZoneQuantity27(); }, 270.0},
        {"getZoneQuantity28", [&] { return zone->getZoneQuantity28(); }, 280.0},
        {"getZoneQuantity29", [&] { return zone->getZoneQuantity29(); }, 290.0},
    };
    for (const Case& c : cases) {
        // Each call must issue exactly one 'GQTY' request, so no getter answers from a cached
        // value.
        const std::size_t before = host.countRequests('GQTY');
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(host.countRequests('GQTY'), before + 1) << c.what << " asks the host each time";
    }
    // Once the request fails, every getter must answer 0.0 rather than a value read earlier.
    host.injectFailure('GQTY', API::ErrGeneral);
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), 0.0) << c.what << " on a host error";
}

// ---- Polygon and memo -------------------------------------------------------------

TEST_F(ZoneElementTest, HolesAreCountedAndMeasuredFromThePolygon)
{
    const auto zone = zoneOf(placeZone());
    // A placed zone with no polygon has no holes and no hole area.
    EXPECT_EQ(zone->getHoleCount(), 0);
    EXPECT_EQ(zone->getHolesArea(), 0.0);

    // The holes measure 2 × 2 and 1 × 1, so the hole area is 4 + 1 = 5.0. This is the room's 10 ×
    // 10 outline aside.
    CadPolygon room = squareOf(10.0);
    room.addHole(squareOf(2.0, 1.0, 1.0).clone());
    room.addHole(squareOf(1.0, 5.0, 5.0).clone());
    zone->setPolygon(room);
    EXPECT_EQ(zone->getHoleCount(), 2);
    EXPECT_DOUBLE_EQ(zone->getHolesArea(), 5.0);
}

TEST_F(ZoneElementTest, TheMemoCarriesPolygonAndParametersButNoMissingGables)
{
    const auto zone = zoneOf(placeZone());
    zone->setPolygon(squareOf(4.0));
    zone->append(std::make_unique<RealParameter>("A", 1.5));
    // Marks the parameter memo as loaded. The mask expected below is the one for a zone whose
    // parameters count as loaded.
    static_cast<ComponentParameterMemo&>(*zone).setLoaded(true);

    // The mask starts at 99 so the test can show makeHostMemo overwrites it rather than combining
    // with it.
    std::uint64_t mask = 99;
    API::ElementMemo* memo = zone->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x5u);
    EXPECT_EQ(memo->gables, nullptr);
    // The memo belongs to the caller and is released through the drawing's disposer.
    Drawing::disposeMemo(memo);

    // A zone without polygon cannot write one.
    zone->adoptPolygon(nullptr);
    mask = 99;
    EXPECT_EQ(zone->makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

TEST_F(ZoneElementTest, AStoredZoneReadsBackItsPolygonRecordAndTexts)
{
    auto zone = std::make_unique<ZoneElement>(ZoneCategory{Kitchen});
    CadPolygon room = squareOf(6.0, 1.0, 1.0);
    room.addHole(squareOf(1.0, 2.0, 2.0).clone());
    zone->setPolygon(room);
    zone->setZoneName(String("Kitchen and Dining Room"));
    zone->setZoneNumber(String("0.17"));
    zone->setHeight(2.6);
    ASSERT_TRUE(plan()->storeElement(*zone, true, true));

    // The header built from the zone counts two sub-polygons: the outer ring and its single hole.
    const std::unique_ptr<API::Element> header = zone->makeHostElement();
    EXPECT_EQ(header->header.typeId, API::ZoneType);
    EXPECT_EQ(header->zone.polygon.nSubPolys, 2);

    const API::HostElement* placed = project().findElement(Host::toGuidRecord(zone->getGuid()));
    ASSERT_NE(placed, nullptr);
    // The placed record holds 10 coordinates for the two 4-vertex rings.
    EXPECT_EQ(placed->record.zone().polygon.nCoords, 10);
    const auto read = zoneOf(*placed);
    EXPECT_EQ(read->getZoneName(), String("Kitchen and Dining Room"));
    EXPECT_EQ(read->getZoneNumber(), String("0.17"));
    EXPECT_EQ(read->getHeight(), 2.6);
    EXPECT_EQ(read->getStampIndex(), stampIndex);
    EXPECT_EQ(read->getHoleCount(), 1);
    const std::unique_ptr<CadPolygon> outline = read->getOutline();
    ASSERT_NE(outline, nullptr);
    // The area excludes the hole: 6 × 6 − 1 × 1 = 35.0.
    EXPECT_DOUBLE_EQ(outline->getArea(), 35.0);
}

TEST_F(ZoneElementTest, ACloneCarriesRecordAndPolygon)
{
    const auto zone = zoneOf(placeZone());
    zone->setPolygon(squareOf(3.0));
    zone->setZoneName(String("Hall"));
    // clone answers an Element that the caller owns. The checks need it as a ZoneElement.
    const std::unique_ptr<Element> copy(zone->clone());
    auto* clone = dynamic_cast<ZoneElement*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getZoneName(), String("Hall"));
    EXPECT_EQ(clone->getStampIndex(), stampIndex);
    ASSERT_NE(clone->getPolygon(), nullptr);
    // The clone holds its own polygon, not the original's pointer.
    EXPECT_NE(clone->getPolygon(), zone->getPolygon());
    EXPECT_DOUBLE_EQ(clone->getOutline()->getArea(), 9.0);
}

TEST_F(ZoneElementTest, ANewZoneReadsTheDefaultPolygonOnlyWithItsMemo)
{
    // A default zone whose record and memo hold a room with one hole.
    ZoneElement source(ZoneCategory{Kitchen});
    CadPolygon room = squareOf(5.0);
    room.addHole(squareOf(1.0, 1.0, 1.0).clone());
    source.setPolygon(room);
    ASSERT_TRUE(plan()->storeElement(source, true, true));
    const API::HostElement* placed = project().findElement(Host::toGuidRecord(source.getGuid()));
    ASSERT_NE(placed, nullptr);
    // The placed zone's record part and memo become the project defaults. New zones built from
    // defaults then start from this room.
    project().getDefaultElement(API::ZoneType).zone = placed->record.zone();
    project().getDefaultMemo(API::ZoneType) = placed->memo;

    // With true, the default memo is read, bringing the 5 × 5 room with its 1 × 1 hole: area 25 −
    // 1 = 24.0 and one hole. The stamp comes from the Kitchen category.
    const ZoneElement withMemo(true);
    EXPECT_EQ(withMemo.getStampIndex(), stampIndex);
    EXPECT_EQ(withMemo.getHoleCount(), 1);
    const std::unique_ptr<CadPolygon> outline = withMemo.getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_DOUBLE_EQ(outline->getArea(), 24.0);

    // Without the memo the counts come with the record, the polygon does not.
    const ZoneElement withoutMemo(false);
    // The record still counts two sub-polygons, but no polygon is built without the memo. The hole
    // count follows the polygon, so it is 0.
    EXPECT_EQ(withoutMemo.getHostRecord().zone.polygon.nSubPolys, 2);
    EXPECT_EQ(withoutMemo.getOutline(), nullptr);
    EXPECT_EQ(withoutMemo.getHoleCount(), 0);
}

TEST_F(ZoneElementTest, TheZoneRecordTravelsWholeThroughTheHost)
{
    auto zone = std::make_unique<ZoneElement>(ZoneCategory{Kitchen});
    zone->setPolygon(squareOf(2.0));
    zone->setZoneFlag1(1);
    zone->setZoneFlag2(2);
    zone->setZoneFlag3(0);
    zone->setZoneValue1(0.25);
    zone->setZoneValue2(-3.5);
    // The z of 99.0 is not kept. Points read back with the zone's absolute bottom elevation as z.
    zone->setZonePoint1(CadPoint(1.5, 2.5, 99.0));
    zone->setZonePoint2(CadPoint(-1.0, 4.0, 99.0));
    zone->setHeight(3.1);
    // Role 0 sets pen 5 in all four fields, and role 6 then overrides pen6 with 9. The readback
    // expects 5 for roles 1, 2 and 8 and 9 for role 6.
    zone->setPen(penOf(5), 0);
    zone->setPen(penOf(9), 6);
    // The finish is written under role 0 and read back under role 1, since both roles address the
    // one surface field.
    zone->setFinish(Finish(AttributeLink(std::int16_t{14}, AttributeType::Finish)), 0);
    ASSERT_TRUE(plan()->storeElement(*zone, true, true));

    const API::HostElement* placed = project().findElement(Host::toGuidRecord(zone->getGuid()));
    ASSERT_NE(placed, nullptr);
    const auto read = zoneOf(*placed);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->getZoneFlag1());
    // flag2 is compared in the record because it holds 2, a value beyond a plain true or false.
    EXPECT_EQ(read->getHostRecord().zone.flag2, 2);
    EXPECT_FALSE(read->getZoneFlag3());
    EXPECT_EQ(read->getZoneValue1(), 0.25);
    EXPECT_EQ(read->getZoneValue2(), -3.5);
    const double bottom = read->getBottomElevation(true);
    EXPECT_EQ(read->getZonePoint1(), CadPoint(1.5, 2.5, bottom));
    EXPECT_EQ(read->getZonePoint2(), CadPoint(-1.0, 4.0, bottom));
    EXPECT_EQ(read->getHeight(), 3.1);
    const std::pair<std::int32_t, std::int32_t> pens[] = {{1, 5}, {2, 5}, {6, 9}, {8, 5}};
    for (const auto& [role, index] : pens)
        EXPECT_EQ(std::unique_ptr<Pen>(read->getPen(role))->getIndex(), index) << "role " << role;
    EXPECT_EQ(std::unique_ptr<Finish>(read->getFinish(1))->getIndex(), 14);
    EXPECT_EQ(read->getCategory().getIndex(), Kitchen);
}

TEST_F(ZoneElementTest, LoadingTheMemoTakesThePolygonAlongUnlessBulkLoading)
{
    auto source = std::make_unique<ZoneElement>(ZoneCategory{Kitchen});
    source->setPolygon(squareOf(3.0));
    ASSERT_TRUE(plan()->storeElement(*source, true, true));
    const API::HostElement* placed = project().findElement(Host::toGuidRecord(source->getGuid()));
    ASSERT_NE(placed, nullptr);

    // Each pass makes a fresh zone from the host record, so the bulk pass does not find the
    // polygon already loaded by the first pass.
    for (const bool bulk : {false, true}) {
        const auto zone = zoneOf(*placed);
        {
            // The BulkLoad scope closes before the checks, so the later getPolygon call runs
            // outside bulk mode.
            const Element::BulkLoad scope(bulk);
            ElementMemoStore* store = nullptr;
            zone->loadMemo(API::MemoParameters, store);
            // loadMemo may hand back a store through its reference parameter. The caller owns it
            // and deletes it.
            delete store;
        }
        // Outside bulk mode, loading the parameters also loads the polygon memo. Under bulk
        // loading it is left unloaded.
        EXPECT_EQ(static_cast<const PolygonMemo&>(*zone).isLoaded(), !bulk) << "bulk " << bulk;
        // Either way the polygon is there when asked for.
        ASSERT_NE(zone->getPolygon(), nullptr) << "bulk " << bulk;
        EXPECT_EQ(zone->getPolygon()->getVertexCount(), 4) << "bulk " << bulk;
    }
}

TEST_F(ZoneElementTest, AZoneKeepsItsRecordAndPolygonThroughTheProjectFile)
{
    auto zone = std::make_unique<ZoneElement>(ZoneCategory{Kitchen});
    CadPolygon room = squareOf(4.0);
    room.addHole(squareOf(1.0, 1.0, 1.0).clone());
    zone->setPolygon(room);
    zone->setZoneName(String(std::string(200, 'n').c_str()));
    zone->setZoneNumber(String("B.2.17"));
    zone->setZonePoint2(CadPoint(3.0, -1.0, 0.0));
    zone->setZoneFlag3(1);
    zone->setZoneFlag1(1);
    zone->setZoneFlag2(3);
    zone->setZoneValue1(1.25);
    zone->setZoneValue2(-0.5);
    zone->setZonePoint1(CadPoint(0.5, 0.75, 0.0));
    zone->setHeight(2.4);
    zone->setBottomElevation(0.3, false);
    zone->setPen(penOf(4), 0);
    zone->setPen(penOf(11), 8);
    zone->setFinish(Finish(AttributeLink(std::int16_t{6}, AttributeType::Finish)), 1);
    // The upper storey offset is written straight into the record, bypassing setUpperStorey, so
    // that it is non-zero in the saved file.
    zone->editHostRecord().zone.upperStoreyOffset = 1;
    ASSERT_TRUE(plan()->storeElement(*zone, true, true));
    const API::GuidRecord guid = Host::toGuidRecord(zone->getGuid());

    // A separate HostProject is filled from the saved text, so every field compared below has
    // passed through text form.
    API::HostProject reloaded;
    std::string error;
    ASSERT_TRUE(reloaded.loadText(project().saveText(), &error)) << error;
    const API::HostElement* placed = reloaded.findElement(guid);
    ASSERT_NE(placed, nullptr);
    const API::ZonePart& before = project().findElement(guid)->record.zone();
    const API::ZonePart& after = placed->record.zone();
    // The name and number fields are compared as whole byte arrays, so bytes past the end of the
    // text must match as well.
    EXPECT_EQ(std::memcmp(after.name, before.name, sizeof before.name), 0);
    EXPECT_EQ(std::memcmp(after.number, before.number, sizeof before.number), 0);
    EXPECT_EQ(after.categoryIndex, before.categoryIndex);
    EXPECT_EQ(after.stampIndex, before.stampIndex);
    EXPECT_EQ(after.contourPen, before.contourPen);
    EXPECT_EQ(after.pen2, before.pen2);
    EXPECT_EQ(after.pen6, before.pen6);
    EXPECT_EQ(after.pen8, before.pen8);
    EXPECT_EQ(after.surfaceIndex, before.surfaceIndex);
    EXPECT_EQ(after.flag1, before.flag1);
    EXPECT_EQ(after.flag2, before.flag2);
    EXPECT_EQ(after.flag3, before.flag3);
    EXPECT_EQ(after.bottomElevation, before.bottomElevation);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.value1, before.value1);
    EXPECT_EQ(after.value2, before.value2);
    EXPECT_EQ(after.upperStoreyOffset, before.upperStoreyOffset);
    EXPECT_EQ(after.point1.x, before.point1.x);
    EXPECT_EQ(after.point1.y, before.point1.y);
    EXPECT_EQ(after.point2.x, before.point2.x);
    EXPECT_EQ(after.point2.y, before.point2.y);
    EXPECT_EQ(after.polygon.nCoords, before.polygon.nCoords);
    EXPECT_EQ(after.polygon.nSubPolys, before.polygon.nSubPolys);
    EXPECT_EQ(after.polygon.nArcs, before.polygon.nArcs);
    // The whole memo, which holds the polygon with its hole, must equal the one stored before
    // saving.
    EXPECT_EQ(placed->memo, project().findElement(guid)->memo);
}
