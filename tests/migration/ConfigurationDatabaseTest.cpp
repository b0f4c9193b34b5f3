// The three configuration databases: their default record, their XML form,
// shipping into configuration files and back, names and shared records.

#include "AttributeConfigDatabase.h"
#include "ObjectConfigDatabase.h"
#include "ParameterMigrationDatabase.h"
#include "ValueSource.h"

#include "MigrationTestSupport.h"

#include "persistence/UserDatabaseCollection.h"
#include "parameters/ParameterList.h"
#include "elements/ComponentLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace migrationtest {

namespace {

using migration::AttributeConfigDatabase;
using migration::ObjectConfigDatabase;
using migration::ParameterMigrationDatabase;
using orvanta::Guid;
using orvanta::String;

// A default-constructed Guid. It is passed as createRecord's first argument throughout. In the
// equal-names test it is also the third argument, and two such calls still give two records.
const Guid none;
// Fixed keys let written text be compared with the literal files below. They also let records read
// from the seed files be fetched by key.
const Guid first(String("11111111-0000-0000-0000-000000000001"));
const Guid second(String("22222222-0000-0000-0000-000000000002"));

// Passes only the records of one Guid.
class OneRecord : public ObjectConfigDatabase::Filter {
public:
    explicit OneRecord(const Guid& key) : key(key) {}
    // Only the first entry's Guid is compared and the second entry is ignored, so the filter
    // passes just the records stored under key.
    bool accept(const ObjectConfigDatabase::Entry& entry, const ObjectConfigDatabase::Entry&) const override
    {
        return entry.first == key;
    }

private:
    Guid key;
};

// Counts every occurrence, overlapping ones included, because each search restarts one past the
// last hit: count("aaa", "aa") finds 0 and 1, so it is 2. An empty part matches at every position
// and at the end, giving text.size() + 1.
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// Reads the whole file without newline translation. A file that cannot be opened gives an empty
// string rather than an error, so a missing seed shows up only when it is read.
std::string readSeed(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Collects every record's name and sorts them, so expectations don't depend on the order the
// database iterates in. Equal names are kept, which the equal-names test relies on.
template <class Database>
std::vector<std::string> names(const Database& database)
{
    std::vector<std::string> result;
    for (const auto& entry : database)
        result.push_back(entry.second->getName().cStr());
    std::sort(result.begin(), result.end());
    return result;
}

// A default-constructed configuration database holds exactly one record, named "Default", and
// makes it current. The true constructor argument, and the parameter migration database, start
// with no records at all.
TEST(ConfigurationDatabases, TheTwoConfigurationDatabasesStartWithTheirCurrentDefaultRecord)
{
    AttributeConfigDatabase attributes;
    ASSERT_EQ(attributes.getRecords().size(), 1u);
    EXPECT_STREQ(attributes.begin()->second->getName().cStr(), "Default");
    EXPECT_EQ(attributes.getCurrentRecordGuid(), attributes.begin()->first);

    ObjectConfigDatabase objects;
    ASSERT_EQ(objects.getRecords().size(), 1u);
    EXPECT_STREQ(objects.begin()->second->getName().cStr(), "Default");
    EXPECT_EQ(objects.getCurrentRecordGuid(), objects.begin()->first);

    EXPECT_TRUE(ParameterMigrationDatabase().getRecords().empty());
    EXPECT_TRUE(AttributeConfigDatabase(true).getRecords().empty());
}

// Each database is checked through the Package base. It must keep its code and tag, and cloneEmpty
// must give a database of the same code whose XML has an empty records element and no default
// element.
TEST(ConfigurationDatabases, CodesTagsAndEmptyClones)
{
    AttributeConfigDatabase attributes;
    ObjectConfigDatabase objects;
    ParameterMigrationDatabase migrations;
    const orvanta::Package* packages[] = {&attributes, &objects, &migrations};
    // These are multi-character literals, whose int values are implementation-defined. They are
    // compared only with what getCode returns.
    const std::uint32_t codes[] = {'ACDB', 'OCDB', 'PMDB'};
    const char* tags[] = {"attributeConfigDatabase", "objectConfigDatabase", "parameterMigrationDatabase"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(tags[index]);
        EXPECT_EQ(packages[index]->getCode(), codes[index]);
        EXPECT_STREQ(packages[index]->getTag(), tags[index]);
        std::unique_ptr<orvanta::Package> empty = packages[index]->cloneEmpty();
        EXPECT_EQ(empty->getCode(), codes[index]);
        EXPECT_EQ(writeXML(*empty), std::string("<") + tags[index] + "><records/></" + tags[index] + ">")
            << "no record, not even \"Default\"";
    }
}

TEST(ConfigurationDatabases, TheDatabaseIsWrittenByteForByteAndReadBack)
{
    // Built with true, so no "Default" appears in the written file: only the two records made
    // here.
    ObjectConfigDatabase database(true);
    database.createRecord(none, String("Chairs"), first);
    database.createRecord(none, String("Doors"), second);
    database.getRecord(first, false)->makePairing("Chair A", orvanta::ComponentLink()).setMappedName("Chair B");
    database.getRecord(first, false)->setEditTime(editTime());
    database.getRecord(second, false)->setEditTime(editTime());
    // The edit time is set again after setCut, so both records carry editTime() when the text
    // below is compared.
    database.setCut(second, true);
    database.getRecord(second, false)->setEditTime(editTime());
    // The current record is what the default element names, written before the records.
    database.setCurrentRecord(first);
    // writeFile gives the declared, tab-indented form. The empty mappedObjectGuid comes from the
    // default ComponentLink the pairing was made with, and cut="1" marks only the second record.
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                             "<objectConfigDatabase>\n"
                             "\t<default>11111111-0000-0000-0000-000000000001</default>\n"
                             "\t<records>\n"
                             "\t\t<objectConfiguration key=\"11111111-0000-0000-0000-000000000001\" "
                             "edit=\"2024-05-17T10:30:00Z\">\n"
                             "\t\t\t<name>Chairs</name>\n"
                             "\t\t\t<pairingList>\n"
                             "\t\t\t\t<objectPair>\n"
                             "\t\t\t\t\t<originalName>Chair A</originalName>\n"
                             "\t\t\t\t\t<mappedName>Chair B</mappedName>\n"
                             "\t\t\t\t\t<mappedObjectGuid></mappedObjectGuid>\n"
                             "\t\t\t\t</objectPair>\n"
                             "\t\t\t</pairingList>\n"
                             "\t\t</objectConfiguration>\n"
                             "\t\t<objectConfiguration key=\"22222222-0000-0000-0000-000000000002\" cut=\"1\" "
                             "edit=\"2024-05-17T10:30:00Z\">\n"
                             "\t\t\t<name>Doors</name>\n"
                             "\t\t</objectConfiguration>\n"
                             "\t</records>\n"
                             "</objectConfigDatabase>\n";
    EXPECT_EQ(writeFile(database), file);

    // This is read into a database made with true. Since one record is not cut, the read adds no
    // "Default". Writing again gives the same bytes, so a read followed by a write loses nothing.
    ObjectConfigDatabase read(true);
    ASSERT_TRUE(readXML(file, read));
    EXPECT_EQ(read.getRecords().size(), 2u) << "a usable record: no \"Default\" added";
    EXPECT_EQ(read.getCurrentRecordGuid(), first);
    EXPECT_TRUE(read.getRecord(second, false)->isCut());
    EXPECT_EQ(writeFile(read), file);
}

TEST(ConfigurationDatabases, TheOtherTwoDatabasesAreWrittenByteForByteAndReadBack)
{
    AttributeConfigDatabase attributes(true);
    attributes.createRecord(none, String("Pens"), first);
    attributes.getRecord(first, false)->getChild(String("attributeMap"), String());
    // Attribute 1 gets a mapping list with one mapping whose only field set is oldName. The
    // expected text shows the rest written as zero indexes and an empty newName.
    attributes.getRecord(first, false)
        ->getMap()
        ->emplace(orvanta::attribute_id(1), new migration::AttributeMappingList);
    attributes.getRecord(first, false)->getMap()->at(1)->emplace_back();
    attributes.getRecord(first, false)->getMap()->at(1)->back().oldName = "Red";
    attributes.getRecord(first, false)->setEditTime(editTime());
    attributes.setCurrentRecord(first);
    const std::string attributeXML =
        "<attributeConfigDatabase><default>11111111-0000-0000-0000-000000000001</default><records>"
        "<attributeConfiguration key=\"11111111-0000-0000-0000-000000000001\" edit=\"2024-05-17T10:30:00Z\">"
        "<name>Pens</name><attributeMap><attributeMapping key=\"pen\"><mapping><oldIndex>0</oldIndex>"
        "<oldName>Red</oldName><newIndex>0</newIndex><newName></newName></mapping></attributeMapping></attributeMap>"
        "</attributeConfiguration></records></attributeConfigDatabase>";
    AttributeConfigDatabase readAttributes(true);
    expectWrittenAndReadBack(attributes, readAttributes, attributeXML);

    ParameterMigrationDatabase migrations;
    // No current record is set, and the expected text has no default element. The ValueSource made
    // from "2.1" is written with method all.
    migrations.createRecord(none, String("ZZYZX"), second);
    migrations.getRecord(second, false)->setAction(migration::ParameterMigration::Action::applyValue);
    migrations.getRecord(second, false)->getSources().push_back(new migration::ValueSource("2.1"));
    migrations.getRecord(second, false)->setEditTime(editTime());
    const std::string migrationXML =
        "<parameterMigrationDatabase><records>"
        "<parameterMigration key=\"22222222-0000-0000-0000-000000000002\" edit=\"2024-05-17T10:30:00Z\">"
        "<name>ZZYZX</name><action>applyValue</action><sources><valueSource><method>all</method><value>2.1</value>"
        "</valueSource></sources></parameterMigration></records></parameterMigrationDatabase>";
    ParameterMigrationDatabase readMigrations;
    expectWrittenAndReadBack(migrations, readMigrations, migrationXML);
}

// Whatever the constructor flag, a read that leaves only cut records adds a "Default" record and
// makes it current. The cut "Old" stays as well, so there are two records. An empty database
// element likewise gains "Default".
TEST(ConfigurationDatabases, AReadOfOnlyDeletedRecordsAddsACurrentDefault)
{
    const std::string text = "<objectConfigDatabase><records>"
                             "<objectConfiguration key=\"11111111-0000-0000-0000-000000000001\" cut=\"1\">"
                             "<name>Old</name></objectConfiguration></records></objectConfigDatabase>";
    // Both flags are run, so the added "Default" can't be put down to the constructor.
    for (const bool noDefault : {true, false}) {
        ObjectConfigDatabase read(noDefault);
        ASSERT_TRUE(readXML(text, read));
        ASSERT_EQ(read.getRecords().size(), 2u);
        EXPECT_TRUE(read.getRecord(first, false)->isCut());
        EXPECT_EQ(names(read), (std::vector<std::string>{"Default", "Old"}));
        const Guid current = read.getCurrentRecordGuid();
        ASSERT_TRUE(current.isValid());
        EXPECT_STREQ(read.getRecord(current, true)->getName().cStr(), "Default");
    }
    AttributeConfigDatabase empty(true);
    ASSERT_TRUE(readXML("<attributeConfigDatabase/>", empty));
    EXPECT_EQ(names(empty), std::vector<std::string>{"Default"});
}

// Two records under the same key make readXML return false. This holds in a configuration database
// and in the parameter migration database alike.
TEST(ConfigurationDatabases, ADuplicateRecordGuidFailsTheRead)
{
    const std::string record =
        "<attributeConfiguration key=\"11111111-0000-0000-0000-000000000001\"><name>A</name></attributeConfiguration>";
    AttributeConfigDatabase read(true);
    EXPECT_FALSE(
        readXML("<attributeConfigDatabase><records>" + record + record + "</records></attributeConfigDatabase>", read));
    ParameterMigrationDatabase migrations;
    EXPECT_FALSE(readXML("<parameterMigrationDatabase><records>"
                         "<parameterMigration key=\"11111111-0000-0000-0000-000000000001\"><action>keepDefault</action>"
                         "</parameterMigration><parameterMigration key=\"11111111-0000-0000-0000-000000000001\">"
                         "<action>keepDefault</action></parameterMigration></records></parameterMigrationDatabase>",
                         migrations));
}

// Parameter migrations may share a name. A configuration database gives the second "Pens" a
// different name, so exactly one record keeps "Pens"; the new name itself is not checked.
TEST(ConfigurationDatabases, ParameterMigrationsKeepEqualNamesConfigurationsDoNot)
{
    ParameterMigrationDatabase migrations;
    migrations.createRecord(none, String("A"), none);
    migrations.createRecord(none, String("A"), none);
    EXPECT_EQ(names(migrations), (std::vector<std::string>{"A", "A"}));

    AttributeConfigDatabase attributes(true);
    attributes.createRecord(none, String("Pens"), none);
    attributes.createRecord(none, String("Pens"), none);
    const std::vector<std::string> made = names(attributes);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], made[1]);
    EXPECT_EQ(std::count(made.begin(), made.end(), "Pens"), 1);
}

