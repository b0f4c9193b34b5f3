// "Migrate Objects…" over the shipped sample project: the counts and the
// alert, what refuses to start, the placement of a turned replacement, parts
// from AutoCAD and IFC, a missing own part, zone stamps, cancel, the undo
// step, the window put back and the memo-loading switch.

#include "MigrateObjects.h"
#include "MigrationPrefs.h"
#include "ObjectConfigDatabase.h"
#include "ObjectConfiguration.h"
#include "ObjectPairing.h"

#include "DialogScript.h"
#include "MigrationFixture.h"

#include "host/api/ElementRecords.h"
#include "host/api/IfcRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/dg/Alert.h"
#include "host/gsroot/UniString.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/ZoneCategory.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "foundation/HistoryLog.h"
#include "elements/ComponentLink.h"
#include "project/MemoLoading.h"
#include "project/Project.h"
#include "project/Specification.h"
#include "standin/HostProject.h"
#include "standin/IfcStore.h"
#include "standin/LibraryStore.h"
#include "standin/Model3DStore.h"
#include "standin/dg/Testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace migrationtest::objectrun {

namespace {

using migration::MigrationPrefs;
using migration::ObjectConfigDatabase;
using migration::ObjectConfiguration;

// Scope values as the preferences store them; added to SelectionRadio they give the options
// dialog's radio item, so the current selection is item 6, the current view item 7 and the entire
// project item 8.
constexpr std::int32_t CurrentSelection = 0;
constexpr std::int32_t EntireProject = 2;
// Resource id of the "Migration Settings" dialog, which DialogScript waits for in migrate() and in
// the cancel test.
constexpr std::int16_t OptionsResource = 32511;
constexpr std::int16_t SelectionRadio = 6;
constexpr std::int32_t CurrentView = 1;
// Database type codes handed to setCurrentDatabase and select; the floor plan is always shown with
// an empty guid, a section with one of the project's section guids.
constexpr std::int32_t PlanDatabase = 1;
constexpr std::int32_t SectionDatabase = 2;

// Lines of the run's alert; each but NothingFound is prefixed by a count and ends in a newline, so
// a full alert reads, e.g., "4" + Migrated + "1" + Missing, in the order migrated, missing,
// unchanged.
const std::string Migrated = " objects were successfully migrated\n";
const std::string Missing = " objects named a library part that could not be found in the loaded libraries. Please "
                            "check that the appropriate libraries are selected in the Library Manager.\n";
const std::string Unchanged = " objects could not be migrated. Please ensure all objects are unlocked and that you "
                              "have the right to edit them.\n";
// Shown alone, with no count and no trailing newline, when the run finds nothing it can switch.
const std::string NothingFound = "No relevant objects were found to be migrated";

/// An original part name and the name of its replacement.
using Pairs = std::vector<std::pair<std::string, std::string>>;

/// The sample project with its pairings in a configuration that the
/// preferences remember, the floor plan current.
class ObjectRun : public migrationtest::MigrationInProcess {
protected:
    // The sample is loaded into the host project before the base fixture's SetUp runs; a failed
    // load stops the test and reports the loader's error text.
    void SetUp() override
    {
        const std::filesystem::path sample =
            std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json";
        std::string error;
        ASSERT_TRUE(project().loadFile(sample.string(), &error)) << error;
        MigrationInProcess::SetUp();
    }

    API::HostProject& project() { return host.getProject(); }

    /// Adds a part of kind named name, A by B by height, with more parameters.
    std::int32_t addPart(std::int32_t kind, const std::string& name, double a, double b, double height,
                         std::vector<API::StoredParameter> more = {})
    {
        // The plan sizes go both into the part's own a and b fields and, below, into length
        // parameters, so sizeAOf and the host see the same width.
        API::StoredPart part;
        part.kind = kind;
        part.documentName = name;
        part.a = a;
        part.b = b;
        // A, B and ZZYZX always come first, as length parameters with a single number each; the
        // extra parameters from more follow in the order given.
        for (const auto& [parameter, value] : {std::pair{"A", a}, std::pair{"B", b}, std::pair{"ZZYZX", height}}) {
            API::StoredParameter length;
            length.type = API::ParLengthType;
            length.name = parameter;
            length.numbers = {value};
            part.parameters.push_back(length);
        }
        for (API::StoredParameter& parameter : more)
            part.parameters.push_back(std::move(parameter));
        // The library's answer is passed on; tests check it against 0 before relying on it, since
        // partIndex uses 0 for "no such part".
        return project().getLibrary().addPart(part);
    }

    /// Answers the index of the part named name; 0 when none.
    std::int32_t partIndex(const std::string& name)
    {
        // Library indices are 1-based and run up to getPartCount inclusive; the first part with a
        // matching document name wins, and 0 comes back when none matches.
        for (std::int32_t index = 1; index <= project().getLibrary().getPartCount(); ++index)
            if (project().getLibrary().findPart(index)->documentName == name)
                return index;
        return 0;
    }

