// Free forms, shells and penetrations: the factories (shell classes among
// them), defaults, the body and profile parts that never hold host data,
// what storing them writes into the host memo, locations and quantities.
// Their roles lie with the other classes' in the role tables.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "host/api/HostRequests.h"
#include "project/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/Extrusion.h"
#include "elements/FreeForm.h"
#include "elements/Morph.h"
#include "elements/Penetration.h"
#include "elements/Sweep.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Drawing.h"
#include "project/ElementRegistry.h"
#include "project/Project.h"
#include "standin/QuantityStore.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace orvanta;

namespace {
namespace solidformtest {

CadPolygon* squareOf(double size)
{
    auto* square = new CadPolygon(0, 0, true);
    // Vertices run from the origin round the square at z 0; size 2.0 gives (0,0), (2,0), (2,2) and
    // (0,2).
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}})
        square->push_back(new PolyPoint(CadPoint(dx, dy, 0.0), 0.0, 0));
    return square;
}

// Each test gets a fresh host through the base fixture, so elements placed in one test never reach
// another.
class SolidFormTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        // The base SetUp comes first so the host exists before the creators register with it.
        envtest::InProcess::SetUp();
        registerAttributeCreators();
        registerElementCreators();
        // Storey 1 sits at elevation 2.0; the elevation test expects exactly this offset between
        // relative and absolute values.
        project().addStorey(1, 2.0, "First Floor");
    }

    API::HostProject& project() { return host.getProject(); }
    // The floor plan is looked up with an empty Guid; read() links elements to it and storing goes
    // through it.
    static Drawing* plan()
    {
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places an element of type (a shell of shellClass) on storey 1 with
    /// host memo parts the framework does not read.
    API::HostElement& place(std::int32_t type, std::int32_t shellClass = 0)
    {
        API::HostElement& placed = project().addElement(type, 1);
        // shellClass picks which of Extrusion, Sweep or Morph the registry builds for a shell; 0
        // is the default.
        placed.record.shell().shellClass = shellClass;
        // The memo flag and the two parts below give the host memo content the framework never
        // loads, so later tests can check that storing leaves it in place.
        placed.record.header.hasMemo = true;
        placed.memo["morphBody"].set("body");
        // Forty-eight opaque bytes; only the part's presence is checked, never its content.
        placed.memo["coords"].set(std::string(48, '\1'));
        return placed;
    }

    /// Answers the element the registry makes of a placed one.
    static std::unique_ptr<Element> read(const API::HostElement& placed)
    {
        // The link carries the placed header and the plan drawing, as elements read from the host
        // need.
        ElementLink link(placed.record.header, plan());
        // makeElement hands back a raw pointer, so it is wrapped at once; the result may be a
        // fallback element rather than a solid class.
        return std::unique_ptr<Element>(ElementRegistry::makeElement(placed.record.full(), link));
    }
};

// ---- Factories and defaults ---------------------------------------------------------

TEST_F(SolidFormTest, TheRegistryMakesEachShellClassAndRefusesOthers)
{
    struct Case {
        std::int32_t shellClass;
        const std::type_info* made;
    };
    // Classes 0, 1 and 2 must give Extrusion, Sweep and Morph, each with an element id combining
    // ShellType and the class byte.
    for (const Case& c : {Case{0, &typeid(Extrusion)}, Case{1, &typeid(Sweep)}, Case{2, &typeid(Morph)}}) {
        const std::unique_ptr<Element> element = read(place(API::ShellType, c.shellClass));
        ASSERT_NE(element, nullptr) << c.shellClass;
        EXPECT_EQ(testsupport::dynamicType(*element), *c.made) << c.shellClass;
        EXPECT_EQ(element->getLink().getElementId(), element_id(Profile::ShellType, std::uint8_t(c.shellClass)));
    }
    // For class 3 every shell factory refuses by returning null, yet the registry still answers
    // with a non-Profile fallback.
    const API::HostElement& other = place(API::ShellType, 3);
    for (const ElementCreator create : {&Extrusion::create, &Sweep::create, &Morph::create})
        EXPECT_EQ(std::unique_ptr<Element>(create(other.record.full(), ElementLink())), nullptr);
    const std::unique_ptr<Element> fallback = read(other);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(dynamic_cast<Profile*>(fallback.get()), nullptr) << "class 3 falls to the registry's fallback";

    // Free forms and penetrations come from their own types, without any shell class.
    EXPECT_NE(dynamic_cast<FreeForm*>(read(place(API::FreeFormType)).get()), nullptr);
    EXPECT_NE(dynamic_cast<Penetration*>(read(place(API::PenetrationType)).get()), nullptr);
}

