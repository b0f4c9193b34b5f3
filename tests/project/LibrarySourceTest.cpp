// Library-part sources: what a source holds of the host's record, its own
// copy of the part's location, its names and identities, and the host's
// subtype test and unique-id comparison.

#include "support/LibraryFixture.h"

#include "foundation/DataFile.h"
#include "project/MacroSource.h"
#include "project/ObjectSource.h"
#include "support/MemoryLeakCheck.h"

#include <memory>
#include <string>

namespace librarytest {

namespace {

using orvanta::ComponentLink;
using orvanta::ComponentSource;
using orvanta::FamilyGuid;
using orvanta::String;

// source wraps the result of library().getSource for the link at index, of the given kind (4 by
// default), in a unique_ptr the test owns.
class LibrarySourceTest : public LibraryFixture {
protected:
    std::unique_ptr<ComponentSource> source(std::int32_t index, std::int32_t kind = 4)
    {
        return std::unique_ptr<ComponentSource>(library().getSource(ComponentLink(index, kind, &library())));
    }
};

TEST_F(LibrarySourceTest, ASourceOfALinkAloneIsNotValidUntilFilledFromTheHost)
{
    // A source built from a link alone keeps the link's index and type in its record, but has no
    // location or file and is not valid.
    const orvanta::ObjectSource alone(ComponentLink(3, 4, &library()));
    EXPECT_FALSE(alone.isValid());
    EXPECT_EQ(alone.getRecord().typeId, 4);
    EXPECT_EQ(alone.getRecord().index, 3);
    EXPECT_EQ(alone.getLocation(), nullptr);
    EXPECT_EQ(alone.getFile(), nullptr);

    // Once a part of kind 4 exists, the source at index 1 comes from the host filled in and valid;
    // detach clears validity and resets the index to 0.
    addPart(4, "Chair");
    std::unique_ptr<ComponentSource> read = source(1);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isValid());
    read->detach();
    EXPECT_FALSE(read->isValid());
    EXPECT_EQ(read->getIndex(), 0);
}

TEST_F(LibrarySourceTest, ACopyPointsAtItsOwnLocation)
{
    API::StoredPart part;
    part.documentName = "Chair";
    part.location = root + "/Chair.gsm";
    store().addPart(part);
    std::unique_ptr<ComponentSource> original = source(1);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(original->getRecord().location, nullptr);
    // The record's location pointer is the source's own location object.
    EXPECT_EQ(original->getRecord().location, original->getLocation());
    // The copy must own its location: the original is destroyed before the copy's location is
    // read, and the copy's pointer must differ from the original's while naming the same path.
    std::unique_ptr<ComponentSource> copy(original->clone());
    const IO::Location* before = original->getRecord().location;
    original.reset();
    ASSERT_NE(copy->getRecord().location, nullptr);
    EXPECT_NE(copy->getRecord().location, before);
    EXPECT_EQ(copy->getRecord().location->GetNativePath(), root + "/Chair.gsm");
    std::unique_ptr<orvanta::DataFile> file(copy->getFile());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getLocation().GetNativePath(), root + "/Chair.gsm");

    // A part without location gives copies without one.
    addPart(4, "Table");
    std::unique_ptr<ComponentSource> table = source(2);
    std::unique_ptr<ComponentSource> tableCopy(table->clone());
    EXPECT_EQ(tableCopy->getRecord().location, nullptr);

    // A record whose location is not set gives a source without one.
    API::LibraryPart record;
    record.typeId = 4;
    record.index = 2;
    IO::Location unset;
    record.location = &unset;
    const orvanta::ObjectSource unsetSource(record, ComponentLink(2, 4, &library()));
    EXPECT_EQ(unsetSource.getLocation(), nullptr);
    EXPECT_EQ(unsetSource.getRecord().location, nullptr);
}

