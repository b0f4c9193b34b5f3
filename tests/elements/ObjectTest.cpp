// Placed library parts: the library-part element base (its part, name and
// memo parts) and the object class with its record by role, angle and flip,
// sizes and part switches; section elements; the framework's registrations.

#include "elements/Object.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "standin/Model3DStore.h"
#include "standin/PrimitiveStore.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/Element3D.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElevationReference.h"
#include "elements/GenericElement.h"
#include "elements/Primitive.h"
#include "elements/ProxyElem.h"
#include "elements/SampleElement.h"
#include "elements/SectionReference.h"
#include "elements/ZoneElement.h"
#include "foundation/Memory.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"
#include "elements/ComponentSource.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/LibraryFixture.h"
#include "support/MemoryLeakCheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using namespace orvanta;
using librarytest::LibraryFixture;

using std::numbers::pi;

/// Raw bytes of a parameter handle of single values (no grids), as the
/// stand-in keeps memo fields.
std::string parameterBytes(const std::vector<API::StoredParameter>& parameters)
{
    // The bytes are copied into the string before the handle is disposed, so the result owns its
    // data.
    GSHandle handle = API::parameterHandle(parameters);
    std::string bytes(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
    API::disposeParameterHandle(&handle);
    return bytes;
}

// A default GableRecord with only d set; strings of several records can be joined to form a
// multi-gable memo field.
std::string gableBytes(double d)
{
    API::GableRecord record;
    record.d = d;
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

class ObjectTest : public LibraryFixture {
protected:
    // The registry is cleared and refilled with only the framework's creators, so the registration
    // test can count four. The first argument of addSizedPart is the kind later given to
    // ComponentLink (4 for chair and table, 3 for door, 5 for lamp), then name, sizes A and B and
    // the fixed flag; each part also gets a ZZYZX length of 0.9.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        ElementRegistry::clearCreators();
        ElementRegistry::initCreators(false);
        store().addStandardParents();
        chair = addSizedPart(4, "Chair", 0.6, 0.5, false, {length("ZZYZX", 0.9)});
        table = addSizedPart(4, "Table", 1.2, 0.8, true, {length("ZZYZX", 0.9)});
        door = addSizedPart(3, "Door", 0.9, 2.1, false, {length("ZZYZX", 0.9)});
        lamp = addSizedPart(5, "Lamp", 0.3, 0.3, true, {length("ZZYZX", 0.9)});
    }

    /// Places an object of a part on the floor plan; answers the host's element.
    API::HostElement& place(std::int32_t part)
    {
        // The host element gets the part's index and sizes 1.0 before any read.
        API::HostElement& element = host.getProject().addElement(API::ObjectType);
        element.record.object().libraryPartIndex = part;
        element.record.object().sizeA = 1.0;
        element.record.object().sizeB = 1.0;
        return element;
    }

    /// Reads a placed element through the plan and the registry.
    std::unique_ptr<Element> read(const API::HostElement& element)
    {
        Plan* plan = Host::get().getPlan();
        // The read goes through the plan by the element's guid, so the registry picks the class
        // that is made.
        return std::unique_ptr<Element>(plan->getElement(ElementLink(Host::toGuid(element.record.header.guid), plan)));
    }

    std::unique_ptr<Object> readObject(const API::HostElement& element)
    {
        std::unique_ptr<Element> read = this->read(element);
        auto* object = dynamic_cast<Object*>(read.get());
        if (object == nullptr)
            return nullptr;
        // Ownership is released only after the cast succeeds; when it fails, the element read is
        // freed as read goes out of scope and null is returned.
        read.release();
        return std::unique_ptr<Object>(object);
    }

    /// An object of a record held in memory, of the project's library.
    static Object recordObject(const API::Element& record)
    {
        // The object holds a copy of the record with a kind-4 link into the project's library and
        // is never placed with the host.
        return Object(record, ElementLink(element_id(API::ObjectType)),
                      ComponentLink(record.object.libraryPartIndex, 4, &library()));
    }

    std::int32_t chair = 0;
    std::int32_t table = 0;
    std::int32_t door = 0;
    std::int32_t lamp = 0;
};

// ---- Registration -----------------------------------------------------------

TEST_F(ObjectTest, TheRegistryMakesTheFrameworkClassesAndFallsBackToGenericElements)
{
    // Section markers, elevation markers, section elements and objects get their own classes; any
    // other type, here zone, wall and lamp, falls back to GenericElement.
    const struct {
        std::int32_t type;
        std::type_index made;
    } cases[] = {
        {API::SectionMarkerType, typeid(SectionReference)},
        {API::ElevationMarkerType, typeid(ElevationReference)},
        {API::SectionElementType, typeid(ProxyElem)},
        {API::ObjectType, typeid(Object)},
        {API::ZoneType, typeid(GenericElement)},
        {API::WallType, typeid(GenericElement)},
        {API::LampType, typeid(GenericElement)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(elementtest::classMadeFor(c.type), c.made) << c.type;
    EXPECT_EQ(ElementRegistry::countCreators(false), 4u) << "the framework's own four";
}

// An element made with a store takes its gables and parameters from it: 2 gables and A 0.45, not
// the single 9.0 gable the host memo holds. After clearLogs the host sees no 'GMEM' or 'GUDT'
// call.
TEST_F(ObjectTest, AnObjectMadeWithAStoreTakesItsPartsFromIt)
{
    API::HostElement& placed = place(chair);
    placed.record.header.hasMemo = true;
    placed.memo["gables"].set(gableBytes(9.0));  // what the host would answer
    auto* memo = new API::ElementMemo();
    ElementMemoStore store(memo);
    *store.gablesSlot() = [] {
        API::GableRecord records[2];
        records[0].d = 1.0;
        records[1].d = 2.0;
        GSHandle handle = allocateHandle(static_cast<std::int32_t>(sizeof records));
        std::memcpy(*handle, records, sizeof records);
        return handle;
    }();
    GSHandle parameters = API::parameterHandle({length("A", 0.45)});
    *store.paramsSlot() = parameters;
    host.clearLogs();
    ElementLink link(Host::toGuid(placed.record.header.guid), Host::get().getPlan());
    std::unique_ptr<Element> made(ElementRegistry::makeElement(placed.record.full(), link, &store));
    auto* object = dynamic_cast<Object*>(made.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getGableCount(), 2u);
    EXPECT_DOUBLE_EQ(object->getGable(1)->getRecord().d, 2.0);
    EXPECT_DOUBLE_EQ(object->getParameterA(), 0.45);
    EXPECT_EQ(count('GMEM'), 0u) << "nothing is read from the host";
    EXPECT_EQ(count('GUDT'), 0u) << "nor the user data";
}

// Each factory returns null for any type id but its own; a wall record makes neither an Object nor
// a ProxyElem.
TEST_F(ObjectTest, FactoriesTakeOnlyTheirOwnType)
{
    API::Element record;
    record.header.typeId = API::WallType;
    EXPECT_EQ(Object::create(record, ElementLink()), nullptr);
    EXPECT_EQ(ProxyElem::create(record, ElementLink()), nullptr);
    record.header.typeId = API::ObjectType;
    record.object.libraryPartIndex = chair;
    std::unique_ptr<Element> made(Object::create(record, ElementLink(element_id(API::ObjectType))));
    const auto* object = dynamic_cast<Object*>(made.get());
    ASSERT_NE(object, nullptr);
    // The made object's link carries the record's part index under kind 4 in the project's
    // library.
    EXPECT_EQ(object->getComponentLink(), ComponentLink(chair, 4, &library()));
}

// ---- The library part -----------------------------------------------------------

TEST_F(ObjectTest, APlacedObjectFindsItsPartAndItsName)
{
    // The part is looked up once and cached, so two getComponent calls give the same source and no
    // 'GULN' call is made for the name.
    std::unique_ptr<Object> object = readObject(place(chair));
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->hasComponent());
    EXPECT_EQ(object->getComponent(), object->getComponent()) << "the source is cached";
    EXPECT_EQ(object->getComponentName(), "Chair");
    EXPECT_EQ(std::string(object->getFamilyGuid().cStr()), librarytest::uniqueId(chair + 100 - 1));
    EXPECT_EQ(count('GULN'), 0u);
}

// Index 77 names no part: a failed lookup is not cached, so each hasComponent call repeats it
// ('LPGT' twice). The name is then asked of the host, and with the injected failure it reads empty
// after one 'GULN' call.
TEST_F(ObjectTest, AMissingPartIsLookedForAgainAndItsNameAskedOfTheHost)
{
    API::HostElement& placed = place(77);
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    host.clearLogs();
    EXPECT_FALSE(object->hasComponent());
    EXPECT_FALSE(object->hasComponent());
    EXPECT_EQ(count('LPGT'), 2u) << "a part not found is not cached";
    EXPECT_TRUE(object->getFamilyGuid().isEmpty());
    host.injectFailure('GULN', API::ErrNotFound);
    EXPECT_EQ(object->getComponentName(), "");
    EXPECT_EQ(count('GULN'), 1u);
}

// The cases run in order on one object, so a refused link leaves the previous case's values: zone
// kind 6 after lamp keeps lamp; kind 0 with the chair's index is accepted; the door under kind 3
// or kind 4 and index 99 are refused, keeping chair.
TEST_F(ObjectTest, SwitchingThePartTakesTheNewPartsIndexFlagAndSizes)
{
    Object object = recordObject([&] {
        API::Element record;
        record.header.typeId = API::ObjectType;
        record.object.libraryPartIndex = chair;
        return record;
    }());
    ASSERT_EQ(object.getComponentName(), "Chair");
    const struct {
        const char* name;
        ComponentLink link;
        std::int32_t index;
        bool fixed;
        const char* partName;
    } cases[] = {
        {"another object part", ComponentLink(table, 4, &library()), table, true, "Table"},
        {"a lamp part", ComponentLink(lamp, 5, &library()), lamp, true, "Lamp"},
        {"the lamp's index under kind 0", ComponentLink(lamp, 0, &library()), lamp, true, "Lamp"},
        {"a zone stamp kind is refused", ComponentLink(chair, 6, &library()), lamp, true, "Lamp"},
        {"kind 0 counts as an object", ComponentLink(chair, 0, &library()), chair, false, "Chair"},
        {"a door part is no object part", ComponentLink(door, 3, &library()), chair, false, "Chair"},
        {"a door's index under the object kind", ComponentLink(door, 4, &library()), chair, false, "Chair"},
        {"no such part", ComponentLink(99, 4, &library()), chair, false, "Chair"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        object.setComponent(c.link, true, true);
        EXPECT_EQ(object.getLibraryPartIndex(), c.index);
        EXPECT_EQ(object.getComponentFlag(), c.fixed);
        EXPECT_EQ(object.getComponentName(), c.partName);
        EXPECT_EQ(object.getComponentLink().getIndex(), c.index);
    }
    // After switching to table, the default sizes are the table's 1.2 and 0.8, and parameter A
    // takes 1.2 from the new part.
    object.setComponent(ComponentLink(table, 4, &library()), true, true);
    EXPECT_DOUBLE_EQ(object.getDefaultA(), 1.2);
    EXPECT_DOUBLE_EQ(object.getDefaultB(), 0.8);
    EXPECT_DOUBLE_EQ(object.getParameterA(), 1.2) << "the list took the new part's parameters";
}

TEST_F(ObjectTest, SwitchingThePartDropsTheCachedModelAndSource)
{
    std::unique_ptr<Object> object = readObject(place(chair));
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->getComponentName(), "Chair");
    // Calling the base class setComponent directly also drops the cached source, so the name read
    // next is the new part's.
    object->ComponentElem::setComponent(ComponentLink(table, 4, &library()), false, false);
    EXPECT_EQ(object->getComponentName(), "Table");
}

TEST_F(ObjectTest, WithoutItsLibraryThePartsNameComesFromTheHost)
{
    API::HostElement& placed = place(chair);
    Plan* plan = Host::get().getPlan();
    // Built with an empty ComponentLink, the object has no component; its name comes from the host
    // with one 'GULN' call, and the parent family guid is empty.
    Object object(placed.record.full(), ElementLink(Host::toGuid(placed.record.header.guid), plan), ComponentLink());
    host.clearLogs();
    EXPECT_FALSE(object.hasComponent());
    EXPECT_EQ(object.getComponentName(), "Chair");
    EXPECT_EQ(count('GULN'), 1u);
    EXPECT_TRUE(object.getParentFamilyGuid().isEmpty());
}

// A clone carries the gables and parameters with it, so no 'GMEM' call is made; the cached source
// is not copied, so the copy's hasComponent does one 'LPGT' lookup.
TEST_F(ObjectTest, ACopyLooksItsPartUpAgainAndKeepsItsParts)
{
    API::HostElement& placed = place(chair);
    placed.record.header.hasMemo = true;
    placed.memo["gables"].set(gableBytes(3.0));
    placed.memo["params"].set(parameterBytes({length("A", 0.7)}));
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->hasComponent());
    host.clearLogs();
    std::unique_ptr<Element> copy(object->clone());
    auto& copied = dynamic_cast<Object&>(*copy);
    EXPECT_EQ(copied.getGableCount(), 1u);
    EXPECT_DOUBLE_EQ(copied.getParameterA(), 0.7);
    EXPECT_EQ(count('GMEM'), 0u) << "the parts come with the copy";
    EXPECT_TRUE(copied.hasComponent());
    EXPECT_EQ(count('LPGT'), 1u) << "the cached source is not copied";
}

TEST_F(ObjectTest, RefreshAndTheSymbolGoToTheHostForThePlacedElement)
{
    const nlohmann::json line = {{"kind", "line"}, {"from", {0, 0}}, {"to", {1, 0}}};
    // Only the chair's symbol gets a line primitive, so the table placed below has no symbol to
    // collect.
    host.getProject().getPrimitives().addToSymbol(chair, API::PrimitiveStore::primitiveFromJson(line, "test"));
    std::unique_ptr<Object> placed = readObject(place(chair));
    ASSERT_NE(placed, nullptr);
    std::unique_ptr<Object> tablePlaced = readObject(place(table));
    ASSERT_NE(tablePlaced, nullptr);
    // This object has a part but was never placed, so the host has no element for it.
    Object unplaced(ComponentLink(chair, 4, &library()), 0);

    EXPECT_TRUE(placed->refresh());
    EXPECT_FALSE(unplaced.refresh()) << "the host has no such element";

    PrimitiveList primitives;
    EXPECT_TRUE(placed->collectSymbolPrimitives(primitives, 0, false));
    EXPECT_EQ(primitives.size(), 1u);
    PrimitiveList none;
    EXPECT_FALSE(tablePlaced->collectSymbolPrimitives(none, 0, false)) << "the host stores no symbol for it";
    EXPECT_TRUE(none.empty());
}

// A placed object not asking for defaults names its guid and useDefaults stays false. When
// defaults are asked, or the object is not placed, no guid is set, the target takes the object's
// variation and useDefaults comes back true.
TEST_F(ObjectTest, TheParameterTargetNamesThePlacedElementOrItsVariation)
{
    std::unique_ptr<Object> placed = readObject(place(chair));
    ASSERT_NE(placed, nullptr);
    Object unplaced(ComponentLink(chair, 4, &library()), 7);
    const struct {
        const char* name;
        const Object* object;
        bool useDefaults;
        bool guidSet;
        bool useDefaultsAfter;
    } cases[] = {
        {"placed", placed.get(), false, true, false},
        {"placed, defaults asked", placed.get(), true, false, true},
        {"not placed", &unplaced, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API::ParameterEditTarget target;
        bool useDefaults = c.useDefaults;
        c.object->fillHostReference(target, useDefaults);
        EXPECT_EQ(target.typeCode, static_cast<std::uint32_t>(API::ObjectType));
        EXPECT_EQ(Host::toGuid(target.guid).isValid(), c.guidSet);
        if (!c.guidSet) {
            EXPECT_EQ(target.variation, c.object->getVariation());
        }
        EXPECT_EQ(useDefaults, c.useDefaultsAfter);
    }
    EXPECT_EQ(unplaced.getVariation(), 7);
}

// The 3D model is kept (the same shared pointer) until the part changes; after setComponent a new
// model is built.
TEST_F(ObjectTest, SwitchingThePartRebuildsThe3DModel)
{
    API::HostElement& placed = place(chair);
    host.getProject().getModel3D().setBodies(placed.record.header.guid, {API::Body3D::box({0, 0, 0}, {1, 1, 1})});
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    const std::shared_ptr<Element3D> before = object->get3DModel();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(object->get3DModel(), before) << "kept until the part changes";
    object->setComponent(ComponentLink(table, 4, &library()), false, false);
    const std::shared_ptr<Element3D> after = object->get3DModel();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
}

// ---- Memo parts -------------------------------------------------------------------

TEST_F(ObjectTest, APlacedObjectLoadsItsGablesAndParametersFromTheHost)
{
    API::HostElement& placed = place(chair);
    placed.record.header.hasMemo = true;
    // Two gable records are joined into one memo field, so the object reads two gables.
    placed.memo["gables"].set(gableBytes(1.0) + gableBytes(2.0));
    placed.memo["params"].set(parameterBytes({length("A", 0.7), length("ZZYZX", 1.4)}));
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getGableCount(), 2u);
    EXPECT_DOUBLE_EQ(object->getParameterA(), 0.7);
    // getHeight reads the ZZYZX parameter, 1.4 here rather than the part's 0.9.
    EXPECT_DOUBLE_EQ(object->getHeight(), 1.4);

    std::uint64_t mask = 0;
    // The mask returned holds a bit for each part the memo carries; the memo is disposed
    // afterwards.
    API::ElementMemo* memo = object->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, API::MemoGables | API::MemoParameters);
    Drawing::disposeMemo(memo);
}