    /// Places an object of part turned by angle at (x, y) on storey, level
    /// above it; its sizes are the part's own.
    API::HostElement& placeObject(const std::string& id, std::int32_t part, double angle, double x, double y,
                                  std::int16_t storey, double level)
    {
        // Sizes of 1.0 are factors of the part's A and B while fixedSize is off, which is what
        // sizeAOf assumes; the id is what element() and the checks look the object up by.
        API::HostElement& element = project().addElement(API::ObjectType, storey);
        element.elementId = id;
        element.record.object().libraryPartIndex = part;
        element.record.object().angle = angle;
        element.record.object().location = API_Coord{x, y};
        element.record.object().level = level;
        element.record.object().sizeA = 1.0;
        element.record.object().sizeB = 1.0;
        return element;
    }

    // Precondition: id names an element of the project, since the lookup's result is dereferenced
    // without a check.
    API::HostElement& element(const std::string& id) { return *project().findElementById(id); }

    /// Stores the single values of part's parameters as element's parameters,
    /// as the host keeps them for a placed part.
    void giveParameters(API::HostElement& placed, std::int32_t part)
    {
        // The records are packed back to back into one byte string, one LibraryParameter per
        // stored parameter, in the part's order.
        std::string bytes;
        for (const API::StoredParameter& stored : project().getLibrary().findPart(part)->parameters) {
            API::LibraryParameter record;
            record.typeId = stored.type;
            // strncpy copies at most one byte fewer than the field holds.
            std::strncpy(record.name, stored.name.c_str(), sizeof record.name - 1);
            if (stored.type == API::ParTextType) {
                // Only the first text or number of each parameter is kept; a text is copied as
                // UTF-16 units, at most 255 of them.
                const GS::UniString text(stored.texts.front().c_str());
                std::copy_n(text.ToUStr(), std::min<std::size_t>(text.GetLength(), 255), record.text);
            } else {
                record.value = stored.numbers.front();
            }
            bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
        }
        // The packed records become the element's "params" memo, and hasMemo is raised so the
        // element says it has one.
        placed.memo["params"].set(bytes);
        placed.record.header.hasMemo = true;
    }

    /// Stores a configuration of pairs (each replacement looked up by name
    /// and kind) and remembers it, which the options dialog then shows; OK
    /// there is to take scope.
    void configure(const Pairs& pairs, std::int32_t scope = EntireProject)
    {
        // Remembered for migrate(), whose dialog script expects the radio item of this scope.
        chosenScope = scope;
        // A new record named "Run" is made in the add-on's object configuration database each
        // time, and its pairings are filled in below.
        auto& database = dynamic_cast<ObjectConfigDatabase&>(*addon().getPackage(ObjectConfigDatabase::Code, 2));
        const orvanta::Guid guid = database.createRecord(orvanta::Guid(), orvanta::String("Run"), orvanta::Guid());
        const auto configuration = database.getRecord(guid, true);
        for (const auto& [original, replacement] : pairs) {
            const std::int32_t index = partIndex(replacement);
            // The replacement's kind comes from the loaded part; when the name is not in the
            // library, as with "Chair Z", kind 4 is used instead.
            const std::int32_t kind = index != 0 ? project().getLibrary().findPart(index)->kind : 4;
            // One pairing per original name, linked by name and kind to the replacement in the
            // host library, with the replacement's name as the mapped name.
            configuration
                ->makePairing(orvanta::String(original.c_str()),
                              orvanta::ComponentLink(orvanta::String(replacement.c_str()), kind,
                                                     orvanta::Host::get().getLibrary()))
                .setMappedName(orvanta::String(replacement.c_str()));
        }
        // Scope and configuration go to the preferences, which the options dialog reads when the
        // run starts.
        remember(guid, scope);
    }

    void remember(const orvanta::Guid& guid, std::int32_t scope)
    {
        // The preferences package belongs to the current project; the assertion ends the helper
        // early when it is not there.
        auto* prefs =
            dynamic_cast<MigrationPrefs*>(orvanta::Host::get().getProject()->getPackage(MigrationPrefs::Code));
        ASSERT_NE(prefs, nullptr);
        prefs->setScope(ObjectConfigDatabase::Code, scope);
        prefs->setConfiguration(ObjectConfigDatabase::Code, guid);
    }

    /// Makes a database current with a selection; the add-on forgets what it knew.
    void show(std::int32_t type, const API::GuidRecord& guid, const std::vector<std::string>& ids = {})
    {
        // Makes the database current; the selection is built from the header guids of the named
        // elements, so every id must exist.
        ASSERT_TRUE(project().setCurrentDatabase(type, guid));
        std::vector<API::GuidRecord> selection;
        for (const std::string& id : ids)
            selection.push_back(element(id).record.header.guid);
        project().select(type, guid, selection);
        // The host reset comes after the selection, so that whatever the add-on held before is
        // dropped before migrate() runs.
        orvanta::Host::get().reset();
        // Cleared last, so that request counts and logs checked after migrate() cover only the
        // run.
        host.clearLogs();
    }

