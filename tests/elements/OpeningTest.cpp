// Doors, windows, skylights and lamps: the registration of the element
// classes, the part switch by kind, the attributes by role and the record
// fields, quantities and zones from the host, copies, and the footprint of a
// door along its wall.

#include "elements/Door.h"
#include "elements/Label.h"
#include "elements/Lamp.h"
#include "elements/Penetration.h"
#include "elements/Roof.h"
#include "elements/Skylight.h"
#include "elements/Wall.h"
#include "elements/Window.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/api/ZoneRecords.h"
#include "standin/QuantityStore.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/GenericElement.h"
#include "elements/Object.h"
#include "elements/SampleElement.h"
#include "elements/ZoneElement.h"
#include "geometry/CadArc.h"
#include "parameters/LengthParameter.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/LibraryFixture.h"
#include "support/DynamicType.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using namespace orvanta;
using librarytest::LibraryFixture;

using std::numbers::pi;

// Fixture shared by every test below: it rebuilds the element registry and adds six library parts
// whose indices the tests use to place doors, windows, skylights, lamps and a plain object.
class OpeningTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        // The library fixture must be up first, because the parts added at the end of this method
        // go into its store and library.
        LibraryFixture::SetUp();
        // Clearing first means no creator from an earlier test survives, so each test sees exactly
        // the creators registered here.
        ElementRegistry::clearCreators();
        ElementRegistry::initCreators(false);
        // Registering the framework's classes after the init is what makes the registry build
        // Door, Window and the rest instead of the fallback element; a test that wants the
        // fallback clears and reinitialises without this call.
        registerElementCreators();
        // The standard parents must exist before parts are added, since each part is added under a
        // kind.
        store().addStandardParents();
        // Kind 3 is the kind the door tests expect a door to take; the two door parts differ in
        // every size and in W, so a part switch shows which part's values were taken.
        doorA = addPartOf(3, "Door A", 0.9, 0.1, 2.1, 0.5);
        doorB = addPartOf(3, "Door B", 1.0, 0.2, 2.2, 0.7);
        window = addPartOf(2, "Window", 1.2, 0.3, 1.5, 0.4);
        // The skylight part gets kind 13, which the skylight tests check comes back unchanged from
        // a factory and from a part switch.
        skylight = addPartOf(13, "Skylight", 0.8, 0.8, 0.2, 0.1);
        lamp = addPartOf(5, "Lamp", 0.3, 0.3, 0.5, 0.2);
        // Kind 4 is the plain object kind: a lamp takes it, a door or window refuses it.
        chair = addPartOf(4, "Chair", 0.6, 0.5, 0.9, 0.3);
    }

    void TearDown() override
    {
        // Clearing again here leaves no creator behind for the next fixture, since the registry's
        // creator lists outlive a single test.
        ElementRegistry::clearCreators();
        LibraryFixture::TearDown();
    }

    /// A part whose parameters are its sizes "A", "B", "ZZYZX" and a further "W".
    std::int32_t addPartOf(std::int32_t kind, const std::string& name, double a, double b, double zzyzx, double w)
    {
        // Only ZZYZX and W are passed as extra parameters; the sizes A and B come from the
        // helper's own arguments, and the false flag is passed as it stands.
        return addSizedPart(kind, name, a, b, false, {length("ZZYZX", zzyzx), length("W", w)});
    }

    API::HostProject& project() { return host.getProject(); }

    /// Reads a placed element through the plan and the registry.
    std::unique_ptr<Element> read(const API::HostElement& element)
    {
        // The element is read back through the plan as the host would present it, so the tests
        // cover the whole registry path, not a direct constructor call.
        Plan* plan = Host::get().getPlan();
        // The caller takes ownership of the pointer the plan returns; a null result leaves an
        // empty unique_ptr.
        return std::unique_ptr<Element>(plan->getElement(ElementLink(Host::toGuid(element.record.header.guid), plan)));
    }

    template <class Class>
    std::unique_ptr<Class> readAs(const API::HostElement& element)
    {
        // The untyped element is owned here until the cast succeeds, so a wrong class is destroyed
        // when this function returns instead of leaking.
        std::unique_ptr<Element> made = read(element);
        auto* typed = dynamic_cast<Class*>(made.get());
        if (typed == nullptr)
            return nullptr;
        // Ownership is released only after the cast has succeeded, and the same object is
        // rewrapped under the typed pointer, so it is never owned twice.
        made.release();
        return std::unique_ptr<Class>(typed);
    }

    // Returns -1 when no length parameter has that name, a value none of the parts' sizes take, so
    // a missing parameter fails the comparison instead of matching.
    static double lengthOf(const ComponentElem& element, const char* name)
    {
        const auto* parameter = dynamic_cast<const LengthParameter*>(element.find(String(name)));
        return parameter != nullptr ? parameter->getValue() : -1.0;
    }

    static void setLength(ComponentElem& element, const char* name, double value)
    {
        // The dynamic_cast also rejects a parameter of that name that is not a length.
        auto* parameter = dynamic_cast<LengthParameter*>(element.find(String(name)));
        // ASSERT_NE can only stop this void helper, not the calling test, so a missing parameter
        // is reported with its name and the test goes on with the value unset.
        ASSERT_NE(parameter, nullptr) << name;
        parameter->setValue(value);
    }

    /// Raw bytes of a parameter handle, as the stand-in keeps memo fields.
    static std::string parameterBytes(const std::vector<API::StoredParameter>& parameters)
    {
        // The parameters are packed into a handle so their bytes can be stored as a memo field the
        // way placed elements keep them.
        GSHandle handle = API::parameterHandle(parameters);
        // The string takes exactly the handle's size in bytes, so embedded zero bytes are kept.
        std::string bytes(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
        // The handle is disposed of only after its bytes have been copied into the string.
        API::disposeParameterHandle(&handle);
        return bytes;
    }

    // Builds a pen from a bare attribute index; the role tests use distinct indices so each
    // written field can be told apart.
    static Pen penOf(std::int16_t index) { return Pen(AttributeLink(index, AttributeType::Pen)); }

    // Each part index stays 0 until SetUp stores the index the library gave back.
    std::int32_t doorA = 0;
    std::int32_t doorB = 0;
    std::int32_t window = 0;
    std::int32_t skylight = 0;
    std::int32_t lamp = 0;
    std::int32_t chair = 0;
};

// ---- Registration ---------------------------------------------------------------

