// The placed library parts of a migration scope, collected over the shipped
// sample project: which drawing is walked, which elements count, the progress
// window and its cancel.

#include "PlacedObjectMap.h"

#include "MigrationFixture.h"

#include "host/api/ElementRecords.h"
#include "host/api/LabelRecords.h"
#include "host/api/LibraryRecords.h"
#include "runtime/Host.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace migrationtest {

namespace {

using migration::collectPlacedParts;
using migration::collectProjectObjects;
using migration::PlacedObjectMap;
using migration::PlacedPartSet;

// Scope values passed as the second argument of collectProjectObjects and collectPlacedParts; the
// cases below show each one giving a different set of elements.
constexpr std::int32_t CurrentSelection = 0;
constexpr std::int32_t CurrentView = 1;
constexpr std::int32_t EntireProject = 2;

// Database type codes used with setCurrentDatabase, getDatabaseGuids, addDatabase and select.
constexpr std::int32_t PlanDatabase = 1;
constexpr std::int32_t SectionDatabase = 2;
constexpr std::int32_t WorksheetDatabase = 12;
// GUID of the worksheet database that SetUp adds and show() later makes current.
const API::GuidRecord WorksheetGuid = API::makeGuid(0x3A);
// A library-part index that the loaded library does not hold.
constexpr std::int32_t MissingPart = 99;

/// Part name to the IDs of its elements, in the collection's order.
using Collected = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Everything the sample places on its floor plan, and the extras below.
const Collected WholePlan = {
    {"Chair A", {"CH-01", "CH-11"}}, {"Chair B", {"CH-12"}},    {"Door 90", {"D-01"}},   {"Lamp L", {"LA-01"}},
    {"Old Stool", {"O-03"}},         {"Skylight S", {"SK-01"}}, {"Window W", {"WI-01"}},
};

// The sample project with a lamp, a skylight, a part without a name, a stool
// whose part is not loaded, a label, a chair shown in the section and a
// chair drawn on a worksheet.
class Collection : public MigrationInProcess {
protected:
    // The extras are added to the loaded project before MigrationInProcess::SetUp runs, so they
    // already exist when the base fixture's setup starts.
    void SetUp() override
    {
        const std::filesystem::path sample =
            std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json";
        std::string error;
        // loadFile reports its reason through error, which the assertion prints if the sample
        // cannot be read.
        ASSERT_TRUE(project().loadFile(sample.string(), &error)) << error;
        place(API::LampType, addPart(API::LibLampKind, "Lamp L"), "LA-01", 0);
        // The skylight sits on storey 1, yet WholePlan also expects it for the plan's current
        // view, so the plan walk is not limited to the storey where the lamp is.
        place(API::SkylightType, addPart(API::LibSkylightKind, "Skylight S"), "SK-01", 1);
        // O-02's part has an empty name; WholePlan has no entry for it, so elements whose part
        // name is empty are left out of the map.
        place(API::ObjectType, addPart(API::LibObjectKind, ""), "O-02", 0);
        // Index 99 is not in the library, so the name "Old Stool" set on the element's own record
        // is the one the map is expected to use for O-03.
        place(API::ObjectType, MissingPart, "O-03", 0);
        project().findElementById("O-03")->libraryPartName = "Old Stool";
        // A label on storey 0; the selection case shows that labels are not collected even when
        // selected.
        project().addElement(API::LabelType, 0).elementId = "L-01";
        // at(0) throws if the sample has no section, so the sample must hold at least one.
        sectionGuid = project().getDatabaseGuids(SectionDatabase).at(0);
        // Shows CH-12 in the section, which is why the section's current view yields only Chair B.
        project().addSectionElement(SectionDatabase, sectionGuid, guidOf("CH-12"));
        project().addDatabase(WorksheetDatabase, "Worksheet 1", WorksheetGuid);
        API::HostElement& drawn = project().addElementTo(WorksheetDatabase, WorksheetGuid, API::ObjectType);
        drawn.elementId = "WS-01";
        // The worksheet case expects WS-01 under "Chair B", so part index 2 is Chair B in the
        // sample's library.
        drawn.record.object().libraryPartIndex = 2;
        MigrationInProcess::SetUp();
    }

