/*
 * Exercises the framework's element class against an in-process host. Each test adds host
 * elements, mostly walls, to the project and edits their records directly. It then wraps one in a
 * SampleElement linked to the floor plan through elementOf and checks what the element reads from
 * the host, caches, writes back or refuses. Host requests are counted by selector to show which
 * requests a call sends and whether a cached value saved one. Failures are injected per selector
 * to reach the error paths. The transformation and fill record tests use no fixture at all.
 */
#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "host/api/AttributeRecords.h"
#include "standin/AttributeTable.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Layer.h"
#include "attributes/Storey.h"
#include "elements/SampleElement.h"
#include "runtime/Host.h"
#include "geometry/CadPolygon.h"
#include "geometry/PolyPoint.h"
#include "geometry/Transformation.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/ElementRegistry.h"
#include "project/Project.h"
#include "project/Section.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;
using elementtest::SampleElement;

namespace {

// Copies the string's bytes into a block, with the size narrowed to 32 bits.
MemoryBlock blockOf(const std::string& bytes)
{
    return MemoryBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// Answers an empty string for both a null and an empty block; tests that must tell these apart
// check the pointer itself.
std::string bytesOf(const MemoryBlock* block)
{
    return block != nullptr && !block->isEmpty() ? std::string(block->getData(), block->getSize()) : "";
}

/// A sample element with a fixed outline and location, for the fallbacks
/// that need them.
class OutlinedElement : public SampleElement {
public:
    using SampleElement::SampleElement;
    // Answers null when no corners are set, otherwise a polygon through the corners at height 0 in
    // the order given, which the neighbour-point fallback reads.
    std::unique_ptr<CadPolygon> getOutline() const override
    {
        if (corners.empty())
            return nullptr;
        auto outline = std::make_unique<CadPolygon>(0, 0, true);
        for (const API_Coord& corner : corners)
            outline->push_back(new PolyPoint(CadPoint(corner.x, corner.y, 0.0), 0.0, 0));
        return outline;
    }
    // A fixed point, so the last fallback of the neighbour-point test has the known answer (7, 8).
    CadPoint getLocation() const override { return CadPoint(7.0, 8.0, 0.0); }
    std::vector<API_Coord> corners;
};

class ElementTest : public envtest::InProcess {
protected:
    // The host-side project, whose records tests edit directly before wrapping an element.
    API::HostProject& project() { return host.getProject(); }

    // The framework's drawing for the floor plan, looked up by a floor-plan database link on each
    // call.
    Drawing* plan() { return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid())); }

    /// Adds a wall to the host's floor plan and answers it.
    API::HostElement& addWall() { return project().addElement(API::WallType); }

    /// Answers the framework element of a host element of the floor plan.
    std::unique_ptr<SampleElement> elementOf(const API::HostElement& placed)
    {
        // The element id takes the host record's type id narrowed to a byte, and the link carries
        // the host guid on the floor plan. The wrapped element therefore addresses the same host
        // element the test edited.
        ElementLink link(element_id(static_cast<std::uint8_t>(placed.record.header.typeId)));
        link.setGuid(Host::toGuid(placed.record.header.guid), plan());
        return std::make_unique<SampleElement>(placed.record.full(), link);
    }

    // The number of requests with this selector the host has received so far, so counts grow
    // across calls within a test.
    std::size_t count(const char* selector) { return host.countRequests(API::selectorFromText(selector)); }
};

}  // namespace

// ---- User data --------------------------------------------------------------

TEST_F(ElementTest, MissingUserDataIsLoadedOnceUnlessForced)
{
    auto element = elementOf(addWall());
    EXPECT_FALSE(element->hasUserData());
    EXPECT_TRUE(element->isUserDataLoaded());
    EXPECT_EQ(element->getUserData(), nullptr);
    // The three queries above sent a single request between them. Missing data still counts as
    // loaded, so only a forced load asks again.
    EXPECT_EQ(count("GUDT"), 1u);
    element->loadUserData(true);
    EXPECT_EQ(count("GUDT"), 2u);
}

TEST_F(ElementTest, UserDataIsReadFromTheHost)
{
    API::HostElement& wall = addWall();
    wall.userData = API::UserDataBlock{3, 0x5757, 12, "abc"};
    auto element = elementOf(wall);
    // Marked changed first, so the next lines show that reading from the host clears the flag.
    element->setUserDataChanged(true);
    const std::unique_ptr<MemoryBlock> block = element->getUserData();
    EXPECT_EQ(bytesOf(block.get()), "abc");
    EXPECT_FALSE(element->isUserDataChanged());
    // The record's version and flags stay with the host.
    EXPECT_EQ(element->getUserDataVersion(), 1);
    EXPECT_EQ(element->getUserDataFlags(), 12u);
}

