/*
 * Checks the IFC memo mixed into an element. The memo fetches the element's properties, attributes
 * and classification references from the host's IFC store, keyed by the element's guid, and sends
 * each change to the host at once. The fixture runs an in-process host, resets the registries,
 * fills the store for element 100 and builds the element from it. Counting requests per host
 * selector shows when the memo fetches and what it sends. The tests cover lookup by name and set,
 * setting and removing, host refusals, copies, applyChanges and a project cache reset.
 */
#include "standin/HostProject.h"
#include "host/api/IfcRecords.h"
#include "standin/IfcStore.h"
#include "attributes/ElementLink.h"
#include "elements/GenericElement.h"
#include "elements/IFCAttribute.h"
#include "elements/IFCMemo.h"
#include "elements/IFCSingleValue.h"
#include "runtime/Host.h"
#include "project/Project.h"
#include "parameters/StringSetting.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvanta;

namespace {

// An element carrying IFC data, as element classes mix it in.
class IfcElement : public GenericElement, public IFCMemo {
public:
    // Only the element part takes the record and link; the IFC memo starts empty and
    // default-constructed.
    IfcElement(const API::Element& record, const ElementLink& link) : GenericElement(record, link) {}
};

API::IFCProperty label(const char* name, const char* set, const char* text)
{
    API::IFCProperty record;
    record.head.propertyName = name;
    record.head.propertySetName = set;
    record.singleValue.valueType = "IfcLabel";
    record.singleValue.stringValue = text;
    return record;
}

// Returns "-" for null. The cast holds because the fixture stores label single values only.
std::string propertyTextOf(const IFCProperty* property)
{
    if (property == nullptr) {
        return "-";
    }
    String text;
    static_cast<const IFCSingleValue*>(property)->getValue()->getText(text);
    return text.cStr();
}

// Element 100 has the set "Pset_A" with Width and Height, "Pset_B" with
// Width, a preview-only property, a GlobalId attribute and one reference.
class IfcMemoTest : public envtest::InProcess {
protected:
    // The store is filled before the element is made. Resetting the registries makes the name
    // counts reflect this test alone.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        IFCData::resetRegistries();
        ifc = &host.getProject().getIfc();
        ifc->addProperty(element100, label("Width", "Pset_A", "a-w"));
        ifc->addProperty(element100, label("Height", "Pset_A", "a-h"));
        ifc->addProperty(element100, label("Width", "Pset_B", "b-w"));
        // The trailing true adds this property as preview-only, so plain lookups do not return it.
        ifc->addProperty(element100, label("Depth", "Pset_A", "preview"), true);
        API::IFCAttribute id;
        id.name = "GlobalId";
        id.valueType = "IfcGloballyUniqueId";
        id.value = "2O2Fr$t4X7Zf8NOew3FLOH";
        ifc->addAttribute(element100, id);
        API::IFCClassificationReference reference;
        reference.name = "Ss_25";
        ifc->addReference(element100, reference);
        element = make(element100);
    }

    // Zero-initializes the element record and sets only the type and guid, so make(element100)
    // gives a fresh element over the same stored data.
    std::unique_ptr<IfcElement> make(const API::GuidRecord& guid)
    {
        API::Element record{};
        record.header.typeId = 1;
        record.header.guid = guid;
        return std::make_unique<IfcElement>(record, ElementLink(record.header, nullptr));
    }

    // Sums requests over all six IFC selectors, so a test can check that nothing at all went to
    // the host.
    std::size_t ifcRequests() const
    {
        std::size_t count = 0;
        for (API::Selector selector : {'GIFP', 'GIFA', 'GIFR', 'SIFP', 'SIFA', 'RIFP'}) {
            count += host.countRequests(selector);
        }
        return count;
    }

    const API::GuidRecord element100 = API::makeGuid(100);
    API::IfcStore* ifc = nullptr;
    std::unique_ptr<IfcElement> element;
};

}  // namespace