    API::HostProject& project() { return host.getProject(); }

    // Returns the index the library assigns to the new part, which place() then stores in the
    // element's record.
    std::int32_t addPart(std::int32_t kind, const std::string& name)
    {
        API::StoredPart part;
        part.kind = kind;
        part.documentName = name;
        return project().getLibrary().addPart(part);
    }

    void place(std::int32_t type, std::int32_t part, const std::string& id, std::int16_t storey)
    {
        API::HostElement& element = project().addElement(type, storey);
        element.elementId = id;
        // Objects and lamps keep their part index in the object record; every other type, here the
        // skylight, keeps it in the opening record.
        if (type == API::ObjectType || type == API::LampType)
            element.record.object().libraryPartIndex = part;
        else
            element.record.opening().libraryPartIndex = part;
    }

    // Dereferences the lookup without a check, so id must name an element that exists.
    API::GuidRecord guidOf(const std::string& id) { return project().findElementById(id)->record.header.guid; }

    // Makes a database current and selects the elements of ids there; the
    // add-on forgets what it knew, as after the user's switch.
    void show(std::int32_t type, const API::GuidRecord& guid, const std::vector<std::string>& ids = {})
    {
        // ASSERT in a void helper only returns from show(), so the calling test carries on after a
        // failed switch.
        ASSERT_TRUE(project().setCurrentDatabase(type, guid));
        std::vector<API::GuidRecord> selection;
        for (const std::string& id : ids)
            selection.push_back(guidOf(id));
        // An empty ids list selects nothing, which is how the empty-selection cases are made.
        project().select(type, guid, selection);
        orvanta::Host::get().reset();
        // Clearing the logs after the switch means that later request counts cover only the
        // collection that follows.
        host.clearLogs();
    }

    std::string idOf(const orvanta::ElementLink& link)
    {
        const API::HostElement* element = project().findElement(orvanta::Host::toGuidRecord(link.getGuid()));
        // "?" marks a link whose GUID matches no element in the project.
        return element != nullptr ? element->elementId : "?";
    }

    // Flattens the map in its own iteration order, and WholePlan is sorted by name, so a mismatch
    // in order also fails the comparison.
    Collected collected(const PlacedObjectMap& objects)
    {
        Collected out;
        for (const auto& [name, links] : objects) {
            std::vector<std::string> ids;
            for (const orvanta::ElementLink* link : links)
                ids.push_back(link != nullptr ? idOf(*link) : "null");
            out.emplace_back(name.cStr(), ids);
        }
        return out;
    }

    std::vector<std::string> partNames(const PlacedPartSet& parts)
    {
        std::vector<std::string> names;
        for (const orvanta::ComponentLink& link : parts) {
            const API::StoredPart* part = project().getLibrary().findPart(link.getIndex());
            // A part index that the library does not hold becomes "missing N", so unloaded parts
            // still appear in the list.
            names.push_back(part != nullptr ? part->documentName : "missing " + std::to_string(link.getIndex()));
        }
        return names;
    }

    // Has the host report a cancel once the walk has stepped count times.
    void cancelAfter(int count)
    {
        // Counts down through nested hooks: cancelAfter(2) hooks the next 'IPRV' request to call
        // cancelAfter(1), which hooks the one after it to call cancelAfter(0), which makes 'CANC'
        // fail with ErrCancelled; the walk then stops with a progress value of 2.
        if (count == 0) {
            host.injectFailure('CANC', API::ErrCancelled);
            return;
        }
        host.during('IPRV', [this, count] { cancelAfter(count - 1); });
    }

