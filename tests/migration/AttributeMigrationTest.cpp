// The attribute migration element by element: mapped pens, fills (their flag
// half kept as 1 or 0), composites, surfaces (always flagged) and building
// materials role by role, attribute-valued parameters cell by cell, the pens
// of text styles and of dimension points, and what is left alone.

#include "AttributeMigration.h"

#include "AttributeConfigDatabase.h"
#include "DialogScript.h"
#include "MigrateAttributes.h"
#include "MigrationPrefs.h"

#include "MigrationFixture.h"

#include "host/api/AssemblyRecords.h"
#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "host/api/LabelRecords.h"
#include "attributes/AttributeType.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/DimensionMemo.h"
#include "elements/GenericElement.h"
#include "elements/Label.h"
#include "elements/LineElement.h"
#include "elements/PolyLine.h"
#include "elements/Spline.h"
#include "elements/SplinePoint.h"
#include "elements/Text.h"
#include "geometry/CadPolygon.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "foundation/HistoryLog.h"
#include "host/dg/Alert.h"
#include "parameters/FillParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/ParameterMemo.h"
#include "parameters/PenParameter.h"
#include "parameters/StringParameter.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace migrationtest::attributerun {

using namespace orvanta;
using ::migration::AttributeConfiguration;
using ::migration::AttributeConfigurationPtr;

namespace {

// A bare element whose attributes by role are plain index records, so that
// a test can see exactly what the migration wrote, flag halves included.
class RoleElement : public GenericElement {
public:
    // Builds the element from an all-zero host record and an empty link, so no host element stands
    // behind it. Every role value it answers comes from the public maps below, and the tests seed
    // and read those maps directly.
    RoleElement() : GenericElement(emptyRecord(), ElementLink()) {}

    // The copy takes all five maps, so a clone answers the same role values as the element it came
    // from.
    Element* clone() const override { return new RoleElement(*this); }

    // Answers a new Pen on each call, which the caller owns. A role that was never set answers
    // index 0 rather than null, so every pen role of this element has some pen.
    Pen* getPen(std::int32_t role) const override
    {
        return new Pen(AttributeLink(valueOf(pens, role), AttributeType::Pen));
    }
    // Keeps only the pen's index. Fills, composites and surfaces keep the whole index record
    // instead, so a flag half can only be seen in those maps.
    void setPen(const Pen& pen, std::int32_t role) override { pens[role] = pen.getIndex(); }
    // Fills are looked up before composites, so a role present in both maps answers its fill. A
    // role in neither map answers null, unlike the pen, surface and material getters.
    Pattern* getFillOrComposite(std::int32_t role) const override
    {
        if (fills.count(role) != 0)
            return new Fill(AttributeLink(fills.at(role), AttributeType::Fill));
        if (composites.count(role) != 0)
            return new Composite(AttributeLink(composites.at(role), AttributeType::Composite));
        return nullptr;
    }
    // Picks the map by the pattern's dynamic type: a Composite goes to composites and anything
    // else to fills, with its flag half kept. The role is not erased from the other map, so a fill
    // stored earlier under the same role still wins in the getter.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override
    {
        if (dynamic_cast<const Composite*>(&pattern) != nullptr)
            composites[role] = pattern.getLink().getIndexRecord();
        else
            fills[role] = pattern.getLink().getIndexRecord();
    }
    // The link is built from the raw stored value, so a flag half written with withFlag reaches
    // the Finish the migration reads. A role that was never set answers index 0.
    Finish* getFinish(std::int32_t role) const override
    {
        return new Finish(AttributeLink(valueOf(surfaces, role), AttributeType::Finish));
    }
    // Stores the full index record, so the flag the migration writes can be checked (for example
    // withFlag(2, 1)).
    void setFinish(const Finish& finish, std::int32_t role) override
    {
        surfaces[role] = finish.getLink().getIndexRecord();
    }
    // Like getPen, an unset role answers index 0 and never null.
    Material* getBuildingMaterial(std::int32_t role) const override
    {
        return new Material(AttributeLink(valueOf(materials, role), AttributeType::Material));
    }
    // Keeps only the index, as setPen does.
    void setBuildingMaterial(const Material& material, std::int32_t role) override
    {
        materials[role] = material.getIndex();
    }

    // Role number to stored value for each kind. Reading a map through operator[] inserts 0 for an
    // absent role, and 0 is also what the getters answer for it.
    std::map<std::int32_t, std::int32_t> pens, fills, composites, surfaces, materials;

private:
    // memset through void* zero-fills every field of the host record, the header included, before
    // the element is built from it.
    static API::Element emptyRecord()
    {
        API::Element record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        return record;
    }
    // Returns 0 when the role is missing from the map.
    static std::int32_t valueOf(const std::map<std::int32_t, std::int32_t>& map, std::int32_t role)
    {
        auto entry = map.find(role);
        return entry != map.end() ? entry->second : 0;
    }
};

// A role element with dimension points that holds them without a host.
class DimensionElement : public RoleElement, public DimensionMemo {
public:
    // Marks the memo as loaded, and loadPart below does nothing. Points added with appendPoint
    // therefore stay as given, and nothing is fetched from a host.
    DimensionElement() { setLoaded(true); }
    // Left empty because there is no host record to load a memo part from.
    void loadPart(std::uint64_t, ElementMemoStore*&) override {}
};

// A role element with a parameter list that holds it without a host.
class ParameterElement : public RoleElement, public ParameterMemo {
public:
    // Same arrangement as DimensionElement: the parameter list is marked loaded, so appended
    // parameters are the whole list.
    ParameterElement() { setLoaded(true); }
    // Never loads anything, so the list holds only what a test appends.
    void loadPart(std::uint64_t, ElementMemoStore*&) override {}
};

// Packs the flag into the high 16 bits and the index into the low 16. For example, withFlag(1, 7)
// = 7·65536 + 1 = 458753 and withFlag(2, 1) = 65538. The index goes through uint16 first, so a
// negative index cannot spill sign bits into the flag half.
std::int32_t withFlag(std::int32_t index, std::uint16_t flag)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(flag) << 16) | static_cast<std::uint16_t>(index));
}

// Base fixture for the element-level tests. It fills the host attribute table with a few
// attributes of each kind and gives every test an empty configuration that is passed straight to
// the migration functions.
class AttributeMigration : public MigrationInProcess {
protected:
    void SetUp() override
    {
        MigrationInProcess::SetUp();
        // Four pens, three fills, two composites, three surfaces and two materials. The mappings
        // in these tests use indices within those counts.
        API::AttributeTable& table = host.getProject().getAttributes();
        for (const char* name : {"Pen A", "Pen B", "Pen C", "Pen D"})
            table.add(AttributeType::Pen, name);
        for (const char* name : {"Fill A", "Fill B", "Fill C"})
            table.add(AttributeType::Fill, name);
        for (const char* name : {"Composite A", "Composite B"})
            table.add(AttributeType::Composite, name);
        for (const char* name : {"Surface A", "Surface B", "Surface C"})
            table.add(AttributeType::Finish, name);
        for (const char* name : {"Material A", "Material B"})
            table.add(AttributeType::Material, name);
        // Resets the framework after the table is filled, so what it reads matches the attributes
        // just added.
        Host::get().reset();
        // Each test starts with an empty configuration, so only the mappings it makes exist.
        configuration = std::make_shared<AttributeConfiguration>();
    }

    // Maps from to to in the configuration.
    template <class Kind>
    void map(std::int16_t from, std::int16_t to, bool use = true)
    {
        // A default-constructed Kind is used only for its type code. That lets one template map
        // Pen, Fill, Composite, Finish and Material alike.
        const Kind original{AttributeLink(from, Kind().getTypeCode())};
        const Kind replacement{AttributeLink(to, Kind().getTypeCode())};
        // makeMapping answers null when it makes no mapping. ASSERT returns from this void helper,
        // and the test goes on marked as failed.
        ASSERT_NE(configuration->makeMapping(original, replacement, use), nullptr);
    }

