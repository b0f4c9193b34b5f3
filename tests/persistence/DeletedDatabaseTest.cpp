/*
 * Tests the store of deleted-record traces: recording a purge, voiding traces whose Guid the
 * caller reports as returned, stamping edit times on code changes, the XML round trip and which
 * malformed records reading refuses. Each test builds a fresh DeletedDatabase and checks it
 * through traces(), which flattens each entry into "guid code" text so a whole database can be
 * compared with one vector. The expected vectors list the entries in the order the database
 * iterates them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/DeletedDatabase.h"
#include "persistence/PersistenceFixtures.h"

namespace orvanta {
namespace {

using testing::readXML;
using testing::writeXML;

// Two fixed Guids. The second is in upper case, so expected strings must go through Guid's own
// formatting before they can match.
const char* const first = "11111111-2222-3333-4444-555555555555";
const char* const second = "66666666-7777-8888-9999-AAAAAAAAAAAA";

// The traces of a database as "guid code", a void one marked " (void)".
std::vector<std::string> traces(const DeletedDatabase& database)
{
    // One string per entry, in the database's iteration order.
    std::vector<std::string> shown;
    for (const auto& entry : database) {
        std::string code;
        // Takes the code's bytes from the most significant one down, so 'PSET' prints as "PSET". A
        // code of 0 fails the loop test at once and leaves the code empty, giving "guid " with a
        // trailing space.
        for (int shift = 24; shift >= 0 && entry.second->getDatabaseCode() != 0; shift -= 8)
            code += static_cast<char>((entry.second->getDatabaseCode() >> shift) & 0xFF);
        shown.push_back(std::string(entry.first.toString().cStr()) + " " + code +
                        (entry.second->isCut() ? " (void)" : ""));
    }
    return shown;
}

// Passes the text through Guid and back so the expected string has the same letter case and form
// as the Guid::toString output that traces() prints.
std::string trace(const char* guid, const char* code, bool cut = false)
{
    return std::string(Guid(String(guid)).toString().cStr()) + " " + code + (cut ? " (void)" : "");
}

TEST(DeletedDatabaseTest, RecordingAPurgeMakesOrRevivesTheTrace)
{
    DeletedDatabase database;
    // The null Guid is refused rather than stored as a trace.
    database.recordPurged(Guid(), 'PSET');
    EXPECT_TRUE(traces(database).empty()) << "the null Guid leaves no trace";

    database.recordPurged(Guid(String(first)), 'PSET');
    database.recordPurged(Guid(String(second)), 'PSET');
    // Both Guids become live traces under the code they were purged with.
    EXPECT_EQ(traces(database), (std::vector<std::string>{trace(first, "PSET"), trace(second, "PSET")}));
    for (const auto& entry : database)
        EXPECT_STREQ(entry.second->getName().cStr(), "Untitled") << "names of traces are never numbered";

    // The predicate accepts every Guid, yet nothing is voided because no trace carries 'ACDB'.
    // Only traces of the named database code are asked about.
    EXPECT_EQ(database.voidReturned('ACDB', [](const Guid&) { return true; }), 0u) << "another database's";
    const Guid back{String(first)};
    // The answer counts the traces voided. Only the trace whose Guid the predicate accepts becomes
    // void.
    EXPECT_EQ(database.voidReturned('PSET', [&](const Guid& guid) { return guid == back; }), 1u);
    EXPECT_EQ(traces(database), (std::vector<std::string>{trace(first, "PSET", true), trace(second, "PSET")}));
    // A trace that is void already is not counted again.
    EXPECT_EQ(database.voidReturned('PSET', [&](const Guid& guid) { return guid == back; }), 0u) << "void already";

    // A new purge of a voided Guid revives its trace and replaces its code with the new
    // database's.
    database.recordPurged(back, 'ACDB');
    EXPECT_EQ(traces(database), (std::vector<std::string>{trace(first, "ACDB"), trace(second, "PSET")}))
        << "purged again, from another database";
}

TEST(DeletedDatabaseTest, ChangingTheCodeStampsTheEditTime)
{
    // A change of database code must stamp a new edit time. Setting 0 must leave the edit time as
    // it was set, while setting 'PSET' must replace it.
    DeletedRecord record;
    const DateTime old(2019, 3, 4, 5, 6, 7);
    record.setEditTime(old);
    record.setDatabaseCode(0);
    EXPECT_TRUE(record.getEditTime() == old);
    record.setDatabaseCode('PSET');
    EXPECT_FALSE(record.getEditTime() == old);
    EXPECT_EQ(record.getDatabaseCode(), static_cast<std::uint32_t>('PSET'));
}

TEST(DeletedDatabaseTest, WritesAndReadsBack)
{
    DeletedDatabase database;
    database.recordPurged(Guid(String(first)), 'PSET');
    database.recordPurged(Guid(String(second)), 'ACDB');
    database.voidReturned('ACDB', [](const Guid&) { return true; });
    // Fixes every edit time so the written XML is the same on each run.
    for (const auto& entry : database)
        entry.second->setEditTime(DateTime(2019, 3, 4, 5, 6, 7));
    const std::string text = writeXML(database, false, false, false, false);
    // Only the voided trace writes cut="1". Attributes come in the order key, cut, edit, code, and
    // every trace carries the name Untitled.
    EXPECT_EQ(text,
              std::string("<deletedDatabase><records>") + "<deletedRecord key=\"" + first +
                  "\" edit=\"2019-03-04T05:06:07Z\" code=\"PSET\"><name>Untitled</name></deletedRecord>" +
                  "<deletedRecord key=\"" + second +
                  "\" cut=\"1\" edit=\"2019-03-04T05:06:07Z\" code=\"ACDB\"><name>Untitled</name></deletedRecord>" +
                  "</records></deletedDatabase>");
    DeletedDatabase read;
    // ASSERT stops the test here, so the comparisons below never run on a database that failed to
    // read.
    ASSERT_TRUE(readXML(text, read)) << text;
    EXPECT_EQ(traces(read), traces(database));
    // Writing the read database again must give the same text, byte for byte.
    EXPECT_EQ(writeXML(read, false, false, false, false), text);
}

TEST(DeletedDatabaseTest, ReadingRefusesMalformedTraces)
{
    // what names the case, records is the inner XML, read is the expected result of readXML, and
    // traces is what a successful read must hold.
    struct Case {
        const char* what;
        std::string records;
        bool read;
        std::vector<std::string> traces;
    };
    const std::string key = std::string("key=\"") + first + "\"";
    const std::string other = std::string("key=\"") + second + "\"";
    // A code must be exactly four ASCII characters with no control character. A missing code is
    // allowed and reads as 0. Elements other than deletedRecord are skipped, and a Guid recorded
    // twice refuses the whole read.
    const std::vector<Case> cases = {
        {"a trace", "<deletedRecord " + key + " code=\"PSET\"/>", true, {trace(first, "PSET")}},
        {"another element is skipped",
         "<preset " + other + " code=\"PSET\"/><deletedRecord " + key + " code=\"OCDB\"/>",
         true,
         {trace(first, "OCDB")}},
        {"a trace without code names no database", "<deletedRecord " + key + "/>", true, {trace(first, "")}},
        {"a code of three characters", "<deletedRecord " + key + " code=\"PSE\"/>", false, {}},
        {"a code of five characters", "<deletedRecord " + key + " code=\"PSETS\"/>", false, {}},
        {"a code with a control character", "<deletedRecord " + key + " code=\"PS&#9;T\"/>", false, {}},
        {"a code beyond ASCII", "<deletedRecord " + key + " code=\"PS\xC3\xA9\"/>", false, {}},
        {"the same Guid twice",
         "<deletedRecord " + key + " code=\"PSET\"/><deletedRecord " + key + " code=\"ACDB\"/>",
         false,
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        DeletedDatabase database;
        const bool read =
            readXML("<deletedDatabase><records>" + test.records + "</records></deletedDatabase>", database);
        EXPECT_EQ(read, test.read);
        // After a refused read the database's contents are not specified, so they are only
        // compared when reading succeeds.
        if (test.read) {
            EXPECT_EQ(traces(database), test.traces);
        }
    }
}

TEST(DeletedDatabaseTest, CopiesHoldTheirOwnTraces)
{
    DeletedDatabase database;
    database.recordPurged(Guid(String(first)), 'PSET');
    // copyFiltered(nullptr) copies every trace. The copy is then voided to show that it does not
    // share trace objects with the original.
    std::unique_ptr<DeletedDatabase> copy = database.copyFiltered(nullptr);
    copy->voidReturned('PSET', [](const Guid&) { return true; });
    EXPECT_EQ(traces(database), (std::vector<std::string>{trace(first, "PSET")})) << "the original is untouched";
    // The database's own code and XML tag.
    EXPECT_EQ(database.getCode(), static_cast<std::uint32_t>('DLDB'));
    EXPECT_STREQ(database.getTag(), "deletedDatabase");
}

}  // namespace
}  // namespace orvanta
