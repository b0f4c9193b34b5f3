// The loaded library: finding parts by name, unique id, ancestry and host id,
// kind resolution by the standard parents, sources of the right kind, the
// library folders and their changes, parameters and deleted files.

#include "support/LibraryFixture.h"

#include "host/api/LibraryRecords.h"
#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "elements/ComponentSource.h"
#include "elements/LibraryPort.h"
#include "project/DoorSource.h"
#include "project/LabelSource.h"
#include "project/LampSource.h"
#include "project/MacroSource.h"
#include "project/ObjectSource.h"
#include "project/PictureSource.h"
#include "project/PropertySource.h"
#include "project/SkylightSource.h"
#include "project/WindowSource.h"
#include "project/ZoneSource.h"
#include "support/MemoryLeakCheck.h"
#include "support/DynamicType.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <typeindex>

namespace librarytest {

namespace {

using orvanta::ComponentLink;
using orvanta::ComponentSource;
using orvanta::Library;
using orvanta::String;

// Ids of standard parents 0 and 2. The resolution cases below show that a part under the first
// resolves to kind 3 and a part under the third resolves to kind 5, whatever host kind it was
// added with.
const std::string DoorParent = Library::standardParents[0].uniqueId;
const std::string LampParent = Library::standardParents[2].uniqueId;

// Adds nothing to the fixture. It names the suite, and LibraryFolderTest builds on it.
class LibraryTest : public LibraryFixture {};

// ---- Finding parts -----------------------------------------------------------

TEST_F(LibraryTest, FindByNameTriesDocumentNameWithKindThenAnyKindThenFileName)
{
    store().addStandardParents();
    // Chair has no unique id or parent, so it keeps host kind 4. Street Lamp can be found as Lamp
    // Post only through its file name.
    const std::int32_t chair = addPart(4, "Chair");
    const std::int32_t post = addPart(4, "Street Lamp", uniqueId(1), LampParent, "Lamp Post.gsm");
    const std::int32_t door = addPart(4, "Barn Door", uniqueId(2), DoorParent);
    // Each case is one findByName call: the name and kind asked, the index expected back (0 for
    // none), the kind written back, and how many 'LPSR' requests were sent, one per stage reached.
    // For example, Lamp Post fails by name under kind 4, then under any kind, and matches Lamp
    // Post.gsm on the third try.
    struct Case {
        const char* name;
        std::int32_t kind;
        std::int32_t index;
        std::int32_t foundKind;
        std::size_t searches;
    } cases[] = {
        {"Chair", 4, chair, 4, 1},     // document name with the kind asked
        {"Chair", 2, chair, 4, 2},     // only under another kind: the part's kind
        {"Lamp Post", 4, post, 5, 3},  // the file name without ".gsm"; derives from the lamp
        {"Barn Door", 4, door, 3, 1},  // an object derived from the standard door
        {"Nothing", 4, 0, 0, 3},       // none: kind 0 as an empty id resolves
        {"Chair.gsm", 4, 0, 0, 3},     // the file name is tried with ".gsm" added only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the request log so the 'LPSR' count holds only this case's searches.
        host.clearLogs();
        // findByName writes the found part's kind into its argument, so each case works on a copy
        // of the asked kind.
        std::int32_t kind = c.kind;
        EXPECT_EQ(library().findByName(String(c.name), kind), c.index);
        EXPECT_EQ(kind, c.foundKind);
        EXPECT_EQ(count('LPSR'), c.searches);
    }
}

// A part's id is read from its record as whole UTF-8 characters: a malformed
// byte ends it (first byte malformed: no id, no parent is asked about).
TEST_F(LibraryTest, APartsIdIsAskedAboutAsItsWholeCharacters)
{
    store().addStandardParents();
    // parentChecks is how many 'CLPS' requests getSource sends. A door child stops after one,
    // since the door is standard parent 0. An id that matches no parent is tried against all six
    // and keeps host kind 4.
    struct Case {
        const char* name;
        std::string id;
        std::string parentId;
        std::size_t parentChecks;
        std::int32_t kind;
    } cases[] = {
        {"ascii under the door", uniqueId(300), DoorParent, 1, 3},
        {"ascii of no parent", uniqueId(301), "", 6, 4},
        {"accented under the door", "{\xC3\xA9" + uniqueId(302).substr(1), DoorParent, 1, 3},
        {"malformed first byte", "\xFF" + uniqueId(303), DoorParent, 0, 4},
        {"malformed after the main id", uniqueId(304).substr(0, 38) + "\xFF", DoorParent, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds one more part with host kind 4.
        const std::int32_t index = addPart(4, c.name, c.id, c.parentId);
        // Cleared after adding, so the count holds only the requests sent by getSource.
        host.clearLogs();
        // The link carries host kind 4. The kind in the source's own link is the resolved one, for
        // example 3 for the accented id under the door.
        std::unique_ptr<ComponentSource> source(library().getSource(ComponentLink(index, 4, &library())));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(count('CLPS'), c.parentChecks);
        EXPECT_EQ(source->getLink().kind, c.kind);
    }
}

TEST_F(LibraryTest, KindResolutionFollowsTheSixStandardParentsInOrder)
{
    // addStandardParents returns the index of the first standard part. The last check shows it is
    // 1, so the parents come before every test part.
    const std::int32_t first = store().addStandardParents();
    struct Case {
        std::int32_t parent;  // index of the part's parent among the standard ones, -1 none
        std::int32_t hostKind;
        std::int32_t kind;
    } cases[] = {
        {0, 4, 3}, {1, 4, 9}, {2, 4, 5}, {3, 4, 7}, {4, 4, 2}, {5, 4, 6}, {-1, 4, 4}, {-1, 10, 10},
    };
    // Ids step by 10 from 100, so a part and its child (number + 1) never share an id with another
    // case's parts: 100 and 101, then 110 and 111.
    int number = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(number);
        const std::string parentId =
            c.parent < 0 ? std::string() : std::string(Library::standardParents[c.parent].uniqueId);
        addPart(c.hostKind, "Part " + std::to_string(number), uniqueId(number), parentId);
        // resolveKind gives the kind of the standard parent the part descends from, or the host
        // kind when it descends from none.
        EXPECT_EQ(library().resolveKind(String(uniqueId(number).c_str()), c.hostKind), c.kind);
        // A grandchild resolves through its parent.
        addPart(c.hostKind, "Child " + std::to_string(number), uniqueId(number + 1), uniqueId(number));
        EXPECT_EQ(library().resolveKind(String(uniqueId(number + 1).c_str()), c.hostKind), c.kind);
        number += 10;
    }
    EXPECT_EQ(first, 1);
}

TEST_F(LibraryTest, FindByUniqueIdParentIdAndHostId)
{
    store().addStandardParents();
    // Barn Door sits under the standard door, and its two children both name it as parent, so the
    // parent search has two hits in index order.
    const std::int32_t door = addPart(4, "Barn Door", uniqueId(1), DoorParent);
    const std::int32_t child = addPart(4, "Barn Door 2", uniqueId(2), uniqueId(1));
    const std::int32_t sibling = addPart(4, "Barn Door 3", uniqueId(3), uniqueId(1));
    // kind is reset before each lookup because findByUniqueId writes into it: 0 goes in and the
    // door's resolved kind 3 comes back.
    std::int32_t kind = 0;
    EXPECT_EQ(library().findByUniqueId(String(uniqueId(1).c_str()), kind), door);
    EXPECT_EQ(kind, 3);
    kind = 4;
    EXPECT_EQ(library().findByUniqueId(String(uniqueId(9).c_str()), kind), 0);
    kind = 4;
    // The third argument is the index to search after. 0 finds child, child finds sibling, and
    // sibling finds nothing, which gives 0.
    EXPECT_EQ(library().findByParentId(String(uniqueId(1).c_str()), kind, 0), child);
    kind = 4;
    EXPECT_EQ(library().findByParentId(String(uniqueId(1).c_str()), kind, child), sibling);
    kind = 4;
    EXPECT_EQ(library().findByParentId(String(uniqueId(1).c_str()), kind, sibling), 0);

    // Host id 7 is tied to the child's unique id. Host id 8 is tied to nothing and gives 0.
    store().setHostId(7, uniqueId(2));
    EXPECT_EQ(library().findByHostId(7), child);
    EXPECT_EQ(library().findByHostId(8), 0);
}

TEST_F(LibraryTest, ChildrenAreAppendedAndAPartWithoutChildrenLeavesTheListAlone)
{
    const std::int32_t parent = addPart(4, "Table", uniqueId(1));
    const std::int32_t first = addPart(4, "Round Table", uniqueId(2), uniqueId(1));
    addPart(4, "Chair", uniqueId(3));
    const std::int32_t second = addPart(4, "Square Table", uniqueId(4), uniqueId(1));
    // The list starts with one entry. getChildren appends the two tables, skips Chair, and returns
    // the new size: 1 + 2 = 3.
    std::vector<ComponentLink> children{ComponentLink(3, 4, &library())};
    EXPECT_EQ(library().getChildren(ComponentLink(parent, 4, &library()), children), 3u);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].index, first);
    EXPECT_EQ(children[2].index, second);
    EXPECT_EQ(children[2].library, &library());

