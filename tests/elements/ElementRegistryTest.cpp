/*
 * Checks how the element registry turns host records into Element objects: factories are
 * registered per element id, asked in registration order with the priority list first, and a
 * record no factory takes becomes a GenericElement. Every factory here appends its name to the
 * shared `offered` list, so a test can see which factories were asked. Each test starts and ends
 * with an empty registry, so registrations do not carry from one test to the next. Further tests
 * cover the framework's own registrations at start-up, the host variation passed into the link, a
 * memo store supplied during a bulk load, and GenericElement's kind flags, empty attributes and
 * copied record.
 */
#include "attributes/ComplexProfile.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pattern.h"
#include "attributes/Pen.h"
#include "elements/ElevationReference.h"
#include "elements/GenericElement.h"
#include "elements/Object.h"
#include "elements/ProxyElem.h"
#include "elements/SectionReference.h"
#include "elements/SampleElement.h"
#include "project/ElementRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orvanta;
using elementtest::SampleElement;

namespace {

// Shared by every factory below; SetUp clears it before each test.
std::vector<std::string> offered;

/// A recognisable element class per factory.
class MarkedElement : public GenericElement {
public:
    // The mark names the factory that made the element, so markOf can tell which one accepted a
    // record.
    MarkedElement(const API::Element& record, const ElementLink& link, std::string mark)
        : GenericElement(record, link), mark(std::move(mark))
    {
    }
    std::string mark;
};

// Returning null declines the record, so the registry goes on to the next factory.
Element* declining(const API::Element&, const ElementLink&)
{
    offered.push_back("declining");
    return nullptr;
}

Element* first(const API::Element& record, const ElementLink& link)
{
    offered.push_back("first");
    return new MarkedElement(record, link, "first");
}

Element* second(const API::Element& record, const ElementLink& link)
{
    offered.push_back("second");
    return new MarkedElement(record, link, "second");
}

// Only the type and variation are set; every other field of the record keeps its default.
API::Element recordOf(std::int32_t type, std::int32_t variation = 0)
{
    API::Element record;
    record.header.typeId = type;
    record.header.variationId = variation;
    return record;
}

// A null element or one of an unknown class gives "other", so make always returns a comparable
// string.
std::string markOf(const Element* element)
{
    const auto* marked = dynamic_cast<const MarkedElement*>(element);
    if (marked != nullptr)
        return marked->mark;
    return dynamic_cast<const GenericElement*>(element) != nullptr ? "generic" : "other";
}

class ElementRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry is static, so it is cleared before and after every test.
        ElementRegistry::clearCreators();
        offered.clear();
    }
    void TearDown() override { ElementRegistry::clearCreators(); }

    /// Makes an element for a record and answers its mark.
    std::string make(std::int32_t type, std::int32_t variation = 0)
    {
        ElementLink link;
        std::unique_ptr<Element> element(ElementRegistry::makeElement(recordOf(type, variation), link));
        // A null result is reported, but markOf still runs and answers "other".
        EXPECT_NE(element, nullptr);
        return markOf(element.get());
    }
};

}  // namespace

TEST_F(ElementRegistryTest, SameFactoryForMatchingIdsIsRegisteredOnce)
{
    // Registering the same factory again for (5,3), or for (5,0), returns the first handle and
    // adds nothing, so variation 0 matches an already registered variation of the same type.
    const auto a = ElementRegistry::addCreator(element_id(5, 3), &first);
    EXPECT_EQ(ElementRegistry::addCreator(element_id(5, 3), &first), a);
    EXPECT_EQ(ElementRegistry::addCreator(element_id(5, 0), &first), a);
    EXPECT_EQ(ElementRegistry::countCreators(false), 1u);
    // Another variation does not match the registered one; another factory is new.
    ElementRegistry::addCreator(element_id(5, 4), &first);
    // (5,4) differs from the registered (5,3), and second is a different factory, so the normal
    // list grows to three while the priority list stays empty.
    ElementRegistry::addCreator(element_id(5, 3), &second);
    EXPECT_EQ(ElementRegistry::countCreators(false), 3u);
    EXPECT_EQ(ElementRegistry::countCreators(true), 0u);
}

TEST_F(ElementRegistryTest, FactoriesOfATypeAreTriedInRegistrationOrder)
{
    // declining is asked first and refuses, first accepts, and second is never offered the record.
    ElementRegistry::addCreator(element_id(7), &declining);
    ElementRegistry::addCreator(element_id(7), &first);
    ElementRegistry::addCreator(element_id(7), &second);
    EXPECT_EQ(make(7), "first");
    EXPECT_EQ(offered, (std::vector<std::string>{"declining", "first"}));
}

