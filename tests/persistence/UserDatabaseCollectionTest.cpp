/*
 * Tests how ConfigurationDatabase packages travel through a UserDatabaseCollection. Exporting
 * calls ship(collection, false, filters), which puts the live database itself into the collection;
 * writeFile or writeXML then writes it under a migrationDatabase root. Importing calls
 * ship(collection, true, filters) on an empty target, which places a fresh copy in the collection;
 * readXML fills that copy, and takePackage or moveToStore hands it on. Two randomized tests
 * compare an import with adding the file's records one by one, and check that the names an import
 * gives follow the order of records in the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/Guid.h"
#include "persistence/PackageStore.h"
#include "persistence/PersistenceFixtures.h"
#include "persistence/UserDatabaseCollection.h"

namespace orvanta {
namespace {

using testing::Configuration;
using testing::ConfigurationDatabase;

// Default Guid. Passed as createRecord's first and third arguments, it asks for a fresh record
// under a new Guid, with nothing to copy and nothing to replace.
const Guid none;

// Passes only the records whose Guid it was given.
class ChosenRecords : public ConfigurationDatabase::Filter {
public:
    explicit ChosenRecords(std::vector<Guid> chosen) : chosen_(std::move(chosen)) {}
    // Decides by the entry's Guid alone and ignores the second entry. The search is linear, which
    // is enough for the few Guids these tests pass.
    bool accept(const ConfigurationDatabase::Entry& entry, const ConfigurationDatabase::Entry&) const override
    {
        return std::find(chosen_.begin(), chosen_.end(), entry.first) != chosen_.end();
    }

private:
    std::vector<Guid> chosen_;
};

// Counts overlapping matches because each search starts one past the last hit, so count("aaa",
// "aa") is 2. An empty part matches at every position, which gives text.size() + 1.
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

class Export : public ::testing::Test {
protected:
    // b gets the value 2 so that its value element can be found in the written file, and a is made
    // current so that the file holds a default element.
    Export()
    {
        a = database.createRecord(none, String("A"), none);
        b = database.createRecord(none, String("B"), none);
        c = database.createRecord(none, String("C"), none);
        database.getRecord(b, false)->value = 2;
        database.setCurrentRecord(a);
    }

    // The collection is local, so the database it shipped is written and then released, while the
    // fixture keeps ownership of it.
    std::string exportChosen(const std::vector<Guid>& chosen)
    {
        UserDatabaseCollection collection;
        database.ship(collection, false, {std::make_shared<ChosenRecords>(chosen)});
        return testing::writeFile(collection);
    }

    ConfigurationDatabase database;
    Guid a, b, c;
};

TEST_F(Export, FileHoldsOnlyTheRecordsTheFilterPasses)
{
    std::string file = exportChosen({b});
    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // file starts with the declaration, the roots and the default element.
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<migrationDatabase>\n\t<configurationDatabase>\n"
                         "\t\t<default>",
                         0),
              0u);
    // The trailing space matches record elements only, never the configurationDatabase element.
    EXPECT_EQ(count(file, "<configuration "), 1u);
    EXPECT_NE(file.find(b.toString().cStr()), std::string::npos);
    EXPECT_NE(file.find("\t\t\t\t<value>2</value>\n"), std::string::npos);
    EXPECT_NE(file.rfind("\t</configurationDatabase>\n</migrationDatabase>\n"), std::string::npos);
    // The exported database itself is left to its owner.
    EXPECT_EQ(database.getRecords().size(), 3u);
}

TEST_F(Export, TwoDatabasesUnderOneRootInTheOrderAdded)
{
    // A second database with its own code and tag, shipped after the fixture's database into the
    // same collection.
    ConfigurationDatabase other('TCD2', "otherDatabase");
    other.createRecord(none, String("X"), none);
    UserDatabaseCollection collection;
    database.ship(collection, false, {});
    other.ship(collection, false, {});
    // With all four flags false, the output has no declaration, tabs or newlines, as the prefix
    // check below shows.
    std::string file = testing::writeXML(collection, false, false, false, false);
    EXPECT_EQ(file.rfind("<migrationDatabase><configurationDatabase>", 0), 0u);
    EXPECT_LT(file.find("<configurationDatabase>"), file.find("<otherDatabase>"));
    // Four records: A, B and C from the fixture plus X from the other database.
    EXPECT_EQ(count(file, "<configuration "), 4u);
    // The collection returns the shipped database itself, not a copy of it.
    EXPECT_EQ(collection.getPackage('TCD2'), &other);
}

TEST_F(Export, ImportTakesNewerRecordsIntoTheShippedCopy)
{
    // The file holds a, which is current with value 0, and b, which has value 2.
    std::string file = exportChosen({a, b});

    // The importing side holds b already, once older and once newer than the file's.
    for (int year : {2000, 2100}) {
        UserDatabaseCollection collection;
        ConfigurationDatabase target;
        // Shipping with true adds an empty import copy under 'TCDB'. The copy, not target, is what
        // the read fills.
        target.ship(collection, true, {});
        auto local = std::make_shared<Configuration>(String("Local"), 9);
        local->setEditTime(DateTime(year, 1, 1, 0, 0, 0));
        auto copy = dynamic_cast<ConfigurationDatabase*>(collection.getPackage('TCDB'));
        ASSERT_NE(copy, nullptr);
        // The local b is stored before the read, so the import meets a Guid it already holds. In
        // the 2000 round the file's b is newer and its value 2 wins; in the 2100 round the local
        // value 9 stays.
        copy->addRecord({b, local});

        ASSERT_TRUE(testing::readXML(file, collection));
        // takePackage hands the copy's ownership to the test, which is why getPackage returns null
        // afterwards.
        std::unique_ptr<Package> taken = collection.takePackage('TCDB');
        auto imported = dynamic_cast<ConfigurationDatabase*>(taken.get());
        ASSERT_NE(imported, nullptr);
        // Two records, a and b: the b the read brought in did not add a second entry.
        EXPECT_EQ(imported->getRecords().size(), 2u);
        EXPECT_EQ(imported->getRecord(a, false)->value, 0);
        EXPECT_EQ(imported->getRecord(b, false)->value, year == 2000 ? 2 : 9) << year;
        // The current record comes from the file's default element.
        EXPECT_EQ(imported->getCurrentRecordGuid(), a);
        EXPECT_EQ(collection.getPackage('TCDB'), nullptr);
    }
}

TEST_F(Export, ImportWithAFilterAndADuplicateGuidDoesNotFail)
{
    std::string file = exportChosen({a, b, c});
    // Finds c's element by its key attribute, relying on writeFile's three-tab indentation of
    // record elements.
    std::string key = std::string("key=\"") + c.toString().cStr() + "\"";
    std::size_t start = file.find("\t\t\t<configuration " + key);
    ASSERT_NE(start, std::string::npos);
    const std::string close = "\t\t\t</configuration>\n";
    std::size_t end = file.find(close, start) + close.size();
    // Inserts a second copy of c's element right after the first, so the file holds c's Guid
    // twice.
    std::string doubled = file.substr(0, end) + file.substr(start, end - start) + file.substr(end);

    UserDatabaseCollection collection;
    ConfigurationDatabase target;
    // This import copy filters the records it takes, passing only b and c. The expected size of 2
    // shows that the doubled c is stored once and that a is left out.
    target.ship(collection, true, {std::make_shared<ChosenRecords>(std::vector<Guid>{b, c})});
    ASSERT_TRUE(testing::readXML(doubled, collection));
    auto imported = dynamic_cast<ConfigurationDatabase*>(collection.getPackage('TCDB'));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->getRecords().size(), 2u);
    EXPECT_EQ(imported->getRecord(a, false), nullptr);
}

TEST_F(Export, FileWithoutTheExpectedElementsLeavesTheCopyEmpty)
{
    UserDatabaseCollection collection;
    ConfigurationDatabase target;
    target.ship(collection, true, {});
    // Neither the root nor the child element is the one the copy reads, yet the read still reports
    // success and the copy stays empty.
    ASSERT_TRUE(testing::readXML("<orvantaPresets><presetDatabase/></orvantaPresets>", collection));
    EXPECT_TRUE(dynamic_cast<ConfigurationDatabase*>(collection.getPackage('TCDB'))->getRecords().empty());
}

// A Guid drawn from random (never null).
Guid drawnGuid(std::mt19937_64& random)
{
    const std::uint64_t high = random();
    // Setting the lowest bit keeps the low half nonzero.
    const std::uint64_t low = random() | 1;
    return Guid(GS::Guid(high, low));
}

// An import gives what adding each record of the file in turn gives, whether its Guid is new
// and after every present one, new among present ones, present (older or newer), or present
// without a record.
TEST(UserDatabaseCollectionTest, ImportAddsEachRecordAsAddingItDoes)
{
    std::mt19937 random(27);
    // Guids of their own stream, so that each run draws the same orders of records.
    std::mt19937_64 guids(27);
    // 40 rounds, each with 12 fresh keys.
    for (int round = 0; round < 40; ++round) {
        std::vector<Guid> keys(12);
        for (Guid& key : keys)
            key = drawnGuid(guids);
        const auto made = [&](std::int32_t value) {
            auto record = std::make_shared<Configuration>(testing::randomRecordName(random), value);
            // Edit years range over 1990 to 1992, so a file record and a present record under the
            // same Guid are often tied or one year apart. About one record in five is cut.
            record->setEditTime(DateTime(1990 + static_cast<int>(random() % 3), 1, 1, 12, 0, 0));
            record->setCut(random() % 5 == 0);
            return record;
        };
        ConfigurationDatabase source;
        ConfigurationDatabase present;
        // Each key is in the file with probability 2/3 and present with probability 1/3. Values
        // tell the sides apart: index for file records, 100 + index for present ones.
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (random() % 3 != 0)
                source.addRecord({keys[index], made(static_cast<std::int32_t>(index))});
            if (random() % 3 == 0)
                present.addRecord({keys[index], made(100 + static_cast<std::int32_t>(index))});
        }
        UserDatabaseCollection exported;
        source.ship(exported, false, {});
        const std::string file = testing::writeFile(exported);

        UserDatabaseCollection collection;
        ConfigurationDatabase target;
        target.ship(collection, true, {});
        auto imported = dynamic_cast<ConfigurationDatabase*>(collection.getPackage('TCDB'));
        ASSERT_NE(imported, nullptr);
        ConfigurationDatabase expected;
        // The import copy and the model start from the same present records, so any difference
        // comes from the read alone.
        for (ConfigurationDatabase* database : {imported, &expected}) {
            // Each side its own copies: a present record the import renames must not be the
            // model's record as well.
            database->merge(*present.copyFiltered(nullptr));
            // In every fourth round, the first entry's record pointer is reset to null, leaving a
            // Guid present without a record.
            if (round % 4 == 0 && database->begin() != database->end())
                database->begin()->second.reset();
        }
        ASSERT_TRUE(testing::readXML(file, collection));

        ConfigurationDatabase read;
        // The model takes the source's records as they come back from XML, not the source's own
        // objects, so it matches what the import reads.
        ASSERT_TRUE(testing::readXML(testing::writeXML(source, false, false, false, false), read));
        for (const auto& entry : read.getRecords())
            expected.addRecord({entry.first, entry.second});
        // purgeEmpty is applied to the model only, so the comparison requires the import to end
        // without record-less entries.
        expected.purgeEmpty();
        ASSERT_EQ(testing::recordStates(*imported), testing::recordStates(expected)) << "round " << round;
    }
}

// file with the record elements of keys moved together, in that order, to where the first of
// them was.
std::string inFileOrder(std::string file, const std::vector<Guid>& keys)
{
    // Relies on writeFile's layout, with each record element on tab-indented lines ending in this
    // closing line.
    const std::string close = "\t\t\t</configuration>\n";
    std::string elements;
    std::size_t first = std::string::npos;
    for (const Guid& key : keys) {
        const std::size_t start = file.find(std::string("\t\t\t<configuration key=\"") + key.toString().cStr() + "\"");
        if (start == std::string::npos) {
            ADD_FAILURE() << "no record " << key.toString().cStr();
            return file;
        }
        // The end of the element is searched from its own start, so only that record's closing
        // line is taken.
        const std::size_t end = file.find(close, start) + close.size();
        elements += file.substr(start, end - start);
        file.erase(start, end - start);
        // Each search runs on the file with earlier elements already erased. Taking the smallest
        // start finds where the earliest of them stood.
        first = std::min(first, start);
    }
    file.insert(first, elements);
    return file;
}

// The names an import gives follow the order of the records in the file, whatever the order of
// the Guids: the file's first record is renamed past a present record, the second takes the
// name of a cut present record, which is numbered after the first.
TEST(UserDatabaseCollectionTest, ImportNamesFollowTheFileWhateverTheGuidOrder)
{
    std::vector<Guid> guids;
    // High halves 1 to 4 with the same low half give four Guids whose relative order is fixed. The
    // permutations below try all 24 ways of giving them the four roles.
    for (std::uint64_t high = 1; high <= 4; ++high)
        guids.emplace_back(GS::Guid(high, 1));
    // Which Guid the present record, the cut one and the file's first and second records have.
    std::vector<std::size_t> order = {0, 1, 2, 3};
    do {
        const Guid& present = guids[order[0]];
        const Guid& cut = guids[order[1]];
        const Guid& first = guids[order[2]];
        const Guid& second = guids[order[3]];
        ConfigurationDatabase source;
        source.addRecord({first, std::make_shared<Configuration>(String("Wall"), 1)});
        // The file's records are named Wall and Wall1, the same names the present and the cut
        // record hold.
        source.addRecord({second, std::make_shared<Configuration>(String("Wall1"), 2)});
        UserDatabaseCollection exported;
        source.ship(exported, false, {});
        const std::string file = inFileOrder(testing::writeFile(exported), {first, second});

        UserDatabaseCollection collection;
        ConfigurationDatabase target;
        target.ship(collection, true, {});
        auto imported = dynamic_cast<ConfigurationDatabase*>(collection.getPackage('TCDB'));
        ASSERT_NE(imported, nullptr);
        imported->addRecord({present, std::make_shared<Configuration>(String("Wall"), 3)});
        auto deleted = std::make_shared<Configuration>(String("Wall1"), 4);
        deleted->setCut(true);
        imported->addRecord({cut, deleted});
        ASSERT_TRUE(testing::readXML(file, collection));

        std::vector<std::string> names;
        for (const Guid* key : {&present, &cut, &first, &second}) {
            const auto record = imported->getRecord(*key, false);
            ASSERT_NE(record, nullptr);
            names.push_back(record->getName().cStr());
        }
        // Worked case: the first file record, Wall, meets the present Wall and becomes Wall2,
        // since the cut record holds Wall1. The second file record, Wall1, takes that name, and
        // the cut record moves on to Wall3.
        EXPECT_EQ(names, (std::vector<std::string>{"Wall", "Wall3", "Wall2", "Wall1"}))
            << "Guid order " << order[0] << order[1] << order[2] << order[3];
        EXPECT_TRUE(imported->getRecord(cut, false)->isCut());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(UserDatabaseCollectionTest, StoreAndOwnership)
{
    UserDatabaseCollection collection("root");
    // An empty collection returns null from both getPackage and takePackage, and adding a null
    // pair adds no child.
    EXPECT_EQ(collection.getPackage('TCDB'), nullptr);
    EXPECT_EQ(collection.takePackage('TCDB'), nullptr);
    collection.add(nullptr, nullptr);
    EXPECT_EQ(collection.getChildCount(), 0u);

    ConfigurationDatabase source;
    source.createRecord(none, String("A"), none);
    source.ship(collection, true, {});
    // After shipping, the tag is migrationDatabase even though the collection was built with
    // "root".
    EXPECT_STREQ(collection.getTag(), "migrationDatabase");

    PackageStore project("frameworkPreferenceStore");
    // moveToStore moves the import copy into the store. The collection no longer holds it, and the
    // store holds it still empty.
    EXPECT_TRUE(collection.moveToStore(project));
    EXPECT_EQ(collection.getPackage('TCDB'), nullptr);
    ASSERT_NE(project.getPackage('TCDB'), nullptr);
    EXPECT_TRUE(dynamic_cast<ConfigurationDatabase*>(project.getPackage('TCDB'))->getRecords().empty());
}

TEST(UserDatabaseCollectionTest, ExportedDatabasesStayTheirMakers)
{
    ConfigurationDatabase live;
    live.createRecord(none, String("A"), none);
    PackageStore project("frameworkPreferenceStore");
    {
        UserDatabaseCollection collection;
        live.ship(collection, false, {});
        // A package shipped for export is not owned by the collection: it cannot be taken, and
        // moveToStore leaves it out of the store.
        EXPECT_EQ(collection.takePackage('TCDB'), nullptr);
        EXPECT_EQ(collection.getPackage('TCDB'), &live);
        collection.moveToStore(project);
        EXPECT_EQ(project.getPackage('TCDB'), nullptr);

        // A second import copy of the same code keeps the first one alive for its view.
        ConfigurationDatabase target;
        target.ship(collection, true, {});
        target.ship(collection, true, {});
        // Three children: the live database and two import copies under the same code.
        EXPECT_EQ(collection.getChildCount(), 3u);
        EXPECT_FALSE(testing::writeXML(collection, false, false, false, false).empty());
    }
    // live is unchanged after the collection is destroyed.
    EXPECT_EQ(live.getRecords().size(), 1u);
}

}  // namespace
}  // namespace orvanta