    /// Chooses "Migrate Objects…" as the menu posts it and confirms
    /// "Migration Settings" with the chosen scope.
    void migrate()
    {
        // The script answers the options dialog: it records its title, expects the radio item
        // SelectionRadio + chosenScope (8 for the entire project) to check, then clicks item 1.
        DialogScript script;
        script.then(OptionsResource, [this](std::int16_t id) {
            dialogTitle = DG::Testing::FindDialog(id)->title;
            EXPECT_TRUE(DG::Testing::Check(id, static_cast<std::int16_t>(SelectionRadio + chosenScope)));
            DG::Testing::Click(id, 1);
        });
        // Alerts and the transaction log are emptied first, so alerts() and logTexts() report this
        // run alone.
        DG::AlertScript::Clear();
        orvanta::Host::get().getTransactionLog().clear();
        // The command event is published as the menu would post it.
        addon().publish(orvanta::Event(migration::MigrateObjects::Key));
        // Fails when the options dialog never appeared.
        EXPECT_TRUE(script.finished());
    }

    /// Answers the texts of the alerts shown.
    static std::vector<std::string> alerts()
    {
        // Every alert is expected to carry the title "Notification"; only the texts are returned,
        // in the order shown.
        std::vector<std::string> texts;
        for (const DG::AlertRecord& alert : DG::AlertScript::GetRecords()) {
            EXPECT_EQ(alert.title, "Notification");
            texts.push_back(alert.text);
        }
        return texts;
    }

    /// Answers the transaction log's texts.
    static std::vector<std::string> logTexts()
    {
        // Entries are read from index 0 up to getCount, in the log's order.
        std::vector<std::string> texts;
        orvanta::HistoryLog& log = orvanta::Host::get().getTransactionLog();
        for (std::uint64_t i = 0; i < log.getCount(); ++i)
            texts.push_back(log.getEntry(i).text.cStr());
        return texts;
    }

    /// Answers the stamp name of zone category index, read again from the host.
    static std::string stampOf(std::int32_t index)
    {
        // The category is read afresh from the specification each call, so a stored change shows
        // up.
        orvanta::Specification* specification = orvanta::Host::get().getSpecification();
        const std::unique_ptr<orvanta::Attribute> attribute = specification->getAttribute(orvanta::AttributeLink(
            static_cast<std::int16_t>(index), orvanta::AttributeType::ZoneCategory, specification));
        auto* category = dynamic_cast<orvanta::ZoneCategory*>(attribute.get());
        // "none" comes back both when no attribute is found and when it is not a zone category.
        return category != nullptr ? category->getStampName().cStr() : "none";
    }

    /// Gives zone category index the stamp named name.
    static void setStamp(std::int32_t index, const char* name)
    {
        // Reads the category, renames its stamp and stores it back; the reference cast throws if
        // the attribute is not a zone category.
        orvanta::Specification* specification = orvanta::Host::get().getSpecification();
        const std::unique_ptr<orvanta::Attribute> attribute = specification->getAttribute(orvanta::AttributeLink(
            static_cast<std::int16_t>(index), orvanta::AttributeType::ZoneCategory, specification));
        auto& category = dynamic_cast<orvanta::ZoneCategory&>(*attribute);
        category.setStampName(orvanta::String(name));
        ASSERT_TRUE(specification->storeAttribute(category));
    }

    /// Has the nth element store from now fail.
    void failStore(int nth)
    {
        // For the first store a single failure is injected at once; otherwise a hook on the next
        // 'MELM' store hands the rest of the count to failNext.
        if (nth == 1)
            host.injectFailure('MELM', API::ErrGeneral, 1);
        else
            host.during('MELM', [this, nth] { failNext(nth - 1); });
    }

    /// Inside an element store: has the store count stores later fail.
    void failNext(int count)
    {
        // Each nested hook takes one off count and waits for another 'MELM' store, injecting the
        // single failure only when count has come down to 1.
        host.during('MELM', [this, count] {
            if (count == 1)
                host.injectFailure('MELM', API::ErrGeneral, 1);
            else
                failNext(count - 1);
        });
    }

    /// The scope OK takes in the options dialog.
    std::int32_t chosenScope = EntireProject;
    /// The title the options dialog showed.
    std::string dialogTitle;

    /// Answers the plan size A of an object: as stored when fixed, else times the part's A.
    double sizeAOf(const API::HostElement& placed)
    {
        // With the sample's Chair A (A 0.5) and a stored factor of 1.0 this gives 0.5; a fixed
        // size is taken as it is stored.
        const API::ObjectPart& object = placed.record.object();
        return object.fixedSize ? object.sizeA
                                : object.sizeA * project().getLibrary().findPart(object.libraryPartIndex)->a;
    }

    /// Answers the middle of an object's minimum-y edge in its own frame.
    std::pair<double, double> edgeMiddle(const API::HostElement& placed)
    {
        // Half of A along the direction of the angle: Chair A at (2, 3) turned by a quarter turn
        // gives (2, 3.25).
        const API::ObjectPart& object = placed.record.object();
        const double half = sizeAOf(placed) / 2.0;
        return {object.location.x + half * std::cos(object.angle), object.location.y + half * std::sin(object.angle)};
    }
};

// ---- The counts and the alert -------------------------------------------------

struct CountCase {
    // Description of the case, for reading only; test names come from the case index.
    const char* what;
    Pairs pairs;
    // How many coming element stores fail.
    std::int32_t failedStores;
    // The single alert text the run must show.
    std::string alert;
};

class ObjectRunCounts : public ObjectRun, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ObjectRunCounts, OneAlertCountsMigratedMissingAndUnchangedInThatOrder)
{
    // Each case configures the entire project and runs from the floor plan.
    const CountCase& test = GetParam();
    configure(test.pairs);
    show(PlanDatabase, {});
    // 0 injects nothing; any other count, including the -1 of "every store fails", goes straight
    // to injectFailure for the next 'MELM' stores.
    if (test.failedStores != 0)
        host.injectFailure('MELM', API::ErrGeneral, test.failedStores);
    migrate();
    EXPECT_EQ(alerts(), std::vector<std::string>{test.alert});
    // Failed stores still leave exactly one undo step behind.
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Object Migration"}) << "one undo step";
}

