/*
 * Tests how the project builds and stores the default element of element type DefaultedType,
 * together with its property values and classification items. SetUp adds item 11 in system 1 and
 * item 21 in system 2, adds a text definition 1 with default "d" available for both items, sets
 * "typed" as the type's default value for definition 1 and item 11 as its default classification,
 * and registers makeDefaulted as the creator for that element id. makeDefault asks the project for
 * the default element, and the tests read it, change it and store it back with different flags,
 * then inspect what the store holds.
 */
#include "attributes/ElementLink.h"
#include "elements/ClassificationMemo.h"
#include "elements/GenericElement.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "project/ElementRegistry.h"
#include "project/Project.h"
#include "PropertyFixture.h"

using namespace orvanta;
using namespace proptest;

namespace {

// Used as the type key of the default value, the default classification and the creator
// registration; all three must agree for the project to find them.
constexpr std::uint8_t DefaultedType = 1;

// An element class carrying classifications and properties.
class DefaultedElement : public GenericElement, public ClassificationMemo, public PropertyMemo {
public:
    DefaultedElement(const API::Element& record, const ElementLink& link) : GenericElement(record, link) {}
    // Copies the full object, so both mixed-in memos come along with the element.
    Element* clone() const override { return new DefaultedElement(*this); }
};

// Creator handed to the registry; the caller takes ownership of the returned element.
Element* makeDefaulted(const API::Element& record, const ElementLink& link)
{
    return new DefaultedElement(record, link);
}

// The type's default element holds item 11 and the value "typed" of
// definition 1; item 21 belongs to another system.
class PropertyDefaultsTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Taken directly rather than through storeOf, so no null check follows.
        store = &host.getProject().getProperties();
        for (auto [item, system] : {std::pair{11u, 1u}, std::pair{21u, 2u}}) {
            // Each item names a system, so the system is added before its item.
            store->addSystem({API::makeGuid(system), "System " + std::to_string(system)});
            API::ClassificationItem record;
            record.guid = API::makeGuid(item);
            record.systemGuid = API::makeGuid(system);
            store->addItem(record);
        }
        API::PropertyDefinition definition = textDefinition(1, PropertyTemplate::SingleValue, {"d"});
        definition.availability = {API::makeGuid(11), API::makeGuid(21)};
        store->addDefinition(definition);
        API::PropertyValue value;
        // Status 2 is the set state, as the fixture's text helper uses, so the value counts as
        // present rather than empty.
        value.status = 2;
        value.single = textVariant("typed");
        store->setDefaultValue(DefaultedType, 0, API::makeGuid(1), value);
        store->classifyDefault(DefaultedType, 0, API::makeGuid(11));
        // Without this registration makeDefaultElement would not create a DefaultedElement, the
        // cast in makeDefault would fail and the tests would stop at their null checks.
        ElementRegistry::addCreator(element_id(DefaultedType, 0), &makeDefaulted);
    }

    std::unique_ptr<DefaultedElement> makeDefault()
    {
        std::unique_ptr<Element> element = Host::get().getProject()->makeDefaultElement(DefaultedType, 0);
        // If the project built some other element class the cast gives null, the
        // unique_ptr<Element> still owns the object and deletes it, and null is answered.
        auto* defaulted = dynamic_cast<DefaultedElement*>(element.get());
        if (defaulted != nullptr) {
            // Ownership moves to the returned pointer only after the cast succeeds, so the element
            // is never deleted twice or leaked.
            element.release();
        }
        return std::unique_ptr<DefaultedElement>(defaulted);
    }

    API::PropertyStore* store = nullptr;
};

}  // namespace

TEST_F(PropertyDefaultsTest, DefaultElementCarriesTheTypesPropertiesAndItems)
{
    std::unique_ptr<DefaultedElement> element = makeDefault();
    ASSERT_NE(element, nullptr);
    const Property* property = element->findProperty(PropertyLink(guid(1)));
    ASSERT_NE(property, nullptr);
    // The value is the type's "typed", not the definition's own default "d", so type defaults take
    // precedence when the default element is built.
    EXPECT_EQ(textOf(property->getValue(0)), "typed");
    std::vector<Guid> items;
    EXPECT_TRUE(element->getItemGuids(items));
    // Only item 11 was set as the default classification; item 21 is available for the definition
    // but not on the element.
    EXPECT_EQ(items, std::vector<Guid>{guid(11)});
}

TEST_F(PropertyDefaultsTest, StoringTheDefaultElementWritesWhatIsAsked)
{
    struct Case {
        const char* what;
        bool withProperties, withClassifications;
        std::string value;
        // The store is not reset between cases, so each row expects what the earlier rows have
        // left: the "classifications" row still reads "changed" because the "properties" row wrote
        // it.
        std::vector<API::GuidRecord> items;
    } cases[] = {
        {"element only", false, false, "typed", {API::makeGuid(11)}},
        {"properties", true, false, "changed", {API::makeGuid(11)}},
        {"classifications", false, true, "changed", {API::makeGuid(11), API::makeGuid(21)}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<DefaultedElement> element = makeDefault();
        ASSERT_NE(element, nullptr) << c.what;
        // A copy is changed and then set back, so setProperty replaces the element's property for
        // definition 1.
        Property changed(*element->findProperty(PropertyLink(guid(1))));
        ASSERT_TRUE(changed.setValue(text("changed"), 0)) << c.what;
        ASSERT_TRUE(element->setProperty(changed)) << c.what;
        // Item 21 is added to the element in every case but reaches the store only when
        // classifications are written.
        ASSERT_TRUE(element->addItem(guid(21))) << c.what;
        EXPECT_TRUE(
            Host::get().getProject()->storeDefaultElement(*element, false, c.withProperties, c.withClassifications))
            << c.what;
        // Reads the value the store holds for the type after storing, which shows whether
        // properties were written.
        const API::PropertyValue* stored = store->findDefaultValue(DefaultedType, 0, API::makeGuid(1));
        ASSERT_NE(stored, nullptr) << c.what;
        EXPECT_EQ(stored->single.text, c.value) << c.what;
        EXPECT_EQ(store->defaultItemsOf(DefaultedType, 0), c.items) << c.what;
    }
}