TEST_F(LibrarySourceTest, NamesAndIdentitiesAreCutToTheirFields)
{
    const std::string longName(200, 'n');
    const std::string longId(200, 'i');
    orvanta::MacroSource macro(ComponentLink(1, 10, &library()));
    macro.setName(String(longName.c_str()));
    macro.setFileName(String("Macro.gsm"));
    macro.setUniqueId(String(longId.c_str()));
    macro.setParentUniqueId(String(uniqueId(4).c_str()));
    // Name and unique id are cut to 127 characters; short values are kept whole.
    EXPECT_EQ(std::string(macro.getName().cStr()), longName.substr(0, 127));
    EXPECT_EQ(std::string(macro.getFileName().cStr()), "Macro.gsm");
    EXPECT_EQ(std::string(macro.getUniqueId().cStr()), longId.substr(0, 127));
    EXPECT_EQ(std::string(macro.getParentUniqueId().cStr()), uniqueId(4));

    // setFile takes both the name and the file name from the last path part, keeping every dot,
    // and points the record at the source's own location.
    macro.setFile(orvanta::DataFile(IO::Location(root + "/Lamp.v2.gsm")));
    EXPECT_EQ(std::string(macro.getName().cStr()), "Lamp.v2.gsm");
    EXPECT_EQ(std::string(macro.getFileName().cStr()), "Lamp.v2.gsm");
    ASSERT_NE(macro.getLocation(), nullptr);
    EXPECT_EQ(macro.getRecord().location, macro.getLocation());

    struct Case {
        const char* name;
        const char* base;
    } cases[] = {{"Chair", "Chair"}, {"Chair.gsm", "Chair"}, {"Lamp.v2.gsm", "Lamp.v2"}, {"", ""}};
    for (const Case& c : cases) {
        macro.setName(String(c.name));
        EXPECT_EQ(std::string(macro.getBaseName().cStr()), c.base) << c.name;
    }
    macro.setHostFlag3(1);
    macro.setHostFlag4(2);
    EXPECT_EQ(macro.getHostFlag3(), 1);
    EXPECT_EQ(macro.getHostFlag4(), 2);
    // setLink moves the record to the new link's index.
    macro.setLink(ComponentLink(8, 10, &library()));
    EXPECT_EQ(macro.getRecord().index, 8);
}

TEST_F(LibrarySourceTest, SubtypesAndUniqueIdComparisonAskTheHost)
{
    // Round Table names Table as its parent at another revision. isSubtypeOf is true for the
    // parent at yet another revision and for Round Table's own id, and false for an unrelated
    // part.
    addPart(4, "Table", uniqueId(1, 5));
    addPart(4, "Round Table", uniqueId(2, 5), uniqueId(1, 3));
    std::unique_ptr<ComponentSource> round = source(2);
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->isSubtypeOf(FamilyGuid(uniqueId(1, 9).c_str())));
    EXPECT_TRUE(round->isSubtypeOf(FamilyGuid(uniqueId(2).c_str())));
    EXPECT_FALSE(round->isSubtypeOf(FamilyGuid(uniqueId(3).c_str())));
    struct Case {
        std::string other;
        std::int32_t answer;
    } cases[] = {
        {uniqueId(2, 5), ComponentSource::SameId},
        {uniqueId(2, 6), ComponentSource::OlderRevision},  // host code 0x810600D1
        {uniqueId(2, 4), ComponentSource::NewerRevision},  // host code 0x810600D2
        {uniqueId(3, 5), ComponentSource::NotComparable},  // another part
        {"not an id", ComponentSource::NotComparable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(round->compareUniqueId(FamilyGuid(c.other.c_str())), c.answer) << c.other;
}

TEST_F(LibrarySourceTest, TheHostsAnswersToCompareAreMappedAndSubtypeErrorsAreFalse)
{
    const FamilyGuid own(uniqueId(1, 5).c_str());
    const FamilyGuid other(uniqueId(1, 6).c_str());
    struct Case {
        API::ErrorCode answer;
        std::int32_t compared;
        bool subtype;
    } cases[] = {
        {API::NoError, FamilyGuid::SameId, true},
        {static_cast<API::ErrorCode>(0x810600D1), FamilyGuid::OlderRevision, false},
        {static_cast<API::ErrorCode>(0x810600D2), FamilyGuid::NewerRevision, false},
        {static_cast<API::ErrorCode>(0x810600D0), FamilyGuid::NotComparable, false},
        {static_cast<API::ErrorCode>(0x81060387), FamilyGuid::NotComparable, false},  // no host function
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host.injectFailure('COMP', c.answer);
        host.injectFailure('CLPS', c.answer);
        EXPECT_EQ(own.compare(other), c.compared);
        EXPECT_EQ(own.isSubtypeOf(other), c.subtype);
        // Cleared so that each row's injected answer applies to that row alone.
        host.clearFailures();
    }
    // The own text goes first: the question is asked one way round.
    addPart(4, "Table", uniqueId(1, 5));
    addPart(4, "Round Table", uniqueId(2, 5), uniqueId(1, 3));
    // Each isSubtypeOf call costs one 'CLPS' request with the calling id first, so swapping the
    // two sides changes the answer.
    const std::size_t before = count('CLPS');
    EXPECT_TRUE(FamilyGuid(uniqueId(2, 5).c_str()).isSubtypeOf(own));
    EXPECT_FALSE(own.isSubtypeOf(FamilyGuid(uniqueId(2, 5).c_str())));
    EXPECT_EQ(count('CLPS'), before + 2);
}

}  // namespace

}  // namespace librarytest