// "Stamp Gone" is paired but unused, which gives the one Missing line; the used stamp counts among
// the migrated.
const Pairs ChairsDoorAndStamps = {
    {"Chair A", "Chair B"}, {"Door 90", "Door 100"}, {"Stamp Old", "Stamp New"}, {"Stamp Gone", "Stamp New"}};

// The case descriptions contain spaces, which gtest test names may not, so the cases are named
// case0, case1 and so on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectRunCounts,
    ::testing::Values(CountCase{"chairs", {{"Chair A", "Chair B"}}, 0, "2" + Migrated},
                      CountCase{"a pairing of nothing placed", {{"Sofa", "Chair B"}}, 0, NothingFound},
                      CountCase{"a replacement not loaded", {{"Chair A", "Chair Z"}}, 0, NothingFound},
                      CountCase{"chairs, the door, a used and an unused stamp", ChairsDoorAndStamps, 0,
                                "4" + Migrated + "1" + Missing},
                      CountCase{"the first chair's unturned store fails",
                                {{"Chair A", "Chair B"}, {"Door 90", "Door 100"}},
                                1,
                                "2" + Migrated + "1" + Unchanged},
                      CountCase{"every line", ChairsDoorAndStamps, 1, "3" + Migrated + "1" + Missing + "1" + Unchanged},
                      CountCase{
                          "every store fails", {{"Chair A", "Chair B"}, {"Door 90", "Door 100"}}, -1, "3" + Unchanged}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return "case" + std::to_string(info.index); });

// An object is stored unturned, switched, then turned back; a door only
// switched. A failed switch store of an object still counts when the store
// that turns it back succeeds: that store writes the switched element.
TEST_F(ObjectRun, EachFailedStoreCountsAsTheRunSays)
{
    // The chair's three stores are numbered as the comment above says: 1 stores it unturned, 2
    // switches it, 3 turns it back.
    struct Case {
        const char* element;
        int failedStore;
        std::string alert;
        const char* part;
    };
    const Case cases[] = {
        {"CH-01", 1, "1" + Unchanged, "Chair A"},
        {"CH-01", 2, "1" + Migrated, "Chair B"},
        // Switched in the host already, but not turned back: not migrated.
        {"CH-01", 3, "1" + Unchanged, "Chair B"},
        {"D-01", 1, "1" + Unchanged, "Door 90"},
    };
    // Each case selects only its one element and runs with the current-selection scope, so exactly
    // one count line appears.
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.element) + ", store " + std::to_string(test.failedStore));
        configure({{"Chair A", "Chair B"}, {"Door 90", "Door 100"}}, CurrentSelection);
        show(PlanDatabase, {}, {test.element});
        // Uses the nested hooks of failStore, so that the chosen store is the one that fails.
        failStore(test.failedStore);
        migrate();
        EXPECT_EQ(alerts(), std::vector<std::string>{test.alert});
        const API::HostElement& placed = element(test.element);
        // A door keeps its part index in the opening record, an object in the object record.
        const std::int32_t index = placed.record.header.typeId == API::DoorType
                                       ? placed.record.opening().libraryPartIndex
                                       : placed.record.object().libraryPartIndex;
        EXPECT_EQ(index, partIndex(test.part));
        // The next case starts from the sample's parts.
        element("CH-01").record.object().libraryPartIndex = partIndex("Chair A");
        element("D-01").record.opening().libraryPartIndex = partIndex("Door 90");
    }
}

TEST_F(ObjectRun, TheProgressCountsNamesAndStepsByElement)
{
    // "Chair Z" is not loaded, so the window's pairing adds no name to the progress.
    configure({{"Chair A", "Chair B"}, {"Door 90", "Door 100"}, {"Window W", "Chair Z"}});
    show(PlanDatabase, {});
    migrate();
    EXPECT_EQ(host.countRequests('IPWD'), 2u) << "the collection's window, then the run's";
    EXPECT_EQ(host.getProgress().title, "Migrating Objects");
    EXPECT_EQ(host.getProgress().phaseText, "Migrating Objects");
    // The maximum counts replacement names, two here, while the value below counts elements.
    EXPECT_EQ(host.getProgress().maximum, 2) << "two names are left: the window's replacement is not loaded";
    // Three elements change: CH-01, CH-11 and D-01, so the value ends one above the maximum.
    EXPECT_EQ(host.getProgress().value, 3) << "one step per element";
    EXPECT_FALSE(host.getProgress().open);
}