// clone gives a new record list but the same records. A rename through the clone shows in the
// original, while adding and removing in the clone leave the original's list of one.
TEST(ConfigurationDatabases, ACloneSharesItsRecordsButNotItsList)
{
    ObjectConfigDatabase original(true);
    original.createRecord(none, String("Chairs"), first);
    std::unique_ptr<orvanta::Package> package = original.clone();
    auto& clone = dynamic_cast<ObjectConfigDatabase&>(*package);
    clone.getRecord(first, false)->rename(String("Seats"));
    EXPECT_STREQ(original.getRecord(first, false)->getName().cStr(), "Seats");
    clone.createRecord(none, String("Doors"), second);
    clone.removeRecord(first);
    EXPECT_EQ(original.getRecords().size(), 1u);
    EXPECT_NE(original.getRecord(first, false), nullptr);
}

TEST(ConfigurationDatabases, TheConfigurationKindsAreNamed)
{
    // name is handed to getConfigurationTypeName as a buffer to fill, and the returned String is
    // compared.
    String name;
    EXPECT_STREQ(migration::getConfigurationTypeName(AttributeConfigDatabase(true), name).cStr(),
                 "Attribute Configuration");
    EXPECT_STREQ(migration::getConfigurationTypeName(ObjectConfigDatabase(true), name).cStr(), "Object Configuration");
}