// An empty set name finds the first match in list order, a set that lacks the name finds nothing,
// and preview-only or unknown names find nothing. Five lookups, and the later attribute and
// reference reads, cost one request per selector.
TEST_F(IfcMemoTest, LoadsOnceAndFindsByNameAndSet)
{
    struct Case {
        const char* name;
        const char* set;
        std::string expected;
    } cases[] = {
        {"Width", "", "a-w"},  // any set: the first in list order
        {"Width", "Pset_B", "b-w"}, {"Height", "Pset_B", "-"},
        {"Depth", "", "-"},  // previewed only: stored properties are asked for
        {"Missing", "", "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(propertyTextOf(element->findProperty(c.name, c.set)), c.expected) << c.name << " in " << c.set;
    }
    EXPECT_EQ(host.countRequests('GIFP'), 1u);
    EXPECT_EQ(host.countRequests('GIFA'), 1u);
    EXPECT_EQ(host.countRequests('GIFR'), 1u);
    EXPECT_EQ(std::string(element->getGlobalId().cStr()), "2O2Fr$t4X7Zf8NOew3FLOH");
    EXPECT_NE(element->findClassificationReference("Ss_25"), nullptr);
    // Attribute names are listed under the empty key.
    EXPECT_EQ(element->getAttributeNames().at(String()), std::vector<String>{"GlobalId"});

    // Turning the query flag on fetches properties again with previews included. Turning it off
    // keeps what was fetched and sends no request.
    element->setQueryFlag(true);  // asks again, previews included
    EXPECT_EQ(propertyTextOf(element->findProperty("Depth", "Pset_A")), "preview");
    EXPECT_EQ(host.countRequests('GIFP'), 2u);
    element->setQueryFlag(false);  // keeps what it has
    EXPECT_EQ(propertyTextOf(element->findProperty("Depth", "Pset_A")), "preview");
    EXPECT_EQ(host.countRequests('GIFP'), 2u);
}

// A successful setProperty takes ownership and moves the property to the end of its set's order,
// so {Width, Height} becomes {Height, Width}. The store then holds the new text. A property
// without a set name is refused before any request is sent, so the caller keeps it and the set
// request count stays at 1.
TEST_F(IfcMemoTest, SettingReplacesAndReachesTheHost)
{
    ASSERT_EQ(element->getPropertySetNames().at("Pset_A"), (std::vector<String>{"Width", "Height"}));
    std::unique_ptr<IFCProperty> width =
        std::make_unique<IFCSingleValue>(StringSetting("new"), "Width", "Pset_A", "IfcLabel", "");
    ASSERT_TRUE(element->setProperty(width));
    EXPECT_EQ(width, nullptr);  // the memo took it
    EXPECT_EQ(element->getPropertySetNames().at("Pset_A"), (std::vector<String>{"Height", "Width"}));
    EXPECT_EQ(propertyTextOf(element->findProperty("Width", "Pset_A")), "new");
    ASSERT_NE(ifc->findProperty(element100, "Width", "Pset_A"), nullptr);
    EXPECT_EQ(ifc->findProperty(element100, "Width", "Pset_A")->singleValue.stringValue, "new");

    std::unique_ptr<IFCProperty> setless =
        std::make_unique<IFCSingleValue>(StringSetting("x"), "Width", "", "IfcLabel", "");
    EXPECT_FALSE(element->setProperty(setless));
    EXPECT_NE(setless, nullptr);  // refused: the caller keeps it, nothing sent
    EXPECT_EQ(host.countRequests('SIFP'), 1u);

    // Setting an attribute likewise reaches the store under its name.
    std::unique_ptr<IFCAttribute> name = std::make_unique<IFCAttribute>(nullptr, "Name", "IfcLabel", false);
    name->setValue(StringSetting("Wall 1"));
    ASSERT_TRUE(element->setAttribute(name));
    ASSERT_NE(ifc->findAttribute(element100, "Name"), nullptr);
    EXPECT_EQ(ifc->findAttribute(element100, "Name")->value, "Wall 1");
}

TEST_F(IfcMemoTest, ChangesTheHostRefusesAreNotDone)
{
    // Every change goes to the host at once and nothing retries it later: a
    // refused change answers false, the memo keeps what the host still has
    // and the caller keeps a refused item.
    struct Case {
        API::Selector refused;
        std::function<bool(IfcElement&)> change;
    } cases[] = {
        {'SIFP',
         [](IfcElement& e) {
             std::unique_ptr<IFCProperty> width =
                 std::make_unique<IFCSingleValue>(StringSetting("new"), "Width", "Pset_A", "IfcLabel", "");
             const bool done = e.setProperty(width);
             EXPECT_EQ(width == nullptr, done);
             return done;
         }},
        {'SIFA',
         [](IfcElement& e) {
             auto name = std::make_unique<IFCAttribute>(nullptr, "Name", "IfcLabel", false);
             name->setValue(StringSetting("Wall 1"));
             const bool done = e.setAttribute(name);
             EXPECT_EQ(name == nullptr, done);
             return done;
         }},
        {'RIFP', [](IfcElement& e) { return e.removeProperty("Width", "Pset_A"); }},
    };
    // Each case starts from a fresh element and makes the host refuse the request of that case's
    // selector. The memo and the store must still show the original Width, no Name attribute, and
    // the original set order.
    for (const auto& c : cases) {
        element = make(element100);
        ASSERT_EQ(element->getPropertySetNames().at("Pset_A"), (std::vector<String>{"Width", "Height"}));
        host.injectFailure(c.refused, API::ErrGeneral, 1);
        EXPECT_FALSE(c.change(*element)) << c.refused;
        EXPECT_EQ(propertyTextOf(element->findProperty("Width", "Pset_A")), "a-w") << c.refused;
        EXPECT_EQ(element->findAttribute("Name"), nullptr) << c.refused;
        EXPECT_EQ(element->getPropertySetNames().at("Pset_A"), (std::vector<String>{"Width", "Height"})) << c.refused;
        EXPECT_EQ(ifc->findProperty(element100, "Width", "Pset_A")->singleValue.stringValue, "a-w") << c.refused;
    }
}

// Length is added to the store before the element first loads, so Pset_A holds three stored
// properties and each is sent one removal. The preview-only Depth is not among them. Pset_B's
// Width remains. Removing an already-removed property answers false, and removing an unknown set
// sends nothing.
TEST_F(IfcMemoTest, RemovingASetRemovesEachPropertyAtTheHost)
{
    ifc->addProperty(element100, label("Length", "Pset_A", "a-l"));
    element->removePropertySet("Pset_A");
    EXPECT_EQ(element->getPropertySetNames().count("Pset_A"), 0u);
    EXPECT_EQ(element->findProperty("Height", "Pset_A"), nullptr);
    EXPECT_EQ(host.countRequests('RIFP'), 3u);
    EXPECT_EQ(ifc->findProperty(element100, "Length", "Pset_A"), nullptr);
    EXPECT_EQ(propertyTextOf(element->findProperty("Width", "")), "b-w");
    EXPECT_FALSE(element->removeProperty("Width", "Pset_A"));
    element->removePropertySet("Pset_None");
    EXPECT_EQ(host.countRequests('RIFP'), 3u);
}

// An element with an empty guid finds nothing and sends no IFC request. An element with no stored
// data has an empty GlobalId and no property sets. A copy holds and fetches nothing even when the
// original had loaded. If only the property request fails, attributes still load.
TEST_F(IfcMemoTest, ElementsWithoutIfcData)
{
    auto unplaced = make(API::GuidRecord());
    EXPECT_EQ(unplaced->findProperty("Width", ""), nullptr);
    EXPECT_EQ(std::string(unplaced->getGlobalId().cStr()), "");
    EXPECT_EQ(ifcRequests(), 0u);

    auto bare = make(API::makeGuid(200));
    EXPECT_EQ(std::string(bare->getGlobalId().cStr()), "");
    EXPECT_TRUE(bare->getPropertySetNames().empty());

    ASSERT_NE(element->findProperty("Width", ""), nullptr);
    IfcElement copy(*element);
    const std::size_t before = ifcRequests();
    EXPECT_EQ(copy.findProperty("Width", ""), nullptr);  // a copy holds and fetches nothing
    EXPECT_EQ(ifcRequests(), before);

    host.injectFailure('GIFP', API::ErrGeneral, 1);
    auto failed = make(element100);
    EXPECT_EQ(failed->findProperty("Width", ""), nullptr);  // the rest still loads
    EXPECT_NE(failed->findAttribute("GlobalId"), nullptr);
}

// The first call involves an element with no data, so neither memo loads. The second, where both
// hold data, loads the memo and raises property requests by four.
TEST_F(IfcMemoTest, ApplyChangesLoadsOnlyWhileBothHoldData)
{
    auto empty = make(API::makeGuid(200));
    auto other = make(element100);
    auto mine = make(element100);
    const std::size_t start = host.countRequests('GIFP');
    mine->IFCMemo::applyChanges(*empty, *other);
    EXPECT_FALSE(mine->isLoaded());
    EXPECT_FALSE(other->isLoaded());
    mine->IFCMemo::applyChanges(*other, *element);
    EXPECT_TRUE(mine->isLoaded());
    EXPECT_EQ(host.countRequests('GIFP'), start + 4);
}

// Resetting the project caches empties the IFC name and value registries. Loaded items keep their
// names and values, so the lookup still answers.
TEST_F(IfcMemoTest, ProjectCacheResetEmptiesTheRegistries)
{
    ASSERT_NE(element->findProperty("Width", "Pset_A"), nullptr);
    ASSERT_GT(IFCData::getRegisteredNameCount(), 0u);
    Host::get().getProject()->resetCaches();
    EXPECT_EQ(IFCData::getRegisteredNameCount(), 0u);
    EXPECT_EQ(IFCData::getPooledValueCount(), 0u);
    EXPECT_EQ(propertyTextOf(element->findProperty("Width", "Pset_A")), "a-w");  // items keep their names
}