TEST_F(ObjectRun, TheShippedPreferencesMigrateTheSample)
{
    // The shipped preference file has the same file name as the one the fixture reads under root.
    const std::filesystem::path shipped = std::filesystem::path(ORVANTA_SOURCE_DIR) /
                                          "host/program/projects/sample-preferences" /
                                          std::filesystem::path(preferencePath(root)).filename();
    // The parent directory is created first, because copy_file does not create it.
    std::filesystem::create_directories(std::filesystem::path(preferencePath(root)).parent_path());
    std::filesystem::copy_file(shipped, preferencePath(root), std::filesystem::copy_options::overwrite_existing);
    // Restarted so that the add-on starts again on the copied preferences.
    restart();
    auto& database = dynamic_cast<ObjectConfigDatabase&>(*addon().getPackage(ObjectConfigDatabase::Code, 2));
    const orvanta::Guid sample = database.getCurrentRecordGuid();
    // The current record of the copied database must be the one named "Sample".
    ASSERT_STREQ(database.getRecord(sample, true)->getName().cStr(), "Sample");
    show(PlanDatabase, {});
    migrate();
    EXPECT_EQ(dialogTitle, "Migrate Objects");
    auto* prefs = dynamic_cast<MigrationPrefs*>(orvanta::Host::get().getProject()->getPackage(MigrationPrefs::Code));
    // The run keeps the configuration it used and the scope confirmed in the dialog.
    EXPECT_EQ(prefs->getConfiguration(ObjectConfigDatabase::Code), sample) << "the current configuration, chosen";
    EXPECT_EQ(prefs->getScope(ObjectConfigDatabase::Code), EntireProject);

    EXPECT_EQ(alerts(), std::vector<std::string>{"4" + Migrated}) << "two chairs, the door and the zone category";
    EXPECT_EQ(element("CH-01").record.object().libraryPartIndex, partIndex("Chair B"));
    EXPECT_EQ(element("CH-11").record.object().libraryPartIndex, partIndex("Chair B"));
    EXPECT_EQ(element("D-01").record.opening().libraryPartIndex, partIndex("Door 100"));
    // The zone category 1 is the fourth migrated item, beside the two chairs and the door.
    EXPECT_EQ(stampOf(1), "Stamp New");
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Object Migration"});
}

TEST_F(ObjectRun, CancelInTheOptionsDialogRunsNothing)
{
    configure({{"Chair A", "Chair B"}});
    show(PlanDatabase, {});
    // The same steps as migrate(), but the options dialog is cancelled instead of confirmed.
    DialogScript script;
    script.cancel(OptionsResource);
    DG::AlertScript::Clear();
    orvanta::Host::get().getTransactionLog().clear();
    addon().publish(orvanta::Event(migration::MigrateObjects::Key));
    EXPECT_TRUE(script.finished());
    // Not even an "Object Migration" entry is written, unlike a run that refuses to start after
    // OK.
    EXPECT_EQ(logTexts(), std::vector<std::string>{});
    EXPECT_EQ(alerts(), std::vector<std::string>{});
    EXPECT_EQ(element("CH-01").record.object().libraryPartIndex, partIndex("Chair A"));
}

// ---- Refusing to start ----------------------------------------------------------

TEST_F(ObjectRun, NothingToDoShowsNothingAndLeavesNoUndoStep)
{
    // Each case makes its own configuration and selection before the run.
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"a section without placed parts",
         [this] {
             // The section holds no placed parts, and the current-view scope looks only there.
             configure({{"Chair A", "Chair B"}}, CurrentView);
             show(SectionDatabase, project().getDatabaseGuids(SectionDatabase).at(0));
         }},
        {"a selection of a wall and a zone",
         [this] {
             configure({{"Chair A", "Chair B"}}, CurrentSelection);
             // Neither a wall nor a zone is an object or opening with a paired part.
             show(PlanDatabase, {}, {"W-01", "Z-01"});
         }},
        {"zone stamps paired with a part that is not a stamp",
         [this] {
             // A stamp pairing whose replacement is a chair does not reach a zone category, and
             // the wall adds nothing.
             configure({{"Stamp Old", "Chair B"}}, CurrentSelection);
             show(PlanDatabase, {}, {"W-01"});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.prepare();
        migrate();
        EXPECT_EQ(alerts(), std::vector<std::string>{});
        EXPECT_EQ(host.getUndoList(), std::vector<std::string>{});
        // Each refusal opens the transaction log entry and then marks it as failed at init, while
        // the undo list stays empty.
        EXPECT_EQ(logTexts(), (std::vector<std::string>{"Object Migration", "FAILED INIT: Object Migration"}));
    }
}

// ---- Placement ------------------------------------------------------------------

