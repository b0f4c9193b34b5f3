/*
 * Tests PropertyMemo, the property list an element mixes in, against the host's property store:
 * loading values by the element's classification items, setting, removing and committing them, and
 * how a commit reports host refusals. SetUp puts item 11 in system 1, classifies element 100 with
 * it, adds group 900 "Walls" and three text definitions with default "d", 1 and 2 available for
 * item 11 and 3 for item 12. It keeps local PropertyTemplate objects built from the same records
 * and creates the element only after the store is complete. Properties load on first access, and
 * the store's request log shows which selectors each call sends.
 */
#include "attributes/ElementLink.h"
#include "elements/Classification.h"
#include "elements/ClassificationMemo.h"
#include "elements/GenericElement.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "PropertyFixture.h"

#include <functional>

using namespace orvanta;
using namespace proptest;

namespace {

// An element carrying classifications and properties, as element classes do.
class PropertiedElement : public GenericElement, public ClassificationMemo, public PropertyMemo {
public:
    // Forwards only to GenericElement; both memos start default-constructed.
    PropertiedElement(const API::Element& record, const ElementLink& link) : GenericElement(record, link) {}
};

// Element 100 is classified with item 11; definitions 1 and 2 are available
// for item 11, definition 3 only for item 12; all three are in group "Walls".
// The host's project is complete before the framework first reads it: the
// property database reads the host's lists once per host call.
class PropertyMemoTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // storeOf answers null when the host's project type has no property store, and the
        // assertion then ends SetUp with a fatal failure.
        store = storeOf(host.getProject());
        ASSERT_NE(store, nullptr) << "the stand-in host must keep properties";
        API::ClassificationItem item;
        item.guid = API::makeGuid(11);
        item.systemGuid = API::makeGuid(1);
        store->addItem(item);
        store->classify(API::makeGuid(100), API::makeGuid(11));
        API::PropertyGroup group;
        group.guid = API::makeGuid(900);
        group.name = "Walls";
        store->addGroup(group);
        std::vector<API::PropertyDefinition> records;
        for (std::uint32_t number : {1u, 2u, 3u}) {
            records.push_back(textDefinition(number, PropertyTemplate::SingleValue, {"d"}));
            // Definitions 1 and 2 get item 11 and definition 3 gets item 12, so element 100
            // carries only 1 and 2.
            records.back().availability = {API::makeGuid(number == 3 ? 12 : 11)};
            store->addDefinition(records.back());
        }
        for (const auto& record : records) {
            // Built from the records rather than read from the host, but with the same Guids, so
            // PropertyLink lookups on the element match them.
            definitions.push_back(std::make_shared<PropertyTemplate>(record));
        }
        // Made last so that the element's first access sees the finished store.
        element = make(100);
    }

    // A fresh element with the Guid number (type 1, nothing loaded yet).
    static std::unique_ptr<PropertiedElement> make(std::uint32_t number)
    {
        // Zero-initialised, so any field not set here stays zero; type 1 matches the type key used
        // for default values in later tests.
        API::Element record{};
        record.header.typeId = 1;
        record.header.guid = API::makeGuid(number);
        return std::make_unique<PropertiedElement>(record, ElementLink(record.header, nullptr));
    }

    void storeValue(std::uint32_t definition, const char* text)
    {
        API::PropertyValue value;
        value.status = 2;
        value.single = textVariant(text);
        store->setElementValue(API::makeGuid(100), API::makeGuid(definition), value);
    }

    // Returns the PropertyMemo base so that commit, setModified and the rest resolve to the memo's
    // own members.
    PropertyMemo& memo() { return *element; }

    // The Property shares the definition object through the shared_ptr held in definitions.
    Property property(std::size_t index, const char* value) { return Property(definitions[index], text(value)); }

    std::string stored(std::uint32_t definition)
    {
        const API::PropertyValue* value = store->findElementValue(API::makeGuid(100), API::makeGuid(definition));
        // "-" marks that the store holds no value for that element and definition.
        return value != nullptr ? value->single.text : "-";
    }

    API::PropertyStore* store = nullptr;
    std::vector<std::shared_ptr<PropertyTemplate>> definitions;
    std::unique_ptr<PropertiedElement> element;
};

}  // namespace

