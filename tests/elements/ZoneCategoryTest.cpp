// Zone categories: the record's code, colour and stamp name, the stamp part
// found in the library with its identity and default parameters, the
// parameter memo read from the host or the stamp's defaults, and storing.

#include "elements/ZoneCategory.h"

#include "standin/AttributeTable.h"
#include "host/api/LibraryRecords.h"
#include "project/AttributeCreators.h"
#include "elements/AttributeMemoStore.h"
#include "foundation/Guid.h"
#include "parameters/LengthParameter.h"
#include "parameters/ParameterList.h"
#include "project/Specification.h"
#include "support/LibraryFixture.h"
#include "support/MemoryLeakCheck.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace orvanta;
using librarytest::LibraryFixture;

// A unique id made of two Guids joined by a dash; the stamp-identity tests expect the first as the
// main Guid and the second as the revision Guid.
constexpr const char* stampId = "{11111111-2222-3333-4444-555555555555}-{66666666-7777-8888-9999-AAAAAAAAAAAA}";

// Reads a length parameter's value by name, or -1 when the list has no such parameter or the
// parameter is not a length.
double lengthIn(const ParameterList& list, const char* name)
{
    const auto* parameter = dynamic_cast<const LengthParameter*>(list.find(String(name)));
    return parameter != nullptr ? parameter->getValue() : -1.0;
}

class ZoneCategoryTest : public LibraryFixture {
protected:
    // Each test starts with the zone category creator registered, two zone stamps in the library
    // and one stored category, Office, which names the second stamp.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        Specification::addCreator(AttributeType::ZoneCategory, &ZoneCategory::create);
        store().addStandardParents();
        API::StoredPart stamp;
        stamp.kind = API::LibZoneStampKind;
        stamp.documentName = "Stamp Plain";
        stamp.fileName = "Stamp Plain.gsm";
        stamp.uniqueId = stampId;
        // An array of reals with 2 columns and 4 numbers, which the memo test reads back as a 2 by
        // 2 grid.
        API::StoredParameter widths;
        widths.type = API::ParRealType;
        widths.name = "widths";
        widths.flags = API::ParArray;
        widths.columns = 2;
        widths.numbers = {1.0, 2.0, 3.0, 4.0};
        // Stamp Plain's defaults are A 0.25 and textHeight 0.003, plus the grid.
        stamp.parameters = {length("A", 0.25), length("textHeight", 0.003), widths};
        plainStamp = store().addPart(stamp);
        // Stamp Area is a copy with its own name, file and id and only A 0.5, so defaults from the
        // two stamps can be told apart.
        API::StoredPart other = stamp;
        other.documentName = "Stamp Area";
        other.fileName = "Stamp Area.gsm";
        other.uniqueId = librarytest::uniqueId(50);
        other.parameters = {length("A", 0.5)};
        areaStamp = store().addPart(other);

        // Office names Stamp Area with colour 1, 0.5, 0 and gets its own memo with A 0.75, a value
        // that differs from both stamps' A.
        office = table().addZoneCategory("Office", "OF", "Stamp Area", {1.0, 0.5, 0.0});
        GSHandle parameters = API::parameterHandle({length("A", 0.75)});
        API::AttributeDefMemo memo;
        memo.params = parameters;
        table().setMemo(AttributeType::ZoneCategory, office, memo);
        API::disposeParameterHandle(&parameters);
    }

    API::AttributeTable& table() { return host.getProject().getAttributes(); }
    static Specification* specification() { return Host::get().getSpecification(); }

    // Indexes answered by the store and the table during SetUp.
    std::int32_t plainStamp = 0;
    std::int32_t areaStamp = 0;
    std::int32_t office = 0;
};

TEST_F(ZoneCategoryTest, AStoredCategoryReadsItsRecordStampAndParameters)
{
    // Built from an index, the category reads the stored record and, through its stamp name, the
    // library part of kind zone stamp.
    ZoneCategory category(office);
    EXPECT_TRUE(category.isValid());
    EXPECT_EQ(category.getName(), "Office");
    EXPECT_EQ(category.getCategoryCode(), "OF");
    EXPECT_EQ(category.getStampName(), "Stamp Area");
    EXPECT_EQ(category.getStamp().getIndex(), areaStamp);
    EXPECT_EQ(category.getStamp().getKind(), ComponentLink::ZoneStampKind);
    EXPECT_DOUBLE_EQ(lengthIn(category, "A"), 0.75) << "the category's own parameters, not the stamp's";
    EXPECT_EQ(category.getTypeCode(), AttributeType::ZoneCategory);
}

