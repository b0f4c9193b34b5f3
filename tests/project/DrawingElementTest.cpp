// Element input and output of a drawing on the stand-in project: reading
// elements through links and filters, memo and user data, and storing
// elements back, created or changed in place.

#include "DrawingFixture.h"

#include "attributes/Layer.h"
#include "attributes/Storey.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "foundation/MemoryBlock.h"
#include "project/Drawing.h"
#include "project/DrawingFilter.h"
#include "attributes/ElementLinkList.h"
#include "project/MemoLoading.h"
#include "project/Plan.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace drawingtest {
namespace {

using orvanta::Drawing;
using orvanta::Element;
using orvanta::element_id;
using orvanta::ElementLink;
using orvanta::MemoryBlock;

std::unique_ptr<MemoryBlock> blockOf(const std::string& bytes)
{
    // Builds a MemoryBlock from the string's bytes and length, so an empty string yields a block
    // of size zero, which the user data cases use to ask for deletion.
    return std::make_unique<MemoryBlock>(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

std::string bytesOf(const MemoryBlock& block)
{
    // Copies a block back into a string for comparison; a null data pointer is read as an empty
    // source, so a zero-size block compares equal to "".
    return std::string(block.getData() != nullptr ? block.getData() : "", static_cast<std::size_t>(block.getSize()));
}

using DrawingElementTest = DrawingTest;

// ---- Storing ----------------------------------------------------------------

enum class Source { Plan, Section };
// Plan stores into the floor plan drawing itself, Model into the 3D window drawing, which still
// changes floor plan elements in place.
enum class Target { Plan, Model };

// One store scenario: asNew and withMemo go straight to storeElement, changeUserData sets user
// data before storing, and created is the expected outcome, a new host element rather than a
// change to the read one.
struct StoreCase {
    const char* name;
    Source source;
    Target target;
    bool asNew;
    bool withMemo;
    bool changeUserData;
    bool created;
};

// Each case reads wall "W-7" with memo "old memo", sets the memo text to "new memo" and the layer
// to 4, optionally sets user data, stores it into the target and then checks which host requests
// were sent and what the host now holds.
TEST_F(DrawingElementTest, StoreCreatesOrChangesInPlace)
{
    // Only two cases create: asNew, and an element read from a section but stored into the plan;
    // storing a plan element through the model drawing still changes it in place.
    const StoreCase cases[] = {
        {"element of the drawing changes in place", Source::Plan, Target::Plan, false, true, true, false},
        {"asNew creates a copy", Source::Plan, Target::Plan, true, false, false, true},
        {"the 3D window changes a floor plan element in place", Source::Plan, Target::Model, false, true, false, false},
        {"an element of another drawing is created here", Source::Section, Target::Plan, false, false, false, true},
        {"without memo only the record and changed user data", Source::Plan, Target::Plan, false, false, true, false},
        {"without memo unchanged user data is not written", Source::Plan, Target::Plan, false, false, false, false},
    };
    // Every case adds its own section and element, so no case sees another's changes; the host's
    // element count keeps growing across cases, which is why it is measured per case.
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        API::GuidRecord sectionGuid;
        Drawing& section = addSection("S-1", &sectionGuid);
        API::HostElement& original = c.source == Source::Plan
                                         ? hostProject().addElement(API::WallType, 0, 1)
                                         : hostProject().addElementTo(API::SectionDatabase, sectionGuid, API::WallType);
        original.elementId = "W-7";
        original.memo["textContent"].set("old memo");
        const API::GuidRecord guid = original.record.header.guid;
        // Both arms of the conditional need one type, so the plan is cast to its Drawing base.
        Drawing& source = c.source == Source::Plan ? static_cast<Drawing&>(plan()) : section;
        Drawing& target = c.target == Target::Plan ? static_cast<Drawing&>(plan()) : model();

        // linkOf gives a link carrying the source drawing's database; the returned element is
        // owned here.
        std::unique_ptr<Element> element(source.getElement(linkOf(guid, source)));
        ASSERT_NE(element, nullptr);
        // The reference dynamic_cast throws if the element is not a ProbeElement; its text field
        // is what the store writes as the textContent memo.
        auto& probe = dynamic_cast<ProbeElement&>(*element);
        probe.text = "new memo";
        probe.editHostRecord().header.layerIndex = 4;
        if (c.changeUserData) {
            element->setUserData(blockOf("user"));
        }
        // Counted after the read, so only an element created by the store shows up in the
        // difference.
        const std::size_t elementsBefore = hostProject().getElements().size();
        // Clearing the logs makes the request counts below cover the store alone.
        host.clearLogs();

        ASSERT_TRUE(target.storeElement(*element, c.asNew, c.withMemo));

        // CELM requests create and MELM requests modify; each store sends exactly one of the two.
        EXPECT_EQ(host.countRequests('CELM'), c.created ? 1u : 0u);
        EXPECT_EQ(host.countRequests('MELM'), c.created ? 0u : 1u);
        EXPECT_EQ(hostProject().getElements().size(), elementsBefore + (c.created ? 1 : 0));
        // A created copy gets a new guid, while a change in place keeps the original one.
        EXPECT_EQ(element->getGuid() == toGuid(guid), !c.created);
        // After any store the element's link points at the target drawing's database, also for a
        // copy made from a section element.
        EXPECT_TRUE(element->getLink().getDatabaseLink().isSameDatabase(target.getDatabaseLink()));
        // A successful store clears the changed flag, so the next store does not write the same
        // user data again.
        EXPECT_FALSE(element->isUserDataChanged());

        const API::HostElement* stored = hostProject().findElement(orvanta::Host::toGuidRecord(element->getGuid()));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->record.header.layerIndex, 4);
        // Creating writes the memo even without withMemo: in "asNew creates a copy" withMemo is
        // false, yet the copy holds "new memo".
        const bool memoWritten = c.created || c.withMemo;
        EXPECT_EQ(stored->memo.count("textContent") ? stored->memo.at("textContent").bytes() : "",
                  memoWritten ? "new memo" : "old memo");
        if (c.created) {
            // A created copy also carries over the element id.
            EXPECT_EQ(stored->elementId, "W-7");
        }
        // SUDT writes user data; it is sent on creation or after a change, and "without memo
        // unchanged user data is not written" expects none.
        EXPECT_EQ(host.countRequests('SUDT'), c.created || c.changeUserData ? 1u : 0u);
        // A created copy sends SUDT yet holds no user data when none was set, so only the cases
        // that set "user" leave a block on the host.
        EXPECT_EQ(stored->userData.has_value(), c.changeUserData);
        if (c.changeUserData) {
            EXPECT_EQ(stored->userData->bytes, "user");
        }
    }
}

TEST_F(DrawingElementTest, ElementReadThroughALinkWithoutDatabaseIsChangedInPlace)
{
    const API::GuidRecord guid = addElement(API::WallType);
    // The link holds only a guid; reading fills in the floor plan database, so the store that
    // follows changes in place instead of creating.
    std::unique_ptr<Element> element(plan().getElement(ElementLink(toGuid(guid))));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getLink().getDatabaseLink().getType(), API::FloorPlanDatabase);
    host.clearLogs();