TEST_F(PropertyMemoTest, CommitWritesApplicableChangesOnce)
{
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    // setProperty accepts the property even though definition 3 is available only for item 12; the
    // commit then leaves it out, so stored(3) stays "-".
    ASSERT_TRUE(element->setProperty(property(2, "c")));  // not available for item 11
    ASSERT_TRUE(memo().commit(false, false));
    EXPECT_EQ(stored(1), "a");
    EXPECT_EQ(stored(3), "-");
    EXPECT_FALSE(memo().isModified());

    store->clearLog();
    // Nothing is modified after the first commit, so the second sends no request at all, which
    // shows a successful commit clears the flags.
    EXPECT_TRUE(memo().commit(false, false));
    EXPECT_TRUE(store->getLog().empty());
}

TEST_F(PropertyMemoTest, UnwritablePropertyFailsTheCommitAndStaysModified)
{
    // The copy keeps definition 2's Guid; only its name is cleared.
    auto groupless = std::make_shared<PropertyTemplate>(*definitions[1]);
    groupless->setName(String());  // a definition without a name cannot be written
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    ASSERT_TRUE(element->setProperty(Property(groupless, text("b"))));

    // The commit fails as a whole, yet definition 1 is written and its flag cleared, while the
    // nameless property stays modified for a later attempt.
    EXPECT_FALSE(memo().commit(false, false));
    EXPECT_EQ(stored(1), "a");
    EXPECT_FALSE(element->findProperty(PropertyLink(*definitions[0]))->isModified());
    EXPECT_TRUE(element->findProperty(PropertyLink(*groupless))->isModified());
    EXPECT_TRUE(memo().isModified());
}

TEST_F(PropertyMemoTest, RemovalsReachTheHostOrStayPending)
{
    struct Case {
        const char* what;
        API::ErrorCode removalResult;
        bool committed;
        std::string storedAfter;
    } cases[] = {
        {"host refuses the removal", API::ErrGeneral, false, "a"},
        {"host takes the removal", API::NoError, true, "-"},
    };
    // The removal is set up once, before the loop, so the second row depends on it still being
    // pending after the first row's refusal.
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    ASSERT_TRUE(memo().commit(false, false));
    ASSERT_TRUE(element->removeProperty(*definitions[0]));
    for (const auto& c : cases) {
        // The rows run in order: first the removal selector fails and the value "a" survives, then
        // it is restored and the same pending removal goes through.
        store->failSelector('DPEV', c.removalResult);
        EXPECT_EQ(memo().commit(false, false), c.committed) << c.what;
        EXPECT_EQ(stored(1), c.storedAfter) << c.what;
        EXPECT_EQ(memo().isModified(), !c.committed) << c.what;
    }
}

TEST_F(PropertyMemoTest, ATakenRemovalIsNotSentAgainBesideAnUnwritableProperty)
{
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    ASSERT_TRUE(memo().commit(false, false));
    ASSERT_TRUE(element->removeProperty(*definitions[0]));
    // An unwritable property makes this commit fail even though the removal is accepted.
    auto nameless = std::make_shared<PropertyTemplate>(*definitions[1]);
    nameless->setName(String());  // cannot be written
    ASSERT_TRUE(element->setProperty(Property(nameless, text("b"))));

    EXPECT_FALSE(memo().commit(false, false));
    EXPECT_EQ(stored(1), "-");
    // The removal was taken, so the list no longer counts as changed even though the commit as a
    // whole failed.
    EXPECT_FALSE(memo().getProperties().isChanged());
    EXPECT_TRUE(element->findProperty(PropertyLink(*nameless))->isModified());

    store->clearLog();
    EXPECT_FALSE(memo().commit(false, false));
    // The second commit sends only the selector for values; the accepted removal is not sent
    // again, and only the unwritable property keeps the commit failing.
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'SPEV'});
}

