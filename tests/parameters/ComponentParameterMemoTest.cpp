// The parameter part of a library-part element or source: the part's default
// sizes, the size parameters, the defaults put into a memo, re-reading a
// part's defaults, storing and loading through a memo store, taking changes;
// and a part's sections.

#include "support/LibraryFixture.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "parameters/ComponentParameterMemo.h"
#include "parameters/LengthParameter.h"
#include "parameters/ParameterListPopulator.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "project/ObjectSource.h"
#include "support/MemoryLeakCheck.h"

#include <memory>

namespace parametertest {

namespace {

using librarytest::LibraryFixture;
using orvanta::ComponentLink;
using orvanta::ElementMemoStore;
using orvanta::String;

// An element of a library part whose stored memo holds parameters.
class PartOwner : public orvanta::ComponentParameterMemo {
public:
    ComponentLink link;
    orvanta::ParameterList stored;
    int loads = 0;

    ComponentLink getComponentLink() const override { return link; }
    // Counts each memo load, hands the caller a new store holding the stored list, and fills this
    // object from that store.
    void loadPart(std::uint64_t, ElementMemoStore*& store) override
    {
        ++loads;
        store = new ElementMemoStore();
        stored.writeHandle(*store->paramsSlot());
        loadFrom(*store);
    }
};

class ComponentParameterMemoTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        API::StoredPart part;
        part.documentName = "Chair";
        // The part's own sizes; getA and getB read these, not the memo's A of 0.5.
        part.a = 0.9;
        part.b = 0.8;
        part.parameters = {length("A", 0.9), length("B", 0.8), length("zzyzx", 1.2), length("seat", 0.45)};
        part.sections['1DSC'] = "BLOCK A, B, ZZYZX";
        part.sections['2DSC'] = "RECT2 0, 0, A, B";
        // 'CTXT' is listed as a section with no content, as the section tests check.
        part.missingSections = {'CTXT'};
        chair = store().addPart(part);
        owner.link = ComponentLink(chair, 4, &library());
        // The memo differs from the part on purpose: A is 0.5 against 0.9, seat is 0.4 against
        // 0.45, and it has "cover" but no "zzyzx".
        owner.stored.append(std::make_unique<orvanta::LengthParameter>(String("A"), 0.5));
        owner.stored.append(std::make_unique<orvanta::LengthParameter>(String("seat"), 0.4));
        owner.stored.append(std::make_unique<orvanta::StringParameter>(String("cover"), String("Wool")));
    }

    // Returns -1 when the name is missing or is not a length parameter.
    double length(const char* name) const
    {
        const auto* parameter = dynamic_cast<const orvanta::LengthParameter*>(owner.find(String(name)));
        return parameter != nullptr ? parameter->getValue() : -1.0;
    }
    using LibraryFixture::length;

    std::int32_t chair = 0;
    PartOwner owner;
};

TEST_F(ComponentParameterMemoTest, SizesComeFromThePartOnceAndAreZeroWithoutALibrary)
{
    EXPECT_DOUBLE_EQ(owner.getDefaultA(), 1.0);
    EXPECT_DOUBLE_EQ(owner.getA(), 0.9);
    EXPECT_DOUBLE_EQ(owner.getB(), 0.8);
    // One 'LPGP' request serves all three size reads, and none of them loads the memo.
    EXPECT_EQ(count('LPGP'), 1u);
    EXPECT_EQ(owner.loads, 0);

    PartOwner orphan;
    orphan.stored.append(std::make_unique<orvanta::LengthParameter>(String("A"), 0.7));
    // Without a library link the part size is 0, while the memo's own A of 0.7 can still be read.
    EXPECT_DOUBLE_EQ(orphan.getA(), 0.0);
    EXPECT_DOUBLE_EQ(orphan.getParameterA(), 0.7);
    host.injectFailure('LPGP', API::ErrGeneral);
    PartOwner failing;
    failing.link = owner.link;
    // A failed part read gives a size of 0, not an error.
    EXPECT_DOUBLE_EQ(failing.getB(), 0.0);
}