TEST_F(OpeningTest, TheRegistryMakesEachRegisteredClassForItsType)
{
    // Each host type is paired with the class the registry must build for it; walls and labels are
    // included so the table covers more than the openings.
    const struct {
        std::int32_t type;
        std::type_index made;
    } cases[] = {
        {API::DoorType, typeid(Door)},   {API::WindowType, typeid(Window)},    {API::SkylightType, typeid(Skylight)},
        {API::LampType, typeid(Lamp)},   {API::ZoneType, typeid(ZoneElement)}, {API::ObjectType, typeid(Object)},
        {API::LabelType, typeid(Label)}, {API::WallType, typeid(Wall)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(elementtest::classMadeFor(c.type), c.made) << c.type;
    // A second registration adds nothing.
    const std::size_t count = ElementRegistry::countCreators(false);
    registerElementCreators();
    EXPECT_EQ(ElementRegistry::countCreators(false), count);
    // The true list is the priority list; none of the element factories may land there.
    EXPECT_EQ(ElementRegistry::countCreators(true), 0u) << "no factory goes into the priority list";
}

TEST_F(OpeningTest, EveryFactoryRefusesARecordOfAnotherType)
{
    // Each factory is called directly, without the registry, so the type check inside every create
    // is exercised on its own.
    const struct {
        const char* name;
        ElementCreator create;
        std::int32_t type;
    } factories[] = {
        {"door", &Door::create, API::DoorType},
        {"window", &Window::create, API::WindowType},
        {"skylight", &Skylight::create, API::SkylightType},
        {"lamp", &Lamp::create, API::LampType},
        {"zone", &ZoneElement::create, API::ZoneType},
        {"label", &Label::create, API::LabelType},
    };
    // Every factory's own type and some foreign ones, including the bare type 16, are tried
    // against each factory in turn.
    const std::int32_t types[] = {
        API::WallType,    API::WindowType, API::DoorType, API::ObjectType, API::LampType, API::ZoneType, 16,
        API::SkylightType};
    for (const auto& factory : factories) {
        for (const std::int32_t type : types) {
            SCOPED_TRACE(std::string(factory.name) + " with type " + std::to_string(type));
            API::Element record;
            record.header.typeId = type;
            // The link's id is built from the low byte of the type; only the record's type decides
            // whether a factory builds.
            std::unique_ptr<Element> made(factory.create(record, ElementLink(element_id(std::uint8_t(type)))));
            // A factory must build for its own type and return null for every other type in the
            // list.
            EXPECT_EQ(made != nullptr, type == factory.type);
        }
    }
}

TEST_F(OpeningTest, WithoutTheRegistrationEveryTypeIsTheFallbackElement)
{
    // Reinitialising with true, without registering the framework's classes, leaves only the
    // fallback creator.
    ElementRegistry::clearCreators();
    ElementRegistry::initCreators(true);
    for (const std::int32_t type :
         {API::DoorType, API::WindowType, API::SkylightType, API::LampType, API::ZoneType, API::LabelType})
        EXPECT_EQ(elementtest::classMadeFor(type), typeid(GenericElement)) << type;
}

// A lamp keeps its part index in the object block of the record, the other openings keep it in the
// opening block; the registry must read each from the right place.
TEST_F(OpeningTest, FactoriesTakeThePartIndexWhereTheirTypeKeepsIt)
{
    const struct {
        std::int32_t type;
        std::int32_t part;
        std::int32_t kind;
    } cases[] = {
        {API::DoorType, doorA, 3},
        {API::WindowType, window, 2},
        {API::SkylightType, skylight, 13},
        {API::LampType, lamp, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        API::Element record;
        record.header.typeId = c.type;
        // The block the type does not use is left at 0, so reading the wrong block would give part
        // 0 and fail the comparison.
        record.opening.libraryPartIndex = c.type == API::LampType ? 0 : c.part;
        record.object.libraryPartIndex = c.type == API::LampType ? c.part : 0;
        ElementLink link;
        // A default link is enough here, since only the part index and kind from the record are
        // checked.
        std::unique_ptr<Element> made(ElementRegistry::makeElement(record, link));
        const auto* placed = dynamic_cast<ComponentElem*>(made.get());
        ASSERT_NE(placed, nullptr);
        // The expected link carries the kind, so the factory must also find the part's kind in the
        // library, not just copy the index.
        EXPECT_EQ(placed->getComponentLink(), ComponentLink(c.part, c.kind, &library()));
    }
}

/// A host type no class of the framework registers.
constexpr std::int32_t UnregisteredType = 99;

/// An element whose memo cannot be read.
class UnreadableElement : public elementtest::SampleElement {
public:
    using SampleElement::SampleElement;
    // Builds only for the type no framework class registers, so the registry reaches this class
    // and no other creator.
    static Element* create(const API::Element& record, const ElementLink& link)
    {
        return record.header.typeId == UnregisteredType ? new UnreadableElement(record, link) : nullptr;
    }
    // Throwing while the memo is read exercises the registry's handling of a failure in the middle
    // of creation.
    void loadMemo(std::uint64_t, ElementMemoStore*&) override { throw std::runtime_error("unreadable memo"); }
};

TEST_F(OpeningTest, TheCreationFlagIsRestoredWhenTheMemoCannotBeRead)
{
    // Registered under the unregistered type so makeElement reaches the throwing loadMemo.
    ElementRegistry::addCreator(element_id(UnregisteredType), &UnreadableElement::create);
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        // The guard sets the bulk-load flag to the loop's value for the body of this iteration, so
        // both a cleared and a set flag are tried.
        Element::BulkLoad outer(before);
        API::Element record;
        record.header.typeId = UnregisteredType;
        ElementLink link;
        ElementMemoStore store;
        // Passing a memo store makes the registry load the memo, which throws; the exception must
        // reach the caller.
        EXPECT_THROW(ElementRegistry::makeElement(record, link, &store), std::runtime_error);
        // Whatever the registry changed while creating, the flag must be back at the value it had
        // before the call, even though creation threw.
        EXPECT_EQ(Element::isBulkLoading(), before);
    }
    // With every guard gone out of scope the flag is cleared again.
    EXPECT_FALSE(Element::isBulkLoading());
}

// ---- Part switch ----------------------------------------------------------------

TEST_F(OpeningTest, EachClassTakesOnlyPartsOfItsKind)
{
    // Each case names the part offered to an element and the part it must hold afterwards, so
    // refusals and acceptances share one table.
    const struct {
        const char* name;
        std::function<std::unique_ptr<ComponentElem>()> make;
        std::int32_t index;
        std::int32_t kind;
        std::int32_t takenIndex;
        std::int32_t takenKind;
    } cases[] = {
        {"door with a door part", [&] { return std::make_unique<Door>(ComponentLink(doorA, 3)); }, doorB, 3, doorB, 3},
        {"door with kind 0", [&] { return std::make_unique<Door>(ComponentLink(doorA, 3)); }, doorB, 0, doorB, 3},
        {"door with a window part", [&] { return std::make_unique<Door>(ComponentLink(doorA, 3)); }, window, 2, doorA,
         3},
        {"door with an object part", [&] { return std::make_unique<Door>(ComponentLink(doorA, 3)); }, chair, 4, doorA,
         3},
        {"window with kind 0", [&] { return std::make_unique<Window>(ComponentLink(window, 2)); }, window, 0, window,
         2},
        {"window with a door part", [&] { return std::make_unique<Window>(ComponentLink(window, 2)); }, doorA, 3,
         window, 2},
        {"skylight with a door part", [&] { return std::make_unique<Skylight>(ElementLink(), ComponentLink()); }, doorA,
         3, doorA, 3},
        {"skylight with kind 0", [&] { return std::make_unique<Skylight>(ElementLink(), ComponentLink()); }, skylight,
         0, skylight, 0},
        {"lamp with a lamp part", [&] { return std::make_unique<Lamp>(ComponentLink(lamp, 5), 0); }, lamp, 5, lamp, 5},
        {"lamp with an object part", [&] { return std::make_unique<Lamp>(ComponentLink(lamp, 5), 0); }, chair, 4, chair,
         4},
        {"lamp with kind 0 takes it as an object", [&] { return std::make_unique<Lamp>(ComponentLink(lamp, 5), 0); },
         chair, 0, chair, 4},
        {"lamp with a door part", [&] { return std::make_unique<Lamp>(ComponentLink(lamp, 5), 0); }, doorA, 3, lamp, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ComponentElem> element = c.make();
        // The switch is asked with both flags set, the same call that carries the new part's sizes
        // in the later switch tests.
        element->setComponent(ComponentLink(c.index, c.kind, &library()), true, true);
        EXPECT_EQ(element->getComponentLink().getIndex(), c.takenIndex);
        EXPECT_EQ(element->getComponentLink().getKind(), c.takenKind);
        const API::Element& record = element->getHostRecord();
        // The lamp is told apart by its class, since its part index lives in the object block of
        // the record.
        const bool isLamp = dynamic_cast<Lamp*>(element.get()) != nullptr;
        // Refused switches must also leave the record alone: the record's part index always equals
        // the part the element reports.
        EXPECT_EQ(isLamp ? record.object.libraryPartIndex : record.opening.libraryPartIndex, c.takenIndex)
            << "the record names the part the element places";
    }
}

TEST_F(OpeningTest, ASwitchKeepsTheElementsValuesButTheSizesUnlessAsked)
{
    // Both cases set the door's sizes and W off the part's values, then switch from Door A to Door
    // B.
    const struct {
        const char* name;
        bool keepSizes;
        double a;
        double b;
        double zzyzx;
    } cases[] = {
        {"without keepSizes the sizes are the new part's", false, 1.0, 0.2, 2.2},
        {"with keepSizes the sizes are the element's", true, 0.95, 0.15, 2.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Door door(ComponentLink(doorA, 3));
        // Door A was added with W 0.5, so an unplaced door built from it reads that default.
        ASSERT_DOUBLE_EQ(lengthOf(door, "W"), 0.5) << "an unplaced door reads the part's defaults";
        setLength(door, "A", 0.95);
        setLength(door, "B", 0.15);
        setLength(door, "ZZYZX", 2.05);
        setLength(door, "W", 0.66);
        door.setComponent(ComponentLink(doorB, 3, &library()), c.keepSizes, true);
        EXPECT_EQ(door.getComponentName(), "Door B");
        EXPECT_DOUBLE_EQ(lengthOf(door, "A"), c.a);
        EXPECT_DOUBLE_EQ(lengthOf(door, "B"), c.b);
        EXPECT_DOUBLE_EQ(lengthOf(door, "ZZYZX"), c.zzyzx);
        // W keeps 0.66 in both cases, not Door B's 0.7: only the sizes follow the keepSizes flag.
        EXPECT_DOUBLE_EQ(lengthOf(door, "W"), 0.66) << "another parameter keeps the element's value";
    }
}

TEST_F(OpeningTest, WithBothSwitchesOffOnlyThePartChanges)
{
    Door door(ComponentLink(doorA, 3));
    setLength(door, "A", 0.95);
    // With both flags false even A keeps the door's 0.95 instead of taking Door B's 1.0, while the
    // name and the record's part index follow Door B.
    door.setComponent(ComponentLink(doorB, 3, &library()), false, false);
    EXPECT_EQ(door.getComponentName(), "Door B");
    EXPECT_DOUBLE_EQ(lengthOf(door, "A"), 0.95);
    EXPECT_EQ(door.getHostRecord().opening.libraryPartIndex, doorB);
}

// ---- Defaults and construction -----------------------------------------------------

TEST_F(OpeningTest, ANewElementTakesTheHostsDefaultRecordAndItsPart)
{
    // Each class is built with its flag false and must take its part and its record from the
    // host's default for its type.
    const struct {
        const char* name;
        std::int32_t type;
        std::int32_t part;
        double w;
        std::function<std::unique_ptr<ComponentElem>()> make;
    } cases[] = {
        {"door", API::DoorType, doorA, 0.5, [] { return std::make_unique<Door>(false); }},
        {"window", API::WindowType, window, 0.4, [] { return std::make_unique<Window>(false); }},
        {"window without switch", API::WindowType, window, 0.4, [] { return std::make_unique<Window>(); }},
        {"skylight", API::SkylightType, skylight, 0.1, [] { return std::make_unique<Skylight>(false); }},
        {"lamp", API::LampType, lamp, 0.2, [] { return std::make_unique<Lamp>(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API::Element& defaults = project().getDefaultElement(c.type);
        // The defaults name the part in the block each type reads, as in the factory test above.
        defaults.opening.libraryPartIndex = c.type == API::LampType ? 0 : c.part;
        defaults.object.libraryPartIndex = c.type == API::LampType ? c.part : 0;
        // The opening width is set in every default record, but only openings are checked against
        // it.
        defaults.opening.width = 0.85;
        std::unique_ptr<ComponentElem> element = c.make();
        EXPECT_EQ(element->getComponentLink().getIndex(), c.part);
        EXPECT_FALSE(element->getGuid().isValid()) << "a new element is not placed";
        // W comes from the part each default names, for example 0.5 for Door A, not from the
        // record.
        EXPECT_DOUBLE_EQ(lengthOf(*element, "W"), c.w) << "the part's parameters";
        // Only elements that cast to EnvironsOpening have an opening width to check.
        if (auto* opening = dynamic_cast<EnvironsOpening*>(element.get())) {
            EXPECT_DOUBLE_EQ(opening->getOpeningWidth(), 0.85);
        }
        // A host record made from the new element keeps the type of the default it came from.
        std::unique_ptr<API::Element> made = element->makeHostElement();
        EXPECT_EQ(made->header.typeId, c.type);
    }
}

TEST_F(OpeningTest, WithoutHostDefaultsTheRecordIsZeroAndNoPartIsPlaced)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<ComponentElem>()> make;
    } cases[] = {
        {"door", [] { return std::make_unique<Door>(true); }},
        {"window", [] { return std::make_unique<Window>(true); }},
        {"skylight", [] { return std::make_unique<Skylight>(true); }},
        {"lamp", [] { return std::make_unique<Lamp>(true); }},
        {"skylight of a link and a part", [&] { return std::make_unique<Skylight>(ElementLink(), ComponentLink()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Widths are set in the defaults so a zero width afterwards shows the defaults were not
        // used.
        project().getDefaultElement(API::DoorType).opening.width = 0.85;
        project().getDefaultElement(API::SkylightType).opening.width = 0.85;
        // The injected failure is active only while the element is built, and is cleared straight
        // after so it cannot affect the checks or the next case.
        host.injectFailure('GDEF', API::ErrBadParameters);
        std::unique_ptr<ComponentElem> element = c.make();
        host.clearFailures();
        // With no defaults the element has no part and every checked field of its record is zero.
        EXPECT_EQ(element->getComponentLink().getIndex(), 0);
        const API::Element& record = element->getHostRecord();
        EXPECT_EQ(record.opening.libraryPartIndex, 0);
        EXPECT_EQ(record.object.libraryPartIndex, 0);
        EXPECT_DOUBLE_EQ(record.opening.width, 0.0);
        EXPECT_EQ(record.header.layerIndex, 0);
    }
}

TEST_F(OpeningTest, ADoorMadeWithItsMemoKeepsTheDefaultMemosParameters)
{
    // Both doors are built from defaults naming Door A; they differ only in the flag.
    project().getDefaultElement(API::DoorType).opening.libraryPartIndex = doorA;
    // The default memo carries W 0.33, which Door A, with W 0.5, does not have, so the two
    // readings can be told apart.
    project().getDefaultMemo(API::DoorType)["params"].set(parameterBytes({length("A", 0.77), length("W", 0.33)}));
    // With true the parameters come from the default memo.
    Door withMemo(true);
    EXPECT_DOUBLE_EQ(lengthOf(withMemo, "W"), 0.33) << "read from the default memo, not the part";
    // With false the memo is not read and W comes from Door A.
    Door withoutMemo(false);
    EXPECT_DOUBLE_EQ(lengthOf(withoutMemo, "W"), 0.5) << "read from the part";
}

TEST_F(OpeningTest, TheSkylightOfALinkAndAPartHoldsTheHostsDefaultsWithThePartsIndex)
{
    API::Element& defaults = project().getDefaultElement(API::SkylightType);
    // The defaults name part 99 so the check below shows that the part given to the constructor
    // wins.
    defaults.opening.libraryPartIndex = 99;
    defaults.opening.width = 1.1;
    defaults.skylight.values[1] = 7;
    defaults.header.layerIndex = 3;
    // Logs are cleared so the count below covers only the construction.
    host.clearLogs();
    Skylight made(ElementLink(), ComponentLink(skylight, 13, &library()));
    // The part's index replaces 99, while the other default fields are kept.
    EXPECT_EQ(made.getHostRecord().opening.libraryPartIndex, skylight);
    EXPECT_DOUBLE_EQ(made.getOpeningWidth(), 1.1);
    EXPECT_EQ(made.getSkylightValueB(), 7);
    EXPECT_EQ(made.getHostRecord().header.layerIndex, 3);
    // Exactly one request of this code is made while the skylight is built.
    EXPECT_EQ(count('GDEF'), 1u);
}

TEST_F(OpeningTest, ResetToDefaultsKeepsThePartAndSetsTheMemoByte)
{
    API::Element& defaults = project().getDefaultElement(API::DoorType);
    // The defaults name Door B and a height of 2.4; the door is built on Door A with a height of
    // 1.0.
    defaults.opening.libraryPartIndex = doorB;
    defaults.opening.height = 2.4;
    Door door(ComponentLink(doorA, 3, &library()));
    door.setHeight(1.0);
    // Resetting takes the fields from the defaults but keeps the element's own part.
    door.resetToDefaults();
    EXPECT_EQ(door.getHostRecord().opening.libraryPartIndex, doorA);
    EXPECT_DOUBLE_EQ(door.getOpeningHeight(), 2.4);
    // The reset also sets the record's memo byte.
    EXPECT_TRUE(door.getHostRecord().header.hasMemo);

    project().getDefaultElement(API::LampType).object.libraryPartIndex = chair;
    // Built by part name, the lamp takes the part called "Lamp" even though the defaults name the
    // chair.
    Lamp byName(String("Lamp"), nullptr, 0);
    EXPECT_EQ(byName.getComponentLink().getIndex(), lamp);
    EXPECT_EQ(byName.getHostRecord().object.libraryPartIndex, lamp);
    EXPECT_TRUE(byName.getHostRecord().header.hasMemo);
    // A name no part has leaves the door without a part, index 0 in the link and in the record.
    Door unknown(String("No such door"));
    EXPECT_EQ(unknown.getComponentLink().getIndex(), 0);
    EXPECT_EQ(unknown.getHostRecord().opening.libraryPartIndex, 0);
}

// ---- Roles and record fields ---------------------------------------------------------

TEST_F(OpeningTest, PensByRoleOnEveryOpening)
{
    using Field = std::int16_t API::OpeningPart::*;
    // Each role maps to the pen field it must write and tells whether reading the role gives that
    // pen back; a null field means the role writes nothing.
    const struct {
        std::int32_t role;
        Field field;
        bool readable;
    } cases[] = {
        {1, &API::OpeningPart::contourPen, true},
        {4, &API::OpeningPart::pen4, true},
        {5, &API::OpeningPart::pen5, true},
        {8, &API::OpeningPart::pen12, true},
        {12, &API::OpeningPart::pen12, true},
        {10, &API::OpeningPart::pen10, true},
        {11, &API::OpeningPart::pen11, true},
        {6, &API::OpeningPart::pen11, false},
        {0, &API::OpeningPart::contourPen, true},
        {2, nullptr, false},
        {3, nullptr, false},
        {7, nullptr, false},
        {9, nullptr, false},
        {13, nullptr, false},
        {17, nullptr, false},
    };
    const Field allPens[] = {&API::OpeningPart::contourPen, &API::OpeningPart::pen4,  &API::OpeningPart::pen5,
                             &API::OpeningPart::pen10,      &API::OpeningPart::pen11, &API::OpeningPart::pen12};
    std::unique_ptr<EnvironsOpening> openings[] = {std::make_unique<Door>(false), std::make_unique<Window>(false),
                                                   std::make_unique<Skylight>(false)};
    for (auto& opening : openings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(testsupport::dynamicType(*opening).name()) + " role " + std::to_string(c.role));
            // The opening block is cleared before each case so a field written by an earlier role
            // cannot pass for this one.
            opening->editOpeningRecord() = API::OpeningPart();
            // The index is 20 plus the role, for example 28 for role 8, so every case writes a
            // different nonzero value.
            const auto index = static_cast<std::int16_t>(20 + c.role);
            opening->setPen(penOf(index), c.role);
            const API::OpeningPart& written = opening->getOpeningRecord();
            // The role's field took the pen, no other pen field changed.
            for (const Field field : allPens)
                EXPECT_EQ(written.*field, field == c.field ? index : 0);
            std::unique_ptr<Pen> read(opening->getPen(c.role));
            // A role that writes nothing or is not readable reads back a pen of index 0, never a
            // null pen.
            EXPECT_EQ(read->getIndex(), c.readable ? index : 0);
        }
    }
}

TEST_F(OpeningTest, FillsLineStylesAndSurfacesByRole)
{
    Door door(false);
    // For each role, served tells whether the line style and finish are written and read back, and
    // fill whether the fill is.
    const struct {
        std::int32_t role;
        bool served;
        bool fill;
    } cases[] = {
        {0, true, true}, {1, true, true}, {2, false, false}, {3, false, true}, {4, false, false}, {9, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        // Clearing the block before each case keeps a value written by an earlier role from
        // passing for this one.
        door.editOpeningRecord() = API::OpeningPart();
        door.setLineStyle(LineStyle(AttributeLink(4, AttributeType::LineStyle)), c.role);
        door.setFinish(Finish(AttributeLink(5, AttributeType::Finish)), c.role);
        door.setFillOrComposite(Fill(AttributeLink(6, AttributeType::Fill)), c.role);
        EXPECT_EQ(door.getOpeningRecord().lineStyle, c.served ? 4 : 0);
        EXPECT_EQ(door.getOpeningRecord().finish, c.served ? 5 : 0);
        EXPECT_EQ(door.getOpeningRecord().fill, c.fill ? 6 : 0);
        std::unique_ptr<LineStyle> style(door.getLineStyle(c.role));
        EXPECT_EQ(style->getIndex(), c.served ? 4 : 0);
        std::unique_ptr<Finish> finish(door.getFinish(c.role));
        EXPECT_EQ(finish->getIndex(), c.served ? 5 : 0);
        std::unique_ptr<Pattern> fill(door.getFillOrComposite(c.role));
        // An unserved role gives a null fill, while the line style and finish are returned with
        // index 0.
        EXPECT_EQ(fill != nullptr, c.fill);
    }
    // Fills of index 0 or below are ignored, and a fill whose low 16 bits are 0 reads as none.
    door.editOpeningRecord().fill = 6;
    for (const std::int16_t index : {0, -3}) {
        door.setFillOrComposite(Fill(AttributeLink(index, AttributeType::Fill)), 1);
        EXPECT_EQ(door.getOpeningRecord().fill, 6) << index;
    }
    door.editOpeningRecord().fill = 0x10000;
    EXPECT_EQ(std::unique_ptr<Pattern>(door.getFillOrComposite(1)), nullptr);
}

TEST_F(OpeningTest, ALampServesTheObjectsRoles)
{
    Lamp lamp(false);
    // The lamp writes pens to its object block; read is the index each role gives back.
    const struct {
        std::int32_t role;
        std::int32_t API::ObjectPart::*field;
        std::int16_t read;
    } cases[] = {
        {1, &API::ObjectPart::contourPen, 31}, {6, &API::ObjectPart::pen11, 0},   {11, &API::ObjectPart::pen11, 31},
        {8, &API::ObjectPart::pen12, 0},       {12, &API::ObjectPart::pen12, 31}, {10, &API::ObjectPart::pen10, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        // The object block is cleared for each case so only this role's write is seen.
        lamp.editHostRecord().object = API::ObjectPart();
        lamp.setPen(penOf(31), c.role);
        EXPECT_EQ(lamp.getHostRecord().object.*c.field, 31);
        EXPECT_EQ(std::unique_ptr<Pen>(lamp.getPen(c.role))->getIndex(), c.read);
    }
    lamp.setFillOrComposite(Fill(AttributeLink(-2, AttributeType::Fill)), 1);
    // The fill stays 0 after the negative index is offered.
    EXPECT_EQ(lamp.getHostRecord().object.fill, 0) << "a composite's negated index is no fill";
}

TEST_F(OpeningTest, OpeningFieldsLandInTheHostRecord)
{
    // Each case sets one field through the opening's setter and checks it in a fresh host record
    // made from the element.
    const struct {
        const char* name;
        std::function<void(EnvironsOpening&)> set;
        std::function<bool(const API::Element&)> holds;
    } cases[] = {
        {"width", [](EnvironsOpening& o) { o.setWidth(1.2); },
         [](const API::Element& r) { return r.opening.width == 1.2; }},
        {"height", [](EnvironsOpening& o) { o.setHeight(2.3); },
         [](const API::Element& r) { return r.opening.height == 2.3; }},
        {"flag A takes the low byte", [](EnvironsOpening& o) { o.setOpeningFlagA(0x102); },
         [](const API::Element& r) { return r.opening.flagA == 2; }},
        {"flag B", [](EnvironsOpening& o) { o.setOpeningFlagB(1); },
         [](const API::Element& r) { return r.opening.flagB == 1; }},
        {"flag C", [](EnvironsOpening& o) { o.setOpeningFlagC(3); },
         [](const API::Element& r) { return r.opening.flagC == 3; }},
        {"component flag", [](EnvironsOpening& o) { o.setComponentFlag(true); },
         [](const API::Element& r) { return r.opening.componentFlag == 1; }},
    };
    // The same setters are run on a door, a window and a skylight, so every class keeps the
    // opening fields in the same block.
    std::unique_ptr<EnvironsOpening> openings[] = {std::make_unique<Door>(false), std::make_unique<Window>(false),
                                                   std::make_unique<Skylight>(false)};
    for (auto& opening : openings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(testsupport::dynamicType(*opening).name()) + " " + c.name);
            // The cases run on one element, so each setting stays in place for the cases after it
            // and for the checks that follow.
            c.set(*opening);
            EXPECT_TRUE(c.holds(*opening->makeHostElement()));
        }
        // By now the component flag was set true and flag A holds 2, so both read back as true.
        EXPECT_TRUE(opening->getComponentFlag());
        EXPECT_TRUE(opening->getOpeningFlagA());
        // The height reads 2.3, the value set through the opening's setter.
        EXPECT_DOUBLE_EQ(opening->getHeight(), 2.3) << "the opening's height, not its model's";
        // An element never placed has no secondary link Guid.
        EXPECT_FALSE(opening->getSecondaryLink().getGuid().isValid());
    }
}

TEST_F(OpeningTest, JoineryAndSkylightFieldsLandInTheHostRecord)
{
    Window window(false);
    window.setPosition(3.5);
    window.setElevation(0.9);
    window.setMeasureA(1.0);
    window.setMeasureE(5.0);
    const Pen pen = penOf(9);
    // Modes 1 and 3 keep the pen's index 9 in the record and mode 2 stores 0.
    for (const auto& [mode, kept] : {std::pair{1, 9}, {2, 0}, {3, 9}}) {
        window.setOpeningMode(mode, &pen);
        EXPECT_EQ(window.makeHostElement()->joinery.modeAttribute, kept) << mode;
    }
    // Mode 1 with no pen stores 0, so the value kept is the pen's, not the mode's.
    window.setOpeningMode(1, nullptr);
    std::unique_ptr<API::Element> record = window.makeHostElement();
    EXPECT_EQ(record->joinery.modeAttribute, 0);
    EXPECT_DOUBLE_EQ(record->joinery.position, 3.5);
    EXPECT_DOUBLE_EQ(record->joinery.elevation, 0.9);
    // Measure A lands in the first slot and measure E in the fifth.
    EXPECT_DOUBLE_EQ(record->joinery.measures[0], 1.0);
    EXPECT_DOUBLE_EQ(record->joinery.measures[4], 5.0);

    Skylight skylight(false);
    skylight.setAnchorPoint(CadPoint(1.0, 2.0, 3.0));
    skylight.setSkylightValueC(4);
    skylight.setSkylightMeasureB(0.5);
    record = skylight.makeHostElement();
    EXPECT_DOUBLE_EQ(record->skylight.anchor.z, 3.0);
    // Skylight value C lands in the third slot and measure B in the second measure.
    EXPECT_EQ(record->skylight.values[2], 4);
    EXPECT_DOUBLE_EQ(record->skylight.measures[1], 0.5);
    EXPECT_EQ(record->header.typeId, API::SkylightType);
}

TEST_F(OpeningTest, APenetrationKeepsItsSizesInItsRecord)
{
    API::Element record;
    record.header.typeId = API::DoorType;
    // Penetration's factory refuses a door record and builds only for its own type.
    EXPECT_EQ(std::unique_ptr<Element>(Penetration::create(record, ElementLink())), nullptr);
    record.header.typeId = Penetration::PenetrationType;
    record.penetration.height = 0.4;
    std::unique_ptr<Element> made(Penetration::create(record, ElementLink()));
    auto* penetration = dynamic_cast<Penetration*>(made.get());
    ASSERT_NE(penetration, nullptr);
    EXPECT_TRUE(penetration->isOpening());
    EXPECT_DOUBLE_EQ(penetration->getHeight(), 0.4);
    penetration->setWidth(0.3);
    // The copy is taken after the width is set and before the height is changed, so it must hold
    // width 0.3 and the original height 0.4.
    std::unique_ptr<Element> copy(penetration->clone());
    penetration->setHeight(0.5);
    const auto* copied = dynamic_cast<Penetration*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_DOUBLE_EQ(copied->getOpeningWidth(), 0.3);
    EXPECT_DOUBLE_EQ(copied->getOpeningHeight(), 0.4);
    // The later height of 0.5 lands in the original's record while the copy keeps 0.4.
    EXPECT_DOUBLE_EQ(penetration->makeHostElement()->penetration.height, 0.5);
}

// ---- Copies ------------------------------------------------------------------------------

TEST_F(OpeningTest, ACloneIsAnIndependentCopy)
{
    // The door is placed with a memo whose W is 0.6, so reading it goes through the memo.
    API::HostElement& placed = project().addElement(API::DoorType);
    placed.record.opening().libraryPartIndex = doorA;
    placed.record.opening().width = 0.9;
    placed.record.header.hasMemo = true;
    placed.memo["params"].set(parameterBytes({length("W", 0.6)}));
    std::unique_ptr<Door> door = readAs<Door>(placed);
    ASSERT_NE(door, nullptr);
    // W is changed to 0.61 before the clone, so the clone must carry the element's value, not the
    // memo's.
    setLength(*door, "W", 0.61);
    std::unique_ptr<Element> copy(door->clone());
    auto* cloned = dynamic_cast<Door*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    // The clone keeps the Guid of the placed door.
    EXPECT_EQ(cloned->getGuid(), door->getGuid());
    EXPECT_DOUBLE_EQ(lengthOf(*cloned, "W"), 0.61);
    // Changing the clone's width and W leaves the original's 0.9 and 0.61 untouched.
    cloned->setWidth(2.0);
    setLength(*cloned, "W", 0.1);
    EXPECT_DOUBLE_EQ(door->getOpeningWidth(), 0.9);
    EXPECT_DOUBLE_EQ(lengthOf(*door, "W"), 0.61);

    // A new element has no Guid, nor has its clone.
    Lamp fresh(ComponentLink(lamp, 5), 0);
    std::unique_ptr<Element> freshCopy(fresh.clone());
    EXPECT_NE(dynamic_cast<Lamp*>(freshCopy.get()), nullptr);
    EXPECT_FALSE(freshCopy->getGuid().isValid());
}

// ---- Quantities and zones ------------------------------------------------------------------

TEST_F(OpeningTest, QuantitiesComeFromEachClasssBlock)
{
    using Getter = double (Element::*)() const;
    // Each case puts a quantity under one name and checks that the named getter of that type reads
    // it back.
    const struct {
        std::int32_t type;
        const char* value;
        Getter getter;
    } cases[] = {
        {API::DoorType, "surfaceA", &Element::getSideAreaA},
        {API::DoorType, "surfaceB", &Element::getSideAreaB},
        {API::DoorType, "volume", &Element::getVolume},
        {API::DoorType, "grossVolume", &Element::getGrossVolume},
        {API::DoorType, "surfaceArea", &Element::getSurfaceArea},
        {API::WindowType, "surfaceA", &Element::getSideAreaA},
        {API::WindowType, "surfaceArea", &Element::getSurfaceArea},
        {API::SkylightType, "surfaceA", &Element::getSideAreaA},
        {API::SkylightType, "surfaceA", &Element::getSideAreaB},
        {API::SkylightType, "volume", &Element::getVolume},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.value);
        // A fresh element is placed for every case so no other quantity is set for it.
        API::HostElement& placed = project().addElement(c.type);
        // 4.25 is a value no getter returns by itself, so a match shows the quantity was read.
        project().getQuantities().setValue(placed.record.header.guid, c.value, 4.25);
        std::unique_ptr<Element> element = read(placed);
        ASSERT_NE(element, nullptr);
        EXPECT_DOUBLE_EQ((element.get()->*c.getter)(), 4.25);
    }
    API::HostElement& placed = project().addElement(API::WindowType);
    project().getQuantities().setValue(placed.record.header.guid, "widthReveal", 0.1);
    project().getQuantities().setValue(placed.record.header.guid, "depthReveal", 0.2);
    std::unique_ptr<Window> window = readAs<Window>(placed);
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->getWidthReveal(), 0.1);
    EXPECT_DOUBLE_EQ(window->getDepthReveal(), 0.2);
    // After the failure is injected the volume reads 0.0, so the quantity is requested again at
    // this call.
    host.injectFailure('GQTY', API::ErrBadParameters);
    EXPECT_DOUBLE_EQ(window->getVolume(), 0.0) << "a failed request reads as the cleared record";
}

TEST_F(OpeningTest, TheZonesBesideAnOpeningComeFromTheHost)
{
    API::HostElement& placed = project().addElement(API::DoorType);
    std::unique_ptr<Door> door = readAs<Door>(placed);
    ASSERT_NE(door, nullptr);
    // Before any zone lists the door, the first zone link has no valid Guid.
    EXPECT_FALSE(door->getFirstZone().getGuid().isValid()) << "no zone lists the door";

    API::HostElement& first = project().addElement(API::ZoneType);
    API::HostElement& second = project().addElement(API::ZoneType);
    // Both zones list the door among their related doors.
    for (const API::HostElement* zone : {&first, &second})
        project()
            .getQuantities()
            .relationsOf(zone->record.header.guid)
            .elementsByType.push_back({API::DoorType, {placed.record.header.guid}});
    // The zones are reported in Guid order, so the lower Guid is expected as the first zone and
    // the higher as the second.
    const bool firstIsLower = first.record.header.guid < second.record.header.guid;
    const API::GuidRecord lower = firstIsLower ? first.record.header.guid : second.record.header.guid;
    const API::GuidRecord upper = firstIsLower ? second.record.header.guid : first.record.header.guid;
    EXPECT_EQ(door->getFirstZone().getGuid(), Host::toGuid(lower));
    EXPECT_EQ(door->getSecondZone().getGuid(), Host::toGuid(upper));

    // After the failure both zone links are invalid, so the zones are asked of the host at each
    // call.
    host.injectFailure('GERL', API::ErrBadId);
    EXPECT_FALSE(door->getFirstZone().getGuid().isValid());
    EXPECT_FALSE(door->getSecondZone().getGuid().isValid());
}

// ---- The wall and the footprint -------------------------------------------------------------

class FootprintTest : public OpeningTest {
protected:
    void SetUp() override
    {
        OpeningTest::SetUp();
        // The wall creator is added under the wall's own type so placed walls read back as Wall.
        ElementRegistry::addCreator(element_id(Wall::WallType), &Wall::create);
    }

    // Every wall begins at the origin; the end, arc angle, reference line kind and thickness are
    // the caller's.
    API::HostElement& placeWall(API_Coord end, double arcAngle, std::int32_t kind, double thickness)
    {
        API::HostElement& wall = project().addElement(API::WallType);
        wall.record.wall().begin = API_Coord{0.0, 0.0};
        wall.record.wall().end = end;
        wall.record.wall().arcAngle = arcAngle;
        wall.record.wall().referenceLineKind = kind;
        wall.record.wall().thickness = thickness;
        return wall;
    }

    // The door is tied to the wall by its Guid, at the given position along the wall and always at
    // elevation 0.25.
    std::unique_ptr<Door> placeDoorIn(const API::HostElement& wall, double width, double position,
                                      std::uint8_t flipped = 0)
    {
        API::HostElement& door = project().addElement(API::DoorType);
        door.record.opening().width = width;
        door.record.joinery().wallGuid = wall.record.header.guid;
        door.record.joinery().position = position;
        door.record.joinery().elevation = 0.25;
        door.record.joinery().flipped = flipped;
        return readAs<Door>(door);
    }

    // The distance is taken in plan, ignoring Z, so it measures the radius of a footprint raised
    // by the elevation.
    static double distance(const CadPoint& a, const CadPoint& b)
    {
        return std::hypot(a.getX() - b.getX(), a.getY() - b.getY());
    }
};

TEST_F(FootprintTest, OnAStraightWallTheFootprintIsTheWidthCentredAtThePosition)
{
    // A straight wall 10 long on the X axis, 0.3 thick, with reference line kind 0.
    const API::HostElement& wall = placeWall(API_Coord{10.0, 0.0}, 0.0, 0, 0.3);
    std::unique_ptr<Door> door = placeDoorIn(wall, 1.0, 3.0);
    ASSERT_NE(door, nullptr);
    PolyEdge edge;
    double thickness = 0.0;
    ASSERT_TRUE(door->buildFootprint(edge, thickness));
    EXPECT_DOUBLE_EQ(thickness, 0.3);
    // A width of 1.0 at position 3.0 runs from 3.0 - 0.5 = 2.5 to 3.0 + 0.5 = 3.5 along the wall.
    EXPECT_NEAR(edge.getStart().getX(), 2.5, 1e-9);
    EXPECT_NEAR(edge.getEnd().getX(), 3.5, 1e-9);
    EXPECT_NEAR(edge.getStart().getZ(), 0.25, 1e-9) << "raised by the elevation";
    EXPECT_NEAR(door->getAngle(), 0.0, 1e-9);
    const CadPoint location = door->getLocation();
    // The location sits 0.15 from the reference line, half of 0.3; only its size is checked, not
    // its side.
    EXPECT_NEAR(std::fabs(location.getY()), 0.15, 1e-9) << "half the thickness off the reference line";
    EXPECT_NEAR(location.getZ(), 0.25, 1e-9);
    // The door's owner link names the wall it was placed in.
    EXPECT_EQ(door->getOwnerLink().getGuid(), Host::toGuid(wall.record.header.guid));
}

TEST_F(FootprintTest, OnACurvedWallTheFootprintFollowsTheReferenceLine)
{
    // Each case bends the wall through the given arc angle and checks the radius on which both
    // ends of the footprint lie.
    const struct {
        const char* name;
        std::int32_t kind;
        double arcAngle;
        std::uint8_t flipped;
        double radius;
    } cases[] = {
        {"centre line", 1, pi / 2, 0, 2.0},
        {"kind 0, positive arc", 0, pi / 2, 0, 2.0 - 0.15},
        {"kind 0, positive arc, flipped", 0, pi / 2, 1, 2.0 - 0.15},
        {"kind 2, positive arc", 2, pi / 2, 0, 2.0 + 0.15},
        {"kind 0, negative arc", 0, -pi / 2, 0, 2.0 + 0.15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A quarter circle of radius 2.
        const API::HostElement& wall = placeWall(API_Coord{2.0, 2.0}, c.arcAngle, c.kind, 0.3);
        std::unique_ptr<Door> door = placeDoorIn(wall, 0.5, 1.0, c.flipped);
        ASSERT_NE(door, nullptr);
        PolyEdge edge;
        double thickness = 0.0;
        ASSERT_TRUE(door->buildFootprint(edge, thickness));
        // The centre is found with the same end points and arc angle as the wall, so it matches
        // the wall's circle.
        const CadPoint centre =
            CadArc(CadPoint(0.0, 0.0, 0.0), PolyPoint(CadPoint(2.0, 2.0, 0.0), c.arcAngle, 0)).getCentre();
        EXPECT_NEAR(distance(edge.getStart(), centre), c.radius, 1e-9);
        EXPECT_NEAR(distance(edge.getEnd(), centre), c.radius, 1e-9);
        // A finite coordinate shows no division by zero or invalid square root took place.
        EXPECT_TRUE(std::isfinite(edge.getStart().getX()));
    }
}

TEST_F(FootprintTest, NoFootprintWhereTheCircleCannotHoldTheOpening)
{
    // Each case sets a thickness and width that leave a circle too small to hold the door.
    const struct {
        const char* name;
        std::int32_t kind;
        double thickness;
        double width;
    } cases[] = {
        {"wider than the centre line's circle", 1, 0.3, 4.5},
        {"the circle shrinks to a point", 2, 2.0, 0.5},
        {"wider than the shrunk circle", 2, 1.9, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A half circle of radius 2, bending to the negative side.
        const API::HostElement& wall = placeWall(API_Coord{4.0, 0.0}, -pi, c.kind, c.thickness);
        std::unique_ptr<Door> door = placeDoorIn(wall, c.width, 1.0);
        ASSERT_NE(door, nullptr);
        PolyEdge edge;
        double thickness = 0.0;
        // No footprint is built in any of these cases.
        EXPECT_FALSE(door->buildFootprint(edge, thickness));
        // On failure the angle and the location stay at zero.
        EXPECT_DOUBLE_EQ(door->getAngle(), 0.0);
        const CadPoint location = door->getLocation();
        EXPECT_DOUBLE_EQ(location.getX(), 0.0);
        EXPECT_DOUBLE_EQ(location.getY(), 0.0);
    }
}

TEST_F(FootprintTest, WithoutAWallThereIsNoFootprint)
{
    // A slab is placed where the wall should be, so the door's wall Guid names an element that is
    // not a wall.
    API::HostElement& slab = project().addElement(API::SlabType);
    std::unique_ptr<Door> door = placeDoorIn(slab, 1.0, 1.0);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getWall(), nullptr) << "the element there is no wall";
    PolyEdge edge;
    double thickness = 0.0;
    // Without a wall no footprint can be built.
    EXPECT_FALSE(door->buildFootprint(edge, thickness));
    Door unplaced(false);
    EXPECT_EQ(unplaced.getWall(), nullptr) << "no drawing to read it from";
    // An unplaced door reads a bottom elevation of 0.0.
    EXPECT_DOUBLE_EQ(unplaced.getBottomElevation(true), 0.0);
}

TEST_F(FootprintTest, TheBottomElevationAddsTheWallsAndCountsFromTheStoreyAtHalfTheHeight)
{
    // Storey 1 is added at level 3.0.
    project().addStorey(1, 3.0, "First");
    API::HostElement& wall = placeWall(API_Coord{10.0, 0.0}, 0.0, 0, 0.3);
    wall.record.header.floorIndex = 1;
    wall.record.wall().bottomOffset = 0.5;
    API::HostElement& placed = project().addElement(API::DoorType);
    placed.record.opening().height = 2.0;
    placed.record.joinery().wallGuid = wall.record.header.guid;
    placed.record.joinery().elevation = 0.25;
    std::unique_ptr<Door> door = readAs<Door>(placed);
    ASSERT_NE(door, nullptr);
    // Counted from zero the bottom is 3.0 + 0.5 + 0.25 = 3.75: the storey level, the wall's bottom
    // offset and the door's elevation.
    EXPECT_DOUBLE_EQ(door->getBottomElevation(true), 3.75);
    // Counted from the storey it is 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(door->getBottomElevation(false), 0.75);
    // The door's storey is the wall's storey, index 1.
    ASSERT_NE(door->getStorey(), nullptr);
    EXPECT_EQ(door->getStorey()->getIndex(), 1);
}

TEST_F(OpeningTest, ASkylightAnswersItsHolderOnlyWhenItIsAShelter)
{
    // Roofs are registered only in this test, so a placed roof reads back as Roof.
    ElementRegistry::addCreator(element_id(Roof::RoofType), &Roof::create);
    const API::HostElement& roof = project().addElement(API::RoofType);
    const API::HostElement& slab = project().addElement(API::SlabType);
    // A skylight is placed in a roof and in a slab; only the roof is expected to be given back as
    // a shelter.
    for (const auto& [holder, isShelter] : {std::pair{&roof, true}, {&slab, false}}) {
        SCOPED_TRACE(isShelter);
        API::HostElement& placed = project().addElement(API::SkylightType);
        placed.record.skylight().shelterGuid = holder->record.header.guid;
        std::unique_ptr<Skylight> skylight = readAs<Skylight>(placed);
        ASSERT_NE(skylight, nullptr);
        // The owner link names the holder whatever its type.
        EXPECT_EQ(skylight->getOwnerLink().getGuid(), Host::toGuid(holder->record.header.guid));
        std::unique_ptr<Element> shelter = skylight->getShelter();
        // getShelter returns an element only for the roof and null for the slab.
        EXPECT_EQ(shelter != nullptr, isShelter);
    }
    // An unplaced skylight has no shelter.
    EXPECT_EQ(Skylight(false).getShelter(), nullptr) << "no drawing to read it from";
}

}  // namespace