TEST_F(SolidFormTest, DefaultsSetTheMemoByteOfSolidsAndClearThePenetrations)
{
    // Defaults are changed before the elements are constructed, because constructors read them
    // then.
    project().getDefaultElement(API::FreeFormType).freeForm.bottomElevation = 0.5;
    project().getDefaultElement(API::PenetrationType).penetration.width = 0.2;
    // The penetration default carries the memo flag so the test can show the constructor clearing
    // it.
    project().getDefaultElement(API::PenetrationType).header.hasMemo = true;
    const FreeForm form;
    // A free form sets its memo flag although its default never did.
    EXPECT_TRUE(form.getHostRecord().header.hasMemo);
    EXPECT_DOUBLE_EQ(form.getBottomElevation(false), 0.5);
    const Penetration penetration;
    EXPECT_FALSE(penetration.getHostRecord().header.hasMemo);
    EXPECT_EQ(penetration.getLink().getElementId(), element_id(Penetration::PenetrationType, 0));
    EXPECT_DOUBLE_EQ(penetration.getOpeningWidth(), 0.2);

    const Sweep sweep;
    EXPECT_TRUE(sweep.getHostRecord().header.hasMemo);
    EXPECT_EQ(sweep.getHostRecord().shell.shellClass, Profile::SweepClass);
    EXPECT_EQ(sweep.getLink().getElementId(), element_id(Profile::ShellType, 1));

    // Failing the defaults request makes the constructor start from a zeroed record, so the width
    // reads 0 instead of 0.2.
    host.injectFailure('GDEF', API::ErrGeneral);
    EXPECT_EQ(Penetration().getOpeningWidth(), 0.0) << "no defaults: a zero record";
}

// ---- Body part ------------------------------------------------------------------------

TEST_F(SolidFormTest, ANewFreeFormHasNoBodiesNorFinishesAndIndexingThrows)
{
    FreeForm form;
    EXPECT_EQ(form.getBodyCount(), 0u);
    EXPECT_EQ(form.getFinishCount(), 0);
    EXPECT_EQ(form.getBodies(), nullptr);
    // Each call must throw a TracedException of type out_of_range whose message names the throwing
    // method; the finish accessors report themselves as BodyMemo::getFinish and setFinish, and
    // index -1 is refused like an index past the end.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"BodyMemo::getBody", [&] { form.getBody(0); }},
        {"BodyMemo::getFinish", [&] { form.getFinishAt(0); }},
        {"BodyMemo::getFinish", [&] { form.getFinishAt(-1); }},
        {"BodyMemo::setFinish", [&] { form.setFinishAt(Finish(), 0); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << name << " did not throw";
        } catch (const TracedException& e) {
            EXPECT_EQ(e.getType(), "out_of_range") << name;
            EXPECT_EQ(e.getMessage(), name.c_str());
        }
    }
}

TEST_F(SolidFormTest, ACloneSharesItsFinishList)
{
    FreeForm form;
    // Two finish entries, both 0, so index 1 exists for the setter below.
    form.getFinishes()->assign(2, 0);
    // The clone must hold the very same finish list, not a copy, which the pointer comparison
    // checks.
    const std::unique_ptr<Element> copy(form.clone());
    auto* cloned = dynamic_cast<FreeForm*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->getFinishes(), form.getFinishes());
    // The index record packs 1 above bit 16 with index 9, that is 65545; the clone sees the whole
    // record, and getIndex gives back the low part, 9.
    form.setFinishAt(Finish(AttributeLink(std::int32_t{(1 << 16) | 9}, AttributeType::Finish)), 1);
    EXPECT_EQ(cloned->getFinishAt(1).getLink().getIndexRecord(), (1 << 16) | 9);
    EXPECT_EQ(cloned->findFinish(1).getLink().getIndex(), 9);
    // Unlike getFinishAt, findFinish does not throw for an index past the list's end; index 5
    // answers a finish with index 0.
    EXPECT_EQ(cloned->findFinish(5).getLink().getIndex(), 0) << "faces may ask for any index";
}

