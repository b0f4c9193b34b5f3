/*
 * Exercises Property against fixture-built PropertyTemplate definitions. It covers taking a shown
 * default over, growing lists, emptiness, equality, writing host records, PropertyList
 * bookkeeping, link-list set operations and refreshing a definition through the PropertyDatabase.
 * Most cases start from two templates: a list with three defaults and a single value with one. The
 * shown helper flattens a property into plain text. The errorOf helper turns a thrown
 * TracedException into its type name, so each expectation compares strings.
 */
#include "elements/Property.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyList.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/PropertyDatabase.h"
#include "PropertyFixture.h"

using namespace orvanta;
using namespace proptest;

namespace {

// The fixture supplies the host member used by the refresh case. gtest builds a fresh fixture for
// every test, so giving list a group in one case does not carry over into another.
class PropertyTest : public envtest::InProcess {
protected:
    // Template 1 has the defaults d0, d1 and d2, so a property showing its default reads three
    // values.
    std::shared_ptr<PropertyTemplate> list =
        std::make_shared<PropertyTemplate>(textDefinition(1, PropertyTemplate::ValueList, {"d0", "d1", "d2"}));
    // Template 2 allows a single value, so it refuses index 1 and a count of two.
    std::shared_ptr<PropertyTemplate> single =
        std::make_shared<PropertyTemplate>(textDefinition(2, PropertyTemplate::SingleValue, {"d"}));
};

// Reads only the indices below getValueCount, so a property showing its default yields the default
// values.
std::vector<std::string> shown(const Property& property)
{
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < property.getValueCount(); ++index) {
        texts.push_back(textOf(property.getValue(index)));
    }
    return texts;
}

// Returns the exception type raised by reading index, or an empty string when the read succeeds.
// Other exception types pass through to the test.
std::string errorOf(const Property& property, std::size_t index)
{
    try {
        property.getValue(index);
    } catch (const TracedException& exception) {
        return exception.getType().cStr();
    }
    return "";
}

}  // namespace

// Setting index 0 while the three defaults are shown keeps d1 and d2 as own values and replaces
// d0. It also switches the default off and marks the property modified. Every resulting value,
// including the copied defaults, is in the set state.
TEST_F(PropertyTest, SettingAValueTakesTheDefaultOver)
{
    Property property(list);
    property.setUseDefault(true);
    // Clears the flag, so isModified afterwards can only come from setValue.
    property.setModified(false);
    EXPECT_EQ(shown(property), (std::vector<std::string>{"d0", "d1", "d2"}));

    ASSERT_TRUE(property.setValue(text("x"), 0));
    EXPECT_FALSE(property.usesDefault());
    EXPECT_TRUE(property.isModified());
    EXPECT_EQ(shown(property), (std::vector<std::string>{"x", "d1", "d2"}));
    for (std::size_t index = 0; index < property.getValueCount(); ++index) {
        EXPECT_EQ(property.getValue(index).getState(), PropertyValue::SetState);
    }
}

