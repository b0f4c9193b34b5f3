// The edit manager end to end on the stand-in host: layers shown and
// unlocked and put back, locked elements unlocked in their own database and
// locked again, teamwork reservations taken and given back once.

#include "project/EditManager.h"

#include "support/InProcessFixture.h"

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "standin/HostProject.h"
#include "attributes/Layer.h"
#include "attributes/LayerMap.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using orvanta::EditManager;
using orvanta::ElementLink;
using orvanta::ElementLinkList;

namespace {

namespace AttributeType = orvanta::AttributeType;

// Layer indices written in SetUp; OpenLayer carries no flags and is the default layer for walls.
constexpr std::int16_t OpenLayer = 1;
constexpr std::int16_t ClosedLayer = 2;  // hidden and locked
constexpr std::int16_t LockedLayer = 3;
// User ids for teamwork: Me is the current user that share sets, and Colleague is a second project
// member whose ownership blocks reservations.
constexpr std::int16_t Me = 1;
constexpr std::int16_t Colleague = 2;

// Fixture that registers the layer attribute creator and writes three layers into the host's
// attributes before each test, so that an element's layer can be looked up as a Layer.
class EditManagerTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Registered before any layer is read, so that layer lookups through the specification
        // make Layer objects.
        orvanta::Specification::addCreator(AttributeType::Layer, &orvanta::Layer::create);
        layer(OpenLayer, "Open", 0);
        layer(ClosedLayer, "Closed", API::LayerHidden | API::LayerLocked);
        layer(LockedLayer, "Locked", API::LayerLocked);
    }

    void layer(std::int16_t index, const char* name, std::uint16_t flags)
    {
        // put writes the layer record and its header flags are then overwritten; tests call this
        // again to reset a layer that an earlier round changed.
        host.getProject().getAttributes().put(AttributeType::Layer, index, name).header.flags = flags;
    }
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
        // Reset so that the framework forgets what it cached before the project became shared.
        orvanta::Host::get().reset();
    }
    /// Adds a wall to the floor plan (or to the detail of guid) and answers its host element.
    API::HostElement& wall(std::int16_t layerIndex = OpenLayer, bool locked = false,
                           const API::GuidRecord* detailGuid = nullptr)
    {
        // Floor-plan walls go through addElement, which takes the layer. Detail walls go through
        // addElementTo, which takes no layer, so the layer is then set on the header for both
        // kinds.
        API::HostElement& added = detailGuid == nullptr
                                      ? host.getProject().addElement(API::WallType, 0, layerIndex)
                                      : host.getProject().addElementTo(API::DetailDatabase, *detailGuid, API::WallType);
        added.record.header.layerIndex = layerIndex;
        // A nonzero lock id marks the element locked; tests read it back to see unlocks (0) and
        // relocks (nonzero).
        added.record.header.lockId = locked ? 1 : 0;
        return added;
    }
    orvanta::Plan& plan() { return *orvanta::Host::get().getProject()->getPlan(); }
    orvanta::Drawing& detail(const API::GuidRecord& guid)
    {
        // The detail database must already be added and the caches reset, since the found drawing
        // is dereferenced directly.
        return *orvanta::Host::get().findDrawing(API::DetailDatabase, orvanta::Host::toGuid(guid));
    }
    static ElementLink linkOf(const API::HostElement& element, orvanta::Drawing& drawing)
    {
        return ElementLink(orvanta::Host::toGuid(element.record.header.guid), &drawing);
    }
    std::unique_ptr<orvanta::Element> load(const API::HostElement& element, orvanta::Drawing& drawing)
    {
        // The caller owns the loaded element; tests assert it is not null before use.
        return std::unique_ptr<orvanta::Element>(drawing.getElement(linkOf(element, drawing)));
    }
};

}  // namespace