TEST_F(PropertyMemoTest, MarkingEverythingModifiedKeepsAPendingRemoval)
{
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    ASSERT_TRUE(memo().commit(false, false));
    ASSERT_TRUE(element->removeProperty(*definitions[0]));
    // Marking everything modified must not drop the removal list, so the next commit still deletes
    // definition 1's value.
    memo().setModified(true);
    EXPECT_TRUE(memo().isModified());
    EXPECT_TRUE(memo().commit(false, false));
    EXPECT_EQ(stored(1), "-");
}

TEST_F(PropertyMemoTest, HostRefusalKeepsEveryFlag)
{
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    // With the value request refused, no flag is cleared, so restoring the selector and committing
    // again writes "a".
    store->failSelector('SPEV', API::ErrGeneral);
    EXPECT_FALSE(memo().commit(false, false));
    EXPECT_TRUE(memo().isModified());
    store->failSelector('SPEV', API::NoError);
    EXPECT_TRUE(memo().commit(false, false));
    EXPECT_EQ(stored(1), "a");
}

TEST_F(PropertyMemoTest, CopiedElementOwnsItsProperties)
{
    ASSERT_TRUE(element->setProperty(property(0, "a")));
    // The copy constructor gives the copy its own properties, so changing the copy's value leaves
    // the original's "a".
    PropertiedElement copy(*element);
    ASSERT_TRUE(copy.findProperty(PropertyLink(*definitions[0]))->setValue(text("b"), 0));
    EXPECT_EQ(textOf(element->findProperty(PropertyLink(*definitions[0]))->getValue(0)), "a");
    EXPECT_FALSE(PropertyMemo().setModified(false));
}

TEST_F(PropertyMemoTest, LoadDefaultsReadsTheTypesDefaultValues)
{
    API::PropertyValue value;
    value.status = 2;
    value.single = textVariant("typed");
    // Only definition 2 gets a type default; the others are expected to come from their
    // definitions.
    store->setDefaultValue(1, 0, API::makeGuid(2), value);
    ASSERT_TRUE(memo().loadDefaults());
    // Three properties even though definition 3 is available only for item 12, because
    // loadDefaults reads the type's default element rather than this element's items.
    EXPECT_EQ(memo().getProperties().size(), 3u);  // every definition of the type's default element
    ASSERT_NE(element->findProperty(PropertyLink(*definitions[1])), nullptr);
    EXPECT_EQ(textOf(element->findProperty(PropertyLink(*definitions[1]))->getValue(0)), "typed");
    EXPECT_FALSE(memo().isModified());

    // Each of the two selectors is failed in turn and then restored; either failure makes
    // loadDefaults answer false and leaves the list empty rather than keeping the earlier load.
    for (API::Selector failing : {'GDPD', 'GDPV'}) {
        store->failSelector(failing, API::ErrGeneral);
        EXPECT_FALSE(memo().loadDefaults()) << failing;
        EXPECT_TRUE(memo().getProperties().empty()) << failing;
        store->failSelector(failing, API::NoError);
    }
}

TEST_F(PropertyMemoTest, ReloadValuesReadsHeldPropertiesAgain)
{
    API::PropertyValue value;
    value.status = 2;
    value.single = textVariant("first");
    store->setElementValue(API::makeGuid(100), API::makeGuid(1), value);
    // This first access loads definitions 1 and 2 with "first"; the host's later "second" is not
    // seen until a reload.
    ASSERT_EQ(memo().getProperties().size(), 2u);
    value.single = textVariant("second");
    store->setElementValue(API::makeGuid(100), API::makeGuid(1), value);

    PropertyLinkList onlyUnheld{PropertyLink(*definitions[2])};
    store->clearLog();
    // The list names only definition 3, which the element does not hold, so the store log stays
    // empty and the old value stays.
    memo().reloadValues(&onlyUnheld);  // definition 3 is not held: nothing to read
    EXPECT_TRUE(store->getLog().empty());
    EXPECT_EQ(textOf(element->findProperty(PropertyLink(*definitions[0]))->getValue(0)), "first");

    PropertyLinkList first{PropertyLink(*definitions[0])};
    memo().reloadValues(&first);
    const Property* reloaded = element->findProperty(PropertyLink(*definitions[0]));
    EXPECT_EQ(textOf(reloaded->getValue(0)), "second");
    // Only the listed definition 1 is replaced, and the replacement marks it modified; definition
    // 2 stays unmodified.
    EXPECT_TRUE(reloaded->isModified());  // replaced by assignment
    EXPECT_FALSE(element->findProperty(PropertyLink(*definitions[1]))->isModified());

    API::Element record{};
    record.header.typeId = 1;
    // A zero-initialised record has no Guid, so both reloads send no request and the list stays
    // empty.
    PropertiedElement unplaced(record, ElementLink(record.header, nullptr));
    unplaced.reloadValues();  // loads: no Guid, no host request
    unplaced.reloadValues();
    EXPECT_TRUE(unplaced.getProperties().empty());
}