// A value list grows to reach index 2 and fills index 1 with empty text. Reading index 3 then
// raises out_of_range.
TEST_F(PropertyTest, GrowingFollowsTheCollectionType)
{
    Property listed(list, text("a"));
    ASSERT_TRUE(listed.setValue(text("c"), 2));
    EXPECT_EQ(shown(listed), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(errorOf(listed, 3), "out_of_range");

    // A single-value property refuses both a second index and a count of two, and it keeps its one
    // value.
    Property one(single, text("a"));
    EXPECT_FALSE(one.setValue(text("b"), 1));
    EXPECT_FALSE(one.setValueCount(2));
    EXPECT_EQ(shown(one), (std::vector<std::string>{"a"}));
}

TEST_F(PropertyTest, ShorterOwnListThanShownDefaultStaysInBounds)
{
    // Own list of one value while the default (three values) is shown: the
    // index must run over the own list once the default is taken over.
    struct Case {
        const char* what;
        bool remove;
        std::vector<std::string> expected;
    } cases[] = {
        {"set", false, {"own", "", "x"}},
        {"remove", true, {"own"}},
    };
    for (const auto& c : cases) {
        Property property(list, text("own"));
        property.setUseDefault(true);
        ASSERT_EQ(property.getValueCount(), 3u) << c.what;
        // Index 2 exists only in the shown default. Setting it pads the own list to three values.
        // Removing it reports success yet leaves the one own value.
        EXPECT_TRUE(c.remove ? property.removeValue(2) : property.setValue(text("x"), 2)) << c.what;
        EXPECT_FALSE(property.usesDefault()) << c.what;
        EXPECT_EQ(shown(property), c.expected) << c.what;
    }
}

// A count of zero on an untouched list succeeds, does not mark the property modified and leaves it
// empty.
TEST_F(PropertyTest, CountsAndEmptiness)
{
    Property property(list);
    EXPECT_TRUE(property.setValueCount(0));
    EXPECT_FALSE(property.isModified());
    EXPECT_TRUE(property.isEmpty(false));

    // With a null template, reading while the default is used raises bad_access, and any set is
    // refused.
    Property noDefinition(std::shared_ptr<PropertyTemplate>{});
    noDefinition.setUseDefault(true);
    EXPECT_EQ(errorOf(noDefinition, 0), "bad_access");
    EXPECT_FALSE(noDefinition.setValue(text("x"), 0));

    Property filled(list, text("a"));
    filled.setEmpty(true);
    EXPECT_TRUE(filled.isEmpty(false));
    filled.setEmpty(false);
    EXPECT_FALSE(filled.isEmpty(false));
}

// Template 5 has no defaults. A property that holds a but is emptied therefore equals one that
// shows the empty default.
TEST_F(PropertyTest, EqualityComparesDefinitionAndValues)
{
    auto noDefault = std::make_shared<PropertyTemplate>(textDefinition(5, PropertyTemplate::ValueList));
    Property own(noDefault, text("a"));
    own.setEmpty(true);
    Property usesDefault(noDefault, text("b"));
    usesDefault.setEmpty(true);
    usesDefault.setUseDefault(true);
    EXPECT_TRUE(usesDefault.equals(own));  // both empty

    // Otherwise equality needs the same template and the same values.
    EXPECT_TRUE(Property(list, text("a")).equals(Property(list, text("a"))));
    EXPECT_FALSE(Property(list, text("a")).equals(Property(list, text("b"))));
    EXPECT_FALSE(Property(list, text("a")).equals(Property(single, text("a"))));
}

// writeHost is given a template in group G. The record then holds the own values a and b, with
// isDefault false and status 2.
TEST_F(PropertyTest, HostRecordRoundTrip)
{
    ASSERT_TRUE(list->setGroup(std::make_shared<PropertyGroup>(String("G"))));
    Property property(list, text("a"));
    property.setValue(text("b"), 1);
    API::Property record;
    ASSERT_TRUE(property.writeHost(record));
    EXPECT_FALSE(record.isDefault);
    ASSERT_EQ(record.value.list.size(), 2u);
    EXPECT_EQ(record.value.list[1].text, "b");
    EXPECT_EQ(record.value.status, 2);

    EXPECT_FALSE(Property(list).writeHost(record));  // nothing of its own to write
}

// A put with false adds an unmodified property and leaves the list unmarked. A second put for the
// same template replaces the entry, so the size stays 1 and the entry becomes modified.
TEST_F(PropertyTest, ListPutReplacesAndRemovalCountsAsChange)
{
    PropertyList properties;
    Property first(list, text("a"));
    first.setModified(false);
    ASSERT_TRUE(properties.put(first, false));
    EXPECT_FALSE(properties.isModified());
    ASSERT_TRUE(properties.put(Property(list, text("b")), false));
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_TRUE(properties.get(0).isModified());  // replaced by assignment

    // A template built from an empty PropertyLink is refused.
    EXPECT_FALSE(properties.put(Property(std::make_shared<PropertyTemplate>(PropertyLink())), true));

    EXPECT_TRUE(properties.setModified(false));
    // Removing by template marks the list modified. After setModified(false), clear on the now
    // empty list returns false.
    ASSERT_TRUE(properties.remove(*list));
    EXPECT_TRUE(properties.isModified());
    EXPECT_TRUE(properties.setModified(false));
    EXPECT_FALSE(properties.isModified());
    EXPECT_FALSE(properties.clear());
}

// With a changes list, mergeLinks appends the missing link 4 and records the symmetric difference
// 1, 3 and 4. When the target starts empty, the changes list is left as it was.
TEST(PropertyLinkListTest, MergeDiffRetainRemove)
{
    // Equal n give equal links, because each link comes from the Guid made of n.
    auto link = [](std::uint32_t n) { return PropertyLink(Host::toGuid(API::makeGuid(n))); };
    PropertyLinkList links{link(1), link(2), link(3)};
    PropertyLinkList changes;
    mergeLinks(links, {link(2), link(4)}, &changes);
    EXPECT_EQ(links, (PropertyLinkList{link(1), link(2), link(3), link(4)}));
    EXPECT_EQ(changes, (PropertyLinkList{link(1), link(3), link(4)}));

    PropertyLinkList empty;
    PropertyLinkList untouched{link(9)};
    mergeLinks(empty, {link(5)}, &untouched);
    EXPECT_EQ(empty, (PropertyLinkList{link(5)}));
    EXPECT_EQ(untouched, (PropertyLinkList{link(9)}));

    PropertyLinkList here;
    PropertyLinkList there;
    // diffLinks splits the links into those only in the first list and those only in the second,
    // and answers true when either side is non-empty.
    EXPECT_TRUE(diffLinks({link(1), link(2)}, {link(2), link(3)}, here, there));
    EXPECT_EQ(here, (PropertyLinkList{link(1)}));
    EXPECT_EQ(there, (PropertyLinkList{link(3)}));

    // retainLinks keeps every occurrence found in the second list, duplicates included.
    // removeLinks then drops a single occurrence, so {1, 1} becomes {1}.
    PropertyLinkList kept{link(1), link(2), link(1)};
    retainLinks(kept, {link(1)});
    EXPECT_EQ(kept, (PropertyLinkList{link(1), link(1)}));
    removeLinks(kept, {link(1)});
    EXPECT_EQ(kept, (PropertyLinkList{link(1)}));
}

// Switching the default off copies what was shown into own values, in the set state, and marks the
// property modified. The fallback order is: the template's defaults, else the first allowed
// choice, else one empty value.
TEST_F(PropertyTest, TakingTheDefaultOverFallsBackToAllowedThenEmpty)
{
    API::PropertyDefinition choice = textDefinition(6, PropertyTemplate::SingleChoice);
    choice.possibleEnumValues = {enumVariant(61, "First"), enumVariant(62, "Second")};
    struct Case {
        const char* what;
        std::shared_ptr<PropertyTemplate> definition;
        std::vector<std::string> values;
    } cases[] = {
        {"the default values", list, {"d0", "d1", "d2"}},
        {"the first allowed value", std::make_shared<PropertyTemplate>(choice), {"First"}},
        {"one empty value of the kind",
         std::make_shared<PropertyTemplate>(textDefinition(7, PropertyTemplate::SingleValue)),
         {""}},
    };
    for (const auto& c : cases) {
        Property property(c.definition);
        property.setUseDefault(true);
        property.setModified(false);
        property.setUseDefault(false);
        EXPECT_TRUE(property.isModified()) << c.what;
        EXPECT_EQ(shown(property), c.values) << c.what;
        for (std::size_t index = 0; index < property.getValueCount(); ++index) {
            EXPECT_EQ(property.getValue(index).getState(), PropertyValue::SetState) << c.what;
        }
    }
}

// Registers multiple-choice definition 8, which allows A and B, and sets A and B. Re-registering
// it with only A, then resetting, makes refreshDefinition answer true and drop B. getTemplate
// still returns the same template object.
TEST_F(PropertyTest, RefreshedDefinitionDropsValuesItNoLongerAllows)
{
    API::PropertyStore& store = host.getProject().getProperties();
    API::PropertyDefinition record = textDefinition(8, PropertyTemplate::MultipleChoice);
    record.possibleEnumValues = {enumVariant(81, "A"), enumVariant(82, "B")};
    store.addDefinition(record);
    PropertyDatabase* database = Host::get().getPropertyDatabase();
    ASSERT_NE(database, nullptr);
    auto definition = database->getDefinition(PropertyLink(Host::toGuid(API::makeGuid(8))));
    ASSERT_TRUE(definition);
    Property property(definition, text("A"));
    ASSERT_TRUE(property.setValue(text("B"), 1));

    record.possibleEnumValues = {enumVariant(81, "A")};  // the host drops B
    store.addDefinition(record);
    database->reset();
    EXPECT_TRUE(property.refreshDefinition(nullptr));
    EXPECT_EQ(shown(property), std::vector<std::string>{"A"});
    EXPECT_EQ(property.getTemplate(), definition);
}