TEST_F(EditManagerTest, AHiddenAndLockedLayerIsShownThenUnlockedAndPutBack)
{
    struct Case {
        const char* what;
        bool currentOnly;
        std::uint16_t afterFinish;
    };
    // With currentOnly the layer goes back to hidden and locked at finish; without it, finish
    // leaves the layer shown and unlocked (flags 0).
    const Case cases[] = {
        {"for this command only", true, API::LayerHidden | API::LayerLocked},
        {"kept afterwards", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are reset every round, since the round before may have left them at 0.
        layer(ClosedLayer, "Closed", API::LayerHidden | API::LayerLocked);
        const API::HostElement& element = wall(ClosedLayer);
        EditManager manager(false, false);
        std::unique_ptr<orvanta::Element> loaded = load(element, plan());
        ASSERT_NE(loaded, nullptr);

        EXPECT_FALSE(manager.isLayerShown(linkOf(element, plan())));
        // Each prepareElement call lifts one restriction. The first call clears the hidden flag
        // and leaves only locked, and the second call clears the lock.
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

TEST_F(EditManagerTest, ALayerThatCannotBeWrittenLeavesTheFailureToTheStore)
{
    const API::HostElement& element = wall(LockedLayer);
    EditManager manager(false, false);
    std::unique_ptr<orvanta::Element> loaded = load(element, plan());
    ASSERT_NE(loaded, nullptr);
    // Only the layer update fails, and only once. prepareElement still answers true and the layer
    // stays locked, so it is storeElement that then fails.
    host.injectFailure(API::Requests::ModifyAttribute::selector, API::ErrGeneral, 1);
    EXPECT_TRUE(manager.prepareElement(*loaded, true, true, true));
    EXPECT_EQ(layerFlags(LockedLayer), API::LayerLocked);
    EXPECT_FALSE(plan().storeElement(*loaded, false, false));
}

TEST_F(EditManagerTest, ShowingTheLayerOfALink)
{
    const API::HostElement& element = wall(ClosedLayer);
    EditManager manager(false, false);
    // showElementLayer shows the closed layer for good, so the later restoreLayers leaves it
    // visible and still locked.
    EXPECT_TRUE(manager.showElementLayer(linkOf(element, plan())));
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);
    manager.restoreLayers();  // shown for good: not hidden again
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);

    // An element the host does not know has no layer to show.
    const ElementLink unknown(orvanta::Host::toGuid(API::makeGuid(999)), &plan());
    EXPECT_FALSE(manager.showElementLayer(unknown));

    // Clearing the logs first makes the count cover only this one renovation filter call.
    host.clearLogs();
    manager.passesRenovationFilter(linkOf(element, plan()));
    ASSERT_EQ(host.countRequests('EFLT'), 1u);
}

TEST_F(EditManagerTest, LockedElementsAreUnlockedWhereTheyLieAndLockedThere)
{
    // Adds a second detail database B and resets the caches, so the framework finds B's drawing.
    const API::GuidRecord b = host.getProject().addDatabase(API::DetailDatabase, "B").guid;
    orvanta::Host::get().reset();
    struct Case {
        const char* what;
        bool anyDatabase;
        std::size_t unlocks;
    };
    // Without anyDatabase, an element locked in B while the floor plan is current gets no unlock,
    // yet prepareElement still answers true. With anyDatabase, one unlock request goes out and
    // finish sends one lock.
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
        // The element stays locked exactly when no unlock request was sent.
        EXPECT_EQ(element.record.header.lockId != 0, c.unlocks == 0);
        manager.finish(false);
        EXPECT_EQ(host.countRequests('LOCK'), c.unlocks);
        // Either way the element ends locked: it was never unlocked, or finish locked it again.
        EXPECT_NE(element.record.header.lockId, 0);
    }
}