TEST_F(ZoneCategoryTest, AnIndexALinkAndANameReachTheSameCategory)
{
    // An index, an attribute link and a name each lead to Office's index, code and stamp.
    const ZoneCategory byIndex(office);
    const ZoneCategory byLink(AttributeLink(office, AttributeType::ZoneCategory, specification()));
    const ZoneCategory byName(String("Office"));
    for (const ZoneCategory* category : {&byIndex, &byLink, &byName}) {
        EXPECT_EQ(category->getIndex(), office);
        EXPECT_EQ(category->getCategoryCode(), "OF");
        EXPECT_EQ(category->getStamp().getIndex(), areaStamp);
    }
}

TEST_F(ZoneCategoryTest, ColoursTruncateEachChannel)
{
    // Channels are stored from 0 to 1 and each becomes a byte by multiplying by 255 and
    // truncating: 0.5 gives 127 (0x7F), 0.999 gives 254 (0xFE) and 0.004 gives 1, with red in the
    // high byte.
    const struct {
        API::ColourRecord stored;
        std::uint32_t colour;
    } reads[] = {
        {{1.0, 0.5, 0.0}, 0xFF7F00},
        {{0.0, 0.0, 1.0}, 0x0000FF},
        {{0.999, 0.004, 0.5}, 0xFE017F},
        {{1.5, -0.2, 0.5}, 0xFF007F},  // out-of-range channels clamp, never wrap
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.colour);
        ZoneCategory category;
        category.editHostRecord().zoneCategory.rgb = c.stored;
        EXPECT_EQ(category.getColour(), c.colour);
    }
    ZoneCategory category;
    // Writing goes the other way: 0x80 is 128, stored as 128/255, and it reads back as 0x80
    // exactly.
    category.setColour(0x80FF00);
    const API::ColourRecord& rgb = category.getHostRecord().zoneCategory.rgb;
    EXPECT_DOUBLE_EQ(rgb.red, 128.0 / 255.0);
    EXPECT_DOUBLE_EQ(rgb.green, 1.0);
    EXPECT_DOUBLE_EQ(rgb.blue, 0.0);
    EXPECT_EQ(category.getColour(), 0x80FF00u);
}

TEST_F(ZoneCategoryTest, TextsAreCutTo127Characters)
{
    // The 200 characters are cut to 127 in both the code and the stamp name; a short code is kept
    // whole.
    const std::string longText(200, 'x');
    ZoneCategory category;
    category.setCategoryCode(String(longText.c_str()));
    EXPECT_EQ(category.getCategoryCode().getLength(), 127);
    category.setStampName(String(longText.c_str()));
    EXPECT_EQ(category.getStampName().getLength(), 127);
    category.setCategoryCode(String("Z-1"));
    EXPECT_EQ(category.getCategoryCode(), "Z-1");
}

TEST_F(ZoneCategoryTest, SettingAStampOfTheLibraryTakesItsIdentityAndDefaults)
{
    ZoneCategory category(office);
    // Naming a stamp the library has switches the link to Stamp Plain, copies its Guids into the
    // record and replaces the parameters with the stamp's defaults.
    category.setStampName(String("Stamp Plain"));
    EXPECT_EQ(category.getStamp().getIndex(), plainStamp);
    const API::ZoneCategoryRecord& record = category.getHostRecord().zoneCategory;
    const API::GuidRecord main = Host::toGuidRecord(Guid(String("{11111111-2222-3333-4444-555555555555}")));
    const API::GuidRecord revision = Host::toGuidRecord(Guid(String("{66666666-7777-8888-9999-AAAAAAAAAAAA}")));
    EXPECT_EQ(std::memcmp(record.stampMainGuid, main.bytes, 16), 0);
    EXPECT_EQ(std::memcmp(record.stampRevisionGuid, revision.bytes, 16), 0);
    EXPECT_DOUBLE_EQ(lengthIn(category, "A"), 0.25);
    EXPECT_DOUBLE_EQ(lengthIn(category, "textHeight"), 0.003);

    // The memo written for the host carries the parameter list, including the 4 numbers in 2
    // columns, which read back as 2 rows by 2 columns.
    std::unique_ptr<API::AttributeDefMemo> memo(category.makeHostMemo());
    ASSERT_NE(memo, nullptr);
    ParameterList written;
    ASSERT_TRUE(written.readHandle(memo->params));
    EXPECT_DOUBLE_EQ(lengthIn(written, "textHeight"), 0.003);
    const Parameter* grid = written.find(String("widths"));
    ASSERT_NE(grid, nullptr) << "a grid travels with its own handle";
    EXPECT_EQ(grid->getRowCount(), 2u);
    EXPECT_EQ(grid->getColumnCount(), 2u);
    // The parameter handle and the memo contents are given back separately before the unique_ptr
    // deletes the memo object.
    API::disposeParameterHandle(&memo->params);
    API::disposeAttributeDefMemo(memo.get());
}

