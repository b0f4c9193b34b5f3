// Walking the loaded library forward and backward, and writing parametric
// sources back: into an existing part, as a new part, and from walks that
// write back only what changed.

#include "support/LibraryFixture.h"

#include "host/api/LibraryRecords.h"
#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "foundation/TracedException.h"
#include "parameters/LengthParameter.h"
#include "project/LampSource.h"
#include "project/LibraryIterator.h"
#include "project/MacroSource.h"
#include "project/ObjectSource.h"
#include "support/MemoryLeakCheck.h"

#include <fstream>
#include <memory>

namespace librarytest {

namespace {

using orvanta::ComponentLink;
using orvanta::ComponentSource;
using orvanta::Library;
using orvanta::LibraryIterator;
using orvanta::String;

// Every walk starts from four object parts at indices 1 to 4, each with A 0.5, B 0.4 and a '1DSC'
// section naming it, plus a kind 10 macro at index 5. A new part therefore gets index 6.
class LibraryWalkTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        // These four come out as kind 4 in the walks below.
        for (const char* name : {"Chair", "Table", "Cabinet", "Desk"}) {
            API::StoredPart part;
            part.documentName = name;
            part.fileName = std::string(name) + ".gsm";
            part.parameters = {length("A", 0.5), length("B", 0.4)};
            part.sections['1DSC'] = std::string("MATERIAL ") + name;
            store().addPart(part);
        }
        addPart(10, "Cabinet Macro");
    }

    std::vector<std::string> walk(LibraryIterator it)
    {
        // Steps the iterator to its end and collects each part's name.
        std::vector<std::string> names;
        for (; !it.isEnd(); ++it)
            names.push_back(it->getName().cStr());
        return names;
    }
};

