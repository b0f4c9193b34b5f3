// The attribute specification over a table with gaps: lookups, the walks of
// its iterators, storing, the pen and city searches and deleting.

#include "support/InProcessFixture.h"
#include "support/MemoryLeakCheck.h"

#include "standin/HostProject.h"
#include "host/api/HostRequests.h"
#include "attributes/City.h"
#include "attributes/Colour.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Pen.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace projecttest {

namespace {

using orvanta::AttributeLink;
using orvanta::Specification;
namespace AttributeType = orvanta::AttributeType;
using Visit = std::pair<int, int>;

// Counts calls to countingCreator. SetUp resets it, so each test starts from zero.
std::int32_t laterCreatorCalls = 0;

// Makes a pen exactly as Pen::create does and counts the call. The refused-object test registers
// it after Pen::create, so the count shows whether the lookup went on to a later creator.
orvanta::Attribute* countingCreator(const API::Attribute& record, const AttributeLink& link)
{
    ++laterCreatorCalls;
    return orvanta::Pen::create(record, link);
}

// Refuses every attribute it is asked about.
class RefusingFilter : public Specification::Filter {
public:
    using Specification::Filter::Filter;
    // Returns a RefusingFilter, so a clone of this filter still refuses.
    Filter* clone() const override { return new RefusingFilter(*this); }
    // Refuses everything, so a walk with this filter visits nothing and a lookup through it
    // returns null.
    bool accept(const orvanta::Attribute&) const override { return false; }
};

class SpecificationWalk : public envtest::InProcess {
protected:
    // The creators are registered again for each test. The table gets pens 1 to 5, where pen 3 is
    // unreadable and pen 4 is removed, plus one fill, one surface, a composite at index 3 and one
    // city. The surface has no creator, so walks never yield it, but it still counts.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        laterCreatorCalls = 0;
        Specification::addCreator(AttributeType::Pen, &orvanta::Pen::create);
        Specification::addCreator(AttributeType::Fill, &orvanta::Fill::create);
        Specification::addCreator(AttributeType::Composite, &orvanta::Composite::create);
        Specification::addCreator(AttributeType::City, &orvanta::City::create);
        API::AttributeTable& table = attributes();
        table.addPen("Black", {0, 0, 0}, 0.18);
        table.addPen("Red", {1, 0, 0}, 0.35);
        table.addPen("Unreadable", {0, 0, 0}, 0.1);
        table.addPen("Deleted", {0, 0, 0}, 0.1);
        table.addPen("Blue", {0, 0, 1}, 0.5);
        // Pen 3 stays in the table but is unreadable, so walks skip it and a lookup of index 3
        // finds nothing.
        table.setReadable(AttributeType::Pen, 3, false);
        // Removing pen 4 leaves a gap. The pen count stays 5 because it follows the highest index,
        // not the number of pens present.
        table.remove(AttributeType::Pen, 4);
        const std::uint8_t zeros[8] = {};
        table.addFill("Solid", 2, zeros);
        // No creator for surfaces: passed over.
        table.addSurface("Green", {0, 1, 0});
        // Putting the composite straight at index 3 leaves indices 1 and 2 empty, which gives a
        // composite count of 3 and a walk that visits only {5, 3}.
        table.put(AttributeType::Composite, 3, "Wall");
        API::Attribute& city = table.add(AttributeType::City, "Town");
        // Both coordinates are stored at 60 per degree, and findCity is tested against these 10
        // and 20 degrees.
        city.city.latitude = 600;    // 10 degrees
        city.city.longitude = 1200;  // 20 degrees
    }

    API::AttributeTable& attributes() { return host.getProject().getAttributes(); }
    static Specification& specification() { return *orvanta::Host::get().getSpecification(); }