    // A part with no children and an empty link both leave the list, and the returned size, at 3.
    EXPECT_EQ(library().getChildren(ComponentLink(first, 4, &library()), children), 3u);
    EXPECT_EQ(library().getChildren(ComponentLink(), children), 3u);
}

// ---- Sources ---------------------------------------------------------------------

TEST_F(LibraryTest, SourcesAreMadeOfThePartsResolvedKind)
{
    store().addStandardParents();
    // Each case gives a host kind, a parent id and the class getSource must make. The last case
    // has host kind 4 under the lamp parent and still gets a LampSource, so the class follows the
    // resolved kind.
    struct Case {
        std::int32_t kind;
        std::string parent;
        std::type_index type;
    } cases[] = {
        {2, "", typeid(orvanta::WindowSource)},       {3, "", typeid(orvanta::DoorSource)},
        {4, "", typeid(orvanta::ObjectSource)},       {5, "", typeid(orvanta::LampSource)},
        {6, "", typeid(orvanta::ZoneSource)},         {7, "", typeid(orvanta::PropertySource)},
        {9, "", typeid(orvanta::LabelSource)},        {10, "", typeid(orvanta::MacroSource)},
        {11, "", typeid(orvanta::PictureSource)},     {13, "", typeid(orvanta::SkylightSource)},
        {4, LampParent, typeid(orvanta::LampSource)},
    };
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // number gives each part its own name and unique id.
        const std::int32_t index = addPart(c.kind, "Part " + std::to_string(number), uniqueId(number), c.parent);
        ++number;
        std::unique_ptr<ComponentSource> source(library().getSource(ComponentLink(index, c.kind, &library())));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(std::type_index(testsupport::dynamicType(*source)), c.type);
        EXPECT_EQ(source->getLink().library, &library());
        EXPECT_EQ(source->getIndex(), index);
        EXPECT_TRUE(source->isValid());
    }
}