TEST_F(ElementTest, FetchUserDataReportsVersionAndPlatformKind)
{
    const struct {
        std::int16_t version;
        std::uint16_t sign;
        std::int32_t kind;
    } cases[] = {{1, 0x4D4D, 1}, {2, 0x5757, 2}, {-3, 0x1234, 2}};
    for (const auto& c : cases) {
        API::HostElement& wall = addWall();
        wall.userData = API::UserDataBlock{c.version, c.sign, 0, "xy"};
        // Preset to 99 so the checks prove the call writes both outputs.
        std::int32_t version = 99;
        std::int32_t kind = 99;
        const std::unique_ptr<MemoryBlock> block = elementOf(wall)->fetchUserData(&version, &kind);
        EXPECT_EQ(bytesOf(block.get()), "xy");
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(ElementTest, FetchUserDataWithoutDataOrWithAHostError)
{
    API::HostElement& wall = addWall();
    auto element = elementOf(wall);
    // Missing data is no error: null outputs are accepted, and the answer is a non-null empty
    // block.
    const std::unique_ptr<MemoryBlock> none = element->fetchUserData(nullptr, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isEmpty());

    host.injectFailure(API::selectorFromText("GUDT"), API::ErrGeneral);
    std::int32_t version = 99;
    std::int32_t kind = 99;
    // On a host error the answer is null, and both outputs are reset from 99 to 0.
    EXPECT_EQ(element->fetchUserData(&version, &kind), nullptr);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(kind, 0);
}

TEST_F(ElementTest, WriteUserDataHoldsWhatItWroteAndKeepsItsBlockOnFailure)
{
    API::HostElement& wall = addWall();
    auto element = elementOf(wall);
    element->setUserData(std::make_unique<MemoryBlock>(blockOf("old")));

    // A successful write stores the bytes with version 1, sign 0x5757 and the given flags, and the
    // element then holds the written block in place of the old one.
    EXPECT_TRUE(element->writeUserData(blockOf("new"), false, false, 12));
    ASSERT_TRUE(wall.userData.has_value());
    EXPECT_EQ(wall.userData->bytes, "new");
    EXPECT_EQ(wall.userData->version, 1);
    EXPECT_EQ(wall.userData->platformSign, 0x5757);
    EXPECT_EQ(wall.userData->flags, 12u);
    EXPECT_EQ(bytesOf(element->getUserData().get()), "new");

    host.injectFailure(API::selectorFromText("SUDT"), API::ErrGeneral);
    // When SUDT fails, both the held block and the host's record keep the bytes written last.
    EXPECT_FALSE(element->writeUserData(blockOf("lost"), false, false, 12));
    EXPECT_EQ(bytesOf(element->getUserData().get()), "new");
    EXPECT_EQ(wall.userData->bytes, "new");
}

TEST_F(ElementTest, WriteUserDataRefusesAnEmptyBlock)
{
    API::HostElement& wall = addWall();
    auto element = elementOf(wall);
    element->setUserData(std::make_unique<MemoryBlock>(blockOf("held")));
    // Refused whatever the second argument says and before any request. Neither SUDT nor OBSV is
    // sent, although a true third argument leads to OBSV in the next test.
    for (const bool allowEmpty : {false, true})
        EXPECT_FALSE(element->writeUserData(MemoryBlock(), allowEmpty, true, 12));
    EXPECT_EQ(count("SUDT"), 0u);
    EXPECT_EQ(count("OBSV"), 0u);
    EXPECT_EQ(bytesOf(element->getUserData().get()), "held");
}

TEST_F(ElementTest, ObservingFollowsTheWriteWhateverItAnswered)
{
    API::HostElement& wall = addWall();
    auto element = elementOf(wall);
    // The write fails this once, yet OBSV is still sent and the host marks the wall observed;
    // setObserved(false) then clears that mark.
    host.injectFailure(API::selectorFromText("SUDT"), API::ErrGeneral, 1);
    EXPECT_FALSE(element->writeUserData(blockOf("data"), false, true, 12));
    EXPECT_EQ(count("OBSV"), 1u);
    EXPECT_TRUE(project().findElement(wall.record.header.guid)->observed);
    EXPECT_TRUE(element->setObserved(false));
    EXPECT_FALSE(project().findElement(wall.record.header.guid)->observed);
}

TEST_F(ElementTest, DetachMakesAHeldBlockChanged)
{
    API::HostElement& wall = addWall();
    wall.record.header.hotlinkGuid = API::makeGuid(77);
    auto element = elementOf(wall);
    element->setUserData(std::make_unique<MemoryBlock>(blockOf("keep")));
    element->setUserDataChanged(false);
    // Detaching a wall that holds a block marks the block changed, clears the hotlink guid and
    // leaves the link with no defined database.
    element->detach();
    EXPECT_FALSE(element->isValid());
    EXPECT_TRUE(element->isUserDataChanged());
    EXPECT_FALSE(element->getHotlinkGuid().isValid());
    EXPECT_FALSE(element->getLink().getDatabaseLink().isDefined());

    auto bare = elementOf(addWall());
    bare->detach();
    // Without a held block there is nothing to mark, so the flag stays false.
    EXPECT_FALSE(bare->isUserDataChanged());
}

TEST_F(ElementTest, FurtherHeaderValuesTravelWithTheRecord)
{
    API::HostElement& wall = addWall();
    wall.record.header.modificationStamp = 41;
    wall.record.header.hotlinkInstanceGuid = API::makeGuid(61);
    wall.record.header.drawIndex = 3;
    wall.record.header.displayFlag = 1;
    auto element = elementOf(wall);
    EXPECT_EQ(element->getModificationStamp(), 41u);
    EXPECT_EQ(element->getHotlinkInstanceGuid(), Host::toGuid(API::makeGuid(61)));
    EXPECT_EQ(element->getDrawIndex(), 3);
    EXPECT_EQ(element->getDisplayFlag(), 1);

    element->setModificationStamp(42);
    element->setHotlinkInstanceGuid(Host::toGuid(API::makeGuid(62)));
    element->setDrawIndex(-2);
    element->setDisplayFlag(0xFF);
    // The changed values come back in a freshly made host record, including a negative draw index
    // and display flag 0xFF.
    const std::unique_ptr<API::Element> made = element->makeHostElement();
    EXPECT_EQ(made->header.modificationStamp, 42u);
    EXPECT_EQ(made->header.hotlinkInstanceGuid, API::makeGuid(62));
    EXPECT_EQ(made->header.drawIndex, -2);
    EXPECT_EQ(made->header.displayFlag, 0xFF);

    // A detached element is no instance of a hotlink any more.
    element->detach();
    EXPECT_FALSE(element->getHotlinkInstanceGuid().isValid());
}

TEST_F(ElementTest, PairingsAreMadeAndRemovedInTheHost)
{
    API::HostElement& first = addWall();
    API::HostElement& second = addWall();
    auto element = elementOf(first);
    const auto other = elementOf(second);
    // Unpairing before any pairing answers false; pairing then records the partner's guid in the
    // first wall's pairs.
    EXPECT_FALSE(element->unpairFrom(*other)) << "not paired yet";
    EXPECT_TRUE(element->pairWith(*other));
    EXPECT_EQ(first.pairs, std::vector<API::GuidRecord>{second.record.header.guid});
    EXPECT_FALSE(element->pairWith(*element)) << "an element is no pair of itself";
    EXPECT_TRUE(element->unpairFrom(*other));
    EXPECT_TRUE(first.pairs.empty());
    element->detach();
    EXPECT_FALSE(element->pairWith(*other)) << "a new element is not in the host";
}

TEST_F(ElementTest, ApplyChangesTakesOverWhatTheModifiedCopyChanged)
{
    project().addStorey(1, 3.0, "First");
    project().addStorey(2, 6.0, "Second");
    const API::GuidRecord filterA = API::makeGuid(0xA1);
    const API::GuidRecord filterB = API::makeGuid(0xB1);
    // Each case sets storey, layer, phase and filter for an unchanged and a modified copy, and
    // gives the values the target must end with. A value is taken over only where the modified
    // copy differs from the unchanged one. In "another filter" the copies go from B to A, and the
    // target, already on A, stays on A. In "every value" the target moves to storey 2, layer 8,
    // phase 3 and filter B.
    struct Case {
        const char* name;
        std::int16_t unchangedStorey, modifiedStorey;
        std::int32_t unchangedLayer, modifiedLayer;
        std::int16_t unchangedPhase, modifiedPhase;
        API::GuidRecord unchangedFilter, modifiedFilter;
        bool modifiedInSection;  // the modified copy's database is no storey database
        std::int16_t storey;
        std::int32_t layer;
        std::int16_t phase;
        API::GuidRecord filter;
    };
    // The target starts on storey 0 with layer 5, phase 1 and filter A.
    const Case cases[] = {
        {"nothing changed", 1, 1, 2, 2, 2, 2, filterB, filterB, false, 0, 5, 1, filterA},
        {"another storey", 1, 2, 2, 2, 2, 2, filterB, filterB, false, 2, 5, 1, filterA},
        {"another layer", 1, 1, 2, 7, 2, 2, filterB, filterB, false, 0, 7, 1, filterA},
        {"another phase", 1, 1, 2, 2, 2, 3, filterB, filterB, false, 0, 5, 3, filterA},
        {"another filter", 1, 1, 2, 2, 2, 2, filterB, filterA, false, 0, 5, 1, filterA},
        {"every value", 1, 2, 2, 8, 2, 3, filterA, filterB, false, 2, 8, 3, filterB},
        {"a storey outside storey databases stays", 1, 2, 2, 2, 2, 2, filterB, filterB, true, 0, 5, 1, filterA},
    };
    // A section database; the last case moves the modified copy into its drawing.
    Drawing* section =
        Host::get().getProject()->findSection(Host::toGuid(project().addDatabase(API::SectionDatabase, "S-1").guid));
    ASSERT_NE(section, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a wall with the given header values and a link naming the storey, moved into the
        // section first when asked.
        const auto made = [&](std::int16_t storey, std::int32_t layer, std::int16_t phase,
                              const API::GuidRecord& filter, bool inSection) {
            auto element = elementOf(addWall());
            API::ElementHeader& header = element->editHostRecord().header;
            header.layerIndex = layer;
            header.renovationStatus = phase;
            header.renovationFilterGuid = filter;
            ElementLink link = element->getLink();
            if (inSection)
                link.setDatabase(section);
            link.setStoreyIndex(storey);
            element->assignLink(link);
            return element;
        };
        auto target = made(0, 5, 1, filterA, false);
        const auto unchanged = made(c.unchangedStorey, c.unchangedLayer, c.unchangedPhase, c.unchangedFilter, false);
        const auto modified =
            made(c.modifiedStorey, c.modifiedLayer, c.modifiedPhase, c.modifiedFilter, c.modifiedInSection);

        // Qualified, so the base class's version runs rather than any override in SampleElement.
        target->Element::applyChanges(*modified, *unchanged);

        const API::ElementHeader& header = target->getHostRecord().header;
        // The storey is read back as the index of the link's database link.
        EXPECT_EQ(target->getLink().getDatabaseLink().getIndex(), static_cast<std::uint16_t>(c.storey));
        EXPECT_EQ(header.layerIndex, c.layer);
        EXPECT_EQ(header.renovationStatus, c.phase);
        EXPECT_EQ(header.renovationFilterGuid, c.filter);
    }
}

TEST_F(ElementTest, TheHomeStoreyComesFromAStoreyDatabaseOnly)
{
    project().addStorey(1, 3.0, "First");
    project().addStorey(2, 6.0, "Second");
    Drawing* section =
        Host::get().getProject()->findSection(Host::toGuid(project().addDatabase(API::SectionDatabase, "S-1").guid));
    ASSERT_NE(section, nullptr);
    // Storeys built without a drawing, used only as arguments to isOnStorey and setStorey.
    const orvanta::Storey first(nullptr, String("any plan"), 1, 3.0, 3.0);
    const orvanta::Storey second(nullptr, String("any plan"), 2, 6.0, 3.0);
    // An index the plan lacks gives no home storey, and a section never gives one, whatever its
    // index.
    const struct {
        const char* name;
        Drawing* database;
        std::int16_t index;
        bool hasHome;
        bool onFirst;
    } cases[] = {
        {"a storey of the plan", plan(), 1, true, true},
        {"another storey of the plan", plan(), 2, true, false},
        {"a storey the plan does not have", plan(), 5, false, false},
        {"a section has no storeys", section, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = elementOf(addWall());
        ElementLink link = element->getLink();
        link.setDatabase(c.database);
        link.setStoreyIndex(c.index);
        element->assignLink(link);
        const orvanta::Storey* home = element->getStorey();
        EXPECT_EQ(home != nullptr, c.hasHome);
        if (home != nullptr) {
            EXPECT_EQ(home->getIndex(), c.index);
        }
        EXPECT_EQ(element->isOnStorey(first), c.onFirst);
        // Moving it names the new storey in its link.
        element->setStorey(second, true);
        // setStorey writes index 2 into the link in every case, but only a link into the plan then
        // counts as being on that storey.
        EXPECT_EQ(element->getLink().getDatabaseLink().getIndex(), 2u);
        EXPECT_EQ(element->isOnStorey(second), c.database == plan());
    }
}

TEST_F(ElementTest, NeighbourPointsComeFromTheHostOrFromTheOutline)
{
    struct Case {
        const char* name;
        std::vector<API_Coord> hostPoints;
        std::vector<API_Coord> corners;
        bool fallback;
        std::vector<API_Coord> expected;
    };
    // Host points win when there are any. Otherwise, and only with the fallback, the outline gives
    // its centre and then its corners. Corners (0,0), (4,0), (4,2) give the centre (2,1), the
    // middle of x 0 to 4 and y 0 to 2, not the corners' average. Without an outline the location
    // (7,8) is the only point.
    const Case cases[] = {
        {"the host's points", {{1, 2}, {3, 4}}, {{0, 0}, {2, 0}, {2, 2}}, true, {{1, 2}, {3, 4}}},
        {"none without a fallback", {}, {{0, 0}, {2, 0}, {2, 2}}, false, {}},
        {"the outline's centre, then its corners",
         {},
         {{0, 0}, {4, 0}, {4, 2}},
         true,
         {{2, 1}, {0, 0}, {4, 0}, {4, 2}}},
        {"without an outline the location", {}, {}, true, {{7, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API::HostElement& wall = addWall();
        wall.neighbourPoints = c.hostPoints;
        ElementLink link{element_id(API::WallType)};
        link.setGuid(Host::toGuid(wall.record.header.guid), plan());
        // Built directly rather than through elementOf, so the overrides above supply the outline
        // and location.
        OutlinedElement element(wall.record.full(), link);
        element.corners = c.corners;
        std::vector<CadPoint> points;
        // The answer is the number of points appended.
        EXPECT_EQ(element.collectNeighbourPoints(points, c.fallback), static_cast<std::int32_t>(c.expected.size()));
        ASSERT_EQ(points.size(), c.expected.size());
        for (std::size_t index = 0; index < points.size(); ++index) {
            EXPECT_DOUBLE_EQ(points[index].x(), c.expected[index].x) << index;
            EXPECT_DOUBLE_EQ(points[index].y(), c.expected[index].y) << index;
        }
    }
}

// ---- Editing ------------------------------------------------------------------

TEST_F(ElementTest, EditableWhenNotHotlinkedNotLockedAndOnAnOpenLayer)
{
    // The layer kind is registered by the add-ons that use it.
    Specification::addCreator(AttributeType::Layer, &Layer::create);
    API::AttributeTable& attributes = project().getAttributes();
    attributes.put(orvanta::AttributeType::Layer, 1, "Open");
    // Layer 2 is flagged hidden and layer 3 locked; layer 1 has no flag.
    attributes.put(orvanta::AttributeType::Layer, 2, "Hidden").header.flags = API::LayerHidden;
    attributes.put(orvanta::AttributeType::Layer, 3, "Locked").header.flags = API::LayerLocked;
    // Any one of these makes the wall not editable: a hotlink guid, a non-zero lock id, a hidden
    // layer or a locked layer.
    const struct {
        const char* name;
        std::uint32_t hotlink;
        std::int32_t lockId;
        std::int32_t layer;
        bool editable;
    } cases[] = {
        {"open", 0, 0, 1, true},          {"hotlinked", 9, 0, 1, false},    {"locked", 0, 1, 1, false},
        {"hidden layer", 0, 0, 2, false}, {"locked layer", 0, 0, 3, false},
    };
    for (const auto& c : cases) {
        API::HostElement& wall = project().addElement(API::WallType, 0, c.layer);
        if (c.hotlink != 0)
            wall.record.header.hotlinkGuid = API::makeGuid(c.hotlink);
        wall.record.header.lockId = c.lockId;
        EXPECT_EQ(elementOf(wall)->isEditable(), c.editable) << c.name;
    }
}

TEST_F(ElementTest, InTeamworkTheCurrentUserMustHoldTheElement)
{
    project().getAttributes().put(orvanta::AttributeType::Layer, 1, "Open");
    project().getState().shared = true;
    project().getState().userId = 5;
    project().addUser(5, "me", "Me");
    project().addUser(6, "other", "Other");
    API::HostElement& mine = addWall();
    // Owned by the current user. Its lock id 1 does not block editing here, while outside teamwork
    // a lock id of 1 does.
    mine.record.header.ownerUserId = 5;
    mine.record.header.lockId = 1;
    API::HostElement& theirs = addWall();
    theirs.record.header.ownerUserId = 6;
    EXPECT_TRUE(elementOf(mine)->isEditable());
    EXPECT_FALSE(elementOf(theirs)->isEditable());
    // Locking is the server's business in teamwork.
    auto element = elementOf(theirs);
    // setLocked has no effect in a shared project, so the element still reports itself unlocked.
    element->setLocked(true);
    EXPECT_FALSE(element->isLocked());
}

// ---- ID texts -----------------------------------------------------------------

TEST_F(ElementTest, IdTextIsSplitIntoPrefixAndId)
{
    const struct {
        const char* prefix;
        const char* id;
    } cases[] = {{"", "W-001"}, {"AB", "W-001"}, {"\xC3\x84\xC3\x96", "x"}};
    for (const auto& c : cases) {
        API::HostElement& wall = addWall();
        wall.idPrefix = c.prefix;
        wall.elementId = c.id;
        auto element = elementOf(wall);
        EXPECT_EQ(std::string(element->getElementID().cStr()), c.id);
        EXPECT_EQ(std::string(element->getElementIDPrefix().cStr()), c.prefix);
        EXPECT_EQ(std::string(element->getElementID(true).cStr()), std::string(c.prefix) + c.id);
    }
}

TEST_F(ElementTest, IdTextIsReadOnceAndEmptyOnAHostError)
{
    API::HostElement& wall = addWall();
    wall.elementId = "S-1";
    auto element = elementOf(wall);
    element->getElementID();
    element->getElementID(true);
    // Both reads together sent one GCIS request; the second is served from what the first stored.
    EXPECT_EQ(count("GCIS"), 1u);

    auto failing = elementOf(wall);
    // Injected before the new element reads anything, so no cached value can hide the failure.
    host.injectFailure(API::selectorFromText("GEIS"), API::ErrGeneral, 1);
    EXPECT_TRUE(failing->getElementID(true).isEmpty());
    EXPECT_TRUE(failing->getStoredElementID().isEmpty());
}

TEST_F(ElementTest, FullIdShorterThanTheIdGivesNoPrefix)
{
    API::HostElement& wall = addWall();
    wall.elementId = "X";
    const API::GuidRecord guid = wall.record.header.guid;
    // The ID changes between the two reads, so the full text is the shorter one.
    host.during(API::selectorFromText("GEIS"), [this, guid] { project().findElement(guid)->elementId = "LONGER"; });
    auto element = elementOf(wall);
    EXPECT_EQ(std::string(element->getElementID().cStr()), "LONGER");
    // The full text is shorter than the id, so no prefix can be cut off its front, and the prefix
    // is left empty.
    EXPECT_TRUE(element->getElementIDPrefix().isEmpty());
}

TEST_F(ElementTest, CopiesAndAssignmentsReadTheIdAgain)
{
    API::HostElement& first = addWall();
    first.elementId = "A-1";
    API::HostElement& second = addWall();
    second.elementId = "B-2";
    auto element = elementOf(first);
    element->getElementID();

    // A copy does not take over the stored id and reads it again, which makes the second GCIS
    // request; assignment below drops it too.
    SampleElement copy(*element);
    EXPECT_TRUE(copy.getStoredElementID().isEmpty());
    EXPECT_EQ(std::string(copy.getElementID().cStr()), "A-1");
    EXPECT_EQ(count("GCIS"), 2u);

    auto other = elementOf(second);
    *element = *other;
    EXPECT_TRUE(element->getStoredElementID().isEmpty());
    EXPECT_EQ(std::string(element->getElementID().cStr()), "B-2");
}

// ---- Links --------------------------------------------------------------------

TEST_F(ElementTest, CopyLinksTakesTheOthersLinksWithTheirValues)
{
    API::HostElement& source = addWall();
    API::HostElement& target = addWall();
    const API::GuidRecord a = addWall().record.header.guid;
    const API::GuidRecord b = addWall().record.header.guid;
    const API::GuidRecord own = addWall().record.header.guid;
    // The source links to a with flags 3 and value 7, and to b with flags 5 and value 0; the
    // target starts with a link of its own.
    project().addLink(source.record.header.guid, a, 3, 7);
    project().addLink(source.record.header.guid, b, 5, 0);
    project().addLink(target.record.header.guid, own, 1, 0);
    const auto sourceElement = elementOf(source);
    const auto targetElement = elementOf(target);

    // Runs first keeping, then replacing the target's links. The source's two links are present
    // both times; the target's own link only while not replacing.
    for (const bool replace : {false, true}) {
        EXPECT_TRUE(targetElement->copyLinks(*sourceElement, replace));
        const auto& links = project().findElement(target.record.header.guid)->links;
        const auto has = [&links](const API::GuidRecord& to, std::uint32_t flags, std::int32_t value) {
            return std::any_of(links.begin(), links.end(), [&](const API::ElementLinkRecord& link) {
                // Guids compare on all 16 bytes.
                return std::equal(to.bytes, to.bytes + 16, link.to.bytes) && link.flags == flags && link.value == value;
            });
        };
        EXPECT_TRUE(has(a, 3, 7));
        EXPECT_TRUE(has(b, 5, 0));
        EXPECT_EQ(has(own, 1, 0), !replace);
    }
}

TEST_F(ElementTest, CopyLinksAnswersFalseWhenALinkRequestFails)
{
    // Fresh walls in each round. A single failure of any one of these requests makes the copy
    // answer false, and clearFailures keeps it from reaching the next round.
    for (const char* selector : {"GLNK", "GLNF", "CLNK", "RLNK"}) {
        API::HostElement& source = addWall();
        API::HostElement& target = addWall();
        project().addLink(source.record.header.guid, addWall().record.header.guid, 3, 7);
        project().addLink(target.record.header.guid, addWall().record.header.guid, 1, 0);
        const auto sourceElement = elementOf(source);
        const auto targetElement = elementOf(target);
        host.injectFailure(API::selectorFromText(selector), API::ErrGeneral, 1);
        EXPECT_FALSE(targetElement->copyLinks(*sourceElement, true)) << selector;
        host.clearFailures();
    }
}

TEST_F(ElementTest, TypedRelationsAreListedAndCopied)
{
    API::HostElement& source = addWall();
    API::HostElement& target = addWall();
    const API::GuidRecord zone = project().addElement(API::ZoneType).record.header.guid;
    // A relation with the kind code 'RELA' from the source to a zone.
    project().addRelation(source.record.header.guid, zone, 'RELA');
    const auto sourceElement = elementOf(source);
    const auto targetElement = elementOf(target);

    ElementLinkList related;
    sourceElement->getTypedRelations(related);
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related[0]->getGuid(), Host::toGuid(zone));

    EXPECT_TRUE(targetElement->copyTypedRelations(*sourceElement));
    ElementLinkList copied;
    targetElement->getTypedRelations(copied);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0]->getGuid(), Host::toGuid(zone));

    // The target already holds the relation from above, yet each failing relation request still
    // makes the copy answer false.
    for (const char* selector : {"GTRL", "GTRT", "CTRL"}) {
        host.injectFailure(API::selectorFromText(selector), API::ErrGeneral, 1);
        EXPECT_FALSE(targetElement->copyTypedRelations(*sourceElement)) << selector;
        host.clearFailures();
    }
}

// ---- Memo parts -----------------------------------------------------------------

TEST_F(ElementTest, MemoPartLoadsOnDemandOnceAndAgainWhenInvalid)
{
    API::HostElement& wall = addWall();
    wall.memo["coords"].set("abcd");
    auto element = elementOf(wall);
    // Nothing is read when wrapping. The first ensureLoaded fetches the coords part with one GMEM
    // request, and the second is served from it.
    EXPECT_FALSE(element->isLoaded());
    EXPECT_TRUE(element->ensureLoaded(SampleElement::CoordsBit));
    EXPECT_EQ(element->coords, "abcd");
    EXPECT_TRUE(element->ensureLoaded(SampleElement::CoordsBit));
    EXPECT_EQ(count("GMEM"), 1u);

    // Marking the element invalid makes the next call read the part again and pick up the host's
    // new bytes, yet that call answers false.
    element->valid = false;
    project().findElement(wall.record.header.guid)->memo["coords"].set("efgh");
    EXPECT_FALSE(element->ensureLoaded(SampleElement::CoordsBit));
    EXPECT_EQ(element->partLoads, 2);
    EXPECT_EQ(element->coords, "efgh");
}

TEST_F(ElementTest, DrawingReadsTheRegisteredClassWithItsMemoAndStoresItBack)
{
    // With SampleElement registered for walls, the plan builds that class and reads its memo;
    // storing it sends the changed coords back to the host's memo.
    ElementRegistry::addCreator(element_id(API::WallType), &SampleElement::create);
    API::HostElement& wall = addWall();
    wall.memo["coords"].set("read");
    const API::GuidRecord guid = wall.record.header.guid;
    std::unique_ptr<Element> element(plan()->getElement(ElementLink(Host::toGuid(guid), plan())));
    auto* sample = dynamic_cast<SampleElement*>(element.get());
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->coords, "read");

    sample->coords = "written";
    EXPECT_TRUE(plan()->storeElement(*sample, false, true));
    EXPECT_EQ(project().findElement(guid)->memo["coords"].bytes(), "written");
}

TEST_F(ElementTest, LoadAllMemoPartsRunsOutsideABulkLoad)
{
    API::HostElement& wall = addWall();
    wall.memo["coords"].set("wxyz");
    wall.userData = API::UserDataBlock{1, 0x5757, 12, "ud"};
    auto element = elementOf(wall);
    // Inside a bulk load scope, loadAllMemoParts still loads every part (here coords only) and the
    // user data, and it leaves the bulk load active.
    Element::BulkLoad bulk(true);
    element->loadAllMemoParts();
    EXPECT_TRUE(Element::isBulkLoading());
    EXPECT_EQ(element->coords, "wxyz");
    EXPECT_EQ(element->lastMask, SampleElement::CoordsBit);
    EXPECT_TRUE(element->isUserDataLoaded());
}

TEST_F(ElementTest, StoreAsDefaultWritesRecordMemoAndLoadedUserData)
{
    API::HostElement& wall = addWall();
    auto element = elementOf(wall);
    element->coords = "1234";
    element->setLoaded(true);
    element->editHostRecord().wall.thickness = 0.3;

    // User data never loaded: only the default settings are written.
    EXPECT_TRUE(element->storeAsDefault(true));
    EXPECT_EQ(count("SUDT"), 0u);
    EXPECT_EQ(project().getDefaultElement(API::WallType).wall.thickness, 0.3);
    EXPECT_EQ(project().getDefaultMemo(API::WallType)["coords"].bytes(), "1234");

    element->setUserData(std::make_unique<MemoryBlock>(blockOf("default")));
    element->setUserDataFlags(4);
    // Once a block is held, storing as default also writes it, with its flags, under the wall type
    // and 0.
    EXPECT_TRUE(element->storeAsDefault(true));
    const auto written = project().defaultUserData.find({API::WallType, 0});
    ASSERT_NE(written, project().defaultUserData.end());
    EXPECT_EQ(written->second.bytes, "default");
    EXPECT_EQ(written->second.flags, 4u);
}

TEST_F(ElementTest, StoreAsDefaultSendsNothingWhenAPartCannotBeWritten)
{
    auto element = elementOf(addWall());
    element->coords = "1234";
    element->failStore = true;
    // A part that cannot be written still lets the call answer true, but the default memo stays
    // empty.
    EXPECT_TRUE(element->storeAsDefault(false));
    EXPECT_TRUE(project().getDefaultMemo(API::WallType).empty());
}

// ---- Geometry ---------------------------------------------------------------------

TEST_F(ElementTest, HostBoundsAreAFlatBoxAtTheBottomElevation)
{
    API::HostElement& wall = addWall();
    // The expected values put x from 1 to 5 (extent 4) and y up to 7. The box has no height, so
    // both z values sit at 0.
    wall.box = API_Box{5.0, 7.0, 1.0, 2.0};
    auto element = elementOf(wall);
    const std::unique_ptr<Cube> bounds = element->getBounds(true);
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->getMin().getX(), 1.0);
    EXPECT_EQ(bounds->getMax().getY(), 7.0);
    EXPECT_EQ(bounds->getMin().getZ(), 0.0);
    EXPECT_EQ(bounds->getMax().getZ(), 0.0);
    EXPECT_DOUBLE_EQ(element->getExtentX(), 4.0);
    EXPECT_DOUBLE_EQ(element->getHeight(), 0.0);

    // A wall with no box set gives no bounds.
    EXPECT_EQ(elementOf(addWall())->getBounds(true), nullptr);
}

// ---- Transformations ----------------------------------------------------------

namespace {

/// A transformation that counts its living instances.
class CountedTransform : public Transformation {
public:
    // alive counts constructions, copies included, minus destructions, so the test can see which
    // list owns which instance.
    explicit CountedTransform(int tag) : tag(tag) { ++alive; }
    CountedTransform(const CountedTransform& other) : Transformation(other), tag(other.tag) { ++alive; }
    ~CountedTransform() override { --alive; }
    Transformation* clone() const override { return new CountedTransform(*this); }
    int tag;
    // One counter shared by every instance.
    static inline int alive = 0;
};

}  // namespace

TEST(ElementTransforms, TakeHandsOutTheFirstAndDropsAnEmptyList)
{
    {
        SampleElement element{API::Element(), ElementLink(element_id(API::WallType))};
        EXPECT_EQ(element.takeTransform(), nullptr);
        // addTransform answers the new count and takes over the pointer; the copy below clones
        // both, so four are alive.
        EXPECT_EQ(element.addTransform(new CountedTransform(1)), 1);
        EXPECT_EQ(element.addTransform(new CountedTransform(2)), 2);

        SampleElement copy(element);
        EXPECT_EQ(copy.getTransformCount(), 2);
        EXPECT_EQ(CountedTransform::alive, 4);

        // Transforms come out in the order they went in, and the caller then owns each one.
        std::unique_ptr<Transformation> first(element.takeTransform());
        EXPECT_EQ(static_cast<CountedTransform&>(*first).tag, 1);
        std::unique_ptr<Transformation> second(element.takeTransform());
        EXPECT_EQ(static_cast<CountedTransform&>(*second).tag, 2);
        EXPECT_EQ(element.getTransformCount(), 0);
        EXPECT_EQ(element.takeTransform(), nullptr);

        // Clearing deletes the copy's two clones; the two taken ones live on in first and second.
        copy.clearTransforms();
        EXPECT_EQ(copy.getTransformCount(), 0);
        EXPECT_EQ(CountedTransform::alive, 2);
        element.addTransform(new CountedTransform(3));
    }
    // Leaving the scope destroys the element's third transform and the two taken ones.
    EXPECT_EQ(CountedTransform::alive, 0);
}

// ---- Level reference record -----------------------------------------------------

TEST(ElementFillRecord, TravelsThroughItsTwoHostParts)
{
    const ElementFillRecord base;
    // A default record has flagA set, which writes byte 0 of the first part as 1; every other byte
    // is 0.
    EXPECT_EQ(base.flagA, 1);
    std::uint8_t first[8];
    std::uint8_t second[4];
    base.writeFirstPart(first);
    base.writeSecondPart(second);
    const std::uint8_t baseFirst[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    const std::uint8_t baseSecond[4] = {0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(first, baseFirst, 8));
    EXPECT_EQ(0, std::memcmp(second, baseSecond, 4));

    // After a round trip through both parts every value and flag comes back except extra, which is
    // not written, and byte 3 of each part stays 0.
    ElementFillRecord record(-2, 300, 1);
    record.valueC = -7;
    record.flagD = 4;
    record.extra = 9;
    record.writeFirstPart(first);
    record.writeSecondPart(second);
    const ElementFillRecord back(first, second);
    EXPECT_EQ(back.valueA, -2);
    EXPECT_EQ(back.valueB, 300);
    EXPECT_EQ(back.valueC, -7);
    EXPECT_EQ(back.flagA, 1);
    EXPECT_EQ(back.flagB, 1);
    EXPECT_EQ(back.flagC, 1);
    EXPECT_EQ(back.flagD, 4);
    EXPECT_EQ(back.extra, 0);
    EXPECT_EQ(first[3], 0);
    EXPECT_EQ(second[3], 0);
}