    // The (type, index) of every attribute a walk over filter visits.
    static std::vector<Visit> walk(Specification::Filter& filter)
    {
        std::vector<Visit> visits;
        for (Specification::iterator at = specification().begin(false, filter); !at.isEnd(); at.moveForward(true)) {
            const AttributeLink& link = at.getReference().getLink();
            visits.emplace_back(link.getType(), link.getIndex());
        }
        return visits;
    }
};

// A filter of type 0 walks every type in order. It passes over the empty composite indices,
// unreadable pen 3, removed pen 4 and the surface, which has no creator. The links it yields show
// Pen as type 1, Fill as 4, Composite as 5 and City as 7.
TEST_F(SpecificationWalk, UntypedFilterWalksTypesOneToSeventeenSkippingGaps)
{
    Specification::Filter all(0, true, false);
    const std::vector<Visit> expected = {{1, 1}, {1, 2}, {1, 5}, {4, 1}, {5, 3}, {7, 1}};
    EXPECT_EQ(walk(all), expected);
}

// The walk stops after pen 5 without leaving the Pen type. The filter keeps the count of 5, and
// the whole walk sends only one CountAttributes request.
TEST_F(SpecificationWalk, TypedFilterEndsAtTheLastIndexOfItsType)
{
    Specification::Filter pens(AttributeType::Pen, true, false);
    const std::vector<Visit> expected = {{1, 1}, {1, 2}, {1, 5}};
    EXPECT_EQ(walk(pens), expected);
    EXPECT_EQ(pens.getCachedCount(), 5);
    EXPECT_EQ(host.countRequests(API::Requests::CountAttributes::selector), 1u);
}

TEST_F(SpecificationWalk, RefusingFilterWalksNothing)
{
    RefusingFilter refusing(AttributeType::Pen, true, false);
    EXPECT_TRUE(walk(refusing).empty());
}

TEST_F(SpecificationWalk, CountOfTypeZeroIsTheSumOverTypes)
{
    EXPECT_EQ(specification().getCount(AttributeType::Pen), 5);
    // The sum per type is pens 5, fill 1, surface 1, composite 3 (up to index 3) and city 1,
    // giving 11. The surface counts here even though walks skip it.
    EXPECT_EQ(specification().getCount(0), 5 + 1 + 1 + 3 + 1);
}

// For each row, a lookup by link should find the index in found or nothing. A negative index -3
// finds Composite 3, but -3 of Pen finds nothing. Index 0, type 0, the unreadable pen 3, the
// removed pen 4, pen 9 beyond the count and -32768 all find nothing.
TEST_F(SpecificationWalk, GetAttributeIndices)
{
    struct Row {
        std::int16_t index;
        orvanta::attribute_id type;
        int found;  // the index read, 0 for none
    };
    // clang-format off
    const Row rows[] = {
        {-3,     AttributeType::Composite, 3},
        {3,      AttributeType::Composite, 3},
        {-3,     AttributeType::Pen,       0},
        {0,      AttributeType::Pen,       0},
        {1,      0,                        0},
        {-32768, AttributeType::Composite, 0},
        {3,      AttributeType::Pen,       0},
        {4,      AttributeType::Pen,       0},
        {9,      AttributeType::Pen,       0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        auto attribute = specification().getAttribute(AttributeLink(row.index, row.type));
        // A null result is shown as 0, so each row can hold its answer as a plain int.
        EXPECT_EQ(attribute ? attribute->getLink().getIndex() : 0, row.found);
    }
}

// A filter of another type answers null without a GetAttribute request being sent to the host.
TEST_F(SpecificationWalk, FilterOfAnotherTypeAsksNothing)
{
    const std::size_t before = host.countRequests(API::Requests::GetAttribute::selector);
    Specification::Filter fills(AttributeType::Fill, true, false);
    EXPECT_EQ(specification().getAttribute(AttributeLink(std::int16_t(1), AttributeType::Pen), &fills), nullptr);
    EXPECT_EQ(host.countRequests(API::Requests::GetAttribute::selector), before);
}

// Pen::create makes pen 1 and the filter refuses it. The lookup then ends with null, and the later
// countingCreator is never called.
TEST_F(SpecificationWalk, RefusedObjectEndsTheSearchForItsLink)
{
    Specification::addCreator(AttributeType::Pen, &countingCreator);
    RefusingFilter refusing(AttributeType::Pen, true, false);
    EXPECT_EQ(specification().getAttribute(AttributeLink(std::int16_t(1), AttributeType::Pen), &refusing), nullptr);
    EXPECT_EQ(laterCreatorCalls, 0);
}

// Storing a pen that came from the table sends one ModifyAttribute and keeps index 2. Storing a
// new pen sends CreateAttribute and gets index 6, one past the five indices: removed index 4 is
// not reused. The new pen's link is then tied to this specification.
TEST_F(SpecificationWalk, StoreChangesAnExistingAttributeAndCreatesANewOne)
{
    auto red = specification().getAttribute(AttributeLink(std::int16_t(2), AttributeType::Pen));
    ASSERT_NE(red, nullptr);
    ASSERT_TRUE(specification().storeAttribute(*red));
    EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), 1u);
    EXPECT_EQ(red->getLink().getIndex(), 2);

    orvanta::Pen fresh;
    fresh.setName(orvanta::String("Fresh"));
    ASSERT_TRUE(specification().storeAttribute(fresh));
    EXPECT_EQ(host.countRequests(API::Requests::CreateAttribute::selector), 1u);
    EXPECT_EQ(fresh.getLink().getIndex(), 6);
    EXPECT_EQ(fresh.getLink().getSpecification(), &specification());
}