TEST_F(SolidFormTest, LoadingFromTheHostLeavesThePartsUnloadedAndStoringWritesNothing)
{
    const API::HostElement& placedForm = place(API::FreeFormType);
    const API::HostElement& placedShell = place(API::ShellType, 2);
    // The factories are called directly here, bypassing the registry, to get the concrete types.
    const std::unique_ptr<FreeForm> form(dynamic_cast<FreeForm*>(
        FreeForm::create(placedForm.record.full(), ElementLink(placedForm.record.header, plan()))));
    const std::unique_ptr<Morph> morph(
        dynamic_cast<Morph*>(Morph::create(placedShell.record.full(), ElementLink(placedShell.record.header, plan()))));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(morph, nullptr);

    // Logs are cleared so the request count below covers only these accesses.
    host.clearLogs();
    EXPECT_FALSE(form->ensureLoaded(form->getMask()));
    EXPECT_EQ(form->getBodyCount(), 0u);
    EXPECT_EQ(morph->getProfilePolygon(), nullptr);
    EXPECT_EQ(morph->getProfilePolygonAlt(), nullptr);
    // Kept as it is: every access asks the host for the whole memo again.
    EXPECT_EQ(host.countRequests('GMEM'), 3u);

    for (Element* element : {static_cast<Element*>(form.get()), static_cast<Element*>(morph.get())}) {
        // 99 is a sentinel showing that makeHostMemo overwrites the mask.
        std::uint64_t mask = 99;
        // The memo exists but is empty, since neither body nor profile part was ever loaded.
        const HostMemoPointer memo(element->makeHostMemo(mask));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(mask, 0u) << "the memo carries no part, so its mask names none";
        EXPECT_EQ(memo->coords, nullptr);
        EXPECT_EQ(memo->morphBody, nullptr);
    }
}

TEST_F(SolidFormTest, StoringKeepsTheHostsBodiesAndPassesTheMaskCheck)
{
    // A free form, an extrusion and a sweep, each stored after a change.
    for (const auto& [type, shellClass] : {std::pair{API::FreeFormType, 0}, {API::ShellType, 0}, {API::ShellType, 1}}) {
        API::HostElement& placed = place(type, shellClass);
        const std::unique_ptr<Element> element = read(placed);
        ASSERT_NE(element, nullptr);
        // Pen index 5 gives the element a change to store.
        element->setPen(Pen(AttributeLink(std::int16_t{5}, AttributeType::Pen)), 1);
        EXPECT_TRUE(plan()->storeElement(*element, false, true)) << type;
        // The memo parts planted by place() must still be in the host after storing.
        EXPECT_EQ(placed.memo.count("morphBody"), 1u) << type;
        EXPECT_EQ(placed.memo.count("coords"), 1u) << type;
        // A mask naming parts the memo does not carry would have recorded a fault here.
        EXPECT_TRUE(project().memoMaskFaults.empty());
    }
}

TEST_F(SolidFormTest, TheStandInFaultsAMemoWhoseMaskNamesPartsItDoesNotCarry)
{
    API::HostElement& placed = place(API::FreeFormType);
    API::Element record = placed.record.full();
    API::ElementMemo empty;
    API::ElementChange change;
    change.memo = &empty;
    // The full mask with an empty memo tells the host to replace every part with nothing.
    change.memoMask = FullMemoMask;
    change.withMemo = true;
    ASSERT_EQ(Host::call<Requests::ChangeElement>(&record, &change), API::NoError);
    EXPECT_EQ(placed.memo.count("morphBody"), 0u) << "the full mask wipes the bodies";
    ASSERT_EQ(project().memoMaskFaults.size(), 1u);
    // The recorded fault text must contain this mask value.
    EXPECT_NE(project().memoMaskFaults[0].find("0x3fffffffbfffffff"), std::string::npos);
    project().memoMaskFaults.clear();
}