TEST_F(PropertyMemoTest, DefinitionFormsAndGroupRemoval)
{
    // Setting by definition adds definition 1's property, and getValue answers a new Setting
    // holding the same text.
    ASSERT_TRUE(memo().setValue(*definitions[0], StringSetting(String("by definition")), 0));
    std::unique_ptr<Setting> read = memo().getValue(*definitions[0], 0);
    ASSERT_NE(read, nullptr);
    String readText;
    read->getText(readText);
    EXPECT_EQ(std::string(readText.cStr()), "by definition");
    // Definition 3 does not apply to item 11 and was never set, so getValue answers null.
    EXPECT_EQ(memo().getValue(*definitions[2], 0), nullptr);

    ASSERT_TRUE(element->setProperty(property(1, "b")));
    // No property belongs to group "Other", so nothing is removed and the call answers false.
    EXPECT_FALSE(memo().removeGroup(String("Other")));
    // All three definitions are in "Walls", so removing the group empties the list and leaves
    // removals pending, hence modified.
    EXPECT_TRUE(memo().removeGroup(String("Walls")));
    EXPECT_TRUE(memo().getProperties().empty());
    EXPECT_TRUE(memo().isModified());
    EXPECT_FALSE(memo().applyChanges(*element, *element));
}

TEST_F(PropertyMemoTest, RemovalsFromTheDefaultElementAreReportedNotDone)
{
    // The host takes no removal for a default element: the answer says so and
    // the removal stays pending, while the values that were set still go out.
    struct Case {
        const char* what;
        // Each row names a different way to write as the type default; both must report the
        // refused removal the same way.
        std::function<bool(PropertiedElement&)> store;
    } cases[] = {
        {"commit as default", [](auto& e) { return e.PropertyMemo::commit(true, false); }},
        {"store as default", [](auto& e) { return e.PropertyMemo::storeAsDefault(); }},
    };
    for (const auto& c : cases) {
        // A fresh element each row, so no pending removal or flag carries over from the previous
        // row.
        element = make(100);
        ASSERT_TRUE(element->setProperty(property(0, "a")));
        ASSERT_TRUE(element->setProperty(property(1, "b")));
        ASSERT_TRUE(memo().commit(false, false));
        ASSERT_TRUE(element->removeProperty(*definitions[0]));
        // The row's own text is set as the value, so the check on the written default tells the
        // rows apart.
        ASSERT_TRUE(element->setValue(*definitions[1], StringSetting(String(c.what)), 0));

        EXPECT_FALSE(c.store(*element)) << c.what;
        // Definition 2's value reaches the type defaults under type 1 and key 0 even though the
        // call answers false.
        const API::PropertyValue* written = store->findDefaultValue(1, 0, API::makeGuid(2));
        ASSERT_NE(written, nullptr) << c.what;
        EXPECT_EQ(written->single.text, c.what) << c.what;
        EXPECT_TRUE(memo().isModified()) << c.what;
        // The removal of definition 1 stays pending, so the list still counts as changed.
        EXPECT_TRUE(memo().getProperties().isChanged()) << c.what;
    }
}