TEST_F(EditManagerTest, UnlockRequestsFollowTheDatabasesOfTheList)
{
    const API::GuidRecord b = host.getProject().addDatabase(API::DetailDatabase, "B").guid;
    orvanta::Host::get().reset();
    // Three floor-plan walls and one wall in B, all locked; the list order plan, plan, B, plan
    // switches database twice.
    API::HostElement* elements[] = {&wall(OpenLayer, true), &wall(OpenLayer, true), &wall(OpenLayer, true, &b),
                                    &wall(OpenLayer, true)};
    ElementLinkList list;
    list.append(linkOf(*elements[0], plan()));
    list.append(linkOf(*elements[1], plan()));
    list.append(linkOf(*elements[2], detail(b)));
    list.append(linkOf(*elements[3], plan()));
    host.clearLogs();
    EditManager manager(false, true);
    // prepareElements answers how many elements failed, 0 here. Unlocks go out as one request for
    // each run of consecutive links in the same database, so 4 elements take 3 requests.
    EXPECT_EQ(manager.prepareElements(list, true, true, true), 0);
    EXPECT_EQ(host.countRequests('ULCK'), 3u);  // A, then B, then A
    EXPECT_EQ(manager.getUnlockedCount(), 4u);
    for (const API::HostElement* element : elements)
        EXPECT_EQ(element->record.header.lockId, 0);
    // Locking again also sends one request per run, and it empties the record, so a second call
    // sends nothing.
    manager.relockElements();
    EXPECT_EQ(host.countRequests('LOCK'), 3u);
    for (const API::HostElement* element : elements)
        EXPECT_NE(element->record.header.lockId, 0);
    manager.relockElements();  // nothing left
    EXPECT_EQ(host.countRequests('LOCK'), 3u);
}

TEST_F(EditManagerTest, TeamworkReservationsAreTakenAndGivenBackOnce)
{
    struct Case {
        const char* what;
        bool shared, online, teamwork;
        std::int16_t owner;
        bool prepared;
        std::size_t reserves, reserved;
    };
    // A reservation is asked for only when the project is shared and online, teamwork is asked
    // for, and the element is not already the current user's. A colleague's element is asked for
    // but refused: prepareElement answers false and nothing is recorded.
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
        // Sharing is switched off every round so that an earlier share call does not leak into the
        // not-shared case.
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
        // Two releases in a row check that each recorded reservation is given back once: the
        // release count equals the recorded count, not twice it.
        manager.releaseReservations();
        manager.releaseReservations();
        EXPECT_EQ(host.countRequests('RLSE'), c.reserved);
        if (c.reserved != 0) {
            // A released element has no owner again.
            EXPECT_EQ(element.record.header.ownerUserId, 0);
        }
    }
}

TEST_F(EditManagerTest, ElementsOfHotlinkedModulesAreNeverPrepared)
{
    // The wall is locked and lies on the hidden, locked layer, so anything the manager prepared
    // would show up as an unlock or as a layer change.
    API::HostElement& element = wall(ClosedLayer, true);
    element.record.header.hotlinkGuid = API::makeGuid(77);
    std::unique_ptr<orvanta::Element> loaded = load(element, plan());
    ASSERT_NE(loaded, nullptr);
    EditManager manager(false, true);
    EXPECT_FALSE(manager.prepareElement(*loaded, true, true, true));
    ElementLinkList list;
    list.append(linkOf(element, plan()));
    // The list call answers 0 failures, so the hotlinked element is skipped rather than counted as
    // failed, and the host sees no unlock and no layer change.
    EXPECT_EQ(manager.prepareElements(list, true, true, true), 0);
    EXPECT_EQ(host.countRequests('ULCK'), 0u);
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerHidden | API::LayerLocked);
}