// Default-constructed, so after the two creates the database holds "Default", "Chairs" and
// "Doors", with "Chairs" current.
class Shipping : public ::testing::Test {
protected:
    Shipping()
    {
        database.createRecord(none, String("Chairs"), first);
        database.createRecord(none, String("Doors"), second);
        database.setCurrentRecord(first);
    }
    // Ships with false, the export direction, into a fresh collection and returns that
    // collection's file text.
    std::string exportRecords(const ObjectConfigDatabase::FilterList& filters)
    {
        orvanta::UserDatabaseCollection collection;
        database.shipRecords(collection, false, filters);
        return writeFile(collection);
    }
    ObjectConfigDatabase database;
};

TEST_F(Shipping, AnExportHoldsOneMigrationDatabaseWithTheRecordsTheFiltersPass)
{
    // With the filter, only Chairs is written, inside one migrationDatabase, and the default
    // element still names Chairs as current.
    const std::string one = exportRecords({std::make_shared<OneRecord>(first)});
    // rfind from position 0 can only match at the start, so this is a starts-with test; the whole
    // file is printed on failure.
    EXPECT_EQ(one.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<migrationDatabase>\n\t<objectConfigDatabase>\n"
                        "\t\t<default>11111111-0000-0000-0000-000000000001</default>\n",
                        0),
              0u)
        << one;
    EXPECT_EQ(count(one, "<migrationDatabase>"), 1u);
    EXPECT_EQ(count(one, "<objectConfiguration "), 1u);
    EXPECT_NE(one.find("<name>Chairs</name>"), std::string::npos);
    EXPECT_EQ(one.find("<name>Doors</name>"), std::string::npos);

    // An empty filter list passes every record, "Default" included. Shipping leaves the source
    // with its three records.
    const std::string all = exportRecords({});
    EXPECT_EQ(count(all, "<objectConfiguration "), 3u) << "both and \"Default\"";
    EXPECT_EQ(database.getRecords().size(), 3u);
}