TEST_F(LibraryWalkTest, WalksVisitThePassingPartsInIndexOrder)
{
    struct Case {
        const char* pattern;
        std::int32_t kind;
        bool forward;
        std::vector<std::string> names;
    } cases[] = {
        {"", 0, true, {"Chair", "Table", "Cabinet", "Desk", "Cabinet Macro"}},
        {"", 0, false, {"Cabinet Macro", "Desk", "Cabinet", "Table", "Chair"}},
        {"C*", 0, true, {"Chair", "Cabinet", "Cabinet Macro"}},
        {"C*", 4, true, {"Chair", "Cabinet"}},
        {"*Macro", 10, false, {"Cabinet Macro"}},
        {"Z*", 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Library::Filter filter{String(c.pattern), c.kind};
        EXPECT_EQ(walk(c.forward ? library().begin(filter) : library().rbegin(filter)), c.names);
    }
}

TEST_F(LibraryWalkTest, AKindFilterTakesThePartsKindResolvedByAncestry)
{
    store().addStandardParents();
    // Street Lamp has host kind 4 but descends from the standard lamp. It joins General Lamp under
    // kind 5, after it because it was added later, and is left out of kind 4.
    addPart(4, "Street Lamp", uniqueId(1), Library::standardParents[2].uniqueId);
    struct Case {
        std::int32_t kind;
        bool forward;
        std::vector<std::string> names;
    } cases[] = {
        {5, true, {"General Lamp", "Street Lamp"}},
        {5, false, {"Street Lamp", "General Lamp"}},
        {4, true, {"Chair", "Table", "Cabinet", "Desk"}},
        {3, true, {"General Door"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.forward ? " forward" : " backward"));
        const Library::Filter filter{String(), c.kind};
        EXPECT_EQ(walk(c.forward ? library().begin(filter) : library().rbegin(filter)), c.names);
    }
}

TEST_F(LibraryWalkTest, AForwardWalkKeepsThePartCountInACachingFilter)
{
    // The third argument makes the filter caching: the part count is asked for and kept in the
    // filter.
    Library::Filter filter{String(), 0, true};
    LibraryIterator it = library().begin(filter);
    ASSERT_FALSE(it.isEnd());
    // Counted after the first step, so the rest of the walk must add no 'LPCN'.
    const std::size_t counted = count('LPCN');
    while (!it.isEnd())
        ++it;
    EXPECT_EQ(count('LPCN'), counted);
    // Past the end, moving forward or reading the current source throws.
    EXPECT_THROW(it.moveForward(), orvanta::TracedException);
    EXPECT_THROW(it.getReference(), orvanta::TracedException);

    Library::Filter notCaching;
    walk(library().begin(notCaching));
    // A non-caching filter asks for the part count again as the walk goes, more than once over
    // five parts.
    EXPECT_GT(count('LPCN'), counted + 1);
}

TEST_F(LibraryWalkTest, AReverseWalkWritesNothingBackUnlessAsked)
{
    {
        // No writing flag, so each rename stays in the walk's sources.
        LibraryIterator it = library().rbegin(Library::Filter());
        for (; !it.isEnd(); ++it)
            it->setName(String("Renamed"));
    }
    for (const char* selector : {"LPUS", "LPAS", "LPCR", "LPSV", "LPSU"})
        EXPECT_EQ(count(API::selectorFromText(selector)), 0u) << selector;
    // Part 1 keeps its stored name.
    EXPECT_EQ(store().findPart(1)->documentName, "Chair");
}

TEST_F(LibraryWalkTest, AWritingWalkStoresOnlyTheSourcesThatChanged)
{
    {
        // The second argument turns write-back on. Kind 4 takes the four object parts.
        LibraryIterator it = library().rbegin(Library::Filter(String(), 4), true);
        ASSERT_TRUE(it.isWritingBack());
        for (; !it.isEnd(); ++it) {
            auto* object = dynamic_cast<orvanta::ObjectSource*>(&*it);
            ASSERT_NE(object, nullptr);
            // Only Table, index 2, gets a new A. The others only read theirs, which does not count
            // as a change.
            if (it->getName() == "Table")
                object->setA(0.9);
            else
                object->getA();  // read, not changed
        }
    }
    // The table's two sections went back; nothing else was written.
    EXPECT_EQ(count('LPUS'), 2u);
    EXPECT_EQ(count('LPCR'), 0u);
    // Table's A is now 0.9, and its a follows. Its b and the chair's A keep their values.
    ASSERT_EQ(store().findPart(2)->parameters.size(), 2u);
    EXPECT_DOUBLE_EQ(store().findPart(2)->parameters[0].numbers.at(0), 0.9);
    EXPECT_DOUBLE_EQ(store().findPart(2)->a, 0.9);  // the part's size follows its parameter
    EXPECT_DOUBLE_EQ(store().findPart(2)->b, 0.4);
    EXPECT_DOUBLE_EQ(store().findPart(1)->parameters[0].numbers.at(0), 0.5);

    // A forward walk that changes nothing writes nothing.
    host.clearLogs();
    // Writing is on, but nothing changes, so no 'LPUS' is sent.
    walk(library().begin(Library::Filter(), true));
    EXPECT_EQ(count('LPUS'), 0u);
}

TEST_F(LibraryWalkTest, StoringIntoTheExistingPartWritesItsSectionsAndTakesItsIdentity)
{
    std::unique_ptr<ComponentSource> source(library().getSource(ComponentLink(1, 4, &library())));
    auto* object = dynamic_cast<orvanta::ObjectSource*>(source.get());
    ASSERT_NE(object, nullptr);
    // The chair is changed in memory: a third parameter and a new '1DSC' text.
    object->append(std::make_unique<orvanta::LengthParameter>(String("depth"), 0.3));
    String text("MATERIAL Oak");
    GSHandle description = nullptr;
    text.toHandle(description);
    object->setSection('1DSC', description);
    // The record value is changed in the store only. After storeSource the source's record reads
    // 7, so storing reads the stored record back.
    store().findPart(1)->recordValue = 7;
    EXPECT_TRUE(library().storeSource(*object));
    const API::StoredPart& stored = *store().findPart(1);
    // The appended depth is stored after A and B.
    ASSERT_EQ(stored.parameters.size(), 3u);
    EXPECT_EQ(stored.parameters[2].name, "depth");
    EXPECT_EQ(stored.sections.at('1DSC'), "MATERIAL Oak");
    EXPECT_EQ(object->getRecord().recordValue, 7);

    // Macros have no sections to write.
    std::unique_ptr<ComponentSource> macro(library().getSource(ComponentLink(5, 10, &library())));
    ASSERT_NE(dynamic_cast<orvanta::MacroSource*>(macro.get()), nullptr);
    // A macro source cannot be stored.
    EXPECT_FALSE(library().storeSource(*macro));

    // With the next 'LPSU' failing, storing the chair again returns false.
    host.injectFailure('LPSU', API::ErrGeneral, 1);
    EXPECT_FALSE(library().storeSource(*object));
}

TEST_F(LibraryWalkTest, ANewPartIsCreatedInOverwriteModeWrittenAndSaved)
{
    const orvanta::Directory folder{IO::Location(root)};
    // Makes a kind 4 part in the folder for owner 'ORVA'. It takes index 6, after the five SetUp
    // parts.
    std::unique_ptr<ComponentSource> created(library().createPart(4, folder, 'ORVA'));
    ASSERT_NE(created, nullptr);
    const std::int32_t index = created->getIndex();
    EXPECT_EQ(index, 6);
    EXPECT_FALSE(created->isValid());  // no definition until saved
    EXPECT_EQ(library().createPart(4, orvanta::Directory(IO::Location(root + "/Missing")), 'ORVA'), nullptr);

    // A copy that names no library is stored as a new part.
    std::unique_ptr<ComponentSource> copy(library().getSource(ComponentLink(1, 4, &library())));
    auto* object = dynamic_cast<orvanta::ObjectSource*>(copy.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getSectionCount(), 2u);  // read before it leaves the library
    object->setFile(orvanta::DataFile(IO::Location(root + "/Chair Copy.gsm")));
    object->setName(String("Chair Copy"));
    object->setFileName(String("Chair Copy.gsm"));
    object->setUniqueId(String(uniqueId(50).c_str()));
    // Once detached, the copy is stored as a new part, not into part 1.
    object->detach();
    host.clearLogs();
    EXPECT_TRUE(library().storeSource(*object));
    std::vector<std::string> order;
    for (const API::RequestLogEntry& entry : host.getRequestLog())
        if (entry.selector == 'OWLP' || entry.selector == 'LPCR' || entry.selector == 'LPSV')
            order.push_back(API::selectorText(entry.selector));
    // The create sits between two 'OWLP' requests and the save comes after them. Overwriting is on
    // only for the create, and it is off afterwards.
    EXPECT_EQ(order, (std::vector<std::string>{"OWLP", "LPCR", "OWLP", "LPSV"}));
    EXPECT_FALSE(store().isOverwriting());
    // Index 7, since the part from createPart took 6. The new record's value is 1.
    EXPECT_EQ(object->getIndex(), 7);
    EXPECT_EQ(object->getLink().library, &library());
    EXPECT_TRUE(object->isValid());
    EXPECT_EQ(object->getRecord().recordValue, 1);
    const API::StoredPart& stored = *store().findPart(7);
    EXPECT_EQ(stored.documentName, "Chair Copy");
    EXPECT_EQ(stored.uniqueId, uniqueId(50));
    EXPECT_EQ(stored.parameters.size(), 2u);
    // The copy keeps the chair's description, read before the detach.
    EXPECT_EQ(stored.sections.at('1DSC'), "MATERIAL Chair");
    EXPECT_FALSE(stored.missingDefinition);
}

TEST_F(LibraryWalkTest, APartIsMadeFromAnExistingFile)
{
    std::ofstream(root + "/Lamp Image.gsm") << "x";
    const orvanta::DataFile file{IO::Location(root + "/Lamp Image.gsm")};
    // Makes a part for an existing file. Kind 5 gives a LampSource at index 6.
    std::unique_ptr<ComponentSource> made(library().createPart(5, file, 'GSAC'));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<orvanta::LampSource*>(made.get()), nullptr);
    EXPECT_EQ(made->getIndex(), 6);
    EXPECT_EQ(library().getLastError(), 0);
    const API::StoredPart& stored = *store().findPart(6);
    EXPECT_EQ(stored.location, root + "/Lamp Image.gsm");
    // The document name is the file name without .gsm, and the owner is the one passed.
    EXPECT_EQ(stored.documentName, "Lamp Image");
    EXPECT_EQ(stored.ownerId, static_cast<std::uint32_t>('GSAC'));
    ASSERT_NE(made->getLocation(), nullptr);
    EXPECT_EQ(made->getLocation()->GetNativePath(), root + "/Lamp Image.gsm");

    // The same file again is refused by the host; a missing file is not asked about.
    EXPECT_EQ(library().createPart(5, file, 'GSAC'), nullptr);
    // The host's ErrNameUsed is kept as the last error.
    EXPECT_EQ(library().getLastError(), static_cast<std::int32_t>(API::ErrNameUsed));
    host.clearLogs();
    EXPECT_EQ(library().createPart(5, orvanta::DataFile(IO::Location(root + "/Missing.gsm")), 'GSAC'), nullptr);
    // A missing file is refused before any 'LPCR', and the store still holds six parts.
    EXPECT_EQ(count('LPCR'), 0u);
    EXPECT_EQ(store().getPartCount(), 6);
}

