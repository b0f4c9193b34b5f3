// Library-part links: made from an index, a name or a unique id, their
// validity, equality, order and copies.

#include "support/LibraryFixture.h"

#include "elements/ComponentLink.h"

#include <memory>

namespace librarytest {

namespace {

using orvanta::ComponentLink;
using orvanta::FamilyGuid;
using orvanta::String;

// The fixture gives the project's library through library() and its store through store().
class ComponentLinkTest : public LibraryFixture {};

TEST_F(ComponentLinkTest, LinksFromAnIndexTakeTheProjectsLibraryOnlyForAPart)
{
    // A second library, which is told apart from the fixture's only by its address.
    orvanta::Library other(nullptr, 0);
    using Host = ComponentLink::HostPart;
    // The index-first constructor takes (index, kind), while a HostPart pair takes {kind, index}.
    // The project's library is filled in only when the index is non-zero and no library is given,
    // and isValid is true just when the index is non-zero.
    struct Case {
        const char* name;
        ComponentLink link;
        std::int32_t kind;
        std::int32_t index;
        orvanta::Library* library;
    } cases[] = {
        {"empty", ComponentLink(), 0, 0, nullptr},
        {"index and kind", ComponentLink(3, 4), 4, 3, &library()},
        {"no part, no library", ComponentLink(0, 4), 4, 0, nullptr},
        {"a library given", ComponentLink(3, 4, &other), 4, 3, &other},
        {"host pair: kind first", ComponentLink(Host{5, 9}), 5, 9, &library()},
        {"host pair without part", ComponentLink(Host{5, 0}), 5, 0, nullptr},
        {"host pair and library", ComponentLink(Host{3, 2}, &other), 3, 2, &other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.link.kind, c.kind);
        EXPECT_EQ(c.link.index, c.index);
        EXPECT_EQ(c.link.library, c.library);
        EXPECT_EQ(c.link.isValid(), c.index != 0);
    }
    ComponentLink link(3, 4, &library());
    // Assigning a host pair replaces kind and index and clears the library, even though the link
    // had one before.
    link = Host{5, 9};
    EXPECT_EQ(link.kind, 5);
    EXPECT_EQ(link.index, 9);
    EXPECT_EQ(link.library, nullptr) << "a host pair brings no library";
}

TEST_F(ComponentLinkTest, LinksByNameAndByUniqueIdCarryTheFoundPartsKind)
{
    store().addStandardParents();
    // The lamp is added under a standard parent, and the links to it report kind 5 whatever kind
    // was asked; the chair keeps kind 4.
    const std::int32_t lamp = addPart(4, "Street Lamp", uniqueId(1), orvanta::Library::standardParents[2].uniqueId);
    const std::int32_t chair = addPart(4, "Chair", uniqueId(2));
    struct Case {
        ComponentLink link;
        std::int32_t index;
        std::int32_t kind;
    } cases[] = {
        {ComponentLink("Street Lamp", 4), lamp, 5},
        {ComponentLink(String("Chair"), 0), chair, 4},
        {ComponentLink("Chair", 11, &library()), chair, 4},
        {ComponentLink("Sofa", 4), 0, 4},  // none found: the kind asked stays
        {ComponentLink(FamilyGuid(uniqueId(1).c_str()), 0), lamp, 5},
        {ComponentLink(FamilyGuid(uniqueId(2).c_str()), 4), chair, 4},
        {ComponentLink(FamilyGuid(uniqueId(3).c_str()), 9), 0, 9},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(c.link.index, c.index);
        EXPECT_EQ(c.link.kind, c.kind);
        // Links made by name or by unique id always point at the project's library, even when a
        // library is passed; when no part is found the index is 0 and the kind asked stays.
        EXPECT_EQ(c.link.library, &library());
    }
}

// Equality needs the library, kind and index to match. Ordering compares kind first and then
// index, so (index 2, kind 4) comes before (index 1, kind 5) and after (index 9, kind 3).
TEST_F(ComponentLinkTest, EqualityComparesAllThreeAndTheOrderKindThenIndex)
{
    orvanta::Library other(nullptr, 0);
    const ComponentLink a(2, 4, &library());
    struct Case {
        ComponentLink b;
        bool equal;
        bool less;
        bool greater;
    } cases[] = {
        {ComponentLink(2, 4, &library()), true, false, false},
        {ComponentLink(2, 4, &other), false, false, false},  // the library is not ordered
        {ComponentLink(3, 4, &library()), false, true, false},
        {ComponentLink(1, 4, &library()), false, false, true},
        {ComponentLink(1, 5, &library()), false, true, false},
        {ComponentLink(9, 3, &library()), false, false, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(a == c.b, c.equal);
        EXPECT_EQ(a < c.b, c.less);
        EXPECT_EQ(a > c.b, c.greater);
    }
    // clone returns a new link on the heap that the caller owns.
    const std::unique_ptr<ComponentLink> copy(a.clone());
    EXPECT_EQ(*copy, a);
}

}  // namespace

}  // namespace librarytest