TEST_F(Shipping, AnImportReadsIntoANewEmptyDatabaseAndLeavesTheShippedOneAlone)
{
    const std::string file = exportRecords({std::make_shared<OneRecord>(first)});
    orvanta::UserDatabaseCollection collection;
    // Shipping with true puts a new, empty database of the same code into the collection, distinct
    // from the shipped one, ready to be read into.
    database.shipRecords(collection, true, {});
    auto* target = dynamic_cast<ObjectConfigDatabase*>(collection.getPackage('OCDB'));
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target, &database);
    EXPECT_TRUE(target->getRecords().empty()) << "no \"Default\" until read";
    ASSERT_TRUE(readXML(file, collection));
    // takePackage hands the database out of the collection as a unique_ptr. It holds only Chairs
    // because the file read was the filtered export.
    std::unique_ptr<orvanta::Package> taken = collection.takePackage('OCDB');
    auto* imported = dynamic_cast<ObjectConfigDatabase*>(taken.get());
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(names(*imported), std::vector<std::string>{"Chairs"});
    EXPECT_EQ(database.getRecords().size(), 3u);

    // A second import whose file holds only a cut record gains "Default", as a plain read does.
    orvanta::UserDatabaseCollection deleted;
    database.shipRecords(deleted, true, {});
    ASSERT_TRUE(readXML("<migrationDatabase><objectConfigDatabase><records><objectConfiguration "
                        "key=\"11111111-0000-0000-0000-000000000001\" cut=\"1\"><name>Old</name>"
                        "</objectConfiguration></records></objectConfigDatabase></migrationDatabase>",
                        deleted));
    EXPECT_EQ(names(*dynamic_cast<ObjectConfigDatabase*>(deleted.getPackage('OCDB'))),
              (std::vector<std::string>{"Default", "Old"}))
        << "an import without a usable record gains \"Default\"";
}