TEST_F(LibraryWalkTest, AFailedCreateStillSwitchesOverwritingOffAndKeepsTheError)
{
    std::unique_ptr<ComponentSource> copy(library().getSource(ComponentLink(1, 4, &library())));
    copy->setFile(orvanta::DataFile(IO::Location(root + "/Copy.gsm")));
    copy->detach();
    host.injectFailure('LPCR', API::ErrNameUsed, 1);
    EXPECT_FALSE(library().storeSource(*copy));
    EXPECT_EQ(library().getLastError(), static_cast<std::int32_t>(API::ErrNameUsed));
    // Overwriting is still switched on and off, which makes two 'OWLP' requests, and no save
    // follows the failed create.
    EXPECT_EQ(count('OWLP'), 2u);
    EXPECT_FALSE(store().isOverwriting());
    EXPECT_EQ(count('LPSV'), 0u);

    // Now the create passes and the save fails. The error is ErrGeneral, and the copy keeps index
    // 0.
    host.injectFailure('LPSV', API::ErrGeneral, 1);
    EXPECT_FALSE(library().storeSource(*copy));
    EXPECT_EQ(library().getLastError(), static_cast<std::int32_t>(API::ErrGeneral));
    EXPECT_EQ(copy->getIndex(), 0);
}

TEST_F(LibraryWalkTest, ANewPartWhoseSectionsCannotAllBeAddedIsNotSaved)
{
    struct Case {
        const char* failing;
        // saves counts the 'LPSV' requests: none when building or adding a section fails, one when
        // the save itself fails.
        std::size_t saves;
    } cases[] = {
        {"LPSU", 0},  // the parameter section cannot be built
        {"LPAS", 0},  // a section cannot be added
        {"LPSV", 1},  // every section went in, the save fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        std::unique_ptr<ComponentSource> copy(library().getSource(ComponentLink(1, 4, &library())));
        auto* object = dynamic_cast<orvanta::ObjectSource*>(copy.get());
        ASSERT_NE(object, nullptr);
        // Both sections are read before the detach, so the copy has them to write.
        ASSERT_EQ(object->getSectionCount(), 2u);
        copy->setFile(orvanta::DataFile(IO::Location(root + "/Copy.gsm")));
        copy->detach();
        host.clearLogs();
        host.injectFailure(API::selectorFromText(c.failing), API::ErrGeneral, 1);
        EXPECT_FALSE(library().storeSource(*copy));
        EXPECT_EQ(library().getLastError(), static_cast<std::int32_t>(API::ErrGeneral));
        EXPECT_EQ(count('LPSV'), c.saves);
        EXPECT_FALSE(store().isOverwriting());
        EXPECT_EQ(copy->getIndex(), 0);
        // Each case created a part that stays last in the store with no definition.
        EXPECT_TRUE(store().findPart(store().getPartCount())->missingDefinition);
    }
}

}  // namespace

}  // namespace librarytest
