/*
 * Tests ConfigurationDatabase on its own and inside a PackageStore. The tests cover unique naming
 * with numbered suffixes, cut records that yield their names, placeholders for missing Guids,
 * merges that keep the newer record per Guid, copies and clones, the current record, sorting, and
 * the compact XML form with its error cases. Small helpers make Guids in ascending order, read
 * names and build states, so that assertions can rely on the database's Guid order. The last test
 * checks that beginNameIndex and endNameIndex change no name the database gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/MemoryBlock.h"
#include "persistence/PackageStore.h"
#include "persistence/PersistenceFixtures.h"

namespace orvanta {
namespace {

using testing::Configuration;
using testing::ConfigurationDatabase;

const Guid none;

// Noon on January 1, so in these tests only the year differs.
DateTime at(int year)
{
    return DateTime(year, 1, 1, 12, 0, 0);
}

// Guids in ascending order, so that tests can rely on the database's Guid order.
std::vector<Guid> orderedGuids(std::size_t count)
{
    std::vector<Guid> guids(count);
    for (Guid& guid : guids)
        guid.generate();
    // The database keeps records in Guid order; sorting lets guids[0] stand for its first record.
    std::sort(guids.begin(), guids.end());
    return guids;
}

std::string nameOf(const ConfigurationDatabase& database, const Guid& guid)
{
    auto record = database.getRecord(guid, false);
    return record ? record->getName().cStr() : "<none>";
}

TEST(UserDatabaseTest, CreatedRecordsGetUniqueNames)
{
    ConfigurationDatabase database;
    // An empty name gives "Untitled", and the next empty name gives "Untitled1".
    Guid first = database.createRecord(none, String(), none);
    Guid second = database.createRecord(none, String(), none);
    EXPECT_TRUE(first.isValid());
    EXPECT_NE(first, second);
    EXPECT_EQ(nameOf(database, first), "Untitled");
    EXPECT_EQ(nameOf(database, second), "Untitled1");

    database.getRecord(first, false)->value = 42;
    // Copying from first ignores the name argument. The copy takes first's name made unique
    // (Untitled2) and first's value, in a separate object.
    Guid copy = database.createRecord(first, String("ignored"), none);
    EXPECT_EQ(nameOf(database, copy), "Untitled2");
    EXPECT_EQ(database.getRecord(copy, false)->value, 42);
    EXPECT_NE(database.getRecord(copy, false), database.getRecord(first, false));

    // A third argument naming an existing Guid replaces that record with a fresh one under the
    // same Guid: the name is Fresh and the value is back to 0.
    Guid replaced = database.createRecord(none, String("Fresh"), first);
    EXPECT_EQ(replaced, first);
    EXPECT_EQ(nameOf(database, first), "Fresh");
    EXPECT_EQ(database.getRecord(first, false)->value, 0);
}

TEST(UserDatabaseTest, CutRecordsNeverBlockANameAndStayRestorable)
{
    ConfigurationDatabase database;
    Guid old = database.createRecord(none, String("Walls"), none);
    ASSERT_TRUE(database.setCut(old, true));
    // The new record takes Walls, and the cut record is renamed Walls1.
    Guid fresh = database.createRecord(none, String("Walls"), none);
    EXPECT_EQ(nameOf(database, fresh), "Walls");
    EXPECT_EQ(nameOf(database, old), "Walls1");

    // With true, getRecord leaves cut records out; with false, it returns them.
    EXPECT_EQ(database.getRecord(old, true), nullptr);
    EXPECT_NE(database.getRecord(old, false), nullptr);
    EXPECT_TRUE(database.setCut(old, false));
    EXPECT_NE(database.getRecord(old, true), nullptr);
    // setCut reports false for a Guid the database does not hold.
    EXPECT_FALSE(database.setCut(Guid(), true));

    EXPECT_TRUE(database.removeRecord(old));
    EXPECT_FALSE(database.removeRecord(old));
    EXPECT_EQ(database.getRecord(old, false), nullptr);
}

TEST(UserDatabaseTest, PlaceholdersForMissingRecords)
{
    ConfigurationDatabase database;
    std::vector<Guid> guids = orderedGuids(3);
    // With true, a placeholder is created: cut, with a default edit time, and returned again for
    // the same Guid.
    auto first = database.getRecordOrPlaceholder(guids[0], true);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isCut());
    EXPECT_TRUE(first->getEditTime() == DateTime());
    EXPECT_EQ(database.getRecordOrPlaceholder(guids[0], true), first);

    auto second = database.getRecordOrPlaceholder(guids[1], true);
    // The newer placeholder gets "Missing ", and the earlier one is renumbered to "Missing 1".
    EXPECT_STREQ(second->getName().cStr(), "Missing ");
    EXPECT_STREQ(first->getName().cStr(), "Missing 1");
    // With false, no placeholder is made for an unknown Guid.
    EXPECT_EQ(database.getRecordOrPlaceholder(guids[2], false), nullptr);

    // The renamed placeholder is still older than any real record arriving later.
    auto real = std::make_shared<Configuration>(String("Real"), 7);
    real->setEditTime(at(2001));
    // The placeholder's default edit time is older than 2001, so the real record replaces it.
    database.addRecord({guids[0], real});
    EXPECT_EQ(database.getRecord(guids[0], false), real);
}

TEST(UserDatabaseTest, MergeKeepsTheNewerRecordPerGuid)
{
    std::vector<Guid> guids = orderedGuids(4);
    ConfigurationDatabase ours;
    ConfigurationDatabase theirs;
    auto add = [](ConfigurationDatabase& database, const Guid& guid, const char* name, int year, int value) {
        auto record = std::make_shared<Configuration>(String(name), value);
        record->setEditTime(at(year));
        database.addRecord({guid, record});
    };
    add(ours, guids[0], "A", 2010, 1);
    add(ours, guids[1], "B", 2010, 1);
    add(ours, guids[2], "C", 2010, 1);
    add(theirs, guids[0], "A", 2020, 2);  // newer: replaces
    add(theirs, guids[1], "B", 2000, 2);  // older: kept out
    add(theirs, guids[2], "C", 2010, 2);  // equal: kept out
    add(theirs, guids[3], "A", 2000, 2);  // new Guid: name made unique

    ours.merge(theirs);
    EXPECT_EQ(ours.getRecord(guids[0], false)->value, 2);
    EXPECT_EQ(ours.getRecord(guids[1], false)->value, 1);
    EXPECT_EQ(ours.getRecord(guids[2], false)->value, 1);
    EXPECT_EQ(nameOf(ours, guids[3]), "A1");

    // Another kind of package is no database to merge.
    testing::SettingsPackage other('TCDB', "configurationDatabase");
    // A package of the same code that is not a ConfigurationDatabase leaves the records as they
    // were.
    ours.merge(other);
    EXPECT_EQ(ours.getRecords().size(), 4u);
}

TEST(UserDatabaseTest, CopyFilteredMakesNewRecordsWithoutACurrentOne)
{
    ConfigurationDatabase database;
    Guid a = database.createRecord(none, String("A"), none);
    Guid b = database.createRecord(none, String("B"), none);
    database.setCurrentRecord(a);

    // A null filter copies every record as a new object. The copy has no current record set, so
    // getCurrentRecordGuid falls to its first record in Guid order.
    std::unique_ptr<ConfigurationDatabase> copy = database.copyFiltered(nullptr);
    EXPECT_EQ(copy->getRecords().size(), 2u);
    EXPECT_NE(copy->getRecord(a, false), database.getRecord(a, false));
    EXPECT_EQ(nameOf(*copy, b), "B");
    EXPECT_EQ(copy->getCurrentRecordGuid(), copy->getRecords().begin()->first);

    // A clone shares the record objects rather than copying them.
    std::unique_ptr<Package> shared = database.clone();
    auto clone = dynamic_cast<ConfigurationDatabase*>(shared.get());
    EXPECT_EQ(clone->getRecord(a, false), database.getRecord(a, false));
}

TEST(UserDatabaseTest, CurrentRecordSkipsCutRecords)
{
    std::vector<Guid> guids = orderedGuids(2);
    ConfigurationDatabase database;
    database.createRecord(none, String("A"), guids[0]);
    database.createRecord(none, String("B"), guids[1]);
    // With no current record set, the first non-cut record in Guid order is returned.
    EXPECT_EQ(database.getCurrentRecordGuid(), guids[0]);
    database.setCut(guids[0], true);
    EXPECT_EQ(database.getCurrentRecordGuid(), guids[1]);
    database.setCurrentRecord(guids[0]);
    // Making a cut record current does not take effect.
    EXPECT_EQ(database.getCurrentRecordGuid(), guids[1]);
    EXPECT_EQ(database.findRecordByName(String("B"), none), guids[1]);
    // The second argument leaves that Guid out of the name search, so no match remains.
    EXPECT_FALSE(database.findRecordByName(String("B"), guids[1]).isValid());
}

TEST(UserDatabaseTest, SortedRecordsIgnoreCaseAndKeepGuidOrder)
{
    std::vector<Guid> guids = orderedGuids(3);
    ConfigurationDatabase database;
    auto add = [&](const Guid& guid, const char* name) {
        database.addRecord({guid, std::make_shared<Configuration>(String(name))});
    };
    add(guids[0], "Beta");
    add(guids[1], "alpha");
    add(guids[2], "Beta");
    // Names sort ignoring case, so "alpha" comes before "Beta". Equal names keep Guid order, and
    // the second Beta was already renamed Beta1 when it was added.
    auto sorted = database.getSortedRecords();
    ASSERT_EQ(sorted->size(), 3u);
    EXPECT_EQ((*sorted)[0].first, guids[1]);
    EXPECT_EQ((*sorted)[1].first, guids[0]);
    EXPECT_EQ((*sorted)[2].first, guids[2]);
    EXPECT_STREQ((*sorted)[2].second->getName().cStr(), "Beta1");
}

TEST(UserDatabaseTest, XMLFormRoundTrips)
{
    ConfigurationDatabase database;
    Guid a = database.createRecord(none, String("A"), none);
    database.getRecord(a, false)->value = 5;
    database.setCurrentRecord(a);
    Guid b = database.createRecord(none, String("B"), none);
    database.setCut(b, true);

    std::string text = testing::writeXML(database, false, false, false, false);
    // In the compact form, the default element comes first and holds the current record's Guid,
    // followed by the records element.
    EXPECT_NE(text.find("<configurationDatabase><default>" + std::string(a.toString().cStr()) + "</default><records>"),
              std::string::npos);
    EXPECT_NE(text.find("<configuration key=\"" + std::string(a.toString().cStr()) + "\" edit="), std::string::npos);
    EXPECT_NE(text.find("cut=\"1\""), std::string::npos);

    ConfigurationDatabase read;
    ASSERT_TRUE(testing::readXML(text, read));
    EXPECT_EQ(read.getRecords().size(), 2u);
    EXPECT_EQ(read.getRecord(a, false)->value, 5);
    EXPECT_TRUE(read.getRecord(b, false)->isCut());
    EXPECT_EQ(read.getCurrentRecordGuid(), a);

    // Without "default" the current record is null until asked for.
    ConfigurationDatabase empty;
    // An empty database writes no default element and a self-closed records element.
    EXPECT_EQ(testing::writeXML(empty, false, false, false, false),
              "<configurationDatabase><records/></configurationDatabase>");
}

TEST(UserDatabaseTest, UnknownElementsAmongTheRecordsAreSkipped)
{
    ConfigurationDatabase database;
    Guid a = database.createRecord(none, String("A"), none);
    database.getRecord(a, false)->value = 5;
    std::string text = testing::writeXML(database, false, false, false, false);

    // A file of a newer build: an element this build does not know, with content
    // and empty, stands among the records.
    const std::string records = "<records>";
    // Inserted right after the opening records tag.
    text.insert(text.find(records) + records.size(), "<newerKind key=\"x\"><part>1</part></newerKind><newerKind/>");

    ConfigurationDatabase read;
    ASSERT_TRUE(testing::readXML(text, read));
    EXPECT_EQ(read.getRecords().size(), 1u);
    EXPECT_EQ(read.getRecord(a, false)->value, 5);
}

TEST(UserDatabaseTest, DuplicateGuidFailsTheReadAndTheStoreKeepsItsContent)
{
    ConfigurationDatabase database;
    Guid a = database.createRecord(none, String("Kept"), none);
    PackageStore store("frameworkPreferenceStore");
    // The store holds the database before the faulty load, so the test can check what survives it.
    store.setPackage(database, false);

    std::string key = a.toString().cStr();
    std::string text = "<configurationDatabase><records>"
                       "<configuration key=\"" +
                       key +
                       "\" edit=\"2020-01-01T00:00:00Z\"><name>X</name></configuration>"
                       "<configuration key=\"" +
                       key +
                       "\" edit=\"2020-01-01T00:00:00Z\"><name>Y</name></configuration>"
                       "</records></configurationDatabase>";
    MemoryBlock block(text.data(), static_cast<std::int32_t>(text.size()));
    // Two records with one Guid make the load fail. The store still holds the database with its
    // earlier name.
    EXPECT_FALSE(store.loadFromMemoryBlock(block, false));
    auto kept = dynamic_cast<ConfigurationDatabase*>(store.getPackage('TCDB'));
    EXPECT_EQ(nameOf(*kept, a), "Kept");
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST(UserDatabaseFileTest, StoreWithADatabaseRoundTripsThroughAFile)
{
    using testing::ConfigurationDatabase;
    ConfigurationDatabase database;
    // The name contains XML special characters, so the round trip also checks escaping.
    Guid a = database.createRecord(Guid(), String("Doors <old> & \"new\""), Guid());
    database.getRecord(a, false)->value = -3;
    Guid b = database.createRecord(Guid(), String("Windows"), Guid());
    database.setCut(b, true);
    database.setCurrentRecord(a);
    PackageStore store("frameworkPreferenceStore");
    store.setPackage(database, false);
    std::string file = testing::writeFile(store);

    PackageStore read("frameworkPreferenceStore");
    // The reading store holds an empty database before the load, so getPackage('TCDB') has a
    // ConfigurationDatabase to return afterwards.
    read.setPackage(ConfigurationDatabase(), false);
    std::string text = file;
    ASSERT_TRUE(read.loadFromMemoryBlock(MemoryBlock(text.data(), static_cast<std::int32_t>(text.size())), false));
    auto copy = dynamic_cast<ConfigurationDatabase*>(read.getPackage('TCDB'));
    ASSERT_EQ(copy->getRecords().size(), 2u);
    for (const Guid& guid : {a, b}) {
        auto original = database.getRecord(guid, false);
        auto loaded = copy->getRecord(guid, false);
        ASSERT_TRUE(loaded);
        // Edit times travel without their microseconds.
        EXPECT_TRUE(loaded->getName() == original->getName());
        EXPECT_EQ(loaded->isCut(), original->isCut());
        EXPECT_EQ(loaded->getEditTime().toEpochSeconds(), original->getEditTime().toEpochSeconds());
        EXPECT_EQ(loaded->value, original->value);
    }
    EXPECT_EQ(copy->getCurrentRecordGuid(), a);
    // Writing the loaded store again gives the same file, byte for byte.
    EXPECT_EQ(testing::writeFile(read), file);
}

// One line per record in Guid order: Guid, name, cut flag and edit year. Comparing these lists
// compares names, cut flags and edit years together.
std::vector<std::string> stateOf(const ConfigurationDatabase& database)
{
    std::vector<std::string> state;
    for (const auto& entry : database.getRecords()) {
        const Configuration& record = *entry.second;
        state.push_back(std::string(entry.first.toString().cStr()) + " " + record.getName().cStr() +
                        (record.isCut() ? " cut " : " ") + std::to_string(record.getEditTime().getYear()));
    }
    return state;
}

// The same changes made with names indexed and without give the same names everywhere.
TEST(UserDatabaseTest, IndexedNamesGiveTheNamesOfTheFullPass)
{
    std::mt19937 random(27);
    const std::vector<Guid> keys = orderedGuids(30);
    for (int round = 0; round < 20; ++round) {
        ConfigurationDatabase plain;
        ConfigurationDatabase indexed;
        indexed.beginNameIndex();
        for (int step = 0; step < 150; ++step) {
            const Guid& key = keys[random() % keys.size()];
            const String name = testing::randomRecordName(random);
            const int year = 1990 + static_cast<int>(random() % 3);
            const int kind = static_cast<int>(random() % 8);
            // Kind 4 rebuilds the index. Two begins and one end leave one begin open, which the
            // end after the steps closes.
            if (kind == 4) {
                // The index is dropped and made again.
                indexed.endNameIndex();
                indexed.beginNameIndex();
                indexed.beginNameIndex();
                indexed.endNameIndex();
            } else {
                // Applies the same change of the given kind to both databases, making new records
                // with this lambda.
                testing::changeBoth(plain, indexed, kind, key, name, [&] {
                    auto record = std::make_shared<Configuration>(name);
                    record->setEditTime(at(year));
                    return record;
                });
            }
            ASSERT_EQ(stateOf(indexed), stateOf(plain)) << "round " << round << " step " << step;
        }
        indexed.endNameIndex();
    }
}

}  // namespace
}  // namespace orvanta
