// The edit manager end to end on the stand-in host: layers shown and
// unlocked and put back, locked elements unlocked in their own database and
// locked again, teamwork reservations taken and given back once.

#include "elements/EditManager.h"

#include "support/InProcessFixture.h"

#include "api/AttributeRecords.h"
#include "api/ElementRecords.h"
#include "api/HostProject.h"
#include "attributes/Layer.h"
#include "attributes/LayerMap.h"
#include "elements/Element.h"
#include "environment/Host.h"
#include "project/Drawing.h"
#include "project/ElementLinkList.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <memory>

using orvanta::EditManager;
using orvanta::ElementLink;
using orvanta::ElementLinkList;

namespace {

namespace AttributeType = orvanta::AttributeType;

// Layer indices created in SetUp; Me and Colleague are the user ids that share registers, with Me
// as the current user.
constexpr std::int16_t OpenLayer = 1;
constexpr std::int16_t ClosedLayer = 2;  // hidden and locked
constexpr std::int16_t LockedLayer = 3;
constexpr std::int16_t Me = 1;
constexpr std::int16_t Colleague = 2;

// Each test starts with three layers: one with no flags, one hidden and locked, one locked only.
class EditManagerTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Layer::create is registered as the creator for layer attributes before any layer is put
        // or read.
        orvanta::Specification::addCreator(AttributeType::Layer, &orvanta::Layer::create);
        layer(OpenLayer, "Open", 0);
        layer(ClosedLayer, "Closed", API::LayerHidden | API::LayerLocked);
        layer(LockedLayer, "Locked", API::LayerLocked);
    }

    // Puts the layer into the host project's attribute table and sets its header flags directly;
    // tests call it again inside loops to reset a layer between cases.
    void layer(std::int16_t index, const char* name, std::uint16_t flags)
    {
        host.getProject().getAttributes().put(AttributeType::Layer, index, name).header.flags = flags;
    }
    // Reads the flags from the host project's table, where the edit manager's layer changes are
    // expected to land.
    std::uint16_t layerFlags(std::int16_t index) const
    {
        return host.getProject().getAttributes().find(AttributeType::Layer, index)->header.flags;
    }
    /// Makes the project shared with the current user Me, online or not.
    void share(bool online)
    {
        API::ProjectState& state = host.getProject().getState();
        state.shared = true;
        state.online = online;
        state.userId = Me;
        host.getProject().addUser(Me, "me", "Me");
        host.getProject().addUser(Colleague, "col", "Colleague");
        // The library's Host is reset after the project state changes, as the database tests also
        // do after adding a database.
        orvanta::Host::get().reset();
    }
    /// Adds a wall to the floor plan (or to the detail of guid) and answers its host element.
    API::HostElement& wall(std::int16_t layerIndex = OpenLayer, bool locked = false,
                           const API::GuidRecord* detailGuid = nullptr)
    {
        // Floor-plan walls go through addElement with a layer; detail walls go through
        // addElementTo, which takes none, so the layer is written onto the record next for both.
        API::HostElement& added = detailGuid == nullptr
            ? host.getProject().addElement(API::WallType, 0, layerIndex)
            : host.getProject().addElementTo(API::DetailDatabase, *detailGuid, API::WallType);
        added.record.header.layerIndex = layerIndex;
        // Any non-zero lockId counts as locked in these tests; 1 is used.
        added.record.header.lockId = locked ? 1 : 0;
        return added;
    }
    // plan() and detail() answer the library-side drawings that elements are loaded from and
    // stored to, not the host project's records.
    orvanta::Plan& plan() { return *orvanta::Host::get().getProject()->getPlan(); }
    orvanta::Drawing& detail(const API::GuidRecord& guid)
    {
        return *orvanta::Host::get().findDrawing(API::DetailDatabase, orvanta::Host::toGuid(guid));
    }
    static ElementLink linkOf(const API::HostElement& element, orvanta::Drawing& drawing)
    {
        return ElementLink(orvanta::Host::toGuid(element.record.header.guid), &drawing);
    }
    // getElement hands back a raw pointer, wrapped here so the test owns it; it may be null, which
    // each test checks with ASSERT_NE.
    std::unique_ptr<orvanta::Element> load(const API::HostElement& element, orvanta::Drawing& drawing)
    {
        return std::unique_ptr<orvanta::Element>(drawing.getElement(linkOf(element, drawing)));
    }
};

}  // namespace