    EXPECT_TRUE(plan().storeElement(*element, false, false));
    EXPECT_EQ(host.countRequests('CELM'), 0u);
    EXPECT_EQ(element->getGuid(), toGuid(guid));
}

// Marking the record as having a memo while the element cannot supply one makes the store fail
// before any MELM request, so the host keeps layer 1 rather than 9.
TEST_F(DrawingElementTest, ElementNeedingAMemoItCannotMakeIsNotWritten)
{
    const API::GuidRecord guid = addElement(API::WallType);
    std::unique_ptr<Element> element(plan().getElement(linkOf(guid, plan())));
    ASSERT_NE(element, nullptr);
    element->editHostRecord().header.hasMemo = true;
    element->editHostRecord().header.layerIndex = 9;
    host.clearLogs();

    EXPECT_FALSE(plan().storeElement(*element, false, true));
    EXPECT_EQ(host.countRequests('MELM'), 0u);
    EXPECT_EQ(hostProject().findElement(guid)->record.header.layerIndex, 1);
}

TEST_F(DrawingElementTest, FailedUserDataWriteKeepsTheChangeForTheNextStore)
{
    const API::GuidRecord guid = addElement(API::WallType);
    std::unique_ptr<Element> element(plan().getElement(linkOf(guid, plan())));
    ASSERT_NE(element, nullptr);
    element->setUserData(blockOf("kept"));
    // The next SUDT request fails once, with the host code ErrGeneral.
    host.injectFailure('SUDT', API::ErrGeneral, 1);

    // The failed user data write fails the whole store and leaves its error code as the drawing's
    // last error.
    EXPECT_FALSE(plan().storeElement(*element, false, false));
    EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    // Because the changed flag survives the failure, the second store retries the write and the
    // host ends with "kept".
    EXPECT_TRUE(element->isUserDataChanged());
    EXPECT_FALSE(hostProject().findElement(guid)->userData.has_value());

    EXPECT_TRUE(plan().storeElement(*element, false, false));
    EXPECT_FALSE(element->isUserDataChanged());
    ASSERT_TRUE(hostProject().findElement(guid)->userData.has_value());
    EXPECT_EQ(hostProject().findElement(guid)->userData->bytes, "kept");
}