// Parameter migrations ship under migrationDatabase too. writeXML gives the compact text, so the
// starts-with check can name the first three elements in a row.
TEST(ParameterMigrationShipping, ShipsUnderMigrationDatabase)
{
    ParameterMigrationDatabase migrations;
    migrations.createRecord(none, String("ZZYZX"), first);
    migrations.getRecord(first, false)->getSources().push_back(new migration::ValueSource("1"));
    orvanta::UserDatabaseCollection collection;
    migrations.shipRecords(collection, false, {});
    const std::string file = writeXML(collection);
    EXPECT_EQ(file.rfind("<migrationDatabase><parameterMigrationDatabase><records><parameterMigration ", 0), 0u)
        << file;
    EXPECT_NE(file.find("<valueSource><method>all</method><value>1</value></valueSource>"), std::string::npos);
}

// Builds the path of a seed file in the migration_configuration folder of the fuzz corpus in the
// source tree.
std::string seed(const char* name)
{
    return readSeed(std::string(ORVANTA_SOURCE_DIR) + "/tests/fuzz/corpus/migration_configuration/" + name);
}

// The configuration files the fuzz target starts from read as imports do.
TEST(ConfigurationFiles, TheFuzzSeedsReadIntoTheirDatabases)
{
    {
        // Each block ships an empty database with true, the import direction, then reads a seed
        // into the collection and checks the package of that code.
        orvanta::UserDatabaseCollection collection;
        ObjectConfigDatabase(true).shipRecords(collection, true, {});
        ASSERT_TRUE(readXML(seed("object_configuration.migration"), collection));
        auto* objects = dynamic_cast<ObjectConfigDatabase*>(collection.getPackage('OCDB'));
        ASSERT_NE(objects, nullptr);
        EXPECT_EQ(names(*objects), (std::vector<std::string>{"Chairs", "Old"}));
        // The seed's record under the first key holds three pairings. Of these, "Chair A" carries
        // two custom parameters and one parameter migration.
        auto chairs = objects->getRecord(first, true);
        ASSERT_NE(chairs, nullptr);
        ASSERT_EQ(chairs->getPairings()->size(), 3u);
        EXPECT_EQ(chairs->findPairing("Door 90")->getMappedType(), 3);
        EXPECT_EQ(chairs->findPairing("Stamp Old")->getMappedType(), 6);
        EXPECT_EQ(chairs->findPairing("Chair A")->getCustomParameters()->size(), 2u);
        EXPECT_EQ(chairs->findPairing("Chair A")->getParameterMigrations().size(), 1u);
    }
    {
        orvanta::UserDatabaseCollection collection;
        AttributeConfigDatabase(true).shipRecords(collection, true, {});
        ASSERT_TRUE(readXML(seed("attribute_configuration.migration"), collection));
        auto* attributes = dynamic_cast<AttributeConfigDatabase*>(collection.getPackage('ACDB'));
        ASSERT_NE(attributes, nullptr);
        auto pens = attributes->getRecord(first, true);
        ASSERT_NE(pens, nullptr);
        EXPECT_EQ(pens->getMap()->size(), 2u);
        EXPECT_FALSE(pens->getMap()->at(1)->back().use);
    }
    {
        orvanta::UserDatabaseCollection collection;
        ParameterMigrationDatabase().shipRecords(collection, true, {});
        ASSERT_TRUE(readXML(seed("parameter_migrations.xml"), collection));
        auto* migrations = dynamic_cast<ParameterMigrationDatabase*>(collection.getPackage('PMDB'));
        ASSERT_NE(migrations, nullptr);
        // Two records named "A" survive the read, so equal names are kept on import too.
        EXPECT_EQ(names(*migrations), (std::vector<std::string>{"A", "A"}));
        auto sources = migrations->getRecord(second, true);
        ASSERT_NE(sources, nullptr);
        EXPECT_EQ(sources->getSources().size(), 3u);
    }
}

}  // namespace

}  // namespace migrationtest