TEST_F(ZoneCategoryTest, TheStampsGuidsAreWrittenOnlyWhenItsUniqueIdCarriesThem)
{
    const std::string main = "{11111111-2222-3333-4444-555555555555}";
    const std::string revision = "{66666666-7777-8888-9999-AAAAAAAAAAAA}";
    const std::string earlier = "{0000000A-0000-0000-0000-00000000000B}";
    // Each case adds a part whose unique id holds both Guids, one Guid or none, and states which
    // Guids the record must hold after the part is named.
    const struct {
        const char* name;
        std::string uniqueId;
        std::string mainAfter;  // empty: the null Guid
        std::string revisionAfter;
    } cases[] = {
        {"main and revision", main + "-" + revision, main, revision},
        {"a main Guid alone", main, main, ""},
        {"no Guid at all", "not an id", earlier, earlier},
        {"no id", "", earlier, earlier},
    };
    const auto record = [](const std::string& text) {
        return Host::toGuidRecord(text.empty() ? Guid() : Guid(String(text.c_str())));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API::StoredPart part;
        part.kind = API::LibZoneStampKind;
        part.documentName = std::string("Stamp ") + c.name;
        part.fileName = part.documentName + ".gsm";
        part.uniqueId = c.uniqueId;
        store().addPart(part);
        ZoneCategory category(office);
        API::ZoneCategoryRecord& held = category.editHostRecord().zoneCategory;
        // Both stamp Guids are first set to a known earlier value, so cases that write nothing can
        // be told apart from cases that write the null Guid.
        std::memcpy(held.stampMainGuid, record(earlier).bytes, 16);
        std::memcpy(held.stampRevisionGuid, record(earlier).bytes, 16);
        category.setStampName(String(part.documentName.c_str()));
        ASSERT_TRUE(category.getStamp().isValid());
        const API::ZoneCategoryRecord& written = category.getHostRecord().zoneCategory;
        EXPECT_EQ(std::memcmp(written.stampMainGuid, record(c.mainAfter).bytes, 16), 0);
        EXPECT_EQ(std::memcmp(written.stampRevisionGuid, record(c.revisionAfter).bytes, 16), 0);
    }
}

TEST_F(ZoneCategoryTest, AStampNameThatNamesNoPartLeavesTheStampEmptyAndTheGuidsAsTheyWere)
{
    ZoneCategory category(office);
    category.setStampName(String("Stamp Plain"));
    const API::ZoneCategoryRecord before = category.getHostRecord().zoneCategory;
    // An unknown stamp name is kept as text, the stamp link goes invalid, the Guids stay as Stamp
    // Plain set them and the parameters reload empty.
    category.setStampName(String("Nothing Like It"));
    EXPECT_FALSE(category.getStamp().isValid());
    const API::ZoneCategoryRecord& after = category.getHostRecord().zoneCategory;
    EXPECT_EQ(std::memcmp(after.stampMainGuid, before.stampMainGuid, 16), 0);
    EXPECT_EQ(std::memcmp(after.stampRevisionGuid, before.stampRevisionGuid, 16), 0);
    EXPECT_EQ(category.getStampName(), "Nothing Like It");
    EXPECT_EQ(category.getCount(), 0u) << "reloaded from an empty store";
}

TEST_F(ZoneCategoryTest, ACategoryNamedByAnUnknownNameIsANewOneCarryingTheName)
{
    // An unknown name makes a category that is not valid, has no link into a specification, is
    // typed as a zone category and keeps the name; a known name finds Office.
    ZoneCategory unknown(String("Storage"));
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.getLink().getIndex(), 0);
    EXPECT_EQ(unknown.getLink().getSpecification(), nullptr);
    EXPECT_EQ(unknown.getHostRecord().header.typeID, AttributeType::ZoneCategory);
    EXPECT_EQ(unknown.getName(), "Storage");

    ZoneCategory known(String("Office"));
    EXPECT_TRUE(known.isValid());
    EXPECT_EQ(known.getIndex(), office);
}