TEST_F(ObjectRun, ATurnedObjectKeepsItsAngleElevationAndTheMiddleOfItsFrontEdge)
{
    // Bench Wide is 1.2 wide against Chair A's 0.5, so the switch must move the object.
    const std::int32_t wide = addPart(API::LibObjectKind, "Bench Wide", 1.2, 0.4, 0.8);
    const std::int32_t narrow = partIndex("Chair A");
    // Placed on storey 1 at elevation 0.4, turned by a quarter turn, so the front edge runs along
    // y.
    placeObject("R-01", narrow, std::numbers::pi / 2.0, 2.0, 3.0, 1, 0.4);
    ASSERT_NE(wide, 0);
    // Taken before the run: (2, 3.25) for a 0.5 wide chair turned by a quarter turn.
    const auto before = edgeMiddle(element("R-01"));
    configure({{"Chair A", "Bench Wide"}});
    show(PlanDatabase, {});
    migrate();

    const API::HostElement& migrated = element("R-01");
    EXPECT_EQ(migrated.record.object().libraryPartIndex, wide);
    EXPECT_NEAR(migrated.record.object().angle, std::numbers::pi / 2.0, 1e-9);
    EXPECT_EQ(migrated.record.header.floorIndex, 1);
    EXPECT_NEAR(migrated.record.object().level, 0.4, 1e-9) << "the absolute elevation is kept";
    // The stored factor stays 1.0, so the width now comes from the bench.
    EXPECT_NEAR(sizeAOf(migrated), 1.2, 1e-9) << "the new part's width";
    const auto after = edgeMiddle(migrated);
    EXPECT_NEAR(after.first, before.first, 1e-9);
    EXPECT_NEAR(after.second, before.second, 1e-9);
    EXPECT_NEAR(migrated.record.object().location.x, 2.0, 1e-9);
    // The edge's middle stays at y 3.25: 3.25 - 1.2 / 2 = 2.65 = 3 + (0.5 - 1.2) / 2, while x is
    // unchanged because the edge runs along y.
    EXPECT_NEAR(migrated.record.object().location.y, 3.0 + (0.5 - 1.2) / 2.0, 1e-9);
}

// Chairs whose project-file entry gave a plan box: the host answers the box
// while the chair keeps the geometry it was given for, and its geometry once
// it is turned or switched. The run reads the unturned bounds before and
// after the switch and moves the wider chair B (0.6 by 0.7, chair A 0.5 by
// 0.6) so that the middle of its front edge stays.
TEST_F(ObjectRun, PlanBoundsFollowTurnedAndSwitchedObjectsAndGiveTheRunsOffsets)
{
    // Each case places a Chair A, checks the host's plan box in four states, and after the loop
    // one run migrates them all.
    const double quarter = std::numbers::pi / 2.0;
    struct Case {
        const char* what;
        double angle;
        API_Coord location;
        API_Box given;
        API_Box unturned;
        API_Box switched;
        API_Coord migrated;
    };
    // Unturned: Chair A's front edge has its middle at x 1.25, and Chair B, 0.6 wide, must start
    // at 1.25 - 0.3 = 0.95; turned by a quarter turn, y 2.25 - 0.3 = 1.95; turned by a half turn,
    // the edge runs toward -x, so x 2.75 + 0.3 = 3.05.
    const Case cases[] = {
        {"unturned", 0.0, {1.0, 1.0}, {1.0, 1.0, 1.5, 1.6}, {1.0, 1.0, 1.5, 1.6}, {1.0, 1.0, 1.6, 1.7}, {0.95, 1.0}},
        {"turned by 90 degrees",
         quarter,
         {2.0, 2.0},
         {1.4, 2.0, 2.0, 2.5},
         {2.0, 2.0, 2.5, 2.6},
         {2.0, 2.0, 2.6, 2.7},
         {2.0, 1.95}},
        {"turned by 180 degrees",
         2.0 * quarter,
         {3.0, 3.0},
         {2.5, 2.4, 3.0, 3.0},
         {3.0, 3.0, 3.5, 3.6},
         {3.0, 3.0, 3.6, 3.7},
         {3.05, 3.0}},
    };
    // The header is copied because the request takes a pointer to a header it may write; any error
    // from the host fails the expectation.
    const auto boxOf = [](const API::HostElement& placed) {
        API::ElementHeader header = placed.record.header;
        API_Box box{};
        EXPECT_EQ(orvanta::Host::call<API::Requests::GetElementBox>(&header, &box),
                  static_cast<std::int32_t>(API::NoError));
        return box;
    };
    const auto expectBox = [](const API_Box& box, const API_Box& expected, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(box.xMin, expected.xMin, 1e-9);
        EXPECT_NEAR(box.yMin, expected.yMin, 1e-9);
        EXPECT_NEAR(box.xMax, expected.xMax, 1e-9);
        EXPECT_NEAR(box.yMax, expected.yMax, 1e-9);
    };
    const std::int32_t chairA = partIndex("Chair A");
    const std::int32_t chairB = partIndex("Chair B");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        API::HostElement& placed = placeObject(test.what, chairA, test.angle, test.location.x, test.location.y, 0, 0.0);
        // As the project file gives it.
        placed.box = test.given;
        placed.boxGeometry = API::PlacedGeometry::of(placed.record.object());
        show(PlanDatabase, {});
        expectBox(boxOf(placed), test.given, "as given");

        // Unturned, the host answers Chair A's own 0.5 by 0.6 box from the location.
        placed.record.object().angle = 0.0;
        expectBox(boxOf(placed), test.unturned, "unturned");
        // Switched to Chair B unturned, the box grows to 0.6 by 0.7 from the same corner.
        placed.record.object().libraryPartIndex = chairB;
        expectBox(boxOf(placed), test.switched, "switched");
        placed.record.object().angle = test.angle;
        placed.record.object().libraryPartIndex = chairA;
        // With the angle and part restored, the geometry matches boxGeometry again and the given
        // box comes back.
        expectBox(boxOf(placed), test.given, "turned back");
    }
    // The three cases' chairs are migrated together with the sample's own chairs.
    configure({{"Chair A", "Chair B"}});
    show(PlanDatabase, {});
    migrate();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const API::ObjectPart& migrated = element(test.what).record.object();
        EXPECT_EQ(migrated.libraryPartIndex, chairB);
        EXPECT_NEAR(migrated.angle, test.angle, 1e-9);
        // The stored factor is kept, so Chair B's own width now applies.
        EXPECT_NEAR(migrated.sizeA, 1.0, 1e-9) << "chair A's width, a factor of the part's";
        EXPECT_NEAR(migrated.location.x, test.migrated.x, 1e-9);
        EXPECT_NEAR(migrated.location.y, test.migrated.y, 1e-9);
    }
}