TEST_F(ComponentParameterMemoTest, SizeParametersAreReadAndWrittenOnlyAsLengths)
{
    // Appended before anything has been read, so they are part of the list when it is first
    // loaded.
    owner.stored.append(std::make_unique<orvanta::RealParameter>(String("B"), 3.0));
    owner.stored.append(std::make_unique<orvanta::LengthParameter>(String("ZZYZX"), 2.0));
    // This first read loads the memo, which is counted once.
    EXPECT_DOUBLE_EQ(owner.getParameterA(), 0.5);
    EXPECT_EQ(owner.loads, 1);
    EXPECT_DOUBLE_EQ(owner.getParameterB(), 0.0);  // a real, not a length
    EXPECT_DOUBLE_EQ(owner.getParameterZZYZX(), 2.0);
    owner.setA(0.6);
    owner.setB(0.6);
    owner.setZZYZX(2.5);
    EXPECT_DOUBLE_EQ(owner.getParameterA(), 0.6);
    // setB did not overwrite B because it is a real parameter, so the value stays 3.0.
    EXPECT_DOUBLE_EQ(dynamic_cast<const orvanta::RealParameter&>(*owner.find(String("B"))).getValue(), 3.0);
    EXPECT_DOUBLE_EQ(owner.getParameterZZYZX(), 2.5);
}

TEST_F(ComponentParameterMemoTest, DefaultsGoIntoTheStoreOnceUnlessAskedAgain)
{
    MemoryLeakCheck leaks;
    {
        ElementMemoStore store;
        // The part has four parameters, so the handle holds four records.
        EXPECT_TRUE(owner.loadDefaults(store));
        EXPECT_NE(store.params(), nullptr);
        EXPECT_EQ(BMGetHandleSize(store.params()), static_cast<GSSize>(4 * sizeof(API::LibraryParameter)));
        ElementMemoStore again;
        EXPECT_TRUE(owner.loadDefaults(again));
        // A second call with the default flag writes nothing but still reports success; passing
        // false makes it write the defaults again.
        EXPECT_EQ(again.params(), nullptr);
        EXPECT_TRUE(owner.loadDefaults(again, false));
        EXPECT_NE(again.params(), nullptr);
        // Two 'LPGP' requests: one for each call that actually wrote the defaults.
        EXPECT_EQ(count('LPGP'), 2u);
    }
    PartOwner orphan;
    ElementMemoStore store;
    // An owner without a link has no part to take defaults from, so the call fails.
    EXPECT_FALSE(orphan.loadDefaults(store));
}

TEST_F(ComponentParameterMemoTest, ReloadTakesTheNewPartsParametersWithTheEarlierValues)
{
    struct Case {
        bool keepSizes;
        bool rebuild;
        bool refreshOnly;
        double a;
        double seat;
        bool hasCover;
        bool hasZZYZX;
    } cases[] = {
        {false, false, false, 0.5, 0.4, true, false},  // nothing
        {false, true, false, 0.9, 0.4, false, true},   // the part's list, sizes from the part
        {true, true, false, 0.5, 0.4, false, true},    // sizes kept too
        {false, true, true, 0.5, 0.45, true, false},   // the list kept, the part's values but the sizes
        {true, true, true, 0.9, 0.45, true, false},    // the list kept, the part's values and sizes
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        PartOwner element;
        element.link = owner.link;
        element.stored = owner.stored;
        // Loads the memo before the reload, so the reload works on the earlier values.
        element.getCount();
        element.reload(c.keepSizes, c.rebuild, c.refreshOnly);
        const auto* a = dynamic_cast<const orvanta::LengthParameter*>(element.find(String("A")));
        ASSERT_NE(a, nullptr);
        EXPECT_DOUBLE_EQ(a->getValue(), c.a);
        EXPECT_DOUBLE_EQ(dynamic_cast<const orvanta::LengthParameter&>(*element.find(String("seat"))).getValue(),
                         c.seat);
        EXPECT_EQ(element.find(String("cover")) != nullptr, c.hasCover);
        EXPECT_EQ(element.find(String("zzyzx")) != nullptr, c.hasZZYZX);
    }
}