    // The sample's section.
    API::GuidRecord sectionGuid;
};

TEST_F(Collection, TheScopeChoosesTheDrawingAndTheElements)
{
    // prepare sets up the current database and selection, and then the case's scope picks what is
    // collected from it.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::int32_t scope;
        Collected expected;
    };
    const Case cases[] = {
        {"entire project", [this] { show(PlanDatabase, {}); }, EntireProject, WholePlan},
        {"current view of the plan", [this] { show(PlanDatabase, {}); }, CurrentView, WholePlan},
        {"the plan's selection: zones, labels and walls are not collected",
         [this] {
             // Of the zone, the label, the door, the wall, CH-11 and O-02, only the door and CH-11
             // are kept; O-02 drops out because its part has no name.
             show(PlanDatabase, {}, {"Z-01", "L-01", "D-01", "W-01", "CH-11", "O-02"});
         },
         CurrentSelection,
         {{"Chair A", {"CH-11"}}, {"Door 90", {"D-01"}}}},
        {"an empty selection", [this] { show(PlanDatabase, {}); }, CurrentSelection, {}},
        {"current view of a section",
         [this] { show(SectionDatabase, sectionGuid); },
         CurrentView,
         {{"Chair B", {"CH-12"}}}},
        {"current view of a worksheet",
         [this] { show(WorksheetDatabase, WorksheetGuid); },
         CurrentView,
         {{"Chair B", {"WS-01"}}}},
        {"entire project while a worksheet is current", [this] { show(WorksheetDatabase, WorksheetGuid); },
         EntireProject, WholePlan},
        {"entire project while a section is current", [this] { show(SectionDatabase, sectionGuid); }, EntireProject,
         WholePlan},
        {"no current database: the plan",
         [this] {
             show(WorksheetDatabase, WorksheetGuid);
             // With the current-database request failing, the expected result is WholePlan, so the
             // plan is walked by default.
             host.injectFailure('GDAT', API::ErrGeneral);
         },
         CurrentView, WholePlan},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Clears any failure injected by an earlier case so that it cannot affect this one.
        host.clearFailures();
        test.prepare();
        PlacedObjectMap objects;
        // The last argument is true, which keeps the progress window closed, as the progress test
        // checks.
        collectProjectObjects(objects, test.scope, true);
        EXPECT_EQ(collected(objects), test.expected);
    }
}

TEST_F(Collection, TheCurrentDrawingIsAskedFirstThenThePlanIsWalked)
{
    show(WorksheetDatabase, WorksheetGuid);
    PlacedObjectMap objects;
    collectProjectObjects(objects, EntireProject, true);
    ASSERT_FALSE(host.getRequestLog().empty());
    // The walk starts by asking for the current database before it walks anything.
    EXPECT_EQ(host.getRequestLog().front().selector, 'GDAT');
    EXPECT_EQ(host.countRequests('CDAT'), 1u) << "the worksheet already is current; only the plan is switched to";
    // After the collection the plan is still current; the worksheet that was current before is not
    // restored.
    EXPECT_EQ(project().getCurrentDatabase().typeCode, PlanDatabase);
}

TEST_F(Collection, TheProgressWindowNamesTheCollection)
{
    struct Case {
        const char* what;
        std::function<void()> collect;
        const char* phase;
        std::int32_t maximum;
    };
    // A maximum of 11 matches the eleven elements the cancel test lists for the whole plan; an
    // empty selection walks nothing, so its maximum is 0.
    const Case cases[] = {
        {"objects of the project",
         [] {
             PlacedObjectMap objects;
             collectProjectObjects(objects, EntireProject, false);
         },
         "Collecting project objects", 11},
        {"placed parts of the project",
         [] {
             PlacedPartSet parts;
             collectPlacedParts(parts, EntireProject, false);
         },
         "Collecting project object sources", 11},
        {"an empty selection",
         [] {
             PlacedObjectMap objects;
             collectProjectObjects(objects, CurrentSelection, false);
         },
         "Collecting project objects", 0},
    };
    show(PlanDatabase, {});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Logs are cleared per case so that the 'IPWD' and 'CANC' counts belong to this collection
        // alone.
        host.clearLogs();
        test.collect();
        EXPECT_EQ(host.countRequests('IPWD'), 1u);
        EXPECT_EQ(host.getProgress().title, "Migrating Objects");
        EXPECT_EQ(host.getProgress().phases, 1);
        EXPECT_EQ(host.getProgress().phaseText, test.phase);
        EXPECT_EQ(host.getProgress().maximum, test.maximum);
        EXPECT_EQ(host.getProgress().value, test.maximum) << "one step per element walked";
        // One 'CANC' request per step: with 11 elements walked, 11 cancel checks are made.
        EXPECT_EQ(host.countRequests('CANC'), static_cast<std::size_t>(test.maximum));
        // The window is closed again at the end, even when no element was walked.
        EXPECT_FALSE(host.getProgress().open);
    }

    host.clearLogs();
    PlacedObjectMap objects;
    collectProjectObjects(objects, EntireProject, true);
    PlacedPartSet parts;
    collectPlacedParts(parts, EntireProject, true);
    EXPECT_EQ(host.countRequests('IPWD'), 0u) << "quiet collections show nothing";
    EXPECT_EQ(host.countRequests('CANC'), 0u);
}