TEST_F(EditManagerTest, ReservationsInBulkAreOneRequestAndStayRecordedWhenRefused)
{
    struct Case {
        const char* what;
        bool withColleaguesElement;
        bool hostRefuses;
        bool remember;
        std::int32_t failed;
        std::size_t recorded;
    };
    // The whole list goes into one reservation request. With a colleague's element the request
    // fails: 2 failures, for the free and the colleague's element, and both are recorded. A
    // refused request counts and records the one free element. Mine needs no reservation. Without
    // remember nothing is recorded.
    const Case cases[] = {
        {"a free element and one of mine", false, false, true, 0, 1},
        {"a colleague's element fails the whole request", true, false, true, 2, 2},
        {"the host refuses the request", false, true, true, 1, 1},
        {"reserved but not remembered", false, false, false, 0, 0},
    };
    // The project is shared once for all rounds; each round adds its own new walls.
    share(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& free = wall();
        API::HostElement& mine = wall();
        mine.record.header.ownerUserId = Me;
        ElementLinkList list;
        list.append(linkOf(free, plan()));
        list.append(linkOf(mine, plan()));
        API::HostElement* held = nullptr;
        if (c.withColleaguesElement) {
            held = &wall();
            held->record.header.ownerUserId = Colleague;
            list.append(linkOf(*held, plan()));
        }
        host.clearLogs();
        if (c.hostRefuses)
            host.injectFailure('RSRV', API::ErrGeneral, 1);
        EditManager manager(true, false);
        EXPECT_EQ(manager.prepareElements(list, true, true, c.remember), c.failed);
        EXPECT_EQ(host.countRequests('RSRV'), 1u);
        EXPECT_EQ(manager.getReservedCount(), c.recorded);
        manager.finish(false);
        manager.finish(false);
        // One release request covers everything recorded, and the second finish sends none.
        EXPECT_EQ(host.countRequests('RLSE'), c.recorded != 0 ? 1u : 0u);
        // Only what this manager reserved is given back; a colleague keeps theirs.
        EXPECT_EQ(free.record.header.ownerUserId, c.remember ? 0 : (c.hostRefuses ? 0 : Me));
        EXPECT_EQ(mine.record.header.ownerUserId, Me);
        if (held != nullptr) {
            EXPECT_EQ(held->record.header.ownerUserId, Colleague);
        }
    }
}

TEST_F(EditManagerTest, ReservingOneElementMakesTheCurrentUserItsOwner)
{
    share(true);
    API::HostElement& element = wall();
    std::unique_ptr<orvanta::Element> loaded = load(element, plan());
    ASSERT_NE(loaded, nullptr);
    EditManager manager(true, false);
    // With remember false, the reservation is taken and written into the loaded element's record
    // but is not recorded for release.
    ASSERT_TRUE(manager.prepareElement(*loaded, true, true, false));
    EXPECT_EQ(loaded->getHostRecord().header.ownerUserId, Me);
    EXPECT_EQ(manager.getReservedCount(), 0u);  // not remembered: kept after the command

    host.clearLogs();
    EXPECT_TRUE(manager.prepareElement(*loaded, true, true, true));  // already mine now
    EXPECT_EQ(host.countRequests('RSRV'), 0u);
}

// B is added and the caches are reset, so its drawing can be found for the third wall.
TEST_F(EditManagerTest, FailedUnlocksAreCountedAndStillLockedAgainAtTheEnd)
{
    const API::GuidRecord b = host.getProject().addDatabase(API::DetailDatabase, "B").guid;
    orvanta::Host::get().reset();
    API::HostElement* elements[] = {&wall(OpenLayer, true), &wall(OpenLayer, true), &wall(OpenLayer, true, &b)};
    ElementLinkList list;
    list.append(linkOf(*elements[0], plan()));
    list.append(linkOf(*elements[1], plan()));
    list.append(linkOf(*elements[2], detail(b)));
    host.clearLogs();
    host.injectFailure('ULCK', API::ErrGeneral, 1);  // the floor plan's two
    EditManager manager(false, true);
    // The floor plan's one shared unlock request fails, which counts 2 failures for its two walls,
    // while B's request succeeds. All three still count as unlocked, so locking again covers them
    // all.
    EXPECT_EQ(manager.prepareElements(list, true, true, true), 2);
    EXPECT_EQ(host.countRequests('ULCK'), 2u);
    EXPECT_NE(elements[0]->record.header.lockId, 0);
    EXPECT_EQ(elements[2]->record.header.lockId, 0);
    EXPECT_EQ(manager.getUnlockedCount(), 3u);

    // A single element whose unlock fails is still editable as far as the
    // manager knows, but is not recorded for locking again.
    API::HostElement& single = wall(OpenLayer, true);
    std::unique_ptr<orvanta::Element> loaded = load(single, plan());
    ASSERT_NE(loaded, nullptr);
    // A single element whose unlock fails stays locked, yet prepareElement answers true and the
    // unlocked count stays at 3.
    host.injectFailure('ULCK', API::ErrGeneral, 1);
    EXPECT_TRUE(manager.prepareElement(*loaded, true, true, true));
    EXPECT_TRUE(loaded->isLocked());
    EXPECT_EQ(manager.getUnlockedCount(), 3u);

    // Every element of the list is locked again, including the two whose unlock failed.
    manager.relockElements();
    for (const API::HostElement* element : elements)
        EXPECT_NE(element->record.header.lockId, 0);
}