// Walking the second row: the list is rebuilt from the part without keeping sizes, so A becomes
// 0.9, seat keeps 0.4, "cover" is gone and "zzyzx" appears.
TEST_F(ComponentParameterMemoTest, StoringAndLoadingGoThroughTheStoresParameterHandle)
{
    // The owner's own list lives as long as the fixture: it loads outside the check.
    owner.getCount();
    MemoryLeakCheck leaks;
    ElementMemoStore store;
    ASSERT_TRUE(owner.storeTo(store));
    ASSERT_NE(store.params(), nullptr);
    PartOwner copy;
    ASSERT_TRUE(copy.loadFrom(store));
    EXPECT_TRUE(copy.isLoaded());
    // The loaded copy equals the stored list parameter by parameter.
    EXPECT_TRUE(static_cast<const orvanta::ParameterList&>(copy) == owner.stored);

    // An empty list writes nothing and succeeds.
    PartOwner empty;
    ElementMemoStore nothing;
    EXPECT_TRUE(empty.storeTo(nothing));
    EXPECT_EQ(nothing.params(), nullptr);

    orvanta::ParameterListPopulator populator;
    orvanta::ParameterList target;
    target.append(std::make_unique<orvanta::LengthParameter>(String("seat"), 0.1));
    // With these flags only parameters already in target are filled: seat goes from 0.1 to 0.4 and
    // the size stays 1.
    EXPECT_TRUE(populator.populate(target, store, false, true, true));
    EXPECT_DOUBLE_EQ(dynamic_cast<const orvanta::LengthParameter&>(*target.at(0)).getValue(), 0.4);
    EXPECT_EQ(target.size(), 1u);
    // With the default flags the store's other parameters are added as well, A and cover, giving
    // 3.
    EXPECT_TRUE(populator.populate(target, store));
    EXPECT_EQ(target.size(), 3u);
}

TEST_F(ComponentParameterMemoTest, AnElementMemoInTheHostKeepsItsOwnCopyOfTheGrids)
{
    MemoryLeakCheck leaks;
    PartOwner placed;
    placed.stored = owner.stored;
    auto steps = std::make_unique<orvanta::LengthParameter>(String("steps"), 0.0);
    // Four values in rows of 2; getValue(1, 1) below reads row 1, column 1, which is the fourth
    // value, 0.4.
    steps->setValues({0.1, 0.2, 0.3, 0.4}, 2);
    placed.stored.append(std::move(steps));
    API::Element record;
    record.header.typeId = API::ObjectType;
    {
        ElementMemoStore written;
        ASSERT_TRUE(placed.storeTo(written));
        // The store is freed at the end of this block, yet the reads below still find the grid, so
        // the host keeps its own copy.
        ASSERT_EQ(orvanta::Host::request('CELM', &record, written.getMemo()), API::NoError);
    }  // the grids handed over are freed here

    // A mask of 0 and the parameter bit both return the parameters.
    for (const std::uint64_t mask : {std::uint64_t(0), std::uint64_t(API::MemoParameters)}) {
        SCOPED_TRACE(mask);
        API::ElementMemoRequest ask{record.header.guid, mask};
        auto* memo = new API::ElementMemo();
        ASSERT_EQ(orvanta::Host::request('GMEM', &ask, memo), API::NoError);
        ElementMemoStore read(memo);
        PartOwner copy;
        ASSERT_TRUE(copy.loadFrom(read));
        EXPECT_TRUE(static_cast<const orvanta::ParameterList&>(copy) == placed.stored);
        const auto* grid = dynamic_cast<const orvanta::LengthParameter*>(copy.find(String("steps")));
        ASSERT_NE(grid, nullptr);
        EXPECT_DOUBLE_EQ(grid->getValue(1, 1), 0.4);
    }
    // Reading without the parameter bit hands out no parameters.
    API::ElementMemoRequest polygonOnly{record.header.guid, API::MemoPolygon};
    ElementMemoStore none(new API::ElementMemo());
    ASSERT_EQ(orvanta::Host::request('GMEM', &polygonOnly, none.getMemo()), API::NoError);
    EXPECT_EQ(none.params(), nullptr);
}

TEST_F(ComponentParameterMemoTest, ChangesTravelOnlyForWhatDiffers)
{
    PartOwner unchanged;
    unchanged.stored = owner.stored;
    PartOwner modified;
    modified.stored = owner.stored;
    modified.getCount();
    // Only A, the new "arm" and the default A differ between modified and unchanged, so only those
    // reach target.
    modified.setA(0.7);
    modified.append(std::make_unique<orvanta::LengthParameter>(String("arm"), 0.2));
    modified.setDefaultA(0.95);
    PartOwner target;
    target.stored = owner.stored;
    target.getCount();
    dynamic_cast<orvanta::LengthParameter&>(*target.find(String("seat"))).setValue(0.35);
    target.applyChanges(modified, unchanged);
    EXPECT_DOUBLE_EQ(target.getParameterA(), 0.7);
    // seat is the same in modified and unchanged, so target keeps its own 0.35.
    EXPECT_DOUBLE_EQ(dynamic_cast<const orvanta::LengthParameter&>(*target.find(String("seat"))).getValue(), 0.35);
    EXPECT_NE(target.find(String("arm")), nullptr);
    EXPECT_DOUBLE_EQ(target.getDefaultA(), 0.95);
}