    // Handed directly to findReplacement, replacePens, migrateElement and the rest; it is never
    // stored in the database.
    AttributeConfigurationPtr configuration;
};

// Pen 1 is mapped to 2 and in use, pen 3 is mapped to 4 but switched off, and pen 4 is unmapped.
// Only pen 1 finds a replacement. A found replacement must have the original's kind, and a null
// configuration finds nothing.
TEST_F(AttributeMigration, FindsOnlyMappingsInUse)
{
    map<Pen>(1, 2);
    map<Pen>(3, 4, false);
    struct Case {
        std::int16_t pen;
        // 0 stands for a null result, because no real replacement index here is 0.
        std::int32_t replacement;  // 0: none
    };
    const Case cases[] = {{1, 2}, {3, 0}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pen);
        const std::unique_ptr<Attribute> found =
            ::migration::findReplacement(Pen(AttributeLink(c.pen, AttributeType::Pen)), configuration);
        EXPECT_EQ(found != nullptr ? found->getIndex() : 0, c.replacement);
        // The replacement comes back as a Pen because the original was a Pen.
        EXPECT_TRUE(found == nullptr || dynamic_cast<Pen*>(found.get()) != nullptr);
    }
    // A null configuration answers null rather than failing.
    EXPECT_EQ(::migration::findReplacement(Pen(AttributeLink(std::int16_t(1), AttributeType::Pen)), nullptr), nullptr);
}

// Only roles 1 to 17 are walked: roles 0 and 18 keep pen 1 although pen 1 is mapped. Role 9 holds
// pen 3, whose mapping is off, so it stays 3.
TEST_F(AttributeMigration, PensOfEveryRoleFromOneToSeventeen)
{
    map<Pen>(1, 2);
    map<Pen>(3, 4, false);
    RoleElement element;
    element.pens = {{0, 1}, {1, 1}, {9, 3}, {17, 1}, {18, 1}};
    // changed reports that some role was rewritten. withMemo stays false because a plain role
    // element has no memo to store.
    bool changed = false;
    bool withMemo = false;
    ::migration::replacePens(configuration, element, changed, withMemo);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(withMemo);
    // Role 1 and role 17, the two ends of the walked range, become pen 2; the rest keep their
    // values.
    const std::map<std::int32_t, std::int32_t> expected = {{0, 1}, {1, 2}, {9, 3}, {17, 2}, {18, 1}};
    for (const auto& [role, index] : expected)
        EXPECT_EQ(element.pens[role], index) << "role " << role;
}