TEST_F(EditManagerTest, FinishWindsUpInOrderAndBringsTheStartDrawingBack)
{
    const API::GuidRecord b = host.getProject().addDatabase(API::DetailDatabase, "B").guid;
    share(true);
    struct Case {
        const char* what;
        bool restoreDatabase;
        std::vector<API::Selector> expected;
    };
    // finish winds up in a fixed order. It locks again first; then, only with restoreDatabase, it
    // sends the CHWD and CDAT requests; then it puts layers back and releases reservations last.
    const Case cases[] = {
        {"with the start drawing", true, {'LOCK', 'CHWD', 'CDAT', API::Requests::ModifyAttribute::selector, 'RLSE'}},
        {"staying where the work ended", false, {'LOCK', API::Requests::ModifyAttribute::selector, 'RLSE'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The locked layer is reset every round, since prepareElement unlocks it.
        layer(LockedLayer, "Locked", API::LayerLocked);
        plan().requestDRDB();  // the floor plan is current
        API::HostElement& element = wall(LockedLayer, true, &b);
        EditManager manager(true, true);
        // The manager takes the drawing current at construction, here the floor plan, as its start
        // drawing.
        ASSERT_EQ(manager.getStartDrawing(), &plan());
        std::unique_ptr<orvanta::Element> loaded = load(element, detail(b));  // the detail becomes current
        ASSERT_NE(loaded, nullptr);
        ASSERT_TRUE(manager.prepareElement(*loaded, true, true, true));
        EXPECT_EQ(layerFlags(LockedLayer), 0);
        EXPECT_EQ(element.record.header.lockId, 0);

        host.clearLogs();
        manager.finish(c.restoreDatabase);
        // Only the wind-up selectors are kept, so other logged requests do not disturb the order
        // compared.
        std::vector<API::Selector> windUp;
        for (const API::RequestLogEntry& entry : host.getRequestLog()) {
            if (entry.selector == 'LOCK' || entry.selector == 'CHWD' || entry.selector == 'CDAT' ||
                entry.selector == API::Requests::ModifyAttribute::selector || entry.selector == 'RLSE')
                windUp.push_back(entry.selector);
        }
        // The element is locked again while its layer is still open.
        EXPECT_EQ(windUp, c.expected);
        EXPECT_NE(element.record.header.lockId, 0);
        EXPECT_EQ(layerFlags(LockedLayer), API::LayerLocked);
        EXPECT_EQ(element.record.header.ownerUserId, 0);
        if (c.restoreDatabase) {
            EXPECT_EQ(orvanta::Host::get().getCurrentDrawing(), &plan());
        }
    }
}

TEST_F(EditManagerTest, GivenLayerStatesAreTheOnesPutBack)
{
    // The command started when the open layer was hidden.
    auto initial = std::make_shared<orvanta::LayerMap>(true);
    initial->setHidden(orvanta::Layer(orvanta::AttributeLink(OpenLayer, AttributeType::Layer,
                                                             orvanta::Host::get().getSpecification())),
                       true);
    // Built with a given layer map, the manager puts back the states from that map, not the ones
    // it finds on the host: the open layer comes back hidden although the host had it shown.
    EditManager manager(initial, false, false);

    const API::HostElement& closed = wall(ClosedLayer);
    ElementLinkList list;
    list.append(linkOf(closed, plan()));
    list.append(ElementLink(orvanta::Host::toGuid(API::makeGuid(999)), &plan()));  // unknown: no layer
    // The closed layer's hidden flag is cleared, while the unknown link gives no layer to show.
    EXPECT_EQ(manager.showLayersOf(list), 1);
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);

    manager.restoreLayers();
    EXPECT_EQ(layerFlags(OpenLayer), API::LayerHidden);
    EXPECT_EQ(layerFlags(ClosedLayer), API::LayerLocked);  // shown for good
    // The locked layer was never touched, so it keeps its flag.
    EXPECT_EQ(layerFlags(LockedLayer), API::LayerLocked);
}
