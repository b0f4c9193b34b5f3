#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "persistence/PersistenceFixtures.h"

namespace orvanta {
namespace {

using testing::Configuration;
using testing::ConfigurationDatabase;

// Inserts the straightforward way: a new record is created under the Guid only to take its
// name, then the inserted record takes that name and its place.
class ReferenceDatabase : public ConfigurationDatabase {
public:
    void insertRecord(const Entry& entry) override
    {
        Guid key = createRecord(Guid(), entry.second->getName(), entry.first);
        auto created = find(key);
        if (created == end())
            return;
        entry.second->rename(created->second->getName());
        storeRecord(key, entry.second);
    }
};

// Imports, creations, deletions and placeholders, the same on a database that inserts in place
// and on the reference, with and without the import's name index: the same records, names,
// flags and edit times (a record renamed is touched, one that keeps its name is not).
TEST(UserDatabaseInsertTest, InsertingInPlaceGivesWhatTheReferenceGives)
{
    std::mt19937 random(2027);
    std::vector<Guid> keys(24);
    for (Guid& key : keys)
        key.generate();
    for (int round = 0; round < 30; ++round) {
        ConfigurationDatabase fast;
        ReferenceDatabase reference;
        const bool indexed = round % 2 == 1;
        if (indexed) {
            fast.beginNameIndex();
            reference.beginNameIndex();
        }
        for (int step = 0; step < 120; ++step) {
            const String name = testing::randomRecordName(random);
            const int year = 1990 + static_cast<int>(random() % 3);
            const int value = static_cast<int>(random() % 100);
            // Imports are the most frequent change, as in a file read through a collection.
            const int kind = static_cast<int>(random() % 8);
            // A null Guid would be given a new one, different in each database: only an
            // import of a record without key (dropped) uses it.
            const Guid key = kind >= 5 && random() % 8 == 0 ? Guid() : keys[random() % keys.size()];
            const auto makeRecord = [&] {
                auto record = std::make_shared<Configuration>(name, value);
                record->setEditTime(DateTime(year, 1, 1, 12, 0, 0));
                return record;
            };
            if (kind == 4) {
                fast.insertRecord({key, makeRecord()});
                reference.insertRecord({key, makeRecord()});
            } else {
                testing::changeBoth<ConfigurationDatabase>(fast, reference, kind, key, name, makeRecord);
            }
            ASSERT_EQ(testing::recordStates(fast), testing::recordStates(reference))
                << "round " << round << " step " << step;
        }
        if (indexed) {
            fast.endNameIndex();
            reference.endNameIndex();
        }
    }
}

// An inserted record without a name is named as a new record is; with a Guid of its own
// it gets a new one.
TEST(UserDatabaseInsertTest, NamelessRecordsAndNullGuids)
{
    ConfigurationDatabase database;
    database.createRecord(Guid(), String("Untitled"), Guid());
    auto nameless = std::make_shared<Configuration>();
    database.insertRecord({Guid(), nameless});
    ASSERT_EQ(database.getRecords().size(), 2U);
    EXPECT_TRUE(nameless->getName() == "Untitled1");
    bool stored = false;
    for (const auto& entry : database.getRecords())
        stored = stored || (entry.second == nameless && entry.first.isValid());
    EXPECT_TRUE(stored);
    database.insertRecord({Guid(), nullptr});
    EXPECT_EQ(database.getRecords().size(), 2U);
}

}  // namespace
}  // namespace orvanta