// ---- Sections of a part ----

class ComponentResourceMemoTest : public ComponentParameterMemoTest {
protected:
    std::unique_ptr<orvanta::ObjectSource> source()
    {
        // Returns null when the library's source is not an ObjectSource.
        return std::unique_ptr<orvanta::ObjectSource>(
            dynamic_cast<orvanta::ObjectSource*>(library().getSource(ComponentLink(chair, 4, &library()))));
    }
};

TEST_F(ComponentResourceMemoTest, SectionsAreReadOnceInCodeOrderWithTheParametersAsPARD)
{
    std::unique_ptr<orvanta::ObjectSource> part = source();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getSectionCount(), 4u);
    // Asking twice makes only one 'LPSL' request: the list is read once and then reused.
    EXPECT_EQ(part->getSectionCount(), 4u);
    EXPECT_EQ(count('LPSL'), 1u);
    // The three sections in code order, then 'PARD' appended after them.
    const std::uint32_t expected[] = {'1DSC', '2DSC', 'CTXT', 'PARD'};
    for (std::size_t position = 0; position < 4; ++position) {
        std::uint32_t code = 0;
        GSHandle handle = part->getSectionAt(position, code);
        EXPECT_EQ(code, expected[position]);
        if (code == 'CTXT') {
            EXPECT_EQ(handle, nullptr);  // listed without content
        }
        if (code == 'PARD') {
            ASSERT_NE(handle, nullptr);  // built for the caller
            // The caller owns the 'PARD' handle that is built for it and has to free it.
            BMKillHandle(&handle);
        }
    }
    std::uint32_t code = 0;
    // A position past the last section gives null.
    EXPECT_EQ(part->getSectionAt(4, code), nullptr);
    EXPECT_EQ(std::string(*part->getSection('2DSC')), "RECT2 0, 0, A, B");
    // getCount gives the part's four parameters.
    EXPECT_EQ(part->getCount(), 4u);
}

TEST_F(ComponentResourceMemoTest, SettingAndRemovingSections)
{
    MemoryLeakCheck leaks;
    {
        std::unique_ptr<orvanta::ObjectSource> part = source();
        // Setting a section to null removes it.
        part->setSection('2DSC', nullptr);
        EXPECT_FALSE(part->hasSection('2DSC'));
        GSHandle comment = nullptr;
        String("A chair").toHandle(comment);
        part->setSection('CTXT', comment);
        EXPECT_EQ(std::string(*part->getSection('CTXT')), "A chair");
        GSHandle ignored = nullptr;
        String("raw").toHandle(ignored);
        // The handle given for 'PARD' does not replace it; the section is still built from the
        // four parameters.
        part->setSection('PARD', ignored);  // the parameters are the section
        EXPECT_TRUE(part->hasSection('PARD'));
        GSHandle built = part->getSection('PARD');
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(BMGetHandleSize(built), static_cast<GSSize>(4 * sizeof(API::LibraryParameter)));
        // The built section is freed through disposeParameterHandle, inside the leak check.
        API::disposeParameterHandle(&built);
        // Removing a section the part does not have returns false.
        EXPECT_FALSE(part->removeSection('BMSC'));
        EXPECT_TRUE(part->removeSection('1DSC'));
        EXPECT_TRUE(orvanta::ComponentResourceMemo::isTextSection('CTXT'));
        EXPECT_FALSE(orvanta::ComponentResourceMemo::isTextSection('PARD'));
    }
}

TEST_F(ComponentResourceMemoTest, AFailedReadLeavesWhatWasReadSoFar)
{
    std::unique_ptr<orvanta::ObjectSource> part = source();
    host.injectFailure('LPRS', API::ErrGeneral);
    // With the read failing, no sections are reported, and a later read succeeds in full.
    EXPECT_EQ(part->getSectionCount(), 0u);
    host.clearFailures();
    EXPECT_EQ(part->getSectionCount(), 4u);
}

}  // namespace

}  // namespace parametertest