TEST_F(DrawingElementTest, StoreFailsWithoutWritingWhenTheDrawingCannotBeMadeCurrent)
{
    const API::GuidRecord guid = addElement(API::WallType);
    std::unique_ptr<Element> element(plan().getElement(linkOf(guid, plan())));
    ASSERT_NE(element, nullptr);
    // With the caches reset the drawing must ask the host to make its database current again, and
    // that CDAT request is made to fail while the model is current.
    resetCaches();
    host.injectFailure('CDAT', API::ErrGeneral);
    hostProject().setCurrentDatabase(API::Model3DDatabase);
    host.clearLogs();

    EXPECT_FALSE(plan().storeElement(*element, false, true));
    // Neither a modify nor a create request may follow a failed switch.
    EXPECT_EQ(host.countRequests('MELM') + host.countRequests('CELM'), 0u);
}

// ---- User data ----------------------------------------------------------------

struct UserDataCase {
    const char* name;
    // A null pointer here passes no block at all, unlike "", which passes an empty one.
    const char* block;  // null: no block
    bool writeEmpty;
    // Whether the host holds user data after setUserData.
    bool kept;           // the host holds user data afterwards
    const char* stored;  // its bytes
};

// setUserData's last three arguments land in the host's flags, version and platform sign, as the
// checks of 12, 3 and 0x4D4D show.
TEST_F(DrawingElementTest, SetUserDataWritesOrDeletes)
{
    // An empty block deletes unless writeEmpty is set, while no block at all deletes even with
    // writeEmpty.
    const UserDataCase cases[] = {
        {"a block is written", "data", false, true, "data"},
        {"an empty block deletes", "", false, false, ""},
        {"an empty block with writeEmpty is written", "", true, true, ""},
        {"no block deletes", nullptr, true, false, ""},
    };
    for (const UserDataCase& c : cases) {
        SCOPED_TRACE(c.name);
        API::HostElement& element = hostProject().addElement(API::WallType);
        // Existing user data is set first, so a deletion can be seen as the block being gone.
        element.userData = API::UserDataBlock{1, 0x5757, 0, "old"};
        const ElementLink link = linkOf(element.record.header.guid, plan());
        std::unique_ptr<MemoryBlock> block = c.block != nullptr ? blockOf(c.block) : nullptr;

        EXPECT_TRUE(plan().setUserData(link, block.get(), c.writeEmpty, 12, 3, 0x4D4D));

        ASSERT_EQ(element.userData.has_value(), c.kept);
        if (c.kept) {
            EXPECT_EQ(element.userData->bytes, c.stored);
            EXPECT_EQ(element.userData->version, 3);
            EXPECT_EQ(element.userData->platformSign, 0x4D4D);
            EXPECT_EQ(element.userData->flags, 12u);
        }
    }
}

// getUserData fills flags, version and platform through its out-pointers and returns a new block
// owned by the caller.
TEST_F(DrawingElementTest, GetUserDataAnswersABlockAlsoWithoutUserData)
{
    API::HostElement& with = hostProject().addElement(API::WallType);
    with.userData = API::UserDataBlock{-2, 0xABCD, 7, "bytes"};
    const API::GuidRecord without = addElement(API::WallType);

    std::int32_t flags = 0;
    std::int32_t version = 0;
    std::int32_t platform = 0;
    std::unique_ptr<MemoryBlock> block(
        plan().getUserData(linkOf(with.record.header.guid, plan()), &flags, &version, &platform));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bytesOf(*block), "bytes");
    EXPECT_EQ(flags, 7);
    EXPECT_EQ(version, -2);
    EXPECT_EQ(platform, 0xABCD);

    // With no user data the answer is still a block, of size zero; the out-pointers can be left
    // out.
    block.reset(plan().getUserData(linkOf(without, plan())));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getSize(), 0);

    // Only a failed GUDT request gives a null block, which tells a failure apart from absent data.
    host.injectFailure('GUDT', API::ErrGeneral, 1);
    block.reset(plan().getUserData(linkOf(without, plan())));
    EXPECT_EQ(block, nullptr);
}

