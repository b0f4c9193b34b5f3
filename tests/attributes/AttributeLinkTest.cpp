/*
 * Tests AttributeLink, which names a host attribute by type, index and owning Specification. A
 * link given a nonzero index but no Specification takes the host's current one, while links with
 * index 0 and the default link get none. Only the low 16 bits of the 32-bit index record count for
 * the index, equality and validity, and a negative 16-bit index sits zero-extended in the record
 * but sign-extended in the host header. Links are also built from host headers, where plain
 * assignment keeps the Specification and assignDetached drops it, and from a name searched in the
 * host's attribute table.
 */
#include "attributes/AttributeLink.h"

#include "support/InProcessFixture.h"
#include "standin/HostProject.h"
#include "runtime/Host.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using orvanta::AttributeLink;
using orvanta::Host;
using orvanta::Specification;
using orvanta::String;
namespace AttributeType = orvanta::AttributeType;

namespace {

using AttributeLinks = envtest::InProcess;

}  // namespace

TEST_F(AttributeLinks, ALinkWithAnIndexTakesTheCurrentSpecification)
{
    // The cases below expect links to pick up this Specification, so the fixture's host must
    // already hold one.
    Specification* current = Host::get().getSpecification();
    ASSERT_NE(current, nullptr);
    // A second Specification lets a link's explicitly given owner be told apart from the current
    // one.
    Specification other(nullptr);
    struct Case {
        const char* name;
        AttributeLink link;
        Specification* expected;
    };
    // Index 5 takes the current Specification whether it is passed as 32 or 16 bits; index 0 and
    // the default link get none, and a Specification that is given wins.
    const Case cases[] = {
        {"index, none given", AttributeLink(5, AttributeType::Layer), current},
        {"no index, none given", AttributeLink(0, AttributeType::Layer), nullptr},
        {"16-bit index", AttributeLink(std::int16_t(5), AttributeType::Layer), current},
        {"given", AttributeLink(5, AttributeType::Layer, &other), &other},
        {"empty", AttributeLink(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.link.getSpecification(), c.expected);
    }
}

TEST_F(AttributeLinks, IndexRecordsEqualityAndValidity)
{
    // 0x00010005 has 1 in its upper half: the record keeps all 32 bits, but getIndex reads only
    // the low 16 and gives 5.
    const AttributeLink whole(0x00010005, AttributeType::Pen);
    EXPECT_EQ(whole.getIndexRecord(), 0x00010005);
    EXPECT_EQ(whole.getIndex(), 5);
    const AttributeLink negative(std::int16_t(-3), AttributeType::Composite);
    EXPECT_EQ(negative.getIndexRecord(), 0xFFFD);  // upper half zero
    EXPECT_EQ(negative.getIndex(), -3);
    EXPECT_EQ(negative.getAttrHead().index, -3);  // sign-extended for the host
    EXPECT_EQ(negative.getAttrHead().typeID, AttributeType::Composite);

    Specification other(nullptr);
    struct Pair {
        const char* name;
        AttributeLink a;
        AttributeLink b;
        bool equal;
    };
    // The "16 bits compared" pair shows that equality ignores the upper half, so 0x00010005 equals
    // 5; each pair is checked in both orders to show the comparison is symmetric.
    const Pair pairs[] = {
        {"same", AttributeLink(5, AttributeType::Pen), AttributeLink(5, AttributeType::Pen), true},
        {"16 bits compared", whole, AttributeLink(5, AttributeType::Pen), true},
        {"another index", AttributeLink(5, AttributeType::Pen), AttributeLink(6, AttributeType::Pen), false},
        {"another type", AttributeLink(5, AttributeType::Pen), AttributeLink(5, AttributeType::Fill), false},
        {"another Specification", AttributeLink(5, AttributeType::Pen), AttributeLink(5, AttributeType::Pen, &other),
         false},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.a == pair.b, pair.equal);
        EXPECT_EQ(pair.b == pair.a, pair.equal);
    }

    struct Validity {
        AttributeLink link;
        bool valid;
    };
    // A link is valid only with a type other than None and a nonzero low 16-bit index; a negative
    // index still counts as valid, while 0x00010000 is invalid because its low half is 0.
    const Validity validities[] = {
        {AttributeLink(), false},
        {AttributeLink(5, AttributeType::None), false},
        {AttributeLink(0, AttributeType::Pen), false},
        {AttributeLink(std::int16_t(-3), AttributeType::Composite), true},
        {AttributeLink(0x00010000, AttributeType::Pen), false},  // 16-bit index 0
    };
    for (const Validity& validity : validities) {
        // These cases have no names, so the trace shows the index record instead.
        SCOPED_TRACE(validity.link.getIndexRecord());
        EXPECT_EQ(validity.link.isValid(), validity.valid);
    }

    std::unique_ptr<AttributeLink> clone(whole.clone());
    EXPECT_TRUE(*clone == whole);
}