// Fill 1 maps to 2 and composite 1 maps to 2. Role 0 is not walked. Role 1 carries flag 7, which
// comes back as 1; role 3 has no flag and keeps 0. Role 5 holds the unmapped fill 3 and stays.
TEST_F(AttributeMigration, FillsKeepTheirFlagHalfAsOneOrZeroAndCompositesAreReplaced)
{
    map<Fill>(1, 2);
    map<Composite>(1, 2);
    RoleElement element;
    // withFlag(1, 7) puts index 1 in the low half and 7 in the high half.
    element.fills = {{0, 1}, {1, withFlag(1, 7)}, {3, 1}, {5, 3}};
    element.composites = {{2, 1}};
    bool changed = false;
    ::migration::replaceCompositesAndFills(configuration, element, changed);
    EXPECT_TRUE(changed);
    struct Case {
        std::int32_t role;
        std::int32_t record;
    };
    // withFlag(2, 0) equals plain 2, so role 3 gains no flag.
    const Case cases[] = {{0, 1}, {1, withFlag(2, 1)}, {3, withFlag(2, 0)}, {5, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(element.fills[c.role], c.record) << "role " << c.role;
    EXPECT_EQ(element.composites[2], 2);
}

// Surface 1 maps to 2. Any nonzero flag comes back as 1: role 1 goes from withFlag(1, 3) to
// withFlag(2, 1). Role 2 has no flag half and keeps surface 1.
TEST_F(AttributeMigration, SurfacesWithAFlagHalfAreReplacedAndAlwaysFlagged)
{
    map<Finish>(1, 2);
    RoleElement element;
    // Role 9, the last surface role set here, carries flag 1 and is replaced like role 1.
    element.surfaces = {{0, withFlag(1, 3)}, {1, withFlag(1, 3)}, {2, 1}, {9, withFlag(1, 1)}};
    bool changed = false;
    ::migration::replaceSurfaces(configuration, element, changed);
    EXPECT_TRUE(changed);
    // Role 0 is not walked; role 2 has no flag half on an element that is
    // not a library part.
    const std::map<std::int32_t, std::int32_t> expected = {
        {0, withFlag(1, 3)}, {1, withFlag(2, 1)}, {2, 1}, {9, withFlag(2, 1)}};
    for (const auto& [role, record] : expected)
        EXPECT_EQ(element.surfaces[role], record) << "role " << role;
}

// Only building-material roles 0 and 1 are walked: both become 2, while role 2 keeps 1.
TEST_F(AttributeMigration, ValidBuildingMaterialsOfRolesZeroAndOne)
{
    map<Material>(1, 2);
    RoleElement element;
    element.materials = {{0, 1}, {1, 1}, {2, 1}};
    bool changed = false;
    ::migration::replaceBuildingMaterials(configuration, element, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(element.materials[0], 2);
    EXPECT_EQ(element.materials[1], 2);
    EXPECT_EQ(element.materials[2], 1);
}

// Every kind is mapped but switched off. migrateElement then answers false and every role keeps
// its value, including the flagged surface.
TEST_F(AttributeMigration, AMappingNotInUseChangesNothing)
{
    map<Pen>(1, 2, false);
    map<Fill>(1, 2, false);
    map<Finish>(1, 2, false);
    map<Material>(1, 2, false);
    RoleElement element;
    element.pens = {{1, 1}};
    element.fills = {{1, 1}};
    element.surfaces = {{1, withFlag(1, 1)}};
    element.materials = {{0, 1}};
    bool withMemo = false;
    // withMemo stays false for a plain element on which nothing changed.
    EXPECT_FALSE(::migration::migrateElement(element, configuration, withMemo, nullptr));
    EXPECT_EQ(element.pens[1], 1);
    EXPECT_EQ(element.fills[1], 1);
    EXPECT_EQ(element.surfaces[1], withFlag(1, 1));
    EXPECT_EQ(element.materials[0], 1);
}

// Each attribute-valued parameter is rewritten value by value through the mapping of its own kind.
// The string parameter "1" stays text.
TEST_F(AttributeMigration, AttributeParametersAreMappedCellByCellFromTheLast)
{
    map<Fill>(1, 3);
    map<Pen>(2, 4);
    map<Finish>(1, 2);
    map<Material>(2, 1);
    ParameterElement element;
    auto fills = std::make_unique<FillParameter>(String("fills"), String(), 0, 2, 0, true);
    // With fill 1 → 3, the values 1, 2, 1, 1, 3, 1 become 3, 2, 3, 3, 3, 3: 2 and 3 are unmapped
    // fills and keep their values.
    fills->setValues({1, 2, 1, 1, 3, 1}, 2);
    element.append(std::move(fills));
    element.append(std::make_unique<PenParameter>(String("pen"), std::int16_t(2)));
    element.append(std::make_unique<FinishParameter>(String("surface"), std::int16_t(1)));
    element.append(std::make_unique<MaterialParameter>(String("material"), std::int16_t(2)));
    element.append(std::make_unique<StringParameter>(String("name"), String("1")));

    bool withMemo = false;
    EXPECT_TRUE(::migration::migrateElement(element, configuration, withMemo, nullptr));
    // The parameter list is held in the memo, so the element must be stored with it.
    EXPECT_TRUE(withMemo);
    const auto* mapped = dynamic_cast<FillParameter*>(element.find(String("fills")));
    ASSERT_NE(mapped, nullptr);
    // The existing 3 in the list is indistinguishable from a migrated 1 afterwards.
    EXPECT_EQ(mapped->getValues(), std::vector<std::int16_t>({3, 2, 3, 3, 3, 3}));
    EXPECT_EQ(dynamic_cast<PenParameter*>(element.find(String("pen")))->getValues().at(0), 4);
    EXPECT_EQ(dynamic_cast<FinishParameter*>(element.find(String("surface")))->getValues().at(0), 2);
    EXPECT_EQ(dynamic_cast<MaterialParameter*>(element.find(String("material")))->getValues().at(0), 1);
    // A string parameter is not touched even though its text reads like an index.
    EXPECT_EQ(element.find(String("name"))->getText(0, 0), String("1"));
}

// An element holding a parameter list answers true and asks for its memo even with an empty
// configuration.
TEST_F(AttributeMigration, ALibraryPartElementIsStoredWithItsMemoEvenUnchanged)
{
    ParameterElement element;
    bool withMemo = false;
    EXPECT_TRUE(::migration::migrateElement(element, configuration, withMemo, nullptr));
    EXPECT_TRUE(withMemo);

    RoleElement plain;
    // withMemo went in as true from the call above. This call sets it back to false, so
    // migrateElement sets the flag rather than only raising it.
    EXPECT_FALSE(::migration::migrateElement(plain, configuration, withMemo, nullptr));
    EXPECT_FALSE(withMemo);
}

// Each dimension point's note pen is mapped on its own and written back into the point. With pen 1
// → 3, pens 1, 2, 1 become 3, 2, 3.
TEST_F(AttributeMigration, DimensionPointPensGoBackIntoThePoints)
{
    map<Pen>(1, 3);
    DimensionElement element;
    for (std::int16_t pen : {1, 2, 1}) {
        API::DimensionElem record;
        // Zeroes the whole point record so only the note pen carries a value.
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.note.pen = pen;
        // Each point is built from the record and handed over as a raw pointer.
        element.appendPoint(new DimensionPoint(&record));
    }
    bool withMemo = false;
    EXPECT_TRUE(::migration::migrateElement(element, configuration, withMemo, nullptr));
    EXPECT_TRUE(withMemo);
    std::vector<std::int16_t> pens;
    // Reads the pens back through the points' records, not through roles.
    for (std::uint32_t index = 0; index < element.getPointCount(); ++index)
        pens.push_back(element.getPoint(index)->getRecord().note.pen);
    EXPECT_EQ(pens, std::vector<std::int16_t>({3, 2, 3}));
}

// ---- Elements of the host ----------------------------------------------------

class HostElementMigration : public AttributeMigration {
protected:
    // Places an element on the floor plan and answers the framework's element.
    std::unique_ptr<Element> placed(std::int32_t type, void (*fill)(API::HostElement&))
    {
        // Adds a host element of the given type, lets the callback fill its record, and resets the
        // framework so the plan sees the new element.
        API::HostElement& element = host.getProject().addElement(type);
        fill(element);
        Host::get().reset();
        Plan* plan = Host::get().getPlan();
        // Looks the element up by the guid the host gave its header.
        ElementLink link(Host::toGuid(element.record.header.guid), plan);
        // The caller owns the element the plan answers.
        return std::unique_ptr<Element>(plan->getElement(link));
    }
};

// A text label with contour and text pens 1 and a text whose first style run uses pen 1. After
// migration, pen roles 1 and 16 and that style run all read pen 2, and the label must be stored
// with its memo.
TEST_F(HostElementMigration, ATextLabelsPensAndTextStylePensAreMappedWithItsMemo)
{
    map<Pen>(1, 2);
    std::unique_ptr<Element> element = placed(API::LabelType, [](API::HostElement& label) {
        label.record.label().labelClass = API::TextLabelClass;
        label.record.label().contourPen = 1;
        label.record.label().textPen = 1;
    });
    auto* label = dynamic_cast<Label*>(element.get());
    ASSERT_NE(label, nullptr);
    StyledString text("Room");
    TextStyle style;
    style.setPen(Pen(AttributeLink(std::int16_t(1), AttributeType::Pen)));
    text.applyStyle(style, 0);
    // The styled text goes onto the framework label, not into the host record, so the style pen
    // reaches the migration only through the label.
    label->setText(text, false);

    bool withMemo = false;
    EXPECT_TRUE(::migration::migrateElement(*label, configuration, withMemo, nullptr));
    EXPECT_TRUE(withMemo);
    EXPECT_EQ(std::unique_ptr<Pen>(label->getPen(1))->getIndex(), 2);
    EXPECT_EQ(std::unique_ptr<Pen>(label->getPen(16))->getIndex(), 2);
    EXPECT_EQ(label->getText().getStyleRun(0).value->getPen().getIndex(), 2);
}

// An object and a symbol label whose library part index 99 is not in the project's library. Both
// answer false and keep contour pen 1, although pen 1 is mapped.
TEST_F(HostElementMigration, ElementsLeftAlone)
{
    map<Pen>(1, 2);
    struct Case {
        const char* name;
        std::int32_t type;
        void (*fill)(API::HostElement&);
    };
    const Case cases[] = {
        {"an object whose part is missing", API::ObjectType,
         [](API::HostElement& object) {
             object.record.object().libraryPartIndex = 99;
             object.record.object().contourPen = 1;
         }},
        {"a symbol label whose part is missing", API::LabelType,
         [](API::HostElement& label) {
             label.record.label().labelClass = API::SymbolLabelClass;
             label.record.label().libraryPartIndex = 99;
             label.record.label().contourPen = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Element> element = placed(c.type, c.fill);
        ASSERT_NE(element, nullptr);
        // withMemo starts true here; only the answer and the pen are checked.
        bool withMemo = true;
        EXPECT_FALSE(::migration::migrateElement(*element, configuration, withMemo, nullptr));
        EXPECT_EQ(std::unique_ptr<Pen>(element->getPen(1))->getIndex(), 1);
    }
}

// ---- The run over the drawings of a scope -----------------------------------

// "Migration Settings" and its "Entire Project" radio.
constexpr std::int16_t OptionsResource = 32511;
// Item number of the "Entire Project" radio in the options dialog.
constexpr std::int16_t EntireProjectItem = 8;

// Two storeys and a section, each with a chair drawn in pen 1, and a
// configuration mapping pen 1 to pen 2 remembered for the run.
class AttributeRun : public AttributeMigration {
protected:
    // Adds a second storey and a section, and one chair library part. A chair in pen 1 is placed
    // on each storey and in the section, with element ids that penOf looks up.
    void SetUp() override
    {
        AttributeMigration::SetUp();
        API::HostProject& project = host.getProject();
        project.addStorey(1, 3.0, "First Floor");
        section = project.addDatabase(API::SectionDatabase, "S1").guid;
        API::StoredPart part;
        part.kind = API::LibObjectKind;
        part.documentName = "Chair";
        const std::int32_t chair = project.getLibrary().addPart(part);
        // Captures the chair's library index by value. The element id is what later finds each
        // chair in the host, whichever element object it ends up in.
        const auto placeChair = [chair](API::HostElement& element, const char* id) {
            element.record.object().libraryPartIndex = chair;
            element.record.object().contourPen = 1;
            element.elementId = id;
        };
        placeChair(project.addElement(API::ObjectType, 0), "ground");
        placeChair(project.addElement(API::ObjectType, 1), "first");
        placeChair(project.addElementTo(API::SectionDatabase, section, API::ObjectType), "section");
        // Resets the framework so the storey, section and chairs just added are seen.
        Host::get().reset();
    }

    // Remembers the configuration and scope, as the options dialog does on OK.
    void remember(std::int32_t scope, bool withConfiguration = true)
    {
        // Fetches the configuration database at the add-on's database scope and creates a record
        // named "Run". The pen mapping is made on the object getRecord answered, and the run must
        // see that same object.
        auto* database = dynamic_cast<::migration::AttributeConfigDatabase*>(
            addon().getPackage(::migration::AttributeConfigDatabase::Code, ::migration::MigrationAddon::DatabaseScope));
        ASSERT_NE(database, nullptr);
        const Guid key = database->createRecord(Guid(), String("Run"), Guid());
        remembered = database->getRecord(key, false);
        remembered->makeMapping(Pen(AttributeLink(std::int16_t(1), AttributeType::Pen)),
                                Pen(AttributeLink(std::int16_t(2), AttributeType::Pen)), true);
        auto* prefs = dynamic_cast<::migration::MigrationPrefs*>(
            Host::get().getProject()->getPackage(::migration::MigrationPrefs::Code));
        ASSERT_NE(prefs, nullptr);
        // The scope values used by these tests: 0 is the current selection, 1 the current view and
        // 2 the entire project.
        prefs->setScope(::migration::AttributeConfigDatabase::Code, scope);
        // Leaving out the configuration stores only the scope, so the run has none to start from.
        if (withConfiguration)
            prefs->setConfiguration(::migration::AttributeConfigDatabase::Code, key);
    }

    // Makes a database current in its window, as after the user's switch.
    void show(std::int32_t type, const API::GuidRecord& guid = {})
    {
        // Both the current database and its window are switched, then the framework is reset. The
        // logs are cleared so request counts cover only what follows.
        ASSERT_TRUE(host.getProject().setCurrentDatabase(type, guid));
        ASSERT_TRUE(host.getProject().setCurrentWindow(type, guid));
        Host::get().reset();
        host.clearLogs();
    }

    // Reads the pen straight from the host record, so it shows what the run stored.
    std::int16_t penOf(const char* id) { return host.getProject().findElementById(id)->record.object().contourPen; }

    std::vector<std::int16_t> pens() { return {penOf("ground"), penOf("first"), penOf("section")}; }

    API::GuidRecord section;
    AttributeConfigurationPtr remembered;
};

// Each scope and view decides which chairs are migrated and how many element stores (MELM
// requests) the run makes. The undo step, progress texts and absence of alerts are checked for
// every case, including those that change nothing.
TEST_F(AttributeRun, MigratesTheDrawingsOfItsScope)
{
    struct Case {
        const char* name;
        std::int32_t scope;
        std::int32_t database;
        bool inSection;
        std::vector<std::int16_t> pens;
        // Number of MELM requests. For the entire project this is one per chair, three in all.
        std::size_t stores;
    };
    const Case cases[] = {
        {"entire project: the plan once with all storeys, the section once",
         2,
         API::FloorPlanDatabase,
         false,
         {2, 2, 2},
         3},
        {"current view on the plan: the current storey", 1, API::FloorPlanDatabase, false, {2, 1, 1}, 1},
        {"current view on the section", 1, API::SectionDatabase, true, {1, 1, 2}, 1},
        {"current view on the 3D window: nothing", 1, API::Model3DDatabase, false, {1, 1, 1}, 0},
        {"current view on a layout: nothing", 1, API::LayoutDatabase, false, {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from pen 1 everywhere.
        for (const char* id : {"ground", "first", "section"})
            host.getProject().findElementById(id)->record.object().contourPen = 1;
        API::GuidRecord database;
        // Only the layout case needs a layout database to show.
        if (c.database == API::LayoutDatabase)
            database = host.getProject().addDatabase(API::LayoutDatabase, "L1").guid;
        if (c.inSection)
            database = section;
        show(c.database, database);
        remember(c.scope);
        // Clears recorded alerts, so an empty record list means this run raised none.
        DG::AlertScript::Clear();

        // Answers true even when the view is the 3D window or a layout and nothing is migrated.
        EXPECT_TRUE(::migration::runAttributeMigration());
        EXPECT_EQ(pens(), c.pens);
        EXPECT_EQ(host.countRequests(API::selectorFromText("MELM")), c.stores);
        EXPECT_EQ(host.getUndoList(), std::vector<std::string>({"Attribute Migration"}));
        EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
        EXPECT_EQ(host.getProgress().title, "Attribute Migration");
        EXPECT_EQ(host.getProgress().phaseText, "Migrating Attributes");
        // The drawing that was current is current again.
        EXPECT_EQ(host.getProject().getCurrentDatabase().typeCode, c.database);
    }
}

// With scope 0 only the selected ground-floor chair is migrated and stored, once.
TEST_F(AttributeRun, CurrentSelectionMigratesTheSelectedElementsOnly)
{
    show(API::FloorPlanDatabase);
    const API::GuidRecord ground = host.getProject().findElementById("ground")->record.header.guid;
    host.getProject().select(API::FloorPlanDatabase, {}, {ground});
    remember(0);
    EXPECT_TRUE(::migration::runAttributeMigration());
    EXPECT_EQ(pens(), std::vector<std::int16_t>({2, 1, 1}));
    EXPECT_EQ(host.countRequests(API::selectorFromText("MELM")), 1u);
}

// Both starting states of groups are tried. Afterwards the groups must be in the state they
// started in. Two SUSP requests are counted only when groups started active, and none when they
// were already suspended.
TEST_F(AttributeRun, GroupSuspensionIsRestoredEitherWay)
{
    for (const bool suspended : {false, true}) {
        SCOPED_TRACE(suspended);
        // Forces groups active when suspended is false and inactive when it is true.
        if (Host::get().areGroupsActive() == suspended)
            Host::get().setGroupsActive(!suspended);
        show(API::FloorPlanDatabase);
        remember(2);
        EXPECT_TRUE(::migration::runAttributeMigration());
        EXPECT_EQ(Host::get().areGroupsActive(), !suspended);
        // Suspended during the run when groups were active.
        EXPECT_EQ(host.countRequests(API::selectorFromText("SUSP")), suspended ? 0u : 2u);
    }
}

// With a scope but no configuration, the run still answers true. It changes no pen and adds no
// undo step, and its last transaction log entry is "FAILED INIT: Attribute Migration".
TEST_F(AttributeRun, WithoutARememberedConfigurationNothingStarts)
{
    show(API::FloorPlanDatabase);
    remember(2, false);
    EXPECT_TRUE(::migration::runAttributeMigration());
    EXPECT_EQ(pens(), std::vector<std::int16_t>({1, 1, 1}));
    EXPECT_TRUE(host.getUndoList().empty());
    HistoryLog& log = Host::get().getTransactionLog();
    ASSERT_GT(log.getCount(), 0u);
    // The entry is read as text through cStr and compared in full.
    EXPECT_EQ(std::string(log.getEntry(log.getCount() - 1).text.cStr()), "FAILED INIT: Attribute Migration");
}

// The command opens "Migrate Attributes", and the script switches it to Entire Project before
// pressing OK or Cancel. The stored scope was the current view, so migrating all three chairs on
// OK shows the dialog's choice is the one run.
TEST_F(AttributeRun, TheCommandRunsWhatTheOptionsDialogChose)
{
    struct Case {
        const char* name;
        std::int16_t button;  // 1 OK, 2 Cancel
        std::vector<std::int16_t> pens;
        std::size_t undoSteps;
    };
    const Case cases[] = {{"OK over the entire project", 1, {2, 2, 2}, 1}, {"Cancel", 2, {1, 1, 1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets every chair to pen 1 so the Cancel case does not see the OK case's result.
        for (const char* id : {"ground", "first", "section"})
            host.getProject().findElementById(id)->record.object().contourPen = 1;
        show(API::FloorPlanDatabase);
        remember(1);
        std::string title;
        DialogScript script;
        script.then(OptionsResource, [&](std::int16_t id) {
            title = DG::Testing::FindDialog(id)->title;
            DG::Testing::Click(id, EntireProjectItem);
            DG::Testing::Click(id, c.button);
        });
        // publish answers false after both OK and Cancel.
        EXPECT_FALSE(addon().publish(orvanta::Event(::migration::MigrateAttributes::Key)));
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(title, "Migrate Attributes");
        EXPECT_EQ(pens(), c.pens);
        EXPECT_EQ(host.getUndoList().size(), c.undoSteps);
    }
}

// ---- Beams and columns: the segments of an assembly ---------------------------

// A beam on the ground floor whose two segments are made of material 1, with
// the remembered configuration also mapping material 1 to material 2.
class AssemblyRun : public AttributeRun {
protected:
    // Builds a ground-floor beam ending at x = 4.0 with two segment elements owned by it, each of
    // building material 1. The beam's memo holds the segment records, three cuts and two schemes
    // of fixed length 2.0, all as raw bytes.
    void SetUp() override
    {
        AttributeRun::SetUp();
        API::HostProject& project = host.getProject();
        API::HostElement& beam = project.addElement(API::BeamType, 0);
        beam.record.beam().end = API_Coord{4.0, 0.0};
        beamGuid = beam.record.header.guid;
        std::vector<API::SegmentRecord> records;
        for (int i = 0; i < 2; ++i) {
            API::HostElement& segment = project.addElement(API::BeamSegmentType, 0);
            // Each segment names the beam as its owner. Its record is also copied into the beam's
            // memo, so the same segment is reachable both ways.
            segment.record.segment().ownerGuid = beamGuid;
            segment.record.segment().buildingMaterial = 1;
            segmentGuids.push_back(segment.record.header.guid);
            API::SegmentRecord record;
            record.header = segment.record.header;
            record.segment = segment.record.segment();
            records.push_back(record);
        }
        // Three zeroed cut records for the two segments.
        const std::vector<API::SegmentCutRecord> cuts(3);
        std::vector<API::SegmentSchemeRecord> schemes(2);
        for (API::SegmentSchemeRecord& scheme : schemes)
            scheme.fixedLength = 2.0;
        // The memo parts are set from the raw bytes of the vectors.
        beam.memo["beamSegments"].set(bytesOf(records));
        beam.memo["assemblySegmentCuts"].set(bytesOf(cuts));
        beam.memo["assemblySegmentSchemes"].set(bytesOf(schemes));
        Host::get().reset();
    }

    template <class T>
    static std::string bytesOf(const std::vector<T>& values)
    {
        // Copies values.size() · sizeof(T) bytes, so the memo holds the records exactly as laid
        // out in memory.
        return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }

    // Adds material 1 → 2 to the remembered configuration on top of its pen mapping.
    void rememberWithMaterials(std::int32_t scope)
    {
        remember(scope);
        remembered->makeMapping(Material(AttributeLink(std::int16_t(1), AttributeType::Material)),
                                Material(AttributeLink(std::int16_t(2), AttributeType::Material)), true);
    }

    // Reads each segment's material from the host records, in the order the segments were made.
    std::vector<std::int32_t> segmentMaterials()
    {
        std::vector<std::int32_t> materials;
        for (const API::GuidRecord& guid : segmentGuids)
            materials.push_back(host.getProject().findElement(guid)->record.segment().buildingMaterial);
        return materials;
    }

    API::GuidRecord beamGuid;
    std::vector<API::GuidRecord> segmentGuids;
};

// With only the beam selected, its two segments are stored, giving two MELM requests, and both
// become material 2. The beam's own record is not stored, and no chair changes.
TEST_F(AssemblyRun, ASelectedBeamHasItsSegmentsStoredAndNotItsOwnRecord)
{
    show(API::FloorPlanDatabase);
    host.getProject().select(API::FloorPlanDatabase, {}, {beamGuid});
    rememberWithMaterials(0);
    EXPECT_TRUE(::migration::runAttributeMigration());
    EXPECT_EQ(segmentMaterials(), std::vector<std::int32_t>({2, 2}));
    EXPECT_EQ(host.countRequests(API::selectorFromText("MELM")), 2u);
    // The chair on the same storey was not selected.
    EXPECT_EQ(pens(), std::vector<std::int16_t>({1, 1, 1}));
}

// Over the current view the segments are migrated as elements of the ground floor, along with the
// ground chair. That makes three stores: two segments and one chair.
TEST_F(AssemblyRun, OverTheCurrentViewTheBeamGoesThroughTheElementMigration)
{
    show(API::FloorPlanDatabase);
    rememberWithMaterials(1);
    EXPECT_TRUE(::migration::runAttributeMigration());
    // The beam answers no role of its own and is not stored; its segments,
    // elements of the storey in their own right, are.
    EXPECT_EQ(segmentMaterials(), std::vector<std::int32_t>({2, 2}));
    EXPECT_EQ(pens(), std::vector<std::int16_t>({2, 1, 1}));
    EXPECT_EQ(host.countRequests(API::selectorFromText("MELM")), 3u);
}

// ---- Construction elements over the entire project ---------------------------

// One attribute as an element answers it for a role.
struct RoleValue {
    // Which getter answered: 0 pen, 1 fill or composite, 2 surface, 3 building material.
    std::int32_t kind;  // 0 pen, 1 fill or composite, 2 surface, 3 building material
    std::int32_t role;
    attribute_id type;
    std::int32_t index;
    // High half of the index record. It stays 0 for attributes built from a plain index.
    std::uint16_t flag;

    bool operator==(const RoleValue&) const = default;
};

// Lets gtest print a RoleValue when a comparison fails.
std::ostream& operator<<(std::ostream& out, const RoleValue& value)
{
    return out << "kind " << value.kind << " role " << value.role << " type " << static_cast<int>(value.type)
               << " index " << value.index << " flag " << value.flag;
}

// Null, meaning the role holds nothing, gives nullopt, so the role is left out of the list.
std::optional<RoleValue> valueOf(std::int32_t kind, std::int32_t role, const Attribute* attribute)
{
    if (attribute == nullptr)
        return std::nullopt;
    // Splits the index record into halves. For example, 65538 gives index 2 and flag 1.
    const auto record = static_cast<std::uint32_t>(attribute->getLink().getIndexRecord());
    return RoleValue{kind, role, attribute->getLink().getType(), static_cast<std::int16_t>(record & 0xffff),
                     static_cast<std::uint16_t>(record >> 16)};
}

// Every role the run walks, as the element answers it.
std::vector<RoleValue> rolesOf(const Element& element)
{
    // Roles are listed in a fixed order, so the lists read before and after a run line up entry by
    // entry.
    std::vector<RoleValue> roles;
    // Skips nullopt, so a role that answers null leaves no entry.
    const auto add = [&roles](std::optional<RoleValue> value) {
        if (value)
            roles.push_back(*value);
    };
    // The same ranges the element tests above show being walked: pens 1–17, patterns 1–5, surfaces
    // 1–9, materials 0–1.
    for (std::int32_t role = 1; role <= 17; ++role)
        add(valueOf(0, role, std::unique_ptr<Pen>(element.getPen(role)).get()));
    for (std::int32_t role = 1; role <= 5; ++role) {
        const std::unique_ptr<Pattern> pattern(element.getFillOrComposite(role));
        // A pattern that is not an Attribute casts to null and is skipped like an empty role.
        add(valueOf(1, role, dynamic_cast<const Attribute*>(pattern.get())));
    }
    for (std::int32_t role = 1; role <= 9; ++role)
        add(valueOf(2, role, std::unique_ptr<Finish>(element.getFinish(role)).get()));
    for (std::int32_t role = 0; role <= 1; ++role)
        add(valueOf(3, role, std::unique_ptr<Material>(element.getBuildingMaterial(role)).get()));
    return roles;
}

// What the run makes of a role that answered value: attribute 1 of each
// kind becomes attribute 2 (fills keep their flag half as 1 or 0, only
// flagged surfaces are looked at and stay flagged); others stay.
RoleValue migrated(RoleValue value)
{
    // Only attribute 1 is mapped in these runs, so any other index comes back unchanged.
    if (value.index != 1)
        return value;
    // A surface without a flag half is not replaced.
    if (value.kind == 2 && value.flag == 0)
        return value;
    value.index = 2;
    // Only fills have their flag made 0 or 1. A composite keeps whatever flag half it had.
    if (value.kind == 1 && value.type == AttributeType::Fill)
        value.flag = value.flag != 0 ? 1 : 0;
    // A replaced surface always ends with flag 1: withFlag(1, 3) becomes index 2, flag 1.
    if (value.kind == 2)
        value.flag = 1;
    return value;
}

// A wall, a slab, a roof, a multi-plane roof, a beam with two segments and a
// column on the ground floor, each given attribute 1 of every kind in every
// role its setters take; the remembered configuration maps attribute 1 to
// attribute 2 of each kind.
class ConstructionRun : public AssemblyRun {
protected:
    // Adds a wall, a slab, two roofs and a column, and resets so the framework sees them. Only
    // these five get the old attributes here. The beam and its segments join the list afterwards,
    // and their segments already carry material 1 from AssemblyRun.
    void SetUp() override
    {
        AssemblyRun::SetUp();
        API::HostProject& project = host.getProject();
        placed = {{"wall", project.addElement(API::WallType, 0).record.header.guid},
                  {"slab", project.addElement(API::SlabType, 0).record.header.guid},
                  {"roof", project.addElement(API::RoofType, 0).record.header.guid}};
        API::HostElement& polyRoof = project.addElement(API::RoofType, 0);
        // The second roof differs from the first only by this class value.
        polyRoof.record.roof().roofClass = 1;
        placed.push_back({"multi-plane roof", polyRoof.record.header.guid});
        placed.push_back({"column", project.addElement(API::ColumnType, 0).record.header.guid});
        Host::get().reset();
        for (const auto& [name, guid] : placed)
            giveOldAttributes(guid);
        placed.push_back({"beam", beamGuid});
        placed.push_back({"beam segment 1", segmentGuids[0]});
        placed.push_back({"beam segment 2", segmentGuids[1]});
        // Resets again so the records written back by giveOldAttributes are read fresh.
        Host::get().reset();
    }

    static std::unique_ptr<Element> read(const API::GuidRecord& guid)
    {
        Plan* plan = Host::get().getPlan();
        // The caller owns the element; null when the plan cannot find the guid.
        return std::unique_ptr<Element>(plan->getElement(ElementLink(Host::toGuid(guid), plan)));
    }

    // Sets attribute 1 of every kind through the element class and writes
    // the record back as the host keeps it.
    void giveOldAttributes(const API::GuidRecord& guid)
    {
        // Works on the framework's element and copies the result back into the host record at the
        // end.
        const std::unique_ptr<Element> element = read(guid);
        ASSERT_NE(element, nullptr);
        for (std::int32_t role = 1; role <= 17; ++role)
            element->setPen(Pen(AttributeLink(std::int16_t(1), AttributeType::Pen)), role);
        // Composite 1 is offered to every pattern role first. Roles where the element did not keep
        // a composite then get flagged fill 1 instead, so each role ends with whichever kind the
        // element class accepts.
        for (std::int32_t role = 1; role <= 5; ++role)
            element->setFillOrComposite(Composite(AttributeLink(std::int16_t(1), AttributeType::Composite)), role);
        // Reading back shows what the setter kept. A role answering null, or a fill, gets the
        // fill.
        for (std::int32_t role = 1; role <= 5; ++role) {
            const std::unique_ptr<Pattern> held(element->getFillOrComposite(role));
            if (dynamic_cast<const Composite*>(held.get()) == nullptr)
                element->setFillOrComposite(Fill(AttributeLink(withFlag(1, 1), AttributeType::Fill)), role);
        }
        // Surfaces are given flag 1 because migrated leaves unflagged surfaces unchanged.
        for (std::int32_t role = 1; role <= 9; ++role)
            element->setFinish(Finish(AttributeLink(withFlag(1, 1), AttributeType::Finish)), role);
        for (std::int32_t role = 0; role <= 1; ++role)
            element->setBuildingMaterial(Material(AttributeLink(std::int16_t(1), AttributeType::Material)), role);
        // The element was changed only in memory, so its host record is replaced with what the
        // element makes of itself.
        host.getProject().findElement(guid)->record.assign(*element->makeHostElement());
    }

    // How many roles the run replaced, by element name and by attribute type.
    struct Replaced {
        // Number of roles whose value the run had to change, keyed by placed name.
        std::map<std::string, std::size_t> byElement;
        // The same count keyed by attribute type, which is read after the run.
        std::map<attribute_id, std::size_t> byType;
    };

    // Reads every placed element's roles, runs the migration over the
    // project mapping attribute 1 of every kind to 2 and checks that each
    // role then answers what the run makes of its value.
    Replaced runComparingRoles()
    {
        // Snapshot of every role before the run, used as the expected input to migrated.
        std::map<std::string, std::vector<RoleValue>> before;
        for (const auto& [name, guid] : placed) {
            const std::unique_ptr<Element> element = read(guid);
            EXPECT_NE(element, nullptr) << name;
            if (element != nullptr)
                before[name] = rolesOf(*element);
        }

        // The floor plan is shown and the scope is the entire project; the configuration maps
        // attribute 1 → 2 for all five kinds.
        show(API::FloorPlanDatabase);
        rememberWithMaterials(2);
        remembered->makeMapping(Fill(AttributeLink(std::int16_t(1), AttributeType::Fill)),
                                Fill(AttributeLink(std::int16_t(2), AttributeType::Fill)), true);
        remembered->makeMapping(Composite(AttributeLink(std::int16_t(1), AttributeType::Composite)),
                                Composite(AttributeLink(std::int16_t(2), AttributeType::Composite)), true);
        remembered->makeMapping(Finish(AttributeLink(std::int16_t(1), AttributeType::Finish)),
                                Finish(AttributeLink(std::int16_t(2), AttributeType::Finish)), true);
        EXPECT_TRUE(::migration::runAttributeMigration());
        // Resets so the elements are read from the records the run stored.
        Host::get().reset();

        Replaced replaced;
        for (const auto& [name, guid] : placed) {
            SCOPED_TRACE(name);
            // operator[] creates a 0 entry for every placed name, so byElement.at never throws in
            // callers even when an element is missing.
            std::size_t& count = replaced.byElement[name];
            const std::unique_ptr<Element> element = read(guid);
            EXPECT_NE(element, nullptr);
            if (element == nullptr)
                continue;
            const std::vector<RoleValue> after = rolesOf(*element);
            // A role must not appear or vanish through the run.
            EXPECT_EQ(after.size(), before[name].size());
            for (std::size_t i = 0; i < after.size() && i < before[name].size(); ++i) {
                EXPECT_EQ(after[i], migrated(before[name][i]));
                // Counts only roles whose value had to change, so an element whose roles were
                // untouched stays at 0.
                if (!(migrated(before[name][i]) == before[name][i])) {
                    ++count;
                    ++replaced.byType[after[i].type];
                }
            }
        }
        return replaced;
    }

    // Runs the migration over the floor plan and expects every role of each
    // placed element that carried a mapped attribute to carry its
    // replacement; every element but those named idle had work.
    void expectEveryRoleMigrated(const std::vector<std::string>& idle)
    {
        // An element counts as idle exactly when none of its roles changed. It must be named in
        // idle for that, and every element not named must have changed.
        const Replaced replaced = runComparingRoles();
        for (const auto& [name, guid] : placed)
            EXPECT_EQ(replaced.byElement.at(name) == 0, std::find(idle.begin(), idle.end(), name) != idle.end())
                << name;
        // Each kind must have been replaced at least once across all placed elements.
        for (const attribute_id type : {AttributeType::Pen, AttributeType::Fill, AttributeType::Composite,
                                        AttributeType::Finish, AttributeType::Material})
            EXPECT_GT(replaced.byType.count(type) != 0 ? replaced.byType.at(type) : 0u, 0u) << static_cast<int>(type);
    }

    std::vector<std::pair<std::string, API::GuidRecord>> placed;
};

// The beam answers no role of its own; its segments, listed separately, carry material 1.
TEST_F(ConstructionRun, EveryRoleCarryingAMappedAttributeCarriesItsReplacement)
{
    // The beam answers no role.
    expectEveryRoleMigrated({"beam"});
}

// A penetration, a free form and a shell of each class on the ground floor
// besides the construction elements; the solids hold bodies in the host
// memo that their classes do not read.
class SolidRun : public ConstructionRun {
protected:
    // The construction elements stay on the floor, but placed is cleared so only the solids are
    // checked. Every element except the penetration gets a "morphBody" memo and the header flag
    // saying it has one.
    void SetUp() override
    {
        ConstructionRun::SetUp();
        API::HostProject& project = host.getProject();
        placed.clear();
        const auto add = [&](const char* name, std::int32_t type, std::int32_t shellClass) {
            API::HostElement& element = project.addElement(type, 0);
            element.record.shell().shellClass = shellClass;
            if (type != API::PenetrationType) {
                element.memo["morphBody"].set("body");
                element.record.header.hasMemo = true;
            }
            placed.push_back({name, element.record.header.guid});
        };
        add("penetration", API::PenetrationType, 0);
        add("free form", API::FreeFormType, 0);
        add("extrusion", API::ShellType, 0);
        add("sweep", API::ShellType, 1);
        add("morph", API::ShellType, 2);
        Host::get().reset();
        // Old attributes go onto the solids through their classes, as for the construction
        // elements.
        for (const auto& [name, guid] : placed)
            giveOldAttributes(guid);
        Host::get().reset();
    }
};

// All five solids must have work done. Afterwards each one except the penetration still holds its
// "morphBody" memo, which its class does not read. The penetration never had one.
TEST_F(SolidRun, EveryRoleOfPenetrationsFreeFormsAndShellsIsMigratedAndTheirBodiesKept)
{
    expectEveryRoleMigrated({});
    for (const auto& [name, guid] : placed) {
        const API::HostElement* stored = host.getProject().findElement(guid);
        ASSERT_NE(stored, nullptr) << name;
        EXPECT_EQ(stored->memo.count("morphBody"), name == "penetration" ? 0u : 1u) << name;
    }
}

// One dimension, circle, arc, hotspot and hatch of each type on the ground floor,
// drawn in pen 1 in every pen field, the linear dimension with two points
// whose texts are in pen 1 too.
TEST_F(AttributeRun, DimensionsCirclesHotspotsAndHatchesHaveTheirPensReplaced)
{
    // A dimension, a circle, an arc, a hotspot and a hatch are each drawn in pen 1. The run over
    // the entire project maps pen 1 to pen 2, and every pen field read back must hold pen 2.
    API::HostProject& project = host.getProject();
    std::vector<std::pair<const char*, API::GuidRecord>> placed;
    // Adding an element may move the others: each is filled before the next.
    const auto add = [&](const char* name, std::int32_t type, void (*fill)(API::HostElement&)) {
        API::HostElement& element = project.addElement(type, 0);
        fill(element);
        placed.push_back({name, element.record.header.guid});
    };
    add("linear", API::LinearDimensionType, [](API::HostElement& e) {
        API::LinearDimensionPart& line = e.record.linearDimension();
        // Chained assignment sets every pen field of the linear dimension to 1.
        line.pen = line.pen298 = line.pen300 = line.note.pen = line.marker.pen = 1;
        line.direction = API_Coord{1.0, 0.0};
        // Memo buffer for two zeroed points in pen 1, at x = 0 and x = 1.
        std::string points(2 * sizeof(API::DimensionElem), '\0');
        for (std::size_t i = 0; i < 2; ++i) {
            API::DimensionElem point;
            std::memset(static_cast<void*>(&point), 0, sizeof point);
            point.note.pen = 1;
            point.planCoord = API_Coord{static_cast<double>(i), 0.0};
            std::memcpy(points.data() + i * sizeof point, &point, sizeof point);
        }
        e.memo["dimElems"].set(points);
    });
    add("level", API::LevelDimensionType,
        [](API::HostElement& e) { e.record.levelDimension().pen = e.record.levelDimension().note.pen = 1; });
    add("angular", API::AngularDimensionType, [](API::HostElement& e) {
        API::AngularDimensionPart& part = e.record.angularDimension();
        part.pen = part.note.pen = part.marker.pen = 1;
    });
    add("radial", API::RadialDimensionType, [](API::HostElement& e) {
        API::RadialDimensionPart& part = e.record.radialDimension();
        part.pen = part.note.pen = part.arrow.pen = 1;
    });
    // A circle sets both pen fields. The arc sets only pen, so pen134 stays 0 and is expected to
    // stay 0.
    add("circle", API::CircleType, [](API::HostElement& e) { e.record.circle().pen = e.record.circle().pen134 = 1; });
    add("arc", API::ArcType, [](API::HostElement& e) { e.record.circle().pen = 1; });
    add("hotspot", API::HotspotType, [](API::HostElement& e) { e.record.hotspot().pen = 1; });
    add("hatch", API::HatchType, [](API::HostElement& e) {
        e.record.hatch().pen = e.record.hatch().foregroundPen = e.record.hatch().backgroundPen = 1;
    });
    Host::get().reset();

    show(API::FloorPlanDatabase);
    remember(2);
    EXPECT_TRUE(::migration::runAttributeMigration());

    // Answers a copy of the full host record for the guid.
    const auto record = [&project](const API::GuidRecord& guid) { return project.findElement(guid)->record.full(); };
    const auto fields = [&](const char* name) -> std::vector<std::int32_t> {
        for (const auto& [what, guid] : placed)
            if (std::string(what) == name) {
                const API::Element r = record(guid);
                // Chooses the pen fields by the stored type. Circle and arc share the default
                // branch.
                switch (r.header.typeId) {
                case API::LinearDimensionType:
                    return {r.linearDimension.pen, r.linearDimension.pen298, r.linearDimension.pen300,
                            r.linearDimension.note.pen, r.linearDimension.marker.pen};
                case API::LevelDimensionType:
                    return {r.levelDimension.pen, r.levelDimension.note.pen};
                case API::AngularDimensionType:
                    return {r.angularDimension.pen, r.angularDimension.note.pen, r.angularDimension.marker.pen};
                case API::RadialDimensionType:
                    return {r.radialDimension.pen, r.radialDimension.note.pen, r.radialDimension.arrow.pen};
                case API::HotspotType:
                    return {r.hotspot.pen};
                case API::HatchType:
                    return {r.hatch.pen, r.hatch.foregroundPen, r.hatch.backgroundPen};
                default:
                    return {r.circle.pen, r.circle.pen134};
                }
            }
        // An unknown name answers an empty list, which fails the comparisons below.
        return {};
    };
    EXPECT_EQ(fields("linear"), (std::vector<std::int32_t>{2, 2, 2, 2, 2}));
    EXPECT_EQ(fields("level"), (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(fields("angular"), (std::vector<std::int32_t>{2, 2, 2}));
    EXPECT_EQ(fields("radial"), (std::vector<std::int32_t>{2, 2, 2}));
    EXPECT_EQ(fields("circle"), (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(fields("arc"), (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(fields("hotspot"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(fields("hatch"), (std::vector<std::int32_t>{2, 2, 2}));

    // The text-style pens of the dimension's points went back into its memo.
    const std::string stored = project.findElement(placed.front().second)->memo.at("dimElems").bytes();
    // Rewriting the point pens must keep the memo at exactly two point records.
    ASSERT_EQ(stored.size(), 2 * sizeof(API::DimensionElem));
    for (std::size_t i = 0; i < 2; ++i) {
        API::DimensionElem point;
        std::memcpy(static_cast<void*>(&point), stored.data() + i * sizeof point, sizeof point);
        EXPECT_EQ(point.note.pen, 2) << i;
    }
}

// ---- Drafting elements -------------------------------------------------------

// A line, a polyline, a spline, a text and a picture on the ground floor, made
// by their classes with pen 1 in every pen role they take (the text's style
// runs too) and stored as new elements.
class DraftingRun : public AttributeRun {
protected:
    // Shows the floor plan first so the elements are stored into it. Line, polyline, spline and
    // text get pen 1 in every role 0–17 through their classes, and the picture is added straight
    // to the host. The logs are cleared, so the MELM count covers only the run.
    void SetUp() override
    {
        AttributeRun::SetUp();
        show(API::FloorPlanDatabase);
        Plan* plan = Host::get().getPlan();
        const Pen one(AttributeLink(std::int16_t(1), AttributeType::Pen));
        const auto place = [&](Element& element, const char* name) {
            // Sets all roles 0–17, including those a class may not keep. Reading back shows which
            // roles it held.
            for (std::int32_t role = 0; role <= 17; ++role)
                element.setPen(one, role);
            ASSERT_TRUE(plan->storeElement(element, true, true)) << name;
            placed.push_back({name, Host::toGuidRecord(element.getGuid())});
        };
        // Each call builds a fresh two-point polygon, so the polyline and the spline do not share
        // one.
        const auto shape = [] {
            auto* polygon = new CadPolygon(2, 0, false);
            polygon->push_back(new SplinePoint(CadPoint(0, 0, 0), 1.0, 1.0, 0.0));
            polygon->push_back(new SplinePoint(CadPoint(3, 1, 0), 1.0, 1.0, 0.0));
            return polygon;
        };
        LineElement line;
        line.setEndPoint(CadPoint(2, 0, 0));
        place(line, "line");
        PolyLine polyline(shape());
        place(polyline, "polyline");
        Spline spline(shape());
        place(spline, "spline");
        Text text(String("Hall"));
        TextStyle style(0, 2.0);
        style.setPen(one);
        StyledString content("Hall");
        content.applyStyle(style, 0);
        // A second style run from offset 2 in pen 5, which is unmapped, so it must stay as it is.
        TextStyle other(1, 3.0);
        other.setPen(Pen(AttributeLink(std::int16_t(5), AttributeType::Pen)));
        content.applyStyle(other, 2);
        text.setText(content, false);
        place(text, "text");
        API::HostElement& picture = host.getProject().addElement(API::PictureType, 0);
        picture.record.picture().box = API_Box{0.0, 0.0, 1.0, 1.0};
        placed.push_back({"picture", picture.record.header.guid});
        Host::get().reset();
        host.clearLogs();
    }

    static std::unique_ptr<Element> read(const API::GuidRecord& guid)
    {
        Plan* plan = Host::get().getPlan();
        return std::unique_ptr<Element>(plan->getElement(ElementLink(Host::toGuid(guid), plan)));
    }

    std::vector<std::pair<std::string, API::GuidRecord>> placed;
};

TEST_F(DraftingRun, EveryPenRoleAndTextRunCarryingAMappedPenCarriesItsReplacement)
{
    // The roles that must read pen 2 after the run. No role at all may still read pen 1.
    const struct {
        const char* name;
        std::vector<std::int32_t> roles;
    } expected[] = {
        {"line", {0, 1, 17}},    {"polyline", {0, 1, 17}}, {"spline", {0, 1, 17}},
        {"text", {0, 1, 6, 16}}, {"picture", {}},
    };
    // Scope 1 is the current view, the ground floor, where the chair is also stored.
    remember(1);
    EXPECT_TRUE(::migration::runAttributeMigration());
    Host::get().reset();
    // The four elements with pens and the ground floor's chair were stored;
    // the picture answers no role.
    EXPECT_EQ(host.countRequests(API::selectorFromText("MELM")), 5u);
    // placed and expected list the elements in the same order, and the assertion below holds them
    // to it.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i].first);
        ASSERT_EQ(placed[i].first, expected[i].name);
        const std::unique_ptr<Element> element = read(placed[i].second);
        ASSERT_NE(element, nullptr);
        std::vector<std::int32_t> replaced;
        for (std::int32_t role = 0; role <= 17; ++role) {
            const std::int32_t index = std::unique_ptr<Pen>(element->getPen(role))->getIndex();
            // A role the element does not keep must not answer pen 1 either.
            EXPECT_NE(index, 1) << "role " << role;
            if (index == 2)
                replaced.push_back(role);
        }
        EXPECT_EQ(replaced, expected[i].roles);
    }
    // The text's runs went back with its memo: the first run's pen is mapped,
    // the second run (another pen) is left.
    const std::unique_ptr<Element> text = read(placed[3].second);
    // The text keeps both style runs and a single line after its memo is written back.
    const StyledString& content = dynamic_cast<Text&>(*text).getText();
    ASSERT_EQ(content.getStyleRunCount(), 2);
    EXPECT_EQ(content.getStyleRun(0).value->getPen().getIndex(), 2);
    EXPECT_EQ(content.getStyleRun(1).value->getPen().getIndex(), 5);
    EXPECT_EQ(dynamic_cast<Text&>(*text).getLineCount(), 1);
}

// A mesh, a curtain wall and each kind of curtain-wall member on the ground
// floor, given attribute 1 of every kind in every role their setters take.
class MeshAndCurtainWallRun : public ConstructionRun {
protected:
    // Clears the construction elements from the checked list, then adds a mesh, a curtain wall and
    // each curtain-wall member type. The curtain wall's pens 6 and 8 are switched into force
    // before the old attributes are given.
    void SetUp() override
    {
        ConstructionRun::SetUp();
        API::HostProject& project = host.getProject();
        placed.clear();
        const std::pair<const char*, std::int32_t> types[] = {
            {"mesh", API::MeshType},
            {"curtain wall", API::CurtainWallType},
            {"curtain-wall segment", API::CurtainWallSegmentType},
            {"curtain-wall frame", API::CurtainWallFrameType},
            {"curtain-wall panel", API::CurtainWallPanelType},
            {"curtain-wall junction", API::CurtainWallJunctionType},
            {"curtain-wall accessory", API::CurtainWallAccessoryType},
        };
        // Placed in list order, so index 0 is the mesh and index 1 the curtain wall.
        for (const auto& [name, type] : types)
            placed.push_back({name, project.addElement(type, 0).record.header.guid});
        // Pens 6 and 8 of a curtain wall count only when in force.
        project.findElement(placed[1].second)->record.curtainWall().pens68InForce = 1;
        Host::get().reset();
        for (const auto& [name, guid] : placed)
            giveOldAttributes(guid);
        Host::get().reset();
    }
};

// The segment, junction and accessory must change nothing, and every other element must change
// something. The mesh's building material is also read straight from its host record.
TEST_F(MeshAndCurtainWallRun, EveryRoleCarryingAMappedAttributeCarriesItsReplacement)
{
    const Replaced replaced = runComparingRoles();
    const std::vector<std::string> withoutRoles = {"curtain-wall segment", "curtain-wall junction",
                                                   "curtain-wall accessory"};
    for (const auto& [name, guid] : placed) {
        // An element answers roles exactly when it is not in withoutRoles.
        const bool answersRoles = std::find(withoutRoles.begin(), withoutRoles.end(), name) == withoutRoles.end();
        EXPECT_EQ(replaced.byElement.at(name) > 0, answersRoles) << name;
    }
    // The mesh's building material is seen and replaced.
    EXPECT_EQ(host.getProject().findElement(placed[0].second)->record.mesh().buildingMaterial, 2);
}

}  // namespace

}  // namespace migrationtest::attributerun
