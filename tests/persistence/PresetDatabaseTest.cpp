/*
 * Tests PresetDatabase, a user database whose records each carry a type drawn from a registry
 * shared by all databases. Registering a type gives it a part name, an alias and a naming rule.
 * selectPart chooses the current type for new records, and each type's rule decides which names
 * clash and get renamed. The fixture closes the registry before and after each test, because
 * registrations are static and would otherwise carry over. Tests cover registration, naming,
 * cutting, XML reading and import, project reset and value lists, and check that indexed naming
 * gives the same names as the plain pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/Addon.h"
#include "runtime/AddonIdentity.h"
#include "runtime/Host.h"
#include "foundation/DateTime.h"
#include "foundation/TracedException.h"
#include "parameters/StringArrayParameter.h"
#include "persistence/PackageStore.h"
#include "persistence/PersistenceFixtures.h"
#include "presets/PresetDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "presets/PresetList.h"

namespace orvanta {
namespace {

// A default Guid, passed as both the first and the key argument of createRecord; each call still
// yields a record of its own, as the naming tests show.
const Guid none;

// A preset record whose type name is given when made.
class TestPreset : public PresetRecord {
public:
    // getTag answers the type given here, so a record is written as an element named after its
    // type, for example <wallStyle>.
    explicit TestPreset(const char* type, const String& name = String()) : PresetRecord(name), type_(type) {}
    TestPreset(const TestPreset&) = default;

    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<TestPreset>(*this); }
    const char* getTag() const override { return type_; }

private:
    const char* type_;
};

class PresetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { PresetDatabase::closeRegistry(); }
    void TearDown() override { PresetDatabase::closeRegistry(); }

    // Registers a fresh TestPreset of type as the prototype and answers whether the registry took
    // it.
    static bool add(const char* type, const char* part, const char* alias, std::int32_t rule)
    {
        std::unique_ptr<PresetRecord> prototype = std::make_unique<TestPreset>(type);
        return PresetDatabase::registerPresetType(prototype, String(part), String(alias), rule);
    }

    std::string nameOf(const Guid& guid) const
    {
        auto record = database.getRecord(guid, false);
        return record ? record->getName().cStr() : "<none>";
    }

    PresetDatabase database;
};

// A second registration of wallStyle fails. Its part and alias stay unknown and the rule stays 1:
// only "Wall Part" is listed, and the alias "Other" finds nothing.
TEST_F(PresetDatabaseTest, FirstRegistrationOfATypeWins)
{
    EXPECT_TRUE(add("wallStyle", "Wall Part", "Walls", 1));

    std::unique_ptr<PresetRecord> second = std::make_unique<TestPreset>("wallStyle");
    EXPECT_FALSE(PresetDatabase::registerPresetType(second, String("Other Part"), String("Other"), 2));
    EXPECT_NE(second, nullptr);  // not stored: still the caller's

    EXPECT_EQ(PresetDatabase::namingRuleOf(String("wallStyle")), 1);
    EXPECT_EQ(PresetDatabase::getTypeNames(), (std::map<String, String>{{String("wallStyle"), String("Wall Part")}}));
    // selectPart answers 1 on a match and 0 otherwise; false looks up a part name and true a type
    // name (see the next test).
    EXPECT_EQ(PresetDatabase::selectPart(String("Other Part"), false), 0);
    EXPECT_EQ(PresetDatabase::selectPart(String("Wall Part"), false), 1);
    EXPECT_EQ(database.recordFromAlias(String("Other"), String("x")), nullptr);

    // recordFromAlias makes a new record of the alias's type, carrying the given name.
    auto record = database.recordFromAlias(String("Walls"), String("Thick"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getTypeName(), "wallStyle");
    EXPECT_EQ(record->getName(), "Thick");

    // A null prototype and an empty part name are both refused, and the refused doorStyle gets no
    // rule (0).
    std::unique_ptr<PresetRecord> empty;
    EXPECT_FALSE(PresetDatabase::registerPresetType(empty, String("Part"), String(), 1));
    std::unique_ptr<PresetRecord> unnamed = std::make_unique<TestPreset>("doorStyle");
    EXPECT_FALSE(PresetDatabase::registerPresetType(unnamed, String(), String(), 1));
    EXPECT_EQ(PresetDatabase::namingRuleOf(String("doorStyle")), 0);
}

TEST_F(PresetDatabaseTest, SelectingAPartWithoutATypeKeepsTheCurrentType)
{
    // Before any registration, selectPart answers 0. Registering makes the type that comes first
    // in name order current, so doorStyle wins over wallStyle.
    EXPECT_EQ(PresetDatabase::selectPart(String("wallStyle"), true), 0);  // no registry
    add("wallStyle", "Wall Part", "", 1);
    add("doorStyle", "Door Part", "", 2);
    EXPECT_EQ(PresetDatabase::getCurrentType(), "doorStyle");  // the first in name order

    EXPECT_EQ(PresetDatabase::selectPart(String("wallStyle"), true), 1);
    // A failed selection, by unknown part or by empty type, answers 0 and leaves wallStyle
    // current.
    EXPECT_EQ(PresetDatabase::selectPart(String("Window Part"), false), 0);
    EXPECT_EQ(PresetDatabase::selectPart(String(), true), 0);
    EXPECT_EQ(PresetDatabase::getCurrentType(), "wallStyle");

    std::int32_t kind = -1;
    // An empty type name makes a record of the current type and writes its rule to kind; an
    // unknown type gives null and leaves kind at -1.
    auto record = PresetDatabase::newRecordOfType(String(), &kind);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getTypeName(), "wallStyle");
    EXPECT_EQ(kind, 1);
    kind = -1;
    EXPECT_EQ(PresetDatabase::newRecordOfType(String("roofStyle"), &kind), nullptr);
    EXPECT_EQ(kind, -1);
}

// With no type registered, createRecord throws a TracedException of type bad_alloc raised in
// RecordList::newEmptyRecord, and the database stays empty.
TEST_F(PresetDatabaseTest, MakingARecordWithoutRegisteredTypesThrows)
{
    EXPECT_EQ(PresetDatabase::newRecordOfType(String(), nullptr), nullptr);
    try {
        database.createRecord(none, String("A"), none);
        FAIL() << "no exception";
    } catch (const TracedException& exception) {
        EXPECT_EQ(exception.getType(), "bad_alloc");
        EXPECT_NE(std::string(exception.what()).find("::RecordList::newEmptyRecord"), std::string::npos);
    }
    EXPECT_TRUE(database.getRecords().empty());
}

TEST_F(PresetDatabaseTest, NamingRulesDecideWhichNamesClash)
{
    struct Case {
        std::int32_t rule;
        const char* sameTypeName;   // second record of the first type
        const char* otherTypeName;  // record of the second type
    };
    // Rule 1 makes names clash only within a type: the second aStyle record becomes Style1 and the
    // bStyle record keeps Style. Rule 2 makes them clash across types too, so the bStyle record
    // becomes Style2. Rule 0 renames nothing.
    const Case cases[] = {{1, "Style1", "Style"}, {2, "Style1", "Style2"}, {0, "Style", "Style"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each case needs its own registry and database, because both types are registered with
        // that case's rule.
        PresetDatabase::closeRegistry();
        PresetDatabase styles;
        add("aStyle", "A Part", "", c.rule);
        add("bStyle", "B Part", "", c.rule);
        ASSERT_EQ(PresetDatabase::selectPart(String("aStyle"), true), 1);
        Guid first = styles.createRecord(none, String("Style"), none);
        Guid second = styles.createRecord(none, String("Style"), none);
        ASSERT_EQ(PresetDatabase::selectPart(String("B Part"), false), 1);
        Guid other = styles.createRecord(none, String("Style"), none);
        EXPECT_EQ(styles.getRecord(first, false)->getName(), "Style");
        EXPECT_EQ(styles.getRecord(second, false)->getName(), c.sameTypeName);
        EXPECT_EQ(styles.getRecord(other, false)->getName(), c.otherTypeName);
        EXPECT_TRUE(styles.hasRecordOfType(String("bStyle")));
        EXPECT_FALSE(styles.hasRecordOfType(String("cStyle")));
    }
}

TEST_F(PresetDatabaseTest, AnAddedStyleKeepsTheNamingRuleOfItsOwnType)
{
    // Names of "aStyle" are unique per type; "bStyle" leaves them alone.
    add("aStyle", "A Part", "", 1);
    add("bStyle", "B Part", "", 0);
    ASSERT_EQ(PresetDatabase::selectPart(String("aStyle"), true), 1);
    Guid a = database.createRecord(none, String("Style"), none);
    ASSERT_EQ(PresetDatabase::selectPart(String("bStyle"), true), 1);
    Guid b = database.createRecord(none, String("Style"), none);

    struct Case {
        const char* type;
        const char* expected;
    };
    const Case cases[] = {{"aStyle", "Style1"}, {"bStyle", "Style"}};
    for (const Case& c : cases) {
        // The current type is the other one while the record is added.
        ASSERT_EQ(PresetDatabase::selectPart(String(std::string(c.type) == "aStyle" ? "bStyle" : "aStyle"), true), 1);
        Guid key;
        key.generate();
        // The added record is named by its own type's rule, not the current type's. The aStyle
        // record clashes with a and becomes Style1; the bStyle record, under rule 0, keeps Style.
        database.addRecord(PresetDatabase::Entry(key, std::make_shared<TestPreset>(c.type, String("Style"))));
        EXPECT_EQ(nameOf(key), c.expected) << c.type;
        EXPECT_EQ(database.getRecord(key, false)->getTypeName(), c.type);
    }
    // Adding renames only the added record; the records already there keep their names.
    EXPECT_EQ(nameOf(a), "Style");
    EXPECT_EQ(nameOf(b), "Style");
}

TEST_F(PresetDatabaseTest, ACutStyleGivesUpItsNameWithinItsType)
{
    add("wallStyle", "Wall Part", "", 1);
    Guid old = database.createRecord(none, String("Style"), none);
    ASSERT_TRUE(database.setCut(old, true));
    // The cut record gives way: the new record takes Style and the cut one is renamed Style1.
    Guid fresh = database.createRecord(none, String("Style"), none);
    EXPECT_EQ(nameOf(fresh), "Style");
    EXPECT_EQ(nameOf(old), "Style1");
}

TEST_F(PresetDatabaseTest, ReadingSkipsElementsOfUnregisteredTypes)
{
    add("wallStyle", "Wall Part", "", 1);
    add("doorStyle", "Door Part", "", 1);
    PresetDatabase::selectPart(String("wallStyle"), true);
    Guid wall = database.createRecord(none, String("Thick"), none);
    PresetDatabase::selectPart(String("doorStyle"), true);
    Guid door = database.createRecord(none, String("Wide"), none);
    // Each record is written inside <presetDatabase> as an element named after its type; reading
    // needs that type registered to make the record.
    std::string text = testing::writeXML(database, false, false, false, false);
    EXPECT_NE(text.find("<presetDatabase>"), std::string::npos);
    EXPECT_NE(text.find("<wallStyle"), std::string::npos);

    PresetDatabase copy;
    ASSERT_TRUE(testing::readXML(text, copy));
    ASSERT_EQ(copy.getRecords().size(), 2u);
    EXPECT_EQ(copy.getRecord(wall, false)->getName(), "Thick");
    EXPECT_EQ(copy.getRecord(door, false)->getTypeName(), "doorStyle");

    // Only wall styles are known now: the door style is skipped.
    PresetDatabase::closeRegistry();
    add("wallStyle", "Wall Part", "", 1);
    PresetDatabase partial;
    EXPECT_TRUE(testing::readXML(text, partial));
    EXPECT_NE(partial.getRecord(wall, false), nullptr);
    EXPECT_EQ(partial.getRecord(door, false), nullptr);

    // With no type registered, reading still succeeds but keeps no record.
    PresetDatabase::closeRegistry();
    PresetDatabase nothing;
    EXPECT_TRUE(testing::readXML(text, nothing));
    EXPECT_TRUE(nothing.getRecords().empty());
}

// An add-on with nothing of its own.
class PlainAddon : public Addon {
public:
    const AddonIdentity& getIdentity() const override { return identity; }
    String getVersion() const override { return String("1"); }
    String getBuild() const override { return String("1"); }

    AddonIdentity identity{String("Plain")};
};

TEST_F(PresetDatabaseTest, FirstRegistrationPutsTheStylesIntoTheProject)
{
    PlainAddon addon;
    Addon* previous = Host::getAddon();
    Host::setAddon(&addon);
    EXPECT_FALSE(addon.hasPackageType('PSET', false));
    add("wallStyle", "Wall Part", "", 1);
    EXPECT_TRUE(addon.hasPackageType('PSET', false));
    auto styles = dynamic_cast<PresetDatabase*>(addon.getProjectPackage('PSET'));
    add("doorStyle", "Door Part", "", 1);
    EXPECT_EQ(addon.getProjectPackage('PSET'), styles);
    Host::setAddon(previous);
    EXPECT_NE(styles, nullptr);
}

TEST_F(PresetDatabaseTest, ProjectResetEmptiesTheStylesOnly)
{
    add("wallStyle", "Wall Part", "", 1);
    database.createRecord(none, String("Thick"), none);
    PackageStore store;
    // The store holds its own copy of database, so resetting the store leaves database itself, and
    // its code 'PSET', untouched.
    store.setPackage(database, false);
    testing::SettingsPackage settings('ADNP', "addonPrefs");
    settings.count = 7;
    store.setPackage(settings, false);

    // reset(true) empties the stored styles but leaves the settings, whose keepsOnReset is true,
    // at 7.
    store.reset(true);
    auto styles = dynamic_cast<PresetDatabase*>(store.getPackage('PSET'));
    ASSERT_NE(styles, nullptr);
    EXPECT_TRUE(styles->getRecords().empty());
    EXPECT_EQ(dynamic_cast<testing::SettingsPackage*>(store.getPackage('ADNP'))->count, 7);
    EXPECT_EQ(database.getCode(), static_cast<std::uint32_t>('PSET'));
}

// Rejects the records named in it.
class Rejecting : public PresetDatabase::Filter {
public:
    explicit Rejecting(const char* name) : name_(name) {}
    // Rejects a record named name_; the second entry is ignored.
    bool accept(const PresetDatabase::Entry& entry, const PresetDatabase::Entry&) const override
    {
        return !(entry.second->getName() == name_);
    }

private:
    const char* name_;
};

TEST_F(PresetDatabaseTest, ValueListTakesTheSortedNamesOfOneType)
{
    add("wallStyle", "Wall Part", "", 1);
    add("doorStyle", "Door Part", "", 1);
    PresetDatabase::selectPart(String("wallStyle"), true);
    database.createRecord(none, String("B"), none);
    database.createRecord(none, String("A"), none);
    database.setCut(database.createRecord(none, String("Gone"), none), true);
    PresetDatabase::selectPart(String("doorStyle"), true);
    database.createRecord(none, String("Door"), none);

    // The menu starts as B, A. fillValueList replaces it with the sorted names of the uncut
    // wallStyle records and answers whether the rows changed. A second fill with the same result
    // therefore answers false.
    StringArrayParameter menu(String("style"), 2);
    menu.setValueText(0, String("B"));
    menu.setValueText(1, String("A"));
    EXPECT_TRUE(database.fillValueList(menu, String("wallStyle"), nullptr));
    ASSERT_EQ(menu.getRowCount(), 2u);
    EXPECT_EQ(menu.getValueText(0), "A");
    EXPECT_EQ(menu.getValueText(1), "B");
    EXPECT_FALSE(database.fillValueList(menu, String("wallStyle"), nullptr));

    // Rejecting A leaves one row, which is a change, so the call answers true.
    Rejecting noA("A");
    EXPECT_TRUE(database.fillValueList(menu, String("wallStyle"), &noA));
    ASSERT_EQ(menu.getRowCount(), 1u);
    EXPECT_EQ(menu.getValueText(0), "B");

    // A type with no records gives a single empty row.
    EXPECT_TRUE(database.fillValueList(menu, String("roofStyle"), nullptr));
    EXPECT_EQ(menu.getRowCount(), 1u);
    EXPECT_TRUE(menu.getValueText(0).isEmpty());
    EXPECT_FALSE(database.fillValueList(menu, String("roofStyle"), nullptr));

    // A parameter that is not a string array is never filled.
    StringParameter plain(String("style"), String("B"));
    EXPECT_FALSE(database.fillValueList(plain, String("wallStyle"), nullptr));
}

TEST_F(PresetDatabaseTest, CollectionImportReadsRegisteredStylesIntoACopy)
{
    add("wallStyle", "Wall Part", "", 1);
    Guid kept = database.createRecord(none, String("Thick"), none);
    PresetDatabase source;
    Guid imported = source.createRecord(none, String("Thin"), none);
    UserDatabaseCollection exported;
    // source shares the static registry, so its Thin record is a wallStyle too; shipping without
    // import exports it under <orvantaPresets>.
    source.ship(exported, false, {});
    std::string file = testing::writeFile(exported);
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<orvantaPresets>\n\t<presetDatabase>\n", 0), 0u);

    UserDatabaseCollection collection;
    // Shipping for import puts a copy of database into the collection. Reading the file adds Thin
    // to that copy, next to Thick, while database itself gains nothing.
    database.ship(collection, true, {});
    ASSERT_TRUE(testing::readXML(file, collection));
    // takePackage hands the copy's ownership to the test.
    std::unique_ptr<Package> taken = collection.takePackage('PSET');
    auto copy = dynamic_cast<PresetDatabase*>(taken.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &database);
    EXPECT_NE(copy->getRecord(kept, false), nullptr);
    ASSERT_NE(copy->getRecord(imported, false), nullptr);
    EXPECT_EQ(copy->getRecord(imported, false)->getName(), "Thin");
    EXPECT_EQ(database.getRecord(imported, false), nullptr);
}

// Lists each entry as key, type, name and " cut" when cut, in the order getRecords gives. Two
// databases therefore compare equal only with the same keys, types, names and cut marks in the
// same order.
std::vector<std::string> stateOf(const PresetDatabase& database)
{
    std::vector<std::string> state;
    for (const auto& entry : database.getRecords()) {
        const PresetRecord& record = *entry.second;
        state.push_back(std::string(entry.first.toString().cStr()) + " " + record.getTypeName().cStr() + " " +
                        record.getName().cStr() + (record.isCut() ? " cut" : ""));
    }
    return state;
}

// The same changes made with names indexed and without give the same names, each type's
// naming rule included.
TEST_F(PresetDatabaseTest, IndexedNamesGiveTheNamesOfTheFullPass)
{
    const char* const types[] = {"wallStyle", "doorStyle", "slabStyle", "roofStyle"};
    // The four types cover all three naming rules, two of them under rule 1.
    add(types[0], "Wall Part", "Walls", 1);
    add(types[1], "Door Part", "Doors", 1);
    add(types[2], "Slab Part", "Slabs", 2);
    add(types[3], "Roof Part", "Roofs", 0);
    // These names differ only by case, by a number with or without a space or leading zero, or are
    // a bare number or empty, so clashes and renumbering recur.
    static const char* const names[] = {"Thick", "thick", "Thick1", "Thick 2", "Thick 02", "7", ""};
    // Twenty fixed keys, so later steps often reach records made by earlier ones.
    std::vector<Guid> keys(20);
    for (Guid& key : keys)
        key.generate();
    // A fixed seed gives the same steps on every run, and each draw sits in a statement of its
    // own, so the order of draws is fixed too.
    std::mt19937 random(27);
    for (int round = 0; round < 20; ++round) {
        PresetDatabase plain;
        PresetDatabase indexed;
        // Only indexed names through the index, between beginNameIndex and endNameIndex; plain
        // uses the full pass.
        indexed.beginNameIndex();
        for (int step = 0; step < 120; ++step) {
            const Guid& key = keys[random() % keys.size()];
            const char* type = types[random() % std::size(types)];
            const String name(names[random() % std::size(names)]);
            // Edit years fall between 1990 and 1992.
            const DateTime edited(1990 + static_cast<int>(random() % 3), 1, 1, 12, 0, 0);
            // Kinds 0 to 3 create, cut, remove or fetch-or-placeholder; kinds 4 and 5 both add a
            // made record, so additions come twice as often.
            const int kind = static_cast<int>(random() % 6);
            // A new record takes the current type.
            PresetDatabase::selectPart(String(type), true);
            // The lambda runs once for each database, so each database gets a record of its own.
            testing::changeBoth(plain, indexed, kind, key, name, [&] {
                auto record = std::make_shared<TestPreset>(type, name);
                record->setEditTime(edited);
                return record;
            });
            // Comparing after every step pins the first step at which the two naming methods part.
            ASSERT_EQ(stateOf(indexed), stateOf(plain)) << "round " << round << " step " << step;
        }
        indexed.endNameIndex();
    }
}

}  // namespace
}  // namespace orvanta