TEST_F(SolidFormTest, APenetrationKeepsItsPolygonToItself)
{
    const API::HostElement& placed = place(API::PenetrationType);
    const std::unique_ptr<Element> element = read(placed);
    auto* penetration = dynamic_cast<Penetration*>(element.get());
    ASSERT_NE(penetration, nullptr);
    // Cleared so the request count below shows that no memo was fetched.
    host.clearLogs();
    EXPECT_EQ(penetration->getPolygon(), nullptr);
    // The penetration takes over the square and keeps it only on the element.
    penetration->adoptPolygon(squareOf(1.0));
    EXPECT_NE(penetration->getPolygon(), nullptr);
    std::uint64_t mask = 77;
    // Penetrations make no host memo at all and leave the caller's mask untouched.
    EXPECT_EQ(penetration->makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 77u);
    EXPECT_EQ(host.countRequests('GMEM'), 0u);
    const std::unique_ptr<Element> copy(penetration->clone());
    // The clone does not copy the adopted polygon.
    EXPECT_EQ(dynamic_cast<Penetration*>(copy.get())->getPolygon(), nullptr) << "a copy starts unloaded";
    penetration->setFirstOption(3);
    penetration->setSecondOption(4);
    // The first option reaches the host record the element builds; the second is read back from
    // the element.
    EXPECT_EQ(penetration->makeHostElement()->penetration.firstOption, 3);
    EXPECT_EQ(penetration->getSecondOption(), 4);
}

TEST_F(SolidFormTest, DeletingACloneLeavesTheSourcesProfile)
{
    Extrusion extrusion;
    // The extrusion takes over a four-vertex square as its profile.
    extrusion.adoptProfilePolygon(squareOf(2.0));
    {
        const std::unique_ptr<Element> copy(extrusion.clone());
        const auto* cloned = dynamic_cast<const Extrusion*>(copy.get());
        ASSERT_NE(cloned, nullptr);
        ASSERT_NE(cloned->getProfilePolygon(), nullptr);
        // The clone holds its own profile copy, so the pointers differ.
        EXPECT_NE(cloned->getProfilePolygon(), extrusion.getProfilePolygon());
    }
    // After the clone is destroyed, the source still has its profile with all four vertices.
    ASSERT_NE(extrusion.getProfilePolygon(), nullptr);
    EXPECT_EQ(extrusion.getProfilePolygon()->getVertexCount(), 4);
}

// ---- Geometry and quantities ----------------------------------------------------------

TEST_F(SolidFormTest, LocationsAreTheBoundsMinimumAndElevationsFollowTheStorey)
{
    API::HostElement& placedForm = place(API::FreeFormType);
    placedForm.record.freeForm().bottomElevation = 0.25;
    API::HostElement& placedShell = place(API::ShellType, 1);
    for (const API::HostElement* placed : {&placedForm, &placedShell})
        project().getModel3D().setBodies(placed->record.header.guid, {API::Body3D::box({1, 2, 3}, {4, 5, 6})});
    const std::unique_ptr<Element> form = read(placedForm);
    const std::unique_ptr<Element> shell = read(placedShell);
    for (const Element* element : {form.get(), shell.get()}) {
        const CadPoint location = element->getLocation();
        EXPECT_DOUBLE_EQ(location.getX(), 1.0);
        EXPECT_DOUBLE_EQ(location.getY(), 2.0);
    }
    // With true, the storey's 2.0 is added: 0.25 + 2.0 = 2.25.
    EXPECT_DOUBLE_EQ(form->getBottomElevation(true), 2.25);
    form->setBottomElevation(3.0, true);
    // Setting 3.0 as absolute stores 3.0 - 2.0 = 1.0 relative to the storey.
    EXPECT_DOUBLE_EQ(form->getBottomElevation(false), 1.0);
    // A shell's bottom elevation is its location's z, plus the storey's 2.0 when asked for
    // absolute.
    EXPECT_DOUBLE_EQ(shell->getBottomElevation(false), shell->getLocation().getZ());
    EXPECT_DOUBLE_EQ(shell->getBottomElevation(true), shell->getLocation().getZ() + 2.0);
    shell->setBottomElevation(9.0, true);
    EXPECT_DOUBLE_EQ(shell->getBottomElevation(false), shell->getLocation().getZ()) << "shells ignore it";
    // An element with no 3D bodies reports the origin.
    EXPECT_EQ(FreeForm().getLocation(), CadPoint()) << "no bounds: the origin";
}