// ---- Reading ------------------------------------------------------------------

TEST_F(DrawingElementTest, UnknownGuidGivesNoElement)
{
    const API::GuidRecord guid = addElement(API::WallType);
    const ElementLink link = linkOf(guid, plan());
    // The link stays valid in form but names a guid the host no longer knows, so both read paths
    // return null.
    hostProject().removeElement(guid);

    EXPECT_EQ(std::unique_ptr<Element>(plan().getElement(link)), nullptr);
    EXPECT_EQ(std::unique_ptr<Element>(plan().loadElement(link, nullptr)), nullptr);
}

TEST_F(DrawingElementTest, SelectedElementKeepsThePickedPart)
{
    const API::GuidRecord picked = addElement(API::WallType);
    const API::GuidRecord other = addElement(API::WallType);
    hostProject().select(API::FloorPlanDatabase, {}, {picked});
    // The selected item records part 3, which a read of the selected element must pass on to its
    // link.
    hostProject().findDatabase(API::FloorPlanDatabase, {})->selection.items[0].inIndex = 3;

    for (bool viaLoad : {false, true}) {
        SCOPED_TRACE(viaLoad ? "loadElement" : "getElement");
        // Caches are reset so each read path queries the selection afresh instead of reusing the
        // earlier pass.
        resetCaches();
        auto read = [&](const API::GuidRecord& guid) {
            const ElementLink link = linkOf(guid, plan());
            return std::unique_ptr<Element>(viaLoad ? plan().loadElement(link, nullptr) : plan().getElement(link));
        };
        std::unique_ptr<Element> selected = read(picked);
        std::unique_ptr<Element> unselected = read(other);
        ASSERT_NE(selected, nullptr);
        ASSERT_NE(unselected, nullptr);
        EXPECT_EQ(selected->getLink().getSubIndex(), 3);
        EXPECT_TRUE(selected->getLink().isNeighbourBased());
        // Only a selected element gets a neighbour-based link; an unselected one keeps a plain
        // link.
        EXPECT_FALSE(unselected->getLink().isNeighbourBased());
    }
}

// One loadElement scenario: the filter to apply, an element id to write into the link first,
// whether the door is selected or has user data, and whether an element is expected.
struct FilterCase {
    const char* name;
    Drawing::Filter filter;
    element_id linkType;  // null: the link as read
    bool selected;
    bool withUserData;
    bool loaded;
};