// After the only fill, the iterator stands at its end. Any further moveForward or getReference
// throws a TracedException of type out_of_range. Its message names the Iterator and ends with the
// step that failed.
TEST_F(SpecificationWalk, IteratorErrorsNameTheIteratorAndTheStep)
{
    Specification::Filter fills(AttributeType::Fill, true, false);
    Specification::iterator at = specification().begin(false, fills);
    at.moveForward(true);
    ASSERT_TRUE(at.isEnd());
    for (const char* step : {"::moveForward", "::getReference"}) {
        try {
            if (std::string(step) == "::moveForward")
                at.moveForward(true);
            else
                at.getReference();
            ADD_FAILURE() << step;
        } catch (const orvanta::TracedException& error) {
            EXPECT_STREQ(error.getType().cStr(), "out_of_range");
            const std::string message = error.getMessage().cStr();
            EXPECT_NE(message.find("Iterator"), std::string::npos) << message;
            // Compares the message's last characters with the step name, for example
            // "::getReference".
            EXPECT_EQ(message.substr(message.size() - std::string(step).size()), step);
        }
    }
}

// rbegin stands on the last readable pen, 5, and writes back. Moving off it stores that pen, which
// gives exactly one ModifyAttribute.
TEST_F(SpecificationWalk, ReverseBeginStandsOnTheLastAndWritesBack)
{
    Specification::Filter pens(AttributeType::Pen, true, false);
    Specification::reverse_iterator last = specification().rbegin(pens);
    EXPECT_EQ(last.getReference().getLink().getIndex(), 5);
    EXPECT_TRUE(last.isWriteBack());
    last.moveForward(true);
    EXPECT_TRUE(last.isEnd());
    EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), 1u);
}

// Moving off pen 1 in a write-back walk stores it, so one step sends one ModifyAttribute.
TEST_F(SpecificationWalk, WriteBackStoresEachAttributeLetGo)
{
    Specification::Filter pens(AttributeType::Pen, true, false);
    Specification::iterator at = specification().begin(true, pens);
    at.moveForward(true);
    EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), 1u);
}