TEST_F(SolidFormTest, QuantitiesComeFromTheHostSections)
{
    const API::HostElement& placedForm = place(API::FreeFormType);
    const API::HostElement& placedShell = place(API::ShellType, 0);
    API::QuantityStore& quantities = project().getQuantities();
    for (const auto& [name, value] : {std::pair<std::string, double>{"surfaceArea", 6.0},
                                      {"volume", 2.0},
                                      {"outlineArea", 3.0},
                                      {"outlinePerimeter", 7.0}})
        quantities.setValue(placedForm.record.header.guid, name, value);
    // Shell sections planted so that derived answers differ from any single stored value.
    for (const auto& [name, value] : {std::pair<std::string, double>{"sideAreaA", 1.0},
                                      {"sideAreaB", 2.0},
                                      {"sideAreaC", 4.0},
                                      {"volume", 5.0},
                                      {"grossVolume", 8.0},
                                      {"holeCount", 2.0},
                                      {"perimeter", 9.0},
                                      {"holesPerimeter", 1.5},
                                      {"outlinePerimeter", 11.0},
                                      {"outlineArea", 12.0}})
        quantities.setValue(placedShell.record.header.guid, name, value);
    const std::unique_ptr<Element> form = read(placedForm);
    const std::unique_ptr<Element> shell = read(placedShell);

    struct Case {
        const char* what;
        std::function<double()> answer;
        double expected;
    };
    // Derived cases: the free form's side C is its surface area, 6; the shell's surface is 1 + 2 +
    // 4 = 7; its holes volume is gross 8 less net 5 = 3.
    const Case cases[] = {
        {"free form surface", [&] { return form->getSurfaceArea(); }, 6.0},
        {"free form side C is its surface", [&] { return form->getSideAreaC(); }, 6.0},
        {"free form volume", [&] { return form->getVolume(); }, 2.0},
        {"free form outline area", [&] { return form->getOutlineArea(); }, 3.0},
        {"free form outline perimeter", [&] { return form->getOutlinePerimeter(); }, 7.0},
        {"shell surface is the sides' sum", [&] { return shell->getSurfaceArea(); }, 7.0},
        {"shell holes volume is gross less net", [&] { return shell->getHolesVolume(); }, 3.0},
        {"shell hole count", [&] { return double(shell->getHoleCount()); }, 2.0},
        {"shell holes perimeter", [&] { return shell->getHolesPerimeter(); }, 1.5},
        {"shell outline perimeter", [&] { return shell->getOutlinePerimeter(); }, 11.0},
        {"shell outline area", [&] { return shell->getOutlineArea(); }, 12.0},
    };
    // Each case is labelled so a failure names the quantity.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(SolidFormTest, FlagTriplesOfBothGroups)
{
    FreeForm form;
    Morph morph;
    // Setters take a value and a group index; group 0 is the first triple and any other group the
    // second.
    form.setFlagTriple(1, 0);
    form.setFlagTripleThird(0, 0);
    form.setFlagTripleSecond(1, 1);
    EXPECT_FALSE(form.isFlagTripleSet(0));
    EXPECT_TRUE(form.getFlagTripleSecond(0));
    EXPECT_TRUE(form.getFlagTripleSecond(1));
    // Setting the second flag of group 1 writes secondFlags[1] in the host record.
    EXPECT_EQ(form.getHostRecord().freeForm.secondFlags[1], 1);
    morph.setFlagTriple(1, 5);
    // Group 5 was set, yet group 7 reads it, because both fall to the second triple.
    EXPECT_TRUE(morph.isFlagTripleSet(7)) << "any group but 0 is the second triple";
    EXPECT_FALSE(morph.getFlagTripleThird(0));
}

}  // namespace solidformtest
}  // namespace