// Each prepareElement call takes one step: the first shows the hidden layer (flags drop to
// locked), the second unlocks it (flags 0). currentOnly decides finish: true puts hidden and
// locked back, false leaves the layer open.
TEST_F(EditManagerTest, AHiddenAndLockedLayerIsShownThenUnlockedAndPutBack)
{
    struct Case {
        const char* what;
        bool currentOnly;
        std::uint16_t afterFinish;
    };
    const Case cases[] = {
        {"for this command only", true, API::LayerHidden | API::LayerLocked},
        {"kept afterwards", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the layer, since the previous case's finish may have left it open.
        layer(ClosedLayer, "Closed", API::LayerHidden | API::LayerLocked);
        const API::HostElement& element = wall(ClosedLayer);
        // As the later tests use it, the first constructor argument turns teamwork reservations on
        // and the second allows unlocking in databases other than the current one.
        EditManager manager(false, false);
        std::unique_ptr<orvanta::Element> loaded = load(element, plan());
        ASSERT_NE(loaded, nullptr);

        EXPECT_FALSE(manager.isLayerShown(linkOf(element, plan())));
        EXPECT_TRUE(manager.prepareElement(*loaded, c.currentOnly, true, true));
        EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);  // one call shows it
        EXPECT_TRUE(manager.isLayerShown(linkOf(element, plan())));
        EXPECT_FALSE(manager.isLayerUnlocked(linkOf(element, plan())));
        EXPECT_TRUE(manager.prepareElement(*loaded, c.currentOnly, true, true));
        EXPECT_EQ(layerFlags(ClosedLayer), 0);  // the next unlocks it
        EXPECT_TRUE(manager.isLayerUnlocked(linkOf(element, plan())));

        manager.finish(false);
        EXPECT_EQ(layerFlags(ClosedLayer), c.afterFinish);
    }
}

// The injected error makes one attribute-modify request fail: prepareElement still answers true
// and the layer stays locked, so it is storing the element that reports the failure.
TEST_F(EditManagerTest, ALayerThatCannotBeWrittenLeavesTheFailureToTheStore)
{
    const API::HostElement& element = wall(LockedLayer);
    EditManager manager(false, false);
    std::unique_ptr<orvanta::Element> loaded = load(element, plan());
    ASSERT_NE(loaded, nullptr);
    host.injectFailure(API::ModifyAttributeSelector, API::ErrGeneral, 1);
    EXPECT_TRUE(manager.prepareElement(*loaded, true, true, true));
    EXPECT_EQ(layerFlags(LockedLayer), API::LayerLocked);
    EXPECT_FALSE(plan().storeElement(*loaded, false, false));
}

TEST_F(EditManagerTest, ShowingTheLayerOfALink)
{
    const API::HostElement& element = wall(ClosedLayer);
    EditManager manager(false, false);
    // showElementLayer opens the hidden layer for good: restoreLayers leaves it shown, still
    // locked.
    EXPECT_TRUE(manager.showElementLayer(linkOf(element, plan())));
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);
    manager.restoreLayers();  // shown for good: not hidden again
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);

    // An element the host does not know has no layer to show.
    const ElementLink unknown(orvanta::Host::toGuid(API::makeGuid(999)), &plan());
    EXPECT_FALSE(manager.showElementLayer(unknown));

    // Logs are cleared so the count covers the filter call alone, which must make exactly one
    // 'EFLT' request.
    host.clearLogs();
    manager.passesRenovationFilter(linkOf(element, plan()));
    ASSERT_EQ(host.countRequests('EFLT'), 1u);
}