TEST_F(ElementRegistryTest, PriorityListIsAskedBeforeTheNormalList)
{
    ElementRegistry::addCreator(element_id(7), &first);
    // The priority factory wins over the normal one; in the second half a priority factory that
    // declines lets the normal list answer.
    ElementRegistry::addCreator(element_id(7), &second, true);
    EXPECT_EQ(make(7), "second");
    ElementRegistry::clearCreators();
    ElementRegistry::addCreator(element_id(7), &first);
    ElementRegistry::addCreator(element_id(7), &declining, true);
    EXPECT_EQ(make(7), "first");
}

TEST_F(ElementRegistryTest, FactoryOfAVariationIsOfferedEveryVariationOfItsType)
{
    // A factory registered for variation 2 takes records of variations 0, 2 and 9, as well as the
    // type written as 0x105; type 6 with the same variation is not its type and becomes generic.
    ElementRegistry::addCreator(element_id(5, 2), &first);
    const struct {
        std::int32_t type;
        std::int32_t variation;
        const char* made;
    } cases[] = {
        {5, 0, "first"}, {5, 2, "first"}, {5, 9, "first"}, {0x105, 1, "first"}, {6, 2, "generic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make(c.type, c.variation), c.made) << c.type << "/" << c.variation;
}

TEST_F(ElementRegistryTest, RecordsNobodyTakesBecomeGenericElements)
{
    // With no factory, or only a declining one, the record still becomes a GenericElement.
    EXPECT_EQ(make(9), "generic");
    ElementRegistry::addCreator(element_id(9), &declining);
    EXPECT_EQ(make(9), "generic");
    ElementRegistry::addCreator(element_id(9), &first);
    EXPECT_EQ(make(9), "first");
    ElementRegistry::clearCreators();
    EXPECT_FALSE(ElementRegistry::hasCreators());
    EXPECT_EQ(make(9), "generic");
}

TEST_F(ElementRegistryTest, FrameworkClassesAreRegisteredUnlessSkipped)
{
    // What each framework type becomes: its own class, or a GenericElement
    // when the add-on skips the framework's registrations.
    const auto kindOf = [](std::int32_t type) {
        ElementLink link;
        std::unique_ptr<Element> element(ElementRegistry::makeElement(recordOf(type), link));
        if (dynamic_cast<SectionReference*>(element.get()) != nullptr)
            return "section marker";
        if (dynamic_cast<ElevationReference*>(element.get()) != nullptr)
            return "elevation marker";
        if (dynamic_cast<ProxyElem*>(element.get()) != nullptr)
            return "section element";
        if (dynamic_cast<Object*>(element.get()) != nullptr)
            return "object";
        return dynamic_cast<GenericElement*>(element.get()) != nullptr ? "generic" : "other";
    };
    // Types 25, 33, 29 and 6 should get framework classes, while type 1 stays generic either way.
    const struct {
        std::int32_t type;
        const char* registered;
    } cases[] = {
        {25, "section marker"}, {33, "elevation marker"}, {29, "section element"}, {6, "object"}, {1, "generic"},
    };

    // Passing true skips the framework's registrations, so the registry stays empty and every type
    // is generic.
    ElementRegistry::initCreators(true);
    EXPECT_FALSE(ElementRegistry::hasCreators());
    for (const auto& c : cases)
        EXPECT_STREQ(kindOf(c.type), "generic") << c.type;

    ElementRegistry::initCreators(false);
    for (const auto& c : cases)
        EXPECT_STREQ(kindOf(c.type), c.registered) << c.type;
    // A second start-up registers nothing twice.
    const std::size_t count = ElementRegistry::countCreators(false);
    // A second start-up must not add the framework's factories again; the count stays the same.
    ElementRegistry::initCreators(false);
    EXPECT_EQ(ElementRegistry::countCreators(false), count);
}

TEST_F(ElementRegistryTest, LinkTakesTheRecordsHostVariation)
{
    ElementLink link;
    // The link is passed by reference and receives the record's variation, which the element then
    // reports as well.
    std::unique_ptr<Element> element(ElementRegistry::makeElement(recordOf(3, 0x1234), link));
    EXPECT_EQ(link.getHostVariation(), 0x1234);
    EXPECT_EQ(element->getVariation(), 0x1234);
}

TEST_F(ElementRegistryTest, SuppliedStoreFeedsTheMemoDuringABulkLoad)
{
    ElementRegistry::addCreator(element_id(API::WallType), &SampleElement::create);
    // Both bulk-loading states are tried, and the flag itself must come through makeElement
    // unchanged.
    for (const bool before : {false, true}) {
        Element::setBulkLoading(before);
        ElementMemoStore store;
        const char bytes[] = "0123";
        *store.coordsSlot() = BMAllocateHandle(4, 0, 0);
        std::copy(bytes, bytes + 4, *store.coords());
        ElementLink link;
        // The store is passed as the third argument, so the element takes its coordinates from it
        // and gets the full memo mask.
        std::unique_ptr<Element> element(ElementRegistry::makeElement(recordOf(API::WallType), link, &store));
        auto* sample = dynamic_cast<SampleElement*>(element.get());
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->coords, "0123");
        EXPECT_EQ(sample->lastMask, FullMemoMask);
        // During the bulk load the element reads no user data.
        EXPECT_FALSE(sample->isUserDataLoaded());
        EXPECT_EQ(Element::isBulkLoading(), before);
    }
    // The flag is global, so it is switched off again for the tests that follow.
    Element::setBulkLoading(false);
}

TEST(GenericElement, AnswersItsKindByElementType)
{
    const struct {
        std::uint8_t type;
        bool assembly;
        bool part;
        bool opening;
    } cases[] = {
        {1, false, false, false},  {2, true, false, false},  {3, true, false, false},  {4, false, false, true},
        {5, false, false, true},   {37, true, false, false}, {38, false, true, false}, {42, false, true, false},
        {43, false, false, false}, {44, false, false, true}, {47, true, false, false}, {48, false, true, false},
        {50, false, true, false},  {51, true, false, false}, {52, false, true, false}, {69, false, true, false},
        {70, false, false, false}, {72, false, true, false}, {73, false, true, false}, {74, false, false, true},
    };
    for (const auto& c : cases) {
        // Each element is built from a bare record of one type; the flags depend on that type
        // alone.
        GenericElement element(recordOf(c.type), ElementLink(element_id(c.type)));
        EXPECT_EQ(element.isAssembly(), c.assembly) << int(c.type);
        EXPECT_EQ(element.isPart(), c.part) << int(c.type);
        EXPECT_EQ(element.isOpening(), c.opening) << int(c.type);
    }
}

TEST(GenericElement, AnswersEmptyAttributesForEveryRole)
{
    GenericElement element(recordOf(1), ElementLink(element_id(1)));
    // Role 9 is beyond the roles the other tests use, and it must still answer empty attributes.
    for (const std::int32_t role : {0, 1, 9}) {
        SCOPED_TRACE(role);
        // The unique_ptrs take ownership of each returned attribute so it is deleted after the
        // role is checked.
        const std::unique_ptr<orvanta::Attribute> attributes[] = {
            std::unique_ptr<orvanta::Attribute>(element.getPen(role)),
            std::unique_ptr<orvanta::Attribute>(element.getLineStyle(role)),
            std::unique_ptr<orvanta::Attribute>(element.getFinish(role)),
            std::unique_ptr<orvanta::Attribute>(element.getProfile(role)),
            std::unique_ptr<orvanta::Attribute>(element.getBuildingMaterial(role)),
        };
        for (const auto& attribute : attributes) {
            ASSERT_NE(attribute, nullptr);
            EXPECT_EQ(attribute->getIndex(), 0);
        }
        // A GenericElement has no pattern for any role, so null is expected here, not an empty
        // object.
        EXPECT_EQ(std::unique_ptr<orvanta::Pattern>(element.getFillOrComposite(role)), nullptr);
    }
}

TEST(GenericElement, KeepsACopyOfTheWholeRecord)
{
    API::Element record = recordOf(API::ObjectType);
    record.object.angle = 1.5;
    record.header.layerIndex = 4;
    GenericElement element(record, ElementLink(element_id(API::ObjectType)));
    // The change comes after construction, so the element must keep the angle 1.5 of the record it
    // was given.
    record.object.angle = 0.0;
    // The clone and the host element it makes both keep the stored record: angle, layer and type.
    std::unique_ptr<Element> copy(element.clone());
    std::unique_ptr<API::Element> made = copy->makeHostElement();
    EXPECT_EQ(made->object.angle, 1.5);
    EXPECT_EQ(made->header.layerIndex, 4);
    EXPECT_EQ(made->header.typeId, API::ObjectType);
    // Starts at 99 to show that makeHostMemo resets the mask to 0 when it returns no memo.
    std::uint64_t mask = 99;
    EXPECT_EQ(copy->makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}