TEST_F(ObjectRun, PartsFromAutoCadOrIfcKeepTheOldSizesAsFixed)
{
    API::StoredParameter derived;
    // A text parameter named "Derived_from_AutoCad" marks a part as coming from an AutoCAD block;
    // it is given both to the block and to the door part.
    derived.type = API::ParTextType;
    derived.name = "Derived_from_AutoCad";
    derived.texts = {"block 7"};
    const std::int32_t block = addPart(API::LibObjectKind, "Block A", 1.0, 1.0, 0.7, {derived});
    const std::int32_t chair = partIndex("Chair A");
    const std::int32_t doorBlock = addPart(API::LibDoorKind, "Door Block", 0.9, 2.1, 2.1, {derived});
    ASSERT_NE(chair, 0);

    // The block has a 3D body 0.8 by 0.3 by 2.0; the chair from IFC only a plan box.
    API::HostElement& fromCad = placeObject("B-01", block, 0.0, 1.0, 1.0, 0, 0.0);
    // The body runs from (1, 1, 0) to (1.8, 1.3, 2.0), so the old plan sizes are 0.8 by 0.3.
    API::Body3D body = API::Body3D::box(API_Coord3D{1.0, 1.0, 0.0}, API_Coord3D{1.8, 1.3, 2.0});
    project().getModel3D().setBodies(fromCad.record.header.guid, {body});
    // The placed block needs the memo parameters, as the host keeps them, for the marker to be
    // seen on the element.
    giveParameters(fromCad, block);
    API::HostElement& fromIfc = placeObject("I-01", chair, 0.0, 4.0, 1.0, 0, 0.0);
    // An IfcLabel "Name" property in AC_Pset_Name on the chair is what marks it as coming from
    // IFC.
    API::IFCProperty name;
    name.head.propertyName = "Name";
    name.head.propertySetName = "AC_Pset_Name";
    name.singleValue.valueType = "IfcLabel";
    name.singleValue.stringValue = "Chair";
    project().getIfc().addProperty(fromIfc.record.header.guid, name);
    // The sample door is switched to the door block and given its parameters, so it too is marked
    // as from AutoCAD.
    element("D-01").record.opening().libraryPartIndex = doorBlock;
    giveParameters(element("D-01"), doorBlock);

    configure({{"Block A", "Chair B"}, {"Chair A", "Chair B"}, {"Door Block", "Door 100"}});
    show(PlanDatabase, {});
    migrate();

    const API::HostElement& cad = element("B-01");
    EXPECT_EQ(cad.record.object().libraryPartIndex, partIndex("Chair B"));
    EXPECT_TRUE(cad.record.object().fixedSize) << "the switch";
    EXPECT_NEAR(cad.record.object().sizeA, 0.8, 1e-9) << "A from the old bounds";
    EXPECT_NEAR(cad.record.object().sizeB, 0.3, 1e-9) << "B from the old bounds";

    const API::HostElement& ifc = element("I-01");
    EXPECT_TRUE(ifc.record.object().fixedSize) << "the switch";
    // With no 3D body, the sizes come from Chair A's plan box, 0.5 by 0.6.
    EXPECT_NEAR(ifc.record.object().sizeA, 0.5, 1e-9) << "Chair A's plan box";
    EXPECT_NEAR(ifc.record.object().sizeB, 0.6, 1e-9);

    EXPECT_EQ(element("D-01").record.opening().componentFlag, 1) << "a door's switch";
    EXPECT_EQ(element("D-01").record.opening().libraryPartIndex, partIndex("Door 100"));
    // CH-01 is also paired with Chair B but carries no marker, so its sizes stay factors.
    EXPECT_FALSE(element("CH-01").record.object().fixedSize) << "an ordinary chair is not switched";
}

TEST_F(ObjectRun, AnElementWhosePartIsMissingIsSwitchedWithoutSizes)
{
    // Index 99 is not in the library, so only libraryPartName ties the stool to its pairing.
    API::HostElement& stool = placeObject("O-09", 99, 0.3, 5.0, 1.0, 0, 0.2);
    stool.libraryPartName = "Old Stool";
    configure({{"Old Stool", "Chair B"}});
    show(PlanDatabase, {});
    migrate();

    const API::HostElement& migrated = element("O-09");
    EXPECT_EQ(migrated.record.object().libraryPartIndex, partIndex("Chair B"));
    EXPECT_NEAR(migrated.record.object().angle, 0.3, 1e-9);
    EXPECT_NEAR(migrated.record.object().location.x, 5.0, 1e-9);
    EXPECT_NEAR(migrated.record.object().location.y, 1.0, 1e-9);
    // Without an old part there are no old bounds to read, and position and angle stay as they
    // were.
    EXPECT_EQ(host.countRequests('CABO'), 0u) << "no bounds are read";
    EXPECT_EQ(alerts(), std::vector<std::string>{"1" + Migrated});
}