TEST_F(PropertyMemoTest, WhatACommitSends)
{
    // The element reads "one" and "two"; then the host's values change behind
    // its back, so that what the commit writes shows in the host's values.
    struct Case {
        const char* what;
        bool modify;
        bool all;
        std::vector<API::Selector> requests;
        std::string first, second;
    } cases[] = {
        {"read only, changes only", false, false, {}, "host", "host"},
        {"read only, all", false, true, {'SPEV'}, "one", "two"},
        {"one changed, changes only", true, false, {'SPEV'}, "x", "host"},
        {"one changed, all", true, true, {'SPEV'}, "x", "two"},
    };
    for (const auto& c : cases) {
        // Stored before the element is made, so its load reads "one" and "two".
        storeValue(1, "one");
        storeValue(2, "two");
        element = make(100);
        // Forces the load, so the host changes below happen after the element has read its values.
        ASSERT_EQ(memo().getProperties().size(), 2u) << c.what;
        if (c.modify) {
            ASSERT_TRUE(memo().setValue(*definitions[0], StringSetting(String("x")), 0)) << c.what;
        }
        // Overwrites the host after the load, so whatever the commit writes shows as differing
        // from "host".
        storeValue(1, "host");
        storeValue(2, "host");
        store->clearLog();
        EXPECT_TRUE(memo().commit(false, c.all)) << c.what;
        EXPECT_EQ(store->getLog(), c.requests) << c.what;
        EXPECT_EQ(stored(1), c.first) << c.what;
        EXPECT_EQ(stored(2), c.second) << c.what;
        EXPECT_FALSE(memo().isModified()) << c.what;
    }
}

TEST_F(PropertyMemoTest, ElementWithoutItemsLoadsNoProperty)
{
    API::Element record{};
    record.header.typeId = 1;
    // Element 101 has no classification, so no definition applies to it.
    record.header.guid = API::makeGuid(101);  // no classification item
    API::PropertyValue value;
    value.status = 2;
    value.single = textVariant("stored");
    store->setElementValue(API::makeGuid(101), API::makeGuid(1), value);
    PropertiedElement unclassified(record, ElementLink(record.header, nullptr));
    store->clearLog();
    EXPECT_TRUE(unclassified.getProperties().empty());
    // The first access sends one request for the element's items and, finding none, reads no
    // values, so the stored "stored" is never loaded.
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'GECL'});
    store->clearLog();
    // With all set the commit still sends the value request, carrying no properties, and succeeds.
    EXPECT_TRUE(unclassified.PropertyMemo::commit(false, true));  // the request goes out, empty
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'SPEV'});
}

TEST_F(PropertyMemoTest, GroupAndNameLookups)
{
    // Calculations name a property as "group::name"; without "::" any group.
    storeValue(1, "stored");
    struct Case {
        const char* text;
        std::string value;  // "-": no such property
    } cases[] = {
        {"Walls::Name 1", "stored"}, {"walls::name 1", "stored"}, {"Name 1", "stored"},
        {"Doors::Name 1", "-"},      {"Walls::Name 3", "-"},  // a definition the element's items do not make it carry
        {"Walls::Missing", "-"},
    };
    for (const auto& c : cases) {
        const PropertyName name = PropertyName::parse(String(c.text));
        const Property* found = element->findProperty(name);
        EXPECT_EQ(found != nullptr ? textOf(found->getValue(0)) : "-", c.value) << c.text;
        std::unique_ptr<Setting> value = memo().getValue(name, 0);
        String text;
        if (value) {
            value->getText(text);
        }
        EXPECT_EQ(value ? std::string(text.cStr()) : "-", c.value) << c.text;
    }

    const PropertyName second = PropertyName::parse(String("Walls::Name 2"));
    // Setting by name adds definition 2's property, because the name resolves to a definition
    // available for item 11.
    ASSERT_TRUE(memo().setValue(second, StringSetting(String("set by name")), 0));
    EXPECT_EQ(textOf(element->findProperty(second)->getValue(0)), "set by name");
    EXPECT_FALSE(memo().setValue(PropertyName::parse(String("Walls::Missing")), StringSetting(String("x")), 0));
    EXPECT_TRUE(memo().removeProperty(second));
    EXPECT_EQ(element->findProperty(second), nullptr);
    // The property is already gone, so a second removal answers false.
    EXPECT_FALSE(memo().removeProperty(second));
}