TEST_F(LibraryTest, NoSourceForAnEmptyLinkAKindWithoutCreatorOrAMissingPart)
{
    // No case above makes a source class for kind 12.
    const std::int32_t scheme = addPart(12, "Scheme");
    // An empty link is refused before any 'LPGT' request is sent.
    EXPECT_EQ(library().getSource(ComponentLink()), nullptr);
    EXPECT_EQ(count('LPGT'), 0u);
    EXPECT_EQ(library().getSource(ComponentLink(scheme, 12, &library())), nullptr);
    EXPECT_FALSE(library().exists(ComponentLink(scheme, 12, &library())));
    // Index 5 names no part; the store holds only the scheme.
    EXPECT_EQ(library().getSource(ComponentLink(5, 4, &library())), nullptr);
    // Asked under kind 4, the request reaches the host, and the injected 'LPGT' failure makes
    // getSource return null.
    host.injectFailure('LPGT', API::ErrGeneral);
    EXPECT_EQ(library().getSource(ComponentLink(scheme, 4, &library())), nullptr);
}

// A filter whose accept refuses every source. Any getSource given it returns null even when the
// name and kind would pass. clone returns another RejectAll, so copies refuse too.
class RejectAll : public Library::Filter {
public:
    Filter* clone() const override { return new RejectAll(*this); }
    bool accept(const ComponentSource&) const override { return false; }
};