// ---- Zone stamps --------------------------------------------------------------

TEST_F(ObjectRun, ZoneStampPairingsReachTheZoneCategories)
{
    struct Case {
        const char* what;
        Pairs pairs;
        std::string stamp;
        std::string alert;
    };
    const Case cases[] = {
        {"a used stamp", {{"Stamp Old", "Stamp New"}}, "Stamp New", "1" + Migrated},
        {"an unused stamp, counted once",
         {{"Stamp Gone", "Stamp New"}, {"Stamp Gone", "Stamp Old"}},
         "Stamp Old",
         "1" + Missing},
        {"a stamp and a chair not selected",
         {{"Stamp Old", "Stamp New"}, {"Chair A", "Chair B"}},
         "Stamp New",
         "1" + Migrated},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts from the sample's stamp on zone category 1; the end of the loop puts it
        // back.
        ASSERT_EQ(stampOf(1), "Stamp Old");
        // Nothing is collected from a selected wall: the pairing alone starts the run.
        configure(test.pairs, CurrentSelection);
        // The wall is selected only so that the selection is not empty.
        show(PlanDatabase, {}, {"W-01"});
        migrate();
        EXPECT_EQ(stampOf(1), test.stamp);
        EXPECT_EQ(alerts(), std::vector<std::string>{test.alert});
        EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Object Migration"});
        // Restored through the specification, so the next case's precondition holds.
        setStamp(1, "Stamp Old");
    }
}

// ---- Cancel, the window, the memo switch --------------------------------------------

TEST_F(ObjectRun, ACancelReportsWhatWasDoneAndKeepsIt)
{
    // The sample's CH-01, CH-11 and D-01 all have pairings, so the run has three elements to step
    // through.
    configure({{"Chair A", "Chair B"}, {"Door 90", "Door 100"}});
    show(PlanDatabase, {});
    const std::int32_t before = element("CH-11").record.object().libraryPartIndex;
    // The run's window (the second one) is cancelled after its first step.
    host.during('IPWD', [this] {
        host.during('IPWD', [this] { host.during('IPRV', [this] { host.injectFailure('CANC', API::ErrCancelled); }); });
    });
    migrate();
    // What was switched before the cancel stays switched and is counted; the rest is neither
    // switched nor reported.
    EXPECT_EQ(alerts(), std::vector<std::string>{"1" + Migrated});
    EXPECT_EQ(element("CH-01").record.object().libraryPartIndex, partIndex("Chair B"));
    EXPECT_EQ(element("CH-11").record.object().libraryPartIndex, before);
    EXPECT_EQ(element("D-01").record.opening().libraryPartIndex, partIndex("Door 90"));
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Object Migration"});
}

TEST_F(ObjectRun, TheWindowThatWasCurrentComesBack)
{
    // The first section of the sample is made both the current database and the current window.
    const API::GuidRecord section = project().getDatabaseGuids(SectionDatabase).at(0);
    configure({{"Chair A", "Chair B"}});
    show(SectionDatabase, section);
    project().setCurrentWindow(SectionDatabase, section);
    std::int32_t during = 0;
    // Records the database type current during the element stores.
    host.during('MELM', [this, &during] { during = project().getCurrentDatabase().typeCode; });
    migrate();
    EXPECT_EQ(during, PlanDatabase) << "the run works in the floor plan";
    EXPECT_EQ(project().getCurrentWindow().typeCode, SectionDatabase);
    // Both sample chairs are migrated although the run starts from a section, so the
    // entire-project scope reaches the floor plan.
    EXPECT_EQ(alerts(), std::vector<std::string>{"2" + Migrated});
    // After the run both the window and the database are back on the section, guid included.
    EXPECT_EQ(project().getCurrentDatabase().typeCode, SectionDatabase);
    EXPECT_EQ(project().getCurrentDatabase().guid, section);
}

TEST_F(ObjectRun, TheRunReadsWholeMemosAndPutsTheSwitchBack)
{
    // Runs once with the switch on and once off; the switch must be off during stores either way
    // and come back as given.
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given);
        // Each run has chairs to switch: the first turns them into the second's.
        configure({given ? std::pair{"Chair A", "Chair B"} : std::pair{"Chair B", "Chair A"}});
        show(PlanDatabase, {});
        orvanta::deferMemoLoading = given;
        bool during = true;
        // The hook sees the switch while an element store is under way.
        host.during('MELM', [&during] { during = orvanta::deferMemoLoading; });
        migrate();
        EXPECT_FALSE(during) << "the element loop reads whole memos";
        EXPECT_EQ(orvanta::deferMemoLoading, given);
    }
    // After both runs the global switch is set back to true, as it stood in the first run.
    orvanta::deferMemoLoading = true;
}

}  // namespace

}  // namespace migrationtest::objectrun