// The wall lies locked in detail database B while the floor plan is current. Without anyDatabase
// nothing is unlocked; with it one 'ULCK' clears lockId and finish issues one 'LOCK', so lockId
// ends non-zero either way.
TEST_F(EditManagerTest, LockedElementsAreUnlockedWhereTheyLieAndLockedThere)
{
    const API::GuidRecord b = host.getProject().addDatabase(API::DetailDatabase, "B").guid;
    // Host reset after adding the database, before detail(b) looks the drawing up.
    orvanta::Host::get().reset();
    struct Case {
        const char* what;
        bool anyDatabase;
        std::size_t unlocks;
    };
    const Case cases[] = {
        {"current drawing only", false, 0},
        {"any database", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& element = wall(OpenLayer, true, &b);
        std::unique_ptr<orvanta::Element> loaded = load(element, detail(b));
        ASSERT_NE(loaded, nullptr);
        plan().requestDRDB();  // the floor plan is current again
        host.clearLogs();
        EditManager manager(false, c.anyDatabase);
        EXPECT_TRUE(manager.prepareElement(*loaded, true, true, true));
        EXPECT_EQ(host.countRequests('ULCK'), c.unlocks);
        // lockId stays set exactly when no unlock request was made.
        EXPECT_EQ(element.record.header.lockId != 0, c.unlocks == 0);
        manager.finish(false);
        EXPECT_EQ(host.countRequests('LOCK'), c.unlocks);
        EXPECT_NE(element.record.header.lockId, 0);
    }
}

// Locked walls in list order plan, plan, B, plan: unlock requests follow runs of consecutive links
// in one database, so four elements need three 'ULCK' and later three 'LOCK' requests.
TEST_F(EditManagerTest, UnlockRequestsFollowTheDatabasesOfTheList)
{
    const API::GuidRecord b = host.getProject().addDatabase(API::DetailDatabase, "B").guid;
    orvanta::Host::get().reset();
    API::HostElement* elements[] = {&wall(OpenLayer, true), &wall(OpenLayer, true), &wall(OpenLayer, true, &b),
                                    &wall(OpenLayer, true)};
    ElementLinkList list;
    list.append(linkOf(*elements[0], plan()));
    list.append(linkOf(*elements[1], plan()));
    list.append(linkOf(*elements[2], detail(b)));
    list.append(linkOf(*elements[3], plan()));
    host.clearLogs();
    EditManager manager(false, true);
    // prepareElements is expected to return 0 for this list while all four elements end up
    // unlocked.
    EXPECT_EQ(manager.prepareElements(list, true, true, true), 0);
    EXPECT_EQ(host.countRequests('ULCK'), 3u);  // A, then B, then A
    EXPECT_EQ(manager.getUnlockedCount(), 4u);
    for (const API::HostElement* element : elements)
        EXPECT_EQ(element->record.header.lockId, 0);
    manager.relockElements();
    EXPECT_EQ(host.countRequests('LOCK'), 3u);
    for (const API::HostElement* element : elements)
        EXPECT_NE(element->record.header.lockId, 0);
    manager.relockElements();  // nothing left
    EXPECT_EQ(host.countRequests('LOCK'), 3u);
}

// Reservation is tried only when the project is shared, online and teamwork was asked for. A free
// element costs one 'RSRV' and counts as reserved; one already held by Me costs none; one held by
// Colleague costs a request that reserves nothing, and prepareElement answers false.
TEST_F(EditManagerTest, TeamworkReservationsAreTakenAndGivenBackOnce)
{
    struct Case {
        const char* what;
        bool shared, online, teamwork;
        std::int16_t owner;
        bool prepared;
        std::size_t reserves, reserved;
    };
    const Case cases[] = {
        {"not shared", false, true, true, 0, true, 0, 0},
        {"shared but offline", true, false, true, 0, true, 0, 0},
        {"teamwork not asked for", true, true, false, 0, true, 0, 0},
        {"free element", true, true, true, 0, true, 1, 1},
        {"already mine", true, true, true, Me, true, 0, 0},
        {"held by a colleague", true, true, true, Colleague, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unshares first, since share leaves the project shared for the next case.
        host.getProject().getState().shared = false;
        if (c.shared)
            share(c.online);
        API::HostElement& element = wall();
        element.record.header.ownerUserId = c.owner;
        std::unique_ptr<orvanta::Element> loaded = load(element, plan());
        ASSERT_NE(loaded, nullptr);
        host.clearLogs();
        EditManager manager(c.teamwork, false);
        EXPECT_EQ(manager.prepareElement(*loaded, true, true, true), c.prepared);
        EXPECT_EQ(host.countRequests('RSRV'), c.reserves);
        EXPECT_EQ(manager.getReservedCount(), c.reserved);
        // Releasing twice must still give exactly one 'RLSE' per reservation taken, so the second
        // call finds nothing left.
        manager.releaseReservations();
        manager.releaseReservations();
        EXPECT_EQ(host.countRequests('RLSE'), c.reserved);
        if (c.reserved != 0) {
            // A released element is expected to have no owner again.
            EXPECT_EQ(element.record.header.ownerUserId, 0);
        }
    }
}

// The wall is locked on the hidden-and-locked layer, yet its hotlink guid stops everything: no
// preparing, no unlock request, and the layer flags stay as they were.
TEST_F(EditManagerTest, ElementsOfHotlinkedModulesAreNeverPrepared)
{
    API::HostElement& element = wall(ClosedLayer, true);
    element.record.header.hotlinkGuid = API::makeGuid(77);
    std::unique_ptr<orvanta::Element> loaded = load(element, plan());
    ASSERT_NE(loaded, nullptr);
    EditManager manager(false, true);
    EXPECT_FALSE(manager.prepareElement(*loaded, true, true, true));
    ElementLinkList list;
    list.append(linkOf(element, plan()));
    EXPECT_EQ(manager.prepareElements(list, true, true, true), 0);
    EXPECT_EQ(host.countRequests('ULCK'), 0u);
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerHidden | API::LayerLocked);
}