TEST_F(LibraryTest, AFilterTestsNameKindAndAcceptance)
{
    const std::int32_t chair = addPart(4, "Chair");
    struct Case {
        const char* pattern;
        std::int32_t kind;
        bool passes;
    } cases[] = {{"", 0, true}, {"Ch*", 0, true}, {"*air", 4, true}, {"T*", 0, false}, {"Ch*", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Library::Filter filter{String(c.pattern), c.kind};
        std::unique_ptr<ComponentSource> source(library().getSource(ComponentLink(chair, 4, &library()), &filter));
        EXPECT_EQ(source != nullptr, c.passes);
    }
    // accept takes a made source, so getSource builds one before it can refuse it. This leak check
    // covers freeing it.
    MemoryLeakCheck leaks;
    const RejectAll none;
    EXPECT_EQ(library().getSource(ComponentLink(chair, 4, &library()), &none), nullptr);
}

TEST_F(LibraryTest, AnAddonCreatorIsAskedBeforeTheBuiltInOnes)
{
    // Own makes itself only for kind 4 records and returns null for the rest.
    struct Own : orvanta::ObjectSource {
        using ObjectSource::ObjectSource;
        ComponentSource* clone() const override { return new Own(*this); }
        static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
        {
            return record.typeId == 4 ? new Own(record, link) : nullptr;
        }
    };
    struct Never {
        static ComponentSource* create(const API::LibraryPart&, const ComponentLink&) { return nullptr; }
    };
    const std::int32_t chair = addPart(4, "Chair");
    // Never is added first and Own second, yet the result is an Own. A creator returning null does
    // not end the search, and an add-on creator wins over the built-in ObjectSource.
    Library::addCreator(4, &Never::create);
    Library::addCreator(4, &Own::create);
    std::unique_ptr<ComponentSource> source(library().getSource(ComponentLink(chair, 4, &library())));
    EXPECT_NE(dynamic_cast<Own*>(source.get()), nullptr);
    // Both lists go at the end of the add-on and are made again at its start.
    restart();
    source.reset(library().getSource(ComponentLink(chair, 4, &library())));
    // After the restart only the built-in creators remain.
    EXPECT_EQ(dynamic_cast<Own*>(source.get()), nullptr);
    EXPECT_NE(dynamic_cast<orvanta::ObjectSource*>(source.get()), nullptr);
}

TEST_F(LibraryTest, OnlyObjectSourcesGiveAnObjectTheirParameterPart)
{
    // An add-on may make any class for an object part; an object still
    // takes only an object source.
    struct Property : orvanta::PropertySource {
        using PropertySource::PropertySource;
        ComponentSource* clone() const override { return new Property(*this); }
        static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
        {
            // Only index 1 becomes a Property. The second kind 4 part falls back to the built-in
            // ObjectSource.
            return record.typeId == 4 && record.index == 1 ? new Property(record, link) : nullptr;
        }
    };
    Library::addCreator(4, &Property::create);
    struct Case {
        std::int32_t kind;
        bool objectPart;
    } cases[] = {{4, false}, {4, true},  {5, true},  {6, true},   {9, true},
                 {2, false}, {3, false}, {7, false}, {10, false}, {11, false}};
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(number);
        // No standard parents are added here, so the parts take indices 1 to 10 in case order, and
        // the first is the one the Property creator wants.
        const std::int32_t index = addPart(c.kind, "Part " + std::to_string(number), uniqueId(number));
        ++number;
        std::unique_ptr<ComponentSource> source(library().getSource(ComponentLink(index, c.kind, &library())));
        ASSERT_NE(source, nullptr);
        orvanta::ComponentParameterMemo* part = orvanta::LibraryPort::objectPartOf(source.get());
        EXPECT_EQ(part != nullptr, c.objectPart);
        if (part != nullptr) {
            // The parameter part is the source itself seen as a ComponentParameterMemo.
            EXPECT_EQ(part, dynamic_cast<orvanta::ComponentParameterMemo*>(source.get()));
        }
    }
    EXPECT_EQ(orvanta::LibraryPort::objectPartOf(nullptr), nullptr);
}

// ---- Parameters ----------------------------------------------------------------------