TEST_F(DrawingElementTest, LoadElementThroughFilters)
{
    // The two flags of Filter are selected-only and user-data-only, as the case names show.
    auto selectedOnly = Drawing::Filter(true, false);
    auto userDataOnly = Drawing::Filter(false, true);
    // The filter matches the link's element id: a filter variation of 0 admits any variation,
    // while a nonzero one admits only itself or 0, so (5, 2) takes 2 and 0 but refuses 3.
    const FilterCase cases[] = {
        {"no switches", Drawing::Filter(), {}, false, false, true},
        {"selected only, not selected", selectedOnly, {}, false, false, false},
        {"selected only, selected", selectedOnly, {}, true, false, true},
        {"user data only, without", userDataOnly, {}, false, false, false},
        {"user data only, with", userDataOnly, {}, false, true, true},
        {"(5, 0) takes variation 3", Drawing::Filter(element_id(5, 0)), element_id(5, 3), false, false, true},
        {"(5, 2) takes variation 2", Drawing::Filter(element_id(5, 2)), element_id(5, 2), false, false, true},
        {"(5, 2) takes variation 0", Drawing::Filter(element_id(5, 2)), element_id(5, 0), false, false, true},
        {"(5, 2) refuses variation 3", Drawing::Filter(element_id(5, 2)), element_id(5, 3), false, false, false},
        {"another type is refused", Drawing::Filter(element_id(1, 0)), {}, false, false, false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh door per case; selection is set each time, empty when the case wants the door
        // unselected.
        API::HostElement& door = hostProject().addElement(API::DoorType);
        if (c.withUserData) {
            door.userData = API::UserDataBlock{1, 0x5757, 0, "x"};
        }
        hostProject().select(API::FloorPlanDatabase, {},
                             c.selected ? std::vector<API::GuidRecord>{door.record.header.guid}
                                        : std::vector<API::GuidRecord>{});
        // Resetting caches keeps an earlier case's selection from deciding this case.
        resetCaches();
        ElementLink link = linkOf(door.record.header.guid, plan());
        if (!c.linkType.isNull()) {
            // The overwritten element id is what the filter compares, in place of the door's own
            // type.
            link.setElementId(c.linkType);
        }

        std::unique_ptr<Element> element(plan().loadElement(link, &c.filter));

        EXPECT_EQ(element != nullptr, c.loaded);
    }
}

TEST_F(DrawingElementTest, ElementHeadGivesTheStoreyOnlyInTheFloorPlan)
{
    hostProject().addStorey(1, 3.0, "First Floor");
    API::GuidRecord sectionGuid;
    Drawing& section = addSection("S-1", &sectionGuid);
    // Storey 1 and layer 5, as the checks below expect.
    const API::GuidRecord onPlan = addElement(API::WallType, 1, 5);
    const API::GuidRecord inSection =
        hostProject().addElementTo(API::SectionDatabase, sectionGuid, API::WallType).record.header.guid;

    ElementLink link;
    orvanta::Layer layer;
    orvanta::Storey* storey = nullptr;
    // getElementHead returns the link, layer and storey of a guid through its out-pointers.
    ASSERT_TRUE(plan().getElementHead(toGuid(onPlan), &link, &layer, &storey));
    EXPECT_EQ(link.getGuid(), toGuid(onPlan));
    EXPECT_EQ(layer.getIndex(), 5);
    ASSERT_NE(storey, nullptr);
    EXPECT_EQ(storey->getIndex(), 1);

    ASSERT_TRUE(section.getElementHead(toGuid(inSection), &link, &layer, &storey));
    // A section has no storeys, so its storey comes back null even on success.
    EXPECT_EQ(storey, nullptr);

    // Asking the plan for a section element fails, clears the link's guid and sets a nonzero last
    // error.
    EXPECT_FALSE(plan().getElementHead(toGuid(inSection), &link, &layer, &storey));
    EXPECT_FALSE(link.hasGuid());
    EXPECT_NE(plan().getLastError(), 0);
}

TEST_F(DrawingElementTest, SectionElementLinksStayOrResolve)
{
    API::GuidRecord sectionGuid;
    addSection("S-1", &sectionGuid);
    const API::GuidRecord wall = addElement(API::WallType);
    const API::GuidRecord shown =
        hostProject().addSectionElement(API::SectionDatabase, sectionGuid, wall).record.header.guid;

    for (bool resolve : {false, true}) {
        SCOPED_TRACE(resolve ? "resolved" : "kept");
        // The section drawing is looked up again on each pass.
        Drawing& section = sectionOf(sectionGuid);
        ElementLink link = linkOf(shown, section);
        ASSERT_TRUE(section.prepareLink(resolve, link));
        const API::GuidRecord named = resolve ? wall : shown;
        const API::GuidRecord view = resolve ? shown : wall;
        EXPECT_EQ(link.getGuid(), toGuid(named));
        EXPECT_EQ(link.getViewGuid(), toGuid(view));
        EXPECT_EQ(link.getElementId().type, resolve ? API::WallType : ElementLink::SectionElementType);
        EXPECT_EQ(link.getViewElementId().type, resolve ? ElementLink::SectionElementType : API::WallType);
        EXPECT_EQ(link.getDatabaseLink().getType(), resolve ? API::FloorPlanDatabase : API::SectionDatabase);
        // Only a resolved link records the section drawing as its view database.
        EXPECT_EQ(link.getViewDatabase(), resolve ? &section : nullptr);
    }
}

TEST_F(DrawingElementTest, RefreshAndMemoReadsRecordTheHostsAnswer)
{
    const API::GuidRecord guid = addElement(API::WallType, 0, 5);
    hostProject().findElement(guid)->memo["textContent"].set("memo");
    using MemoPointer = std::unique_ptr<API::ElementMemo, void (*)(API::ElementMemo*)>;

    // A stale link (a pick in another database) is refreshed from the record.
    API::Neighbour pick;
    // A pick taken in the model is converted into a neighbour-based link that still points at the
    // model drawing.
    pick.neighbourId = ElementLink::neighbourIdOf(API::WallType);
    pick.guid = guid;
    ElementLink link(pick);
    link.setDatabase(&model());
    API::ElementHeader header;
    // refreshLink reads the record through the plan, fills the header, sets the real element type,
    // drops the neighbour basis and moves the link to the plan.
    ASSERT_TRUE(plan().refreshLink(link, &header));
    EXPECT_EQ(header.layerIndex, 5);
    EXPECT_EQ(link.getElementId().type, API::WallType);
    EXPECT_FALSE(link.isNeighbourBased());
    EXPECT_EQ(link.getDatabase(), &plan());

    // Mask 0 asks for every part.
    const MemoPointer memo(plan().getMemo(link, 0), &Drawing::disposeMemo);
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(memo->textContent, nullptr);
    // The text handle holds the four bytes of "memo".
    EXPECT_EQ(BMGetHandleSize(memo->textContent), 4);

    // Refused: the link stays, the host's code is kept, no memo.
    host.injectFailure('GELM', API::ErrBadId, 1);
    const ElementLink before = link;
    EXPECT_FALSE(plan().refreshLink(link, nullptr));
    EXPECT_EQ(plan().getLastError(), API::ErrBadId);
    EXPECT_TRUE(link == before);
    EXPECT_EQ(link.getDatabase(), &plan());

    // A failed GMEM request gives no memo, and its code becomes the last error.
    host.injectFailure('GMEM', API::ErrGeneral, 1);
    EXPECT_EQ(MemoPointer(plan().getMemo(link, 0), &Drawing::disposeMemo), nullptr);
    EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
}

// While memo loading is not deferred, an element comes whole even while the
// bulk-load flag is set; the switch is on by default.
TEST_F(DrawingElementTest, ElementsComeWholeWhileMemoLoadingIsNotDeferred)
{
    // The test relies on the default being on and checks at the end that it is put back.
    ASSERT_TRUE(orvanta::deferMemoLoading);
    const API::GuidRecord guid = addElement(API::WallType, 0, 5);
    hostProject().findElement(guid)->memo["textContent"].set("memo");
    const ElementLink link = linkOf(guid, plan());

    struct Case {
        bool bulk;
        bool defer;
        bool memoRead;
    };
    // Cases are (bulk, defer, memo read): only bulk loading while memo loading is deferred skips
    // the reads; turning deferral off makes even a bulk read come whole.
    const Case cases[] = {{false, true, true}, {true, true, false}, {false, false, true}, {true, false, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.bulk ? "bulk" : "single") + (test.defer ? ", deferred" : ", whole"));
        // Both scopes set their switch for this pass only and restore it when the pass ends.
        const orvanta::MemoLoadingScope memoLoading(test.defer);
        const Element::BulkLoad bulk(test.bulk);
        resetCaches();
        host.clearLogs();
        const std::unique_ptr<Element> element(plan().getElement(link));
        ASSERT_NE(element, nullptr);
        // A memo or user data request shows that the element was read whole.
        EXPECT_EQ(host.countRequests('GMEM') + host.countRequests('GUDT') > 0, test.memoRead);
    }
    EXPECT_TRUE(orvanta::deferMemoLoading) << "the scope puts the switch back";
}

TEST_F(DrawingElementTest, LinkedElementsAreAppended)
{
    const API::GuidRecord source = addElement(API::WallType);
    const API::GuidRecord target = addElement(API::ColumnType);
    hostProject().addLink(source, target, 1);
    orvanta::ElementLinkList list;

    // appendLinkedElements adds one link per linked element to the list and returns how many it
    // added.
    EXPECT_EQ(plan().appendLinkedElements(linkOf(source, plan()), list), 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->getGuid(), toGuid(target));
    EXPECT_EQ(list[0]->getElementId().type, API::ColumnType);

    host.injectFailure('GLNK', API::ErrGeneral, 1);
    // A failed GLNK request adds nothing, returns 0 and leaves the list as it was, with the host
    // code kept as the last error.
    EXPECT_EQ(plan().appendLinkedElements(linkOf(source, plan()), list), 0);
    EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace drawingtest