TEST_F(ZoneCategoryTest, AnIndexTheProjectLacksGivesAZeroedCategoryWithoutStamp)
{
    // No attribute has index 77, so the record is zero apart from its type.
    ZoneCategory missing(77);
    EXPECT_EQ(missing.getHostRecord().header.typeID, AttributeType::ZoneCategory);
    EXPECT_EQ(missing.getStampName(), "");
    EXPECT_EQ(missing.getColour(), 0u);
    EXPECT_FALSE(missing.getStamp().isValid());
}

TEST_F(ZoneCategoryTest, ANewCategoryWithAStampGetsTheStampsDefaultParameters)
{
    ZoneCategory fresh;
    fresh.setName(String("Lab"));
    // A new category named with Stamp Area takes that stamp's default, A 0.5, once its parameters
    // are read again.
    fresh.setStampName(String("Stamp Area"));
    fresh.setLoaded(false);  // read again through the memo machinery
    EXPECT_DOUBLE_EQ(lengthIn(fresh, "A"), 0.5);
}

TEST_F(ZoneCategoryTest, TheStampsDefaultsComeOnlyFromAPartTheLibraryHas)
{
    // Each case states whether the category is stored, which stamp name to set and the expected A
    // default, with -1 where makeStampDefaults must answer no memo.
    const struct {
        const char* name;
        bool stored;
        const char* stampName;  // null: the stamp as read
        double a;               // -1: no defaults
    } cases[] = {
        {"a new category has no stamp", false, nullptr, -1.0},
        {"a stored category's stamp", true, nullptr, 0.5},
        {"a stamp name of no part", true, "Nothing Like It", -1.0},
        {"a stamp given by name", true, "Stamp Plain", 0.25},
        {"a new category given a stamp", false, "Stamp Plain", 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneCategory category = c.stored ? ZoneCategory(office) : ZoneCategory();
        category.ensureRecord();
        if (c.stampName != nullptr)
            category.setStampName(String(c.stampName));
        // A memo comes back only when the stamp resolves to a library part; a new category with no
        // stamp and a name of no part both give null.
        std::unique_ptr<API::AttributeDefMemo> memo(category.makeStampDefaults());
        ASSERT_EQ(memo != nullptr, c.a >= 0.0);
        if (memo == nullptr)
            continue;
        ParameterList defaults;
        ASSERT_TRUE(defaults.readHandle(memo->params));
        EXPECT_DOUBLE_EQ(lengthIn(defaults, "A"), c.a);
        API::disposeParameterHandle(&memo->params);
        API::disposeAttributeDefMemo(memo.get());
    }
}

TEST_F(ZoneCategoryTest, ANewCategoryWithoutStampLoadsNoParameters)
{
    // With no stamp there are no parameters to read, and the category still counts as loaded.
    ZoneCategory fresh;
    EXPECT_EQ(fresh.getCount(), 0u);
    EXPECT_TRUE(fresh.isLoaded()) << "marked loaded, not asked again";
}

TEST_F(ZoneCategoryTest, AssignmentAndCopiesTakeTheParametersWithTheRecord)
{
    ZoneCategory source(office);
    source.setStampName(String("Stamp Plain"));  // parameters A 0.25
    ZoneCategory target(office);                 // its own, A 0.75
    ASSERT_DOUBLE_EQ(lengthIn(target, "A"), 0.75);
    // Assignment replaces the target's A of 0.75 with the source's stamp parameters, together with
    // its record and stamp link.
    target = source;
    EXPECT_DOUBLE_EQ(lengthIn(target, "A"), 0.25) << "the stamp's parameters travel with its name";
    EXPECT_DOUBLE_EQ(lengthIn(target, "textHeight"), 0.003);
    EXPECT_EQ(target.getStampName(), "Stamp Plain");
    EXPECT_EQ(target.getStamp().getIndex(), plainStamp);

    // Copy construction and clone carry the same A of 0.25.
    const ZoneCategory copy(source);
    EXPECT_DOUBLE_EQ(lengthIn(copy, "A"), 0.25);
    std::unique_ptr<ZoneCategory> clone(source.clone());
    EXPECT_DOUBLE_EQ(lengthIn(*clone, "A"), 0.25);
}

TEST_F(ZoneCategoryTest, StoringAChangedStampWritesRecordAndParametersToTheHost)
{
    ZoneCategory category(office);
    category.setStampName(String("Stamp Plain"));
    category.setCategoryCode(String("OF-2"));
    // Storing writes the stamp name and code to the table's record and the parameters to the
    // attribute's memo, where A reads 0.25.
    ASSERT_TRUE(specification()->storeAttribute(category));
    const API::Attribute* stored = table().find(AttributeType::ZoneCategory, office);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(String::ofField(stored->zoneCategory.stampName), "Stamp Plain");
    EXPECT_EQ(String::ofField(stored->zoneCategory.categoryCode), "OF-2");
    const API::AttributeDefMemo* memo = table().findMemo(AttributeType::ZoneCategory, office);
    ASSERT_NE(memo, nullptr);
    ParameterList written;
    ASSERT_TRUE(written.readHandle(memo->params));
    EXPECT_DOUBLE_EQ(lengthIn(written, "A"), 0.25);
}

TEST_F(ZoneCategoryTest, EveryPathGivesBackTheHostMemoryItTook)
{
    ZoneCategory(office).getCount();  // the project's own caches fill on first use
    ZoneCategory stored(office);
    stored.setStampName(String("Stamp Plain"));
    ASSERT_TRUE(specification()->storeAttribute(stored));
    // Each path runs inside its own MemoryLeakCheck scope, which spans everything the path takes
    // and gives back.
    const struct {
        const char* name;
        std::function<void()> path;
    } cases[] = {
        {"read with parameters", [&] { ZoneCategory(office).getCount(); }},
        {"stamp by name and memo",
         [&] {
             ZoneCategory category(office);
             category.setStampName(String("Stamp Plain"));
             API::AttributeDefMemo* memo = category.makeHostMemo();
             // The memo's contents are given back through disposeAttributeDefMemo and the memo
             // object itself through delete.
             API::disposeAttributeDefMemo(memo);
             delete memo;
         }},
        {"a stamp of no part", [&] { ZoneCategory(office).setStampName(String("Nothing Like It")); }},
        {"copies and assignment",
         [&] {
             ZoneCategory source(office);
             source.setStampName(String("Stamp Plain"));
             ZoneCategory target(office);
             target.getCount();
             target = source;
             std::unique_ptr<ZoneCategory> clone(target.clone());
         }},
        {"a new category",
         [&] {
             ZoneCategory fresh;
             fresh.setStampName(String("Stamp Area"));
         }},
        // The host keeps what is stored: stored once before, the same again
        // must take nothing more.
        {"stored again",
         [&] {
             ZoneCategory category(office);
             category.setStampName(String("Stamp Plain"));
             specification()->storeAttribute(category);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryLeakCheck check;
        c.path();
    }
}

TEST_F(ZoneCategoryTest, TheCreatorTakesZoneCategoryRecordsOnly)
{
    API::Attribute record;
    API::clearAttribute(record);
    // A pen record is refused with nullptr; only a zone category record yields a ZoneCategory.
    record.header.typeID = AttributeType::Pen;
    EXPECT_EQ(ZoneCategory::create(record, AttributeLink()), nullptr);
    record.header.typeID = AttributeType::ZoneCategory;
    std::unique_ptr<orvanta::Attribute> made(ZoneCategory::create(record, AttributeLink()));
    EXPECT_NE(dynamic_cast<ZoneCategory*>(made.get()), nullptr);
}

// A bare in-process fixture without the library fixture's registration, so the test shows that
// registerAttributeCreators alone covers zone categories.
class ZoneCategoryRegistration : public envtest::InProcess {};

TEST_F(ZoneCategoryRegistration, TheAddOnsAttributeCreatorsIncludeZoneCategories)
{
    registerAttributeCreators();
    // Adds a category with an empty stamp name and reads it back through the specification.
    const std::int32_t index = host.getProject().getAttributes().addZoneCategory("Hall", "H", "", {0, 0, 0});
    std::unique_ptr<orvanta::Attribute> made =
        Host::get().getSpecification()->getAttribute(AttributeLink(index, AttributeType::ZoneCategory));
    EXPECT_NE(dynamic_cast<ZoneCategory*>(made.get()), nullptr);
}

}  // namespace