TEST_F(LibraryTest, DefaultParametersComeWithTheirSizes)
{
    API::StoredPart part;
    part.documentName = "Chair";
    part.a = 0.6;
    part.b = 0.5;
    // The part's a and b match its two length parameters, A and B.
    part.parameters = {length("A", 0.6), length("B", 0.5)};
    const std::int32_t chair = store().addPart(part);
    const ComponentLink link(chair, 4, &library());
    // Set up before any handle exists, so the handle from getParameters must be disposed within
    // its check.
    MemoryLeakCheck leaks;
    std::int32_t further = -1;
    double a = 0.0;
    double b = 0.0;
    // Without a place for the further value there is no handle, even though a and b are given.
    EXPECT_EQ(library().getParameters(link, nullptr, &a, &b), nullptr);
    GSHandle handle = library().getParameters(link, &further, &a, &b);
    ASSERT_NE(handle, nullptr);
    // further starts at -1, so the written 0 shows.
    EXPECT_EQ(further, 0);
    EXPECT_DOUBLE_EQ(a, 0.6);
    EXPECT_DOUBLE_EQ(b, 0.5);
    // One LibraryParameter per parameter: two here.
    EXPECT_EQ(BMGetHandleSize(handle), static_cast<GSSize>(2 * sizeof(API::LibraryParameter)));
    API::disposeParameterHandle(&handle);
    EXPECT_EQ(library().getParameters(ComponentLink(9, 4, &library()), &further, nullptr, nullptr), nullptr);
}

// ---- Library folders --------------------------------------------------------------------

class LibraryFolderTest : public LibraryTest {
protected:
    std::string makeFolder(const std::string& name)
    {
        // create_directories also makes any missing parent folders.
        const std::string path = root + "/" + name;
        std::filesystem::create_directories(path);
        return path;
    }
    std::string makeFile(const std::string& name)
    {
        const std::string path = root + "/" + name;
        // A one-byte file, so the path exists but is no folder.
        std::ofstream(path) << "x";
        return path;
    }
};

TEST_F(LibraryFolderTest, FoldersSkipEntriesThatAreNoFoldersAndKeepTheEmbeddedOnesPlace)
{
    const std::string first = makeFolder("Library A");
    const std::string file = makeFile("Library.lcf");
    const std::string embedded = makeFolder("Embedded");
    // The middle entry is a file. getFolders drops it and keeps Library A and Embedded.
    store().getLibraries() = {{first, "A"}, {file, "Container"}, {embedded, "Embedded Library"}};
    // The embedded index counts positions in the host's list, the file included, so 2 names
    // Embedded.
    store().setEmbeddedIndex(2);
    const orvanta::FileList& folders = library().getFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders.at(0)->getLocation().GetNativePath(), first);
    ASSERT_NE(library().getEmbeddedLibrary(), nullptr);
    EXPECT_EQ(library().getEmbeddedLibrary()->getLocation().GetNativePath(), embedded);
    // Folders and the embedded library both came from one 'GLIB' request, whose answer is kept.
    EXPECT_EQ(count('GLIB'), 1u);
    // True for a folder that is a library folder or holds one: root holds Library A. A folder
    // inside Library A is not, nor is root/Library, whose name only begins Library A's.
    EXPECT_TRUE(library().hasLibraryWithin(orvanta::Directory(IO::Location(root))));
    EXPECT_TRUE(library().hasLibraryWithin(orvanta::Directory(IO::Location(first))));
    EXPECT_FALSE(library().hasLibraryWithin(orvanta::Directory(IO::Location(first + "/Sub"))));
    EXPECT_FALSE(library().hasLibraryWithin(orvanta::Directory(IO::Location(root + "/Library"))));
    EXPECT_EQ(count('GLIB'), 1u);
}