TEST_F(AttributeLinks, FromAHostHeader)
{
    Specification other(nullptr);
    // The header is made from a link, so it carries index 7 and Fill exactly as the link hands
    // them to the host.
    API::AttributeHeader header = AttributeLink(7, AttributeType::Fill).getAttrHead();
    const AttributeLink fromHeader(header, &other);
    EXPECT_EQ(fromHeader.getIndex(), 7);
    EXPECT_EQ(fromHeader.getType(), AttributeType::Fill);
    EXPECT_EQ(fromHeader.getSpecification(), &other);

    header.index = 9;
    header.typeID = AttributeType::Pen;
    AttributeLink kept(fromHeader);
    // Assigning a bare header replaces the index and type but keeps the Specification the link
    // already had.
    kept = header;
    EXPECT_EQ(kept.getIndex(), 9);
    EXPECT_EQ(kept.getType(), AttributeType::Pen);
    EXPECT_EQ(kept.getSpecification(), &other);
    AttributeLink detached(fromHeader);
    // assignDetached takes the same header yet leaves the link without a Specification.
    detached.assignDetached(header);
    EXPECT_EQ(detached.getIndex(), 9);
    EXPECT_EQ(detached.getSpecification(), nullptr);
}

TEST_F(AttributeLinks, SearchByNameCutsLongNamesToTheHostField)
{
    API::AttributeTable& attributes = host.getProject().getAttributes();
    attributes.put(AttributeType::Layer, 3, "Walls");
    // Names as the host field holds them: at most 255 bytes of whole characters.
    attributes.put(AttributeType::Layer, 4, std::string(255, 'x'));
    // 127 two-byte characters make 254 bytes; a 128th would bring the name to 256 bytes, over the
    // 255-byte field.
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += "\xC3\xA9";  // two bytes each: 127 fit, the 128th does not
    attributes.put(AttributeType::Layer, 5, accented);

    struct Case {
        const char* name;
        std::string searched;
        std::int16_t index;
    };
    // A searched name is cut the same way before it is compared: 300 x's become 255 and match
    // index 4, and 129 accented characters (258 bytes) become 127 whole characters (254 bytes) and
    // match index 5.
    const Case cases[] = {
        {"found", "Walls", 3},
        {"not found", "Roofs", 0},
        {"long plain name", std::string(300, 'x'), 4},
        {"long name of two-byte characters", accented + "\xC3\xA9\xC3\xA9", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AttributeLink link(String(c.searched.c_str()), AttributeType::Layer);
        EXPECT_EQ(link.getIndex(), c.index);
        EXPECT_EQ(link.getType(), AttributeType::Layer);
        // A found name gives the current Specification, while a missing name gives index 0 and no
        // Specification.
        EXPECT_EQ(link.getSpecification(), c.index != 0 ? Host::get().getSpecification() : nullptr);
    }
    // The search runs per type: "Walls" exists only as a Layer, so a search among fills yields
    // index 0.
    EXPECT_EQ(AttributeLink(String("Walls"), AttributeType::Fill).getIndex(), 0);
}