// Under BulkLoad(true) loadMemo loads only the parts named in the mask. The part's defaults
// ('LPGP') are read only when parameters are asked for, and no host memo is read ('GMEM'). Loaded
// parameters give the chair's A 0.6 and no gables.
TEST_F(ObjectTest, ANewElementTakesItsPartsDefaultsOnlyWhenItsParametersAreAsked)
{
    const struct {
        std::uint64_t mask;
        bool gablesLoaded;
        bool parametersLoaded;
    } cases[] = {
        {API::MemoGables, true, false},
        {API::MemoParameters, false, true},
        {API::MemoGables | API::MemoParameters, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        Object object(ComponentLink(chair, 4, &library()), 0);
        // Both parts are marked unloaded first so loadMemo has to load whatever the mask names.
        object.ComponentParameterMemo::setLoaded(false);
        object.GableMemo::setLoaded(false);
        host.clearLogs();
        {
            Element::BulkLoad bulk(true);  // the mask as given, no widening
            ElementMemoStore* slot = nullptr;
            object.loadMemo(c.mask, slot);
            // loadMemo may leave a store in slot; it is deleted here so the case frees what it
            // took.
            delete slot;
        }
        EXPECT_EQ(count('GMEM'), 0u);
        EXPECT_EQ(count('LPGP'), c.parametersLoaded ? 1u : 0u) << "the part's defaults are read only when asked";
        EXPECT_EQ(object.GableMemo::isLoaded(), c.gablesLoaded);
        EXPECT_EQ(object.ComponentParameterMemo::isLoaded(), c.parametersLoaded);
        if (c.parametersLoaded) {
            EXPECT_DOUBLE_EQ(object.getParameterA(), 0.6);
            EXPECT_EQ(object.getGableCount(), 0u);
        }
    }
}

// applyChanges takes what differs between modified and unchanged: the pen at role 1 and the angle.
TEST_F(ObjectTest, ChangesOfTheSamePartKeepThePartAndAnotherPartSwitches)
{
    API::Element record;
    record.header.typeId = API::ObjectType;
    record.object.libraryPartIndex = chair;
    record.object.contourPen = 3;
    Object unchanged = recordObject(record);
    Object modified = recordObject(record);
    modified.setPen(Pen(AttributeLink(std::int16_t(9), AttributeType::Pen)), 1);
    modified.setAngle(1.0);

    Object target = recordObject(record);
    // getComponent fills the source cache first, so the zero 'LPGT' count below shows it was kept.
    target.getComponent();
    target.applyChanges(modified, unchanged);
    EXPECT_EQ(std::unique_ptr<Pen>(target.getPen(1))->getIndex(), 9);
    EXPECT_DOUBLE_EQ(target.getAngle(), 1.0);
    host.clearLogs();
    EXPECT_EQ(target.getComponentName(), "Chair");
    EXPECT_EQ(count('LPGT'), 0u) << "the same part: no switch, the cached source stays";

    // Once modified names another part, applyChanges switches the target to that part as well.
    modified.setComponent(ComponentLink(table, 4, &library()), false, false);
    target.applyChanges(modified, unchanged);
    EXPECT_EQ(target.getLibraryPartIndex(), table);
    EXPECT_EQ(target.getComponentName(), "Table");
}

// The default element names table with A 5.0, but the object is a chair: with sameOnly true those
// defaults are left out and A stays 0.6; with false they are taken.
TEST_F(ObjectTest, DefaultParametersOfAnotherPartAreLeftOutWhenOnlyTheSamePartCounts)
{
    API::Element& defaults = host.getProject().getDefaultElement(API::ObjectType);
    defaults.object.libraryPartIndex = table;
    host.getProject().getDefaultMemo(API::ObjectType)["params"].set(parameterBytes({length("A", 5.0)}));

    for (const bool sameOnly : {true, false}) {
        SCOPED_TRACE(sameOnly);
        Object object(ComponentLink(chair, 4, &library()), 0);
        ASSERT_DOUBLE_EQ(object.getParameterA(), 0.6);
        object.loadDefaultParameters(sameOnly, false, true, true);
        EXPECT_DOUBLE_EQ(object.getParameterA(), sameOnly ? 0.6 : 5.0);
    }
}

// A zone's default part is read from zone.stampIndex, not object.libraryPartIndex, so the chair
// there does not matter.
TEST_F(ObjectTest, TheDefaultElementsPartIsReadWhereItsTypeKeepsIt)
{
    const std::int32_t stamp = addSizedPart(6, "Stamp", 0.2, 0.1, true);
    // A default zone naming the same stamp in its own field: the stamp
    // counts as the same part, whatever the object field says.
    API::Element& zoneDefaults = host.getProject().getDefaultElement(API::ZoneType);
    zoneDefaults.zone.stampIndex = stamp;
    zoneDefaults.object.libraryPartIndex = chair;
    host.getProject().getDefaultMemo(API::ZoneType)["params"].set(parameterBytes({length("A", 5.0)}));
    ZoneElement zone(ComponentLink(stamp, 6, &library()));
    ASSERT_DOUBLE_EQ(zone.getParameterA(), 0.2);
    zone.loadDefaultParameters(true, false, true, true);
    EXPECT_DOUBLE_EQ(zone.getParameterA(), 5.0);

    zoneDefaults.zone.stampIndex = lamp;
    // A is set back to 0.2 before the second load so that defaults left out show as an unchanged
    // value.
    zone.setA(0.2);
    zone.loadDefaultParameters(true, false, true, true);
    EXPECT_DOUBLE_EQ(zone.getParameterA(), 0.2) << "another stamp's defaults are left out";
}

TEST_F(ObjectTest, EveryPathGivesBackTheHostMemoryItTook)
{
    API::HostElement& placed = place(chair);
    placed.record.header.hasMemo = true;
    placed.memo["gables"].set(gableBytes(1.0));
    placed.memo["params"].set(parameterBytes({length("A", 0.7)}));
    host.getProject().getDefaultMemo(API::ObjectType)["params"].set(parameterBytes({length("A", 5.0)}));
    // The warm-up read fills the project's caches before the leak checks, so memory they hold is
    // not counted against any case.
    readObject(placed);  // the project's own caches fill on the first read
    const struct {
        const char* name;
        std::function<void()> path;
    } cases[] = {
        {"read, copy and memo",
         [&] {
             std::unique_ptr<Object> object = readObject(placed);
             std::unique_ptr<Element> copy(object->clone());
             std::uint64_t mask = 0;
             Drawing::disposeMemo(object->makeHostMemo(mask));
         }},
        {"switch with new parameters",
         [&] { readObject(placed)->setComponent(ComponentLink(table, 4, &library()), true, true); }},
        {"default parameters", [&] { readObject(placed)->loadDefaultParameters(false, false, true, true); }},
        {"settings, refused and accepted",
         [&] {
             std::unique_ptr<Object> object = readObject(placed);
             // The first settings call is refused and the second accepted, so both paths are
             // checked in one case.
             host.injectFailure('OBJS', API::ErrCancelled, 1);
             object->openSettings();
             host.injectFailure('OBJS', API::NoError, 1);
             object->openSettings();
         }},
        {"new objects",
         [&] {
             Object byPart(ComponentLink(chair, 4, &library()), 0);
             byPart.getParameterA();
             Object withMemo(true, 0);
             Object withoutMemo(false, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs under its own MemoryLeakCheck, so a leak is reported against the case
        // that made it.
        MemoryLeakCheck check;
        c.path();
    }
}

// ---- Object record by role ---------------------------------------------------------

TEST_F(ObjectTest, AnglesTurnByPiWhenFlipped)
{
    // A flipped angle reads as the stored angle turned by pi and wrapped into [0, 2pi): pi reads
    // 0, 0 reads pi, 1.5pi reads 0.5pi. A stored value 1e-6 short of pi also reads as 0 within
    // 1e-9.
    const struct {
        bool flipped;
        double stored;
        double reported;
    } reads[] = {
        {false, 1.0, 1.0}, {true, pi, 0.0}, {true, 0.0, pi}, {true, 1.5 * pi, 0.5 * pi}, {true, pi - 1e-6, 0.0},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.stored);
        API::Element record;
        record.object.angle = c.stored;
        record.object.mirrored = c.flipped;
        EXPECT_NEAR(recordObject(record).getAngle(), c.reported, 1e-9);
    }
    // Writes wrap into [0, 2pi): unflipped, -0.5pi stores 1.5pi and 2pi stores 0; flipped, pi is
    // added first, so 0 stores pi, pi stores 0 and 5pi stores 0.
    const struct {
        bool flipped;
        double given;
        double stored;
    } writes[] = {
        {false, -0.5 * pi, 1.5 * pi}, {false, 2.0 * pi, 0.0}, {true, 0.0, pi}, {true, pi, 0.0}, {true, 5.0 * pi, 0.0},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.given);
        API::Element record;
        record.object.mirrored = c.flipped;
        Object object = recordObject(record);
        object.setAngle(c.given);
        EXPECT_NEAR(object.getHostRecord().object.angle, c.stored, 1e-9);
    }
}

// Pen 9 is set at one role per case. Role 0 sets all four pens and role 1 only the contour pen;
// roles 6 and 11 write pen11, 8 and 12 write pen12, and 10 writes pen10. Role 5 changes nothing,
// and role 7 reads as pen 0.
TEST_F(ObjectTest, PensByRole)
{
    const struct {
        std::int32_t role;
        std::int32_t contour, pen10, pen11, pen12;
    } cases[] = {
        {0, 9, 9, 9, 9}, {1, 9, 2, 3, 4},  {6, 1, 2, 9, 4},  {11, 1, 2, 9, 4},
        {8, 1, 2, 3, 9}, {12, 1, 2, 3, 9}, {10, 1, 9, 3, 4}, {5, 1, 2, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        API::Element record;
        record.object.contourPen = 1;
        record.object.pen10 = 2;
        record.object.pen11 = 3;
        record.object.pen12 = 4;
        Object object = recordObject(record);
        object.setPen(Pen(AttributeLink(std::int16_t(9), AttributeType::Pen)), c.role);
        const auto pen = [&](std::int32_t role) { return std::unique_ptr<Pen>(object.getPen(role))->getIndex(); };
        EXPECT_EQ(pen(0), c.contour);
        EXPECT_EQ(pen(1), c.contour);
        EXPECT_EQ(pen(10), c.pen10);
        EXPECT_EQ(pen(11), c.pen11);
        EXPECT_EQ(pen(12), c.pen12);
        EXPECT_EQ(pen(7), 0);
    }
}

// Roles 2 and 4 give no fill; the others read fill 5. A composite is refused and the fill stays 5;
// setting at role 2 is refused, at role 3 accepted (7). A fill of 0 reads as null.
TEST_F(ObjectTest, FillsByRoleAndNeverAComposite)
{
    API::Element record;
    record.object.fill = 5;
    Object object = recordObject(record);
    for (const std::int32_t role : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(role);
        std::unique_ptr<Pattern> pattern(object.getFillOrComposite(role));
        const bool expected = role != 2 && role != 4;
        ASSERT_EQ(pattern != nullptr, expected);
        if (expected) {
            EXPECT_EQ(pattern->getIndex(), 5);
        }
    }
    object.setFillOrComposite(Composite(AttributeLink(std::int16_t(3), AttributeType::Composite)), 1);
    EXPECT_EQ(object.getHostRecord().object.fill, 5) << "a composite's negated index is refused";
    object.setFillOrComposite(Fill(AttributeLink(std::int16_t(7), AttributeType::Fill)), 2);
    EXPECT_EQ(object.getHostRecord().object.fill, 5);
    object.setFillOrComposite(Fill(AttributeLink(std::int16_t(7), AttributeType::Fill)), 3);
    EXPECT_EQ(object.getHostRecord().object.fill, 7);
    object.editHostRecord().object.fill = 0;
    EXPECT_EQ(std::unique_ptr<Pattern>(object.getFillOrComposite(0)), nullptr);
}

// Only roles 0 and 1 read and write the line style and finish; other roles read index 0 and leave
// the record's 4 and 6 as they were.
TEST_F(ObjectTest, LineStyleAndSurfaceOnlyForThePlanRoles)
{
    for (const std::int32_t role : {0, 1, 2, 5}) {
        SCOPED_TRACE(role);
        API::Element record;
        record.object.lineStyle = 4;
        record.object.finish = 6;
        Object object = recordObject(record);
        const bool planRole = role == 0 || role == 1;
        EXPECT_EQ(std::unique_ptr<LineStyle>(object.getLineStyle(role))->getIndex(), planRole ? 4 : 0);
        EXPECT_EQ(std::unique_ptr<Finish>(object.getFinish(role))->getIndex(), planRole ? 6 : 0);
        object.setLineStyle(LineStyle(AttributeLink(std::int16_t(9), AttributeType::LineStyle)), role);
        object.setFinish(Finish(AttributeLink(std::int16_t(8), AttributeType::Finish)), role);
        EXPECT_EQ(object.getHostRecord().object.lineStyle, planRole ? 9 : 4);
        EXPECT_EQ(object.getHostRecord().object.finish, planRole ? 8 : 6);
    }
}

// Each case changes one field of the object part in modified only. The target's own contourPen 5
// must survive, since unchanged and modified agree on 3 and that field is not a change.
TEST_F(ObjectTest, ChangesTakeOnlyTheRecordValuesThatDiffer)
{
    using Change = void (*)(API::ObjectPart&);
    const struct {
        const char* name;
        Change change;
        Change check;
    } cases[] = {
        {"location",
         [](API::ObjectPart& p) {
             p.location = {4.0, 5.0};
         },
         [](API::ObjectPart& p) { EXPECT_EQ(p.location.x, 4.0); }},
        {"level", [](API::ObjectPart& p) { p.level = 0.25; }, [](API::ObjectPart& p) { EXPECT_EQ(p.level, 0.25); }},
        {"sizes", [](API::ObjectPart& p) { p.sizeB = 3.0; }, [](API::ObjectPart& p) { EXPECT_EQ(p.sizeB, 3.0); }},
        {"fill", [](API::ObjectPart& p) { p.fill = 12; }, [](API::ObjectPart& p) { EXPECT_EQ(p.fill, 12); }},
        {"flag", [](API::ObjectPart& p) { p.useObjectPens = true; },
         [](API::ObjectPart& p) { EXPECT_TRUE(p.useObjectPens); }},
        {"16-bit value", [](API::ObjectPart& p) { p.value16 = 77; },
         [](API::ObjectPart& p) { EXPECT_EQ(p.value16, 77); }},
        {"display block", [](API::ObjectPart& p) { p.display.values[2] = 5; },
         [](API::ObjectPart& p) { EXPECT_EQ(p.display.values[2], 5); }},
    };
    API::Element record;
    record.object.libraryPartIndex = chair;
    record.object.contourPen = 3;
    record.object.location = {1.0, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object unchanged = recordObject(record);
        API::Element changedRecord = record;
        c.change(changedRecord.object);
        Object modified = recordObject(changedRecord);
        API::Element targetRecord = record;
        targetRecord.object.contourPen = 5;  // a change of the target's own that must stay
        Object target = recordObject(targetRecord);
        target.applyChanges(modified, unchanged);
        API::ObjectPart result = target.getHostRecord().object;
        c.check(result);
        EXPECT_EQ(result.contourPen, 5);
    }
}

TEST_F(ObjectTest, TheOutlineIsThePartsRectangleTurnedAndCentredOnTheHostsBox)
{
    // The box spans x 1 to 3 and y 1 to 2, centred on (2, 1.5). Turned by pi/2, the part's A 0.6
    // runs along y and B 0.5 along x, giving x 2 ± 0.25 and y 1.5 ± 0.3.
    API::HostElement& placed = place(chair);  // sizes 0.6 x 0.5
    placed.record.object().angle = pi / 2;
    placed.box = API_Box{1.0, 1.0, 3.0, 2.0};
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    const std::unique_ptr<CadPolygon> outline = object->getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getVertexCount(), 4);
    const std::unique_ptr<Cube> bounds = outline->getBounds();
    EXPECT_NEAR(bounds->getMin().getX(), 2.0 - 0.25, 1e-9);
    EXPECT_NEAR(bounds->getMax().getX(), 2.0 + 0.25, 1e-9);
    EXPECT_NEAR(bounds->getMin().getY(), 1.5 - 0.3, 1e-9);
    EXPECT_NEAR(bounds->getMax().getY(), 1.5 + 0.3, 1e-9);

    // Without a stored box the host lays the part's rectangle out itself;
    // when it cannot give a box at all, there is no outline.
    placed.box.reset();
    // With the stored box reset and this host call failing, the outline read next is null.
    host.injectFailure('CABO', API::ErrGeneral);
    object = readObject(placed);
    EXPECT_EQ(object->getOutline(), nullptr) << "no host box, no outline";
}

// getSideAreaC and getSurfaceArea both give the host's surfaceArea value; getVolume gives its
// volume.
TEST_F(ObjectTest, AreaAndVolumeAreTheHostsQuantities)
{
    API::HostElement& placed = place(chair);
    host.getProject().getQuantities().setValue(placed.record.header.guid, "surfaceArea", 2.5);
    host.getProject().getQuantities().setValue(placed.record.header.guid, "volume", 0.125);
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    EXPECT_DOUBLE_EQ(object->getSideAreaC(), 2.5);
    EXPECT_DOUBLE_EQ(object->getSurfaceArea(), 2.5);
    EXPECT_DOUBLE_EQ(object->getVolume(), 0.125);
}

TEST_F(ObjectTest, TheSettingsDialogKeepsTheObjectWhenTheHostRefuses)
{
    std::unique_ptr<Object> object = readObject(place(chair));
    ASSERT_NE(object, nullptr);
    object->setAngle(1.0);
    // Either refusal makes openSettings return false and leaves the angle and the part as they
    // were.
    for (const API::ErrorCode refusal : {API::ErrNotSupported, API::ErrCancelled}) {
        SCOPED_TRACE(refusal);
        host.injectFailure('OBJS', refusal, 1);
        EXPECT_FALSE(object->openSettings());
        EXPECT_DOUBLE_EQ(object->getHostRecord().object.angle, 1.0);
        EXPECT_EQ(object->getLibraryPartIndex(), chair);
    }
    host.injectFailure('OBJS', API::NoError, 1);  // OK without changed parameters
    EXPECT_TRUE(object->openSettings());
    EXPECT_DOUBLE_EQ(object->getHostRecord().object.angle, 1.0);
    // An accepted dialog returns true, keeps the angle and takes the part's parameters again, so A
    // reads 0.6.
    EXPECT_DOUBLE_EQ(object->getParameterA(), 0.6) << "the part's parameters taken again";
}

// storeOwnerAsDefault writes the object's part and parameters as the type's default, so a new
// Object(true, 0) takes table with A 2.5; an injected 'CDEF' failure makes it return false.
TEST_F(ObjectTest, AnObjectBecomesTheDefaultOfItsTypeWithItsParameters)
{
    Object object(ComponentLink(table, 4, &library()), 0);
    object.setA(2.5);
    ASSERT_TRUE(object.storeOwnerAsDefault());
    EXPECT_EQ(host.getProject().getDefaultElement(API::ObjectType).object.libraryPartIndex, table);

    Object fresh(true, 0);
    EXPECT_EQ(fresh.getLibraryPartIndex(), table);
    EXPECT_DOUBLE_EQ(fresh.getParameterA(), 2.5) << "the default memo carries the parameters";

    host.injectFailure('CDEF', API::ErrGeneral);
    EXPECT_FALSE(object.storeOwnerAsDefault());
}

// When the host refuses the defaults, loadDefaultParameters leaves A at the part's 0.6.
TEST_F(ObjectTest, DefaultParametersAreLeftAloneWhenTheHostRefusesTheDefaults)
{
    Object object(ComponentLink(chair, 4, &library()), 0);
    ASSERT_DOUBLE_EQ(object.getParameterA(), 0.6);
    host.injectFailure('GDEF', API::ErrGeneral);
    object.loadDefaultParameters(false, false, true, true);
    EXPECT_DOUBLE_EQ(object.getParameterA(), 0.6);
}

TEST_F(ObjectTest, TheHostMemoCarriesTheMaskOfWhatItHolds)
{
    const struct {
        bool gable;
        bool parameter;
        std::uint64_t mask;
    } cases[] = {
        {false, false, 0},
        {true, false, API::MemoGables},
        {false, true, API::MemoParameters},
        {true, true, API::MemoGables | API::MemoParameters},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gable << c.parameter);
        // Both parts are marked loaded before the case adds content; the mask then gets a bit for
        // each part that holds something.
        Object object = recordObject(API::Element());
        object.GableMemo::setLoaded(true);
        object.ComponentParameterMemo::setLoaded(true);
        if (c.gable)
            object.addGable(new Gable(API::GableRecord()));
        if (c.parameter) {
            GSHandle parameters = API::parameterHandle({length("A", 1.0)});
            ASSERT_TRUE(object.ComponentParameterMemo::readHandle(parameters));
            API::disposeParameterHandle(&parameters);
        }
        // The mask starts at 99, so a makeHostMemo that left it unset would fail every case,
        // including the one expecting 0.
        std::uint64_t mask = 99;
        API::ElementMemo* memo = object.makeHostMemo(mask);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(mask, c.mask);
        Drawing::disposeMemo(memo);
    }
}

// Fixed sizes are stored as given. Otherwise the record holds factors of the part's sizes: stored
// 2.0 reads 1.2 and 1.0, and setting 0.3 stores 0.3 / 0.6 = 0.5 and 0.3 / 0.5 = 0.6. Parameter B
// follows the set value except where parameter A reads 0.
TEST_F(ObjectTest, SizesAreStoredAsTheyAreOrAsFactorsOfThePartsSizes)
{
    const struct {
        const char* name;
        std::int32_t part;
        bool fixed;
        double stored;  // both sizes
        double sizeA, sizeB;
        double set;  // both sizes
        double storedA, storedB;
        double parameterA;
    } cases[] = {
        {"fixed", chair, true, 2.0, 2.0, 2.0, 0.3, 0.3, 0.3, 0.3},
        {"factors of A 0.6 and B 0.5", chair, false, 2.0, 1.2, 1.0, 0.3, 0.5, 0.6, 0.3},
        // A part whose sizes cannot be read has sizes 0: the value is kept
        // rather than stored as a division by zero.
        {"a missing part", 99, false, 2.0, 0.0, 0.0, 0.3, 0.3, 0.3, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API::Element record;
        record.object.libraryPartIndex = c.part;
        record.object.fixedSize = c.fixed;
        record.object.sizeA = c.stored;
        record.object.sizeB = c.stored;
        Object object = recordObject(record);
        EXPECT_DOUBLE_EQ(object.getSizeA(), c.sizeA);
        EXPECT_DOUBLE_EQ(object.getSizeB(), c.sizeB);
        object.setSizeA(c.set);
        object.setSizeB(c.set);
        EXPECT_DOUBLE_EQ(object.getHostRecord().object.sizeA, c.storedA);
        EXPECT_DOUBLE_EQ(object.getHostRecord().object.sizeB, c.storedB);
        EXPECT_DOUBLE_EQ(object.getParameterA(), c.parameterA) << "the \"A\" parameter follows";
        EXPECT_DOUBLE_EQ(object.getParameterB(), c.parameterA == 0.0 ? 0.0 : c.set);
    }
}

TEST_F(ObjectTest, LocationAndLevelCountFromTheHomeStorey)
{
    host.getProject().clearStoreys();
    host.getProject().addStorey(0, 0.0, "Ground");
    host.getProject().addStorey(1, 3.0, "First");
    API::HostElement& placed = place(chair);
    placed.record.header.floorIndex = 1;
    placed.record.object().location = {2.0, 4.0};
    placed.record.object().level = 0.5;
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    EXPECT_DOUBLE_EQ(object->getBottomElevation(false), 0.5);
    EXPECT_DOUBLE_EQ(object->getBottomElevation(true), 3.5);
    const CadPoint location = object->getLocation();
    EXPECT_DOUBLE_EQ(location.getZ(), 3.5);
    object->setLocation(CadPoint(1.0, 1.0, 4.0));
    EXPECT_DOUBLE_EQ(object->getHostRecord().object.level, 1.0);
    EXPECT_DOUBLE_EQ(object->getHostRecord().object.location.x, 1.0);
}

TEST_F(ObjectTest, DisplayBlockAndFlags)
{
    API::Element record;
    Object object = recordObject(record);
    ElementFillRecord reference(-2, 300, 1);
    reference.valueC = 7;
    reference.flagD = 1;
    // The level reference's four values round-trip through the display block, and setting it turns
    // the display flags on.
    object.setLevelReference(reference, false);
    const ElementFillRecord back = object.getLevelReference(false);
    EXPECT_EQ(back.valueA, -2);
    EXPECT_EQ(back.valueB, 300);
    EXPECT_EQ(back.valueC, 7);
    EXPECT_EQ(back.flagD, 1);
    EXPECT_TRUE(object.getDisplayFlags());

    // With its second argument true setDisplayFlag2 keeps the flag set; with false it clears it,
    // and getDisplayFlags then reads false too.
    object.setDisplayFlag2(false, true);
    EXPECT_TRUE(object.getDisplayFlag2()) << "kept when asked to";
    object.setDisplayFlag2(false, false);
    EXPECT_FALSE(object.getDisplayFlag2());
    EXPECT_FALSE(object.getDisplayFlags());
    object.setDisplayFlags(true, false);
    EXPECT_TRUE(object.getDisplayFlags());
}

TEST_F(ObjectTest, TheOwnerIsALinkInTheObjectsDatabase)
{
    API::HostElement& wall = host.getProject().addElement(API::WallType);
    API::HostElement& placed = place(chair);
    // The owner link is built from the record's ownerGuid and ownerTypeId.
    placed.record.object().ownerGuid = wall.record.header.guid;
    placed.record.object().ownerTypeId = API::WallType;
    std::unique_ptr<Object> object = readObject(placed);
    ASSERT_NE(object, nullptr);
    const ElementLink owner = object->getOwnerLink();
    EXPECT_EQ(owner.getGuid(), Host::toGuid(wall.record.header.guid));
    EXPECT_EQ(owner.getElementId().type, API::WallType);

    // For an owner guid the host does not know, the link still carries the wall type from the
    // record.
    placed.record.object().ownerGuid = host.getProject().newGuid();  // an owner that is gone
    object = readObject(placed);
    EXPECT_EQ(object->getOwnerLink().getElementId().type, API::WallType);
}

// A new object keeps the default record's contourPen 4 but not its secondPoint; part index and
// fixed flag come from the part. An empty link gives index 0 with the flag set. An object made by
// part name finds table and takes its size A 1.2.
TEST_F(ObjectTest, ANewObjectOfAPartTakesTheDefaultRecordWithThePartsValues)
{
    API::Element& defaults = host.getProject().getDefaultElement(API::ObjectType);
    defaults.object.secondPoint = {5.0, 5.0};
    defaults.object.contourPen = 4;
    const struct {
        ComponentLink link;
        std::int32_t index;
        bool fixed;
    } cases[] = {
        {ComponentLink(table, 4, &library()), table, true},
        {ComponentLink(chair, 4, &library()), chair, false},
        {ComponentLink(), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Object object(c.link, 0);
        const API::ObjectPart& part = object.getHostRecord().object;
        EXPECT_EQ(part.libraryPartIndex, c.index);
        EXPECT_EQ(part.fixedSize, c.fixed);
        EXPECT_EQ(part.contourPen, 4);
        EXPECT_EQ(part.secondPoint.x, 0.0);
    }
    Object byName(String("Table"), 0);
    EXPECT_EQ(byName.getLibraryPartIndex(), table);
    EXPECT_DOUBLE_EQ(byName.getHostRecord().object.sizeA, 1.2);
}

// Object(false, 0) switches to the default element's part and takes its fixed flag and sizes. When
// the host refuses the defaults ('GDEF'), the index stays 0 with no component.
TEST_F(ObjectTest, TheDefaultObjectSwitchesToTheDefaultPartOrStaysZeroWhenTheHostRefuses)
{
    host.getProject().getDefaultElement(API::ObjectType).object.libraryPartIndex = table;
    Object object(false, 0);
    EXPECT_EQ(object.getLibraryPartIndex(), table);
    EXPECT_TRUE(object.getComponentFlag());
    EXPECT_DOUBLE_EQ(object.getDefaultA(), 1.2);

    host.injectFailure('GDEF', API::ErrGeneral);
    Object refused(true, 0);
    EXPECT_EQ(refused.getLibraryPartIndex(), 0);
    EXPECT_FALSE(refused.hasComponent());
}

// With its memo, the new object takes the default memo's A 5.0 and its one gable; without it, the
// chair's 0.6 and no gables.
TEST_F(ObjectTest, TheDefaultObjectWithItsMemoTakesTheDefaultElementsParts)
{
    host.getProject().getDefaultElement(API::ObjectType).object.libraryPartIndex = chair;
    host.getProject().getDefaultMemo(API::ObjectType)["params"].set(parameterBytes({length("A", 5.0)}));
    host.getProject().getDefaultMemo(API::ObjectType)["gables"].set(gableBytes(4.0));
    const struct {
        bool withMemo;
        double a;
        std::uint32_t gables;
    } cases[] = {
        {true, 5.0, 1u},   // the default element's own parameters
        {false, 0.6, 0u},  // the part's defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withMemo);
        Object object(c.withMemo, 0);
        EXPECT_EQ(object.getLibraryPartIndex(), chair);
        EXPECT_EQ(object.getComponentName(), "Chair");
        EXPECT_DOUBLE_EQ(object.getParameterA(), c.a);
        EXPECT_EQ(object.getGableCount(), c.gables);
    }
}

// ---- Section elements ------------------------------------------------------------

TEST_F(ObjectTest, ASectionElementReachesTheModelElementItStandsFor)
{
    // The section element reaches its parent through parentGuid; with an unknown guid the parent
    // is null.
    API::HostProject& project = host.getProject();
    API::HostElement& wall = project.addElement(API::WallType);
    API::HostElement& proxyRecord = project.addElement(API::SectionElementType);
    proxyRecord.record.sectionElement().parentGuid = wall.record.header.guid;
    proxyRecord.record.sectionElement().flag = 3;
    std::unique_ptr<Element> proxy = read(proxyRecord);
    auto* section = dynamic_cast<ProxyElem*>(proxy.get());
    ASSERT_NE(section, nullptr);
    std::unique_ptr<Element> parent(section->getParentElement());
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->getGuid(), Host::toGuid(wall.record.header.guid));

    proxyRecord.record.sectionElement().parentGuid = project.newGuid();
    proxy = read(proxyRecord);
    EXPECT_EQ(std::unique_ptr<Element>(dynamic_cast<ProxyElem&>(*proxy).getParentElement()), nullptr);

    // Its host element keeps the type and flag 3, and it has no host memo, so the mask is reset to
    // 0.
    std::unique_ptr<API::Element> made = proxy->makeHostElement();
    EXPECT_EQ(made->header.typeId, API::SectionElementType);
    EXPECT_EQ(made->sectionElement.flag, 3);
    std::uint64_t mask = 1;
    EXPECT_EQ(proxy->makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

TEST_F(ObjectTest, ANewSectionElementTakesTheDefaultsWithItsFlagCleared)
{
    API::Element& defaults = host.getProject().getDefaultElement(API::SectionElementType);
    defaults.sectionElement.flag = 5;
    defaults.sectionElement.parentTypeId = API::WallType;
    // A new section element takes the defaults' parent type but clears the flag to 0.
    ProxyElem proxy;
    EXPECT_EQ(proxy.getHostRecord().sectionElement.flag, 0);
    EXPECT_EQ(proxy.getHostRecord().sectionElement.parentTypeId, API::WallType);
    EXPECT_EQ(proxy.getType().type, API::SectionElementType);

    proxy.editHostRecord().sectionElement.flag = 2;
    // With the defaults refused, reloadDefaults keeps the flag 2 and the parent type already held.
    host.injectFailure('GDEF', API::ErrGeneral);
    proxy.reloadDefaults();
    EXPECT_EQ(proxy.getHostRecord().sectionElement.flag, 2) << "a refusal keeps the part";
    EXPECT_EQ(proxy.getHostRecord().sectionElement.parentTypeId, API::WallType);
}

}  // namespace