TEST_F(LibraryFolderTest, AResetForgetsTheFoldersUntilTheyAreAskedForAgain)
{
    EXPECT_EQ(std::string(library().getTypeName().cStr()), "Library");
    const std::string first = makeFolder("Library A");
    const std::string embedded = makeFolder("Embedded");
    store().getLibraries() = {{first, "A"}, {embedded, "Embedded"}};
    store().setEmbeddedIndex(1);
    EXPECT_EQ(library().getFolders().size(), 2u);
    // The host's list changes, but nothing tells the library.
    store().getLibraries().pop_back();
    store().setEmbeddedIndex(-1);
    EXPECT_EQ(library().getFolders().size(), 2u);  // kept until the next reset
    // reset only drops the kept folders and sends no 'GLIB'. The next getFolders fetches the list
    // again.
    library().reset();
    EXPECT_EQ(count('GLIB'), 1u);
    EXPECT_EQ(library().getFolders().size(), 1u);
    EXPECT_EQ(library().getEmbeddedLibrary(), nullptr);
    EXPECT_EQ(count('GLIB'), 2u);
}

TEST_F(LibraryFolderTest, NoEmbeddedLibraryWhenTheHostHasNoneOrItIsNoFolder)
{
    const std::string first = makeFolder("Library A");
    const std::string file = makeFile("Embedded.lcf");
    store().getLibraries() = {{first, "A"}, {file, "Embedded"}};
    store().setEmbeddedIndex(-1);
    EXPECT_EQ(library().getEmbeddedLibrary(), nullptr);
    // Each reset makes the next call read the changed embedded index.
    library().reset();
    store().setEmbeddedIndex(1);
    // Index 1 names Embedded.lcf, a file, so there is still no embedded library.
    EXPECT_EQ(library().getEmbeddedLibrary(), nullptr);
    library().reset();
    host.injectFailure('GLIB', API::ErrGeneral, 1);
    EXPECT_TRUE(library().getFolders().empty());
}

TEST_F(LibraryFolderTest, ChangingTheLibrariesForgetsTheFolders)
{
    const std::string first = makeFolder("Library A");
    const std::string second = makeFolder("Library B");
    store().getLibraries() = {{first, "A"}};
    EXPECT_EQ(library().getFolders().size(), 1u);

    const orvanta::Directory folder{IO::Location(second)};
    // Adding a folder drops the kept folders, so the next getFolders counts two.
    EXPECT_TRUE(library().addLibrary(folder));
    EXPECT_EQ(library().getFolders().size(), 2u);
    // A missing folder is refused before the host is asked: 'ALIB' was sent only for Library B.
    EXPECT_FALSE(library().addLibrary(orvanta::Directory(IO::Location(root + "/Missing"))));
    EXPECT_EQ(count('ALIB'), 1u);

    const orvanta::Directory only{IO::Location(first)};
    // setLibraries replaces the host's whole list with the folders given.
    EXPECT_TRUE(library().setLibraries({&only}));
    EXPECT_EQ(library().getFolders().size(), 1u);
    ASSERT_EQ(store().getLibraries().size(), 1u);
    EXPECT_EQ(store().getLibraries()[0].path, first);

    EXPECT_TRUE(library().reloadLibraries());
    EXPECT_EQ(count('LLIB'), 1u);
    host.injectFailure('GLIB', API::ErrGeneral, 1);
    // With 'GLIB' failing, reloadLibraries returns false and sends no 'LLIB', so the folder list
    // is fetched before the reload request.
    EXPECT_FALSE(library().reloadLibraries());
    EXPECT_EQ(count('LLIB'), 1u);
}

TEST_F(LibraryFolderTest, DeletingFilesKeepsTheHostsAnswer)
{
    API::StoredPart part;
    part.documentName = "Chair";
    part.location = root + "/Chair.gsm";
    store().addPart(part);
    part.location = root + "/Desk.gsm";
    store().addPart(part);
    const orvanta::DataFile chair{IO::Location(root + "/Chair.gsm")};
    EXPECT_TRUE(library().deleteFile(chair));
    EXPECT_EQ(store().getPartCount(), 1);
    // The chair is gone, so the second delete fails and keeps the host's ErrNotFound as the last
    // error.
    EXPECT_FALSE(library().deleteFile(chair));
    EXPECT_EQ(library().getLastError(), static_cast<std::int32_t>(API::ErrNotFound));
    const orvanta::DataFile desk{IO::Location(root + "/Desk.gsm")};
    // A successful deleteFiles sets the last error back to 0.
    EXPECT_TRUE(library().deleteFiles({&desk}));
    EXPECT_EQ(library().getLastError(), 0);
    EXPECT_EQ(store().getPartCount(), 0);
}

}  // namespace

}  // namespace librarytest