TEST_F(SpecificationWalk, FindNearestPen)
{
    // Same distance to grey from black and white; widths 0.2 and 0.5.
    attributes().clear();
    // An empty table still answers 1.
    EXPECT_EQ(specification().findNearestPen(orvanta::Colour(0.5, 0.5, 0.5, 1.0), 0.35), 1);
    attributes().addPen("Thin black", {0, 0, 0}, 0.2);
    attributes().addPen("Thick white", {1, 1, 1}, 0.5);
    attributes().addPen("Red", {1, 0, 0}, 0.35);
    // Grey is equally far in colour from black and white. Width 0.35 is 0.15 from both 0.2 and
    // 0.5, yet the expected answer is pen 1.
    EXPECT_EQ(specification().findNearestPen(orvanta::Colour(0.5, 0.5, 0.5, 1.0), 0.35), 1);
    // An exact colour match at width 0 picks red, the pen at index 3.
    EXPECT_EQ(specification().findNearestPen(orvanta::Colour(1, 0, 0, 1.0), 0.0), 3);
    attributes().addPen("Thin black again", {0, 0, 0}, 0.2);
    // An identical copy of pen 1 at index 4 takes the answer, so an equal match at a later index
    // replaces an earlier one.
    EXPECT_EQ(specification().findNearestPen(orvanta::Colour(0.5, 0.5, 0.5, 1.0), 0.35), 4);
}

TEST_F(SpecificationWalk, FindCityAcceptsOneDegreeExactly)
{
    struct Row {
        double second;
        double first;
        std::int32_t found;
    };
    // The city is at 20 and 10. Offsets of exactly one degree still find index 1, while 21.01 or
    // 8.99 finds none (0).
    const Row rows[] = {{20.0, 10.0, 1}, {21.0, 11.0, 1}, {19.0, 9.0, 1}, {21.01, 10.0, 0}, {20.0, 8.99, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(specification().findCity(row.second, row.first), row.found) << row.second << " " << row.first;
}

TEST_F(SpecificationWalk, DeleteOneAndAList)
{
    // Deleting pen 2 succeeds once and then fails. The pen count stays 5 because pen 5 is still
    // the highest index.
    EXPECT_TRUE(specification().deleteAttribute(AttributeLink(std::int16_t(2), AttributeType::Pen)));
    EXPECT_EQ(attributes().find(AttributeType::Pen, 2), nullptr);
    EXPECT_FALSE(specification().deleteAttribute(AttributeLink(std::int16_t(2), AttributeType::Pen)));
    EXPECT_EQ(specification().getCount(AttributeType::Pen), 5);

    MemoryLeakCheck memory;
    orvanta::Vector<AttributeLink> links;
    links.push_back(new AttributeLink(std::int16_t(1), AttributeType::Fill));
    links.push_back(new AttributeLink(std::int16_t(5), AttributeType::Pen));
    links.push_back(new AttributeLink(std::int16_t(1), AttributeType::Pen));
    // Three links of two types lead to two DeleteAttributes requests, one per type, and all three
    // entries are gone afterwards.
    EXPECT_TRUE(specification().deleteAttributes(links));
    EXPECT_EQ(host.countRequests(API::Requests::DeleteAttributes::selector), 2u);
    EXPECT_EQ(attributes().find(AttributeType::Pen, 1), nullptr);
    EXPECT_EQ(attributes().find(AttributeType::Pen, 5), nullptr);
    EXPECT_EQ(attributes().find(AttributeType::Fill, 1), nullptr);
    memory.expectBalanced();

    // A failing type does not stop the later ones.
    links.clearItems();
    // Pen 9 does not exist, so its type fails and the call returns false. Composite 3, listed
    // after it, is still deleted.
    links.push_back(new AttributeLink(std::int16_t(9), AttributeType::Pen));
    links.push_back(new AttributeLink(std::int16_t(3), AttributeType::Composite));
    EXPECT_FALSE(specification().deleteAttributes(links));
    EXPECT_EQ(attributes().find(AttributeType::Composite, 3), nullptr);
}

}  // namespace

}  // namespace projecttest