TEST_F(Collection, ACancelKeepsWhatWasCollected)
{
    show(PlanDatabase, {});
    // The walk: objects O-01, O-11 (parts missing, no names), CH-01, CH-11,
    // CH-12, O-02 (no name), O-03, then the door, the window, the lamp and
    // the skylight.
    struct Case {
        int steps;
        Collected expected;
    };
    // Tracing 8 steps through the walk order above: O-01 and O-11 have no names, CH-01, CH-11 and
    // CH-12 give the chairs, O-02 has no name, O-03 gives the stool and the eighth step is the
    // door.
    const Case cases[] = {
        {0, {}},
        {3, {{"Chair A", {"CH-01"}}}},
        {5, {{"Chair A", {"CH-01", "CH-11"}}, {"Chair B", {"CH-12"}}}},
        {8, {{"Chair A", {"CH-01", "CH-11"}}, {"Chair B", {"CH-12"}}, {"Door 90", {"D-01"}}, {"Old Stool", {"O-03"}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.steps);
        // Drops the cancel armed for the previous case before arming this case's countdown.
        host.clearFailures();
        cancelAfter(test.steps);
        PlacedObjectMap objects;
        collectProjectObjects(objects, EntireProject, false);
        EXPECT_EQ(collected(objects), test.expected);
        // The progress value counts only the steps completed before the cancel, and the window is
        // still closed afterwards.
        EXPECT_EQ(host.getProgress().value, test.steps);
        EXPECT_FALSE(host.getProgress().open);
    }
}

TEST_F(Collection, ASecondCallAddsToTheMap)
{
    show(PlanDatabase, {});
    PlacedObjectMap objects;
    collectProjectObjects(objects, EntireProject, true);
    // The second call adds to the existing lists instead of replacing them, so each ID appears
    // twice, the first run's IDs first.
    collectProjectObjects(objects, EntireProject, true);
    Collected doubled;
    for (const auto& [name, ids] : WholePlan) {
        std::vector<std::string> twice = ids;
        // Each name's IDs are repeated in place: "Chair A" becomes CH-01, CH-11, CH-01, CH-11.
        twice.insert(twice.end(), ids.begin(), ids.end());
        doubled.emplace_back(name, twice);
    }
    EXPECT_EQ(collected(objects), doubled);

    // A copy of the map owns copies of every link.
    const PlacedObjectMap copy = objects;
    objects.clear();
    EXPECT_EQ(collected(copy), doubled);
}

TEST_F(Collection, PlacedPartsAreKeptOnceByKindAndIndex)
{
    show(PlanDatabase, {});
    PlacedPartSet parts;
    collectPlacedParts(parts, EntireProject, false);
    // The second pass adds nothing, so each part is kept only once.
    collectPlacedParts(parts, EntireProject, true);
    // Windows (2), doors (3), objects (4), lamps (5), skylights (13); the
    // objects whose parts are missing and the one without a name count too.
    EXPECT_EQ(partNames(parts), (std::vector<std::string>{"Window W", "Door 90", "Chair A", "Chair B", "", "missing 11",
                                                          "missing 21", "missing 99", "Lamp L", "Skylight S"}));

    PlacedPartSet selected;
    // CH-11 and CH-01 share a part and the zone adds none, so the selection yields "Chair A"
    // alone.
    show(PlanDatabase, {}, {"CH-11", "CH-01", "Z-01"});
    collectPlacedParts(selected, CurrentSelection, true);
    EXPECT_EQ(partNames(selected), (std::vector<std::string>{"Chair A"}));
}

}  // namespace

}  // namespace migrationtest
