// The project model: which drawing the host has current and what it costs to
// switch, the caches and their reset, teamwork, defaults of element types,
// project settings, new and deleted documents and the project's packages.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/AttributeType.h"
#include "attributes/City.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "attributes/ElementType.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "elements/Element.h"
#include "runtime/Event.h"
#include "runtime/Subscriber.h"
#include "project/Transaction.h"
#include "foundation/DataFile.h"
#include "foundation/MemoryBlock.h"
#include "persistence/Package.h"
#include "persistence/PackageStore.h"
#include "project/DocumentList.h"
#include "attributes/ElementLinkList.h"
#include "project/Project.h"
#include "project/Specification.h"

#include <string>
#include <vector>

namespace projecttest {

namespace {

using orvanta::Drawing;
using orvanta::Host;
using orvanta::Project;
using orvanta::String;

class ProjectTest : public envtest::InProcess {
protected:
    API::HostProject& hostProject() { return host.getProject(); }
    static Project& project() { return *Host::get().getProject(); }
    /// Forgets what the framework cached, as at the start of a host call.
    static void resetCaches() { Host::get().reset(); }
    static orvanta::Guid toGuid(const API::GuidRecord& guid) { return Host::toGuid(guid); }
    // Counts the requests with this selector that the host has logged since the last clearLogs.
    std::size_t count(std::uint32_t selector) const { return host.countRequests(selector); }
};

// ---- Activation and the current drawing ------------------------------------

TEST_F(ProjectTest, ActivationAsksTheHostOnlyWhenTheDrawingIsNotCurrent)
{
    // The section is added on the host before the first lookup, so the section list read by
    // findSection already holds it.
    const API::GuidRecord sectionGuid = hostProject().addDatabase(API::SectionDatabase, "S-1").guid;
    Drawing* plan = project().getPlan();
    Drawing* section = project().findSection(toGuid(sectionGuid));
    ASSERT_NE(section, nullptr);
    enum Action { Activate, ActivateModel, Current };
    struct Step {
        Action action;
        Drawing* drawing;
        bool answer;
        // These counts are cumulative across steps because the logs are never cleared inside the
        // loop.
        std::size_t cdat, chwd, gdat;  // requests so far
    };
    // Trace: step 0 sends one CDAT; step 1 targets the already current plan and sends nothing;
    // step 2 answers from memory; step 3 sends CHWD and forgets the current drawing; step 4 sends
    // no further CHWD; step 5 must ask GDAT; step 6 answers from memory again; step 7 switches to
    // the section with a second CDAT; step 8 refuses a null drawing without any request.
    const Step steps[] = {
        {Activate, plan, true, 1, 0, 0},      {Activate, plan, true, 1, 0, 0},  // already current: no host call
        {Current, plan, true, 1, 0, 0},                                         // remembered from the switch
        {ActivateModel, plan, true, 1, 1, 0},  // the window switch forgets the current drawing
        {ActivateModel, plan, true, 1, 1, 0}, {Current, plan, true, 1, 1, 1},  // asked again
        {Current, plan, true, 1, 1, 1},       {Activate, section, true, 2, 1, 1}, {Activate, nullptr, false, 2, 1, 1},
    };
    int index = 0;
    for (const Step& step : steps) {
        switch (step.action) {
        case Activate:
            EXPECT_EQ(project().activateDrawing(step.drawing), step.answer) << "step " << index;
            break;
        case ActivateModel:
            EXPECT_EQ(project().activateModel(step.drawing), step.answer) << "step " << index;
            break;
        case Current:
            EXPECT_EQ(project().getCurrentDrawing(), step.drawing) << "step " << index;
            break;
        }
        EXPECT_EQ(count('CDAT'), step.cdat) << "step " << index;
        EXPECT_EQ(count('CHWD'), step.chwd) << "step " << index;
        EXPECT_EQ(count('GDAT'), step.gdat) << "step " << index;
        ++index;
    }
    // The host ends on the section, the last drawing that was activated successfully.
    EXPECT_EQ(hostProject().getCurrentDatabase().typeCode, API::SectionDatabase);
    EXPECT_EQ(hostProject().getCurrentDatabase().guid, sectionGuid);
}

TEST_F(ProjectTest, AFailedActivationLeavesNothingCurrent)
{
    Drawing* plan = project().getPlan();
    ASSERT_TRUE(project().activateDrawing(plan));
    // The count of 1 makes only the next CDAT fail; the plan stays current on the host side.
    host.injectFailure('CDAT', API::ErrGeneral, 1);
    EXPECT_FALSE(project().activateDrawing(project().getModel()));
    // The counts restart here, so the single GDAT below shows that the failed activation made the
    // model ask again.
    host.clearLogs();
    EXPECT_EQ(project().getCurrentDrawing(), plan) << "the host's answer, asked again";
    EXPECT_EQ(count('GDAT'), 1u);

    // The logs are not cleared this time, so GDAT reaches 2, one more than after the first
    // failure.
    host.injectFailure('CHWD', API::ErrGeneral, 1);
    EXPECT_FALSE(project().activateModel(project().getModel()));
    EXPECT_EQ(project().getCurrentDrawing(), plan);
    EXPECT_EQ(count('GDAT'), 2u) << "a failed window switch forgets the current drawing too";
}

TEST_F(ProjectTest, NoCurrentDrawingIsRemembered)
{
    hostProject().setCurrentDatabase(API::Model3DDatabase);
    // Only the next GDAT fails: the nullptr answer is not kept, the second call asks again and
    // gets the model, and the third call answers from memory, for 2 requests in all.
    host.injectFailure('GDAT', API::ErrGeneral, 1);
    EXPECT_EQ(project().getCurrentDrawing(), nullptr);
    EXPECT_EQ(project().getCurrentDrawing(), project().getModel()) << "a failure is asked again";
    EXPECT_EQ(project().getCurrentDrawing(), project().getModel());
    EXPECT_EQ(count('GDAT'), 2u);
}

TEST_F(ProjectTest, HostDatabaseTypesFindTheirDrawings)
{
    struct Kind {
        std::int32_t type;
        const char* typeName;
    };
    // Each kind is found by its type and guid, and none is found under an empty guid.
    const Kind kinds[] = {
        {API::SectionDatabase, "Section"},     {API::DetailDatabase, "Detail"},
        {API::LayoutDatabase, "Layout"},       {API::MasterLayoutDatabase, "Master Layout"},
        {API::ElevationDatabase, "Elevation"}, {API::InteriorElevationDatabase, "Interior Elevation"},
        {API::WorksheetDatabase, "Worksheet"}, {API::Document3DDatabase, "3D Document"},
    };
    std::vector<API::GuidRecord> guids;
    for (const Kind& kind : kinds)
        guids.push_back(hostProject().addDatabase(kind.type, kind.typeName).guid);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        Drawing* drawing = project().findDrawing(kinds[i].type, toGuid(guids[i]));
        ASSERT_NE(drawing, nullptr) << kinds[i].typeName;
        EXPECT_EQ(drawing->getTypeName(), kinds[i].typeName);
        EXPECT_EQ(drawing->getGuid(), toGuid(guids[i]));
        EXPECT_EQ(project().findDrawing(kinds[i].type, orvanta::Guid()), nullptr) << kinds[i].typeName;
    }
    // A master layout is found under either layout type; the plan and the 3D
    // window by type alone; the types of no drawing give none.
    EXPECT_EQ(project().findDrawing(API::LayoutDatabase, toGuid(guids[3])),
              project().findDrawing(API::MasterLayoutDatabase, toGuid(guids[3])));
    // Type 1 gives the plan whatever guid is passed, and type 4 with an empty guid gives the
    // model.
    EXPECT_EQ(project().findDrawing(1, toGuid(guids[0])), project().getPlan());
    EXPECT_EQ(project().findDrawing(orvanta::DatabaseLink(4, orvanta::Guid())), project().getModel());
    // Each of these types answers nullptr even with a guid that is stored.
    for (std::int32_t type : {0, 6, 7, 8, 13, 15})
        EXPECT_EQ(project().findDrawing(type, toGuid(guids[0])), nullptr) << type;

    // The current window of a section is that section's drawing.
    ASSERT_TRUE(hostProject().setCurrentWindow(API::SectionDatabase, guids[0]));
    EXPECT_EQ(project().getCurrentWindow(), project().findSection(toGuid(guids[0])));
}

TEST_F(ProjectTest, ThePlansStoreysReachUpToTheNextLevel)
{
    API::HostProject& hosted = hostProject();
    hosted.clearStoreys();
    // Levels -3.0, 0.0 and 2.75 give heights of 3.0 and 2.75 up to the next level, and the top
    // storey, having none above it, gets TopStoreyHeight.
    hosted.addStorey(-1, -3.0, "Basement");
    hosted.addStorey(0, 0.0, "Ground");
    hosted.addStorey(1, 2.75, "First");
    orvanta::Plan* plan = project().getPlan();
    struct Case {
        std::int16_t index;
        double height;
    };
    for (const Case& c : {Case{-1, 3.0}, Case{0, 2.75}, Case{1, API::TopStoreyHeight}}) {
        const orvanta::Storey* storey = plan->findStorey(c.index);
        ASSERT_NE(storey, nullptr) << c.index;
        EXPECT_DOUBLE_EQ(storey->getHeight(), c.height) << c.index;
    }
    EXPECT_EQ(plan->findStorey(2), nullptr);
    EXPECT_EQ(plan->getStoreyCount(), 3);
    // The lookups and the count all share one storey read.
    EXPECT_EQ(count('GSTO'), 1u) << "read once";

    resetCaches();
    // After the reset, the next read fails and the plan keeps an empty list; only a second reset
    // brings the three storeys back.
    host.injectFailure('GSTO', API::ErrGeneral, 1);
    EXPECT_EQ(plan->findStorey(0), nullptr);
    EXPECT_EQ(plan->getStoreyCount(), 0) << "a failed read is not retried before the reset";
    resetCaches();
    EXPECT_EQ(plan->getStoreyCount(), 3);
}

// ---- The cache reset ---------------------------------------------------------

TEST_F(ProjectTest, ResetCachesMakesEveryListAndTheCurrentDrawingAskedAgain)
{
    hostProject().addDatabase(API::SectionDatabase, "S-1");
    // Teamwork is switched on so that reading the users actually reaches the host.
    hostProject().getState().shared = true;
    hostProject().addUser(4, "dora", "Dora Fisk");
    struct Read {
        const char* what;
        std::uint32_t selector;
        void (*read)(Project&);
    };
    // Each lambda makes the project need one list or one current value; the master layouts and
    // worksheets are reached through lookups that read their lists.
    const Read reads[] = {
        {"sections", 'GSDI', [](Project& p) { p.getSectionCount(); }},
        {"details", 'GDDI', [](Project& p) { p.getDetailCount(); }},
        {"3D documents", 'GD3D', [](Project& p) { p.getDocument3DCount(); }},
        {"elevations", 'GEDI', [](Project& p) { p.getElevationCount(); }},
        {"interior elevations", 'GIED', [](Project& p) { p.getInteriorElevationCount(); }},
        {"layouts", 'GLDI', [](Project& p) { p.getLayoutCount(); }},
        {"master layouts", 'GMDI', [](Project& p) { p.getLayout(0); }},
        {"worksheets", 'GWDI', [](Project& p) { p.findWorksheet(orvanta::Guid()); }},
        {"users", 'SHAR', [](Project& p) { p.getUser(0); }},
        {"current drawing", 'GDAT', [](Project& p) { p.getCurrentDrawing(); }},
        {"current window", 'GWIN', [](Project& p) { p.getCurrentWindow(); }},
    };
    for (const Read& read : reads) {
        // The reset and cleared logs make each read start uncached: two reads give 1 request, and
        // a read after the next reset gives 2, because the logs are not cleared in between.
        resetCaches();
        host.clearLogs();
        read.read(project());
        read.read(project());
        EXPECT_EQ(count(read.selector), 1u) << read.what << " are read once";
        resetCaches();
        read.read(project());
        EXPECT_EQ(count(read.selector), 2u) << read.what << " are read again after the reset";
    }
}

// ---- Teamwork ------------------------------------------------------------------

TEST_F(ProjectTest, TeamworkAndOnlineFollowTheProjectInformation)
{
    struct Case {
        bool shared, online;
        bool teamwork, teamworkOnline;
    };
    // Teamwork follows the shared flag alone, and online counts only while shared, so the pair
    // shared false and online true gives false for both.
    const Case cases[] = {{false, true, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const Case& c : cases) {
        hostProject().getState().shared = c.shared;
        hostProject().getState().online = c.online;
        EXPECT_EQ(project().isTeamwork(), c.teamwork) << c.shared << c.online;
        EXPECT_EQ(project().isTeamworkOnline(), c.teamworkOnline) << c.shared << c.online;
    }
    // Without a count the failure is not limited to the next request, and both answers fall back
    // to false.
    host.injectFailure('PROJ', API::ErrGeneral);
    EXPECT_FALSE(project().isTeamwork());
    EXPECT_FALSE(project().isTeamworkOnline());
}

TEST_F(ProjectTest, UsersAreMadeFromTheHostRecordsInTheHostsOrder)
{
    hostProject().getState().shared = true;
    hostProject().addUser(9, "zed", "Zed Young", API::makeGuid(5));
    // A 300-character name is stored on the host; the model cuts it to at most MaxNameLength.
    hostProject().addUser(2, std::string(300, 'n'), "Ann");
    ASSERT_EQ(project().getUserCount(), 2);
    const orvanta::User* first = project().getUser(0);
    EXPECT_EQ(first->getId(), 9);
    EXPECT_EQ(first->getName(), "zed");
    EXPECT_EQ(first->getSecondText(), "Zed Young");
    EXPECT_EQ(first->getGuid(), toGuid(API::makeGuid(5)));
    EXPECT_LE(project().getUser(1)->getName().getLength(), orvanta::User::MaxNameLength);
    // Index 2 is past the two users, so the answer is nullptr.
    EXPECT_EQ(project().getUser(2), nullptr);

    // The Host's user outside teamwork matches no teamwork user by id.
    const orvanta::User nobody(String(), 0);
    for (std::int32_t index = 0; index < project().getUserCount(); ++index)
        EXPECT_NE(project().getUser(index)->getId(), nobody.getId());
}

TEST_F(ProjectTest, TheUserListIsKeptUntilTheCachesAreReset)
{
    hostProject().addUser(3, "eve", "Eve Hale");
    resetCaches();
    host.clearLogs();
    // Outside teamwork the list is empty and no SHAR request is sent.
    EXPECT_EQ(project().getUserCount(), 0);
    EXPECT_EQ(project().getUser(0), nullptr);
    EXPECT_EQ(count('SHAR'), 0u);  // no teamwork: the host is not asked

    // Teamwork starting meanwhile changes nothing before the reset.
    hostProject().getState().shared = true;
    EXPECT_EQ(project().getUserCount(), 0);
    EXPECT_EQ(count('SHAR'), 0u);

    resetCaches();
    EXPECT_EQ(project().getUserCount(), 1);
    EXPECT_EQ(project().getUser(0)->getId(), 3);

    // A failing request leaves an empty list that is not asked again.
    resetCaches();
    host.clearLogs();
    // The single SHAR is counted even though both calls answer 0, so a failed read is kept as an
    // empty list.
    host.injectFailure('SHAR', API::ErrGeneral);
    EXPECT_EQ(project().getUserCount(), 0);
    EXPECT_EQ(project().getUserCount(), 0);
    EXPECT_EQ(count('SHAR'), 1u);
}

TEST_F(ProjectTest, ReservingElementsAnswersWhetherNothingConflicts)
{
    API::ProjectState& state = hostProject().getState();
    state.shared = true;
    state.userId = 3;
    const API::GuidRecord free = hostProject().addElement(API::WallType).record.header.guid;
    API::HostElement& held = hostProject().addElement(API::ColumnType);
    // The column is held by user 8 while the current user is 3.
    held.record.header.ownerUserId = 8;
    struct Case {
        const char* what;
        std::vector<API::GuidRecord> guids;
        bool reserve;
        bool answer;
        std::size_t requests;
    };
    // Empty lists succeed without a request. A list holding the other user's element fails after
    // one request. The release frees the wall that the free case reserved.
    const Case cases[] = {
        {"an empty list asks nothing", {}, true, true, 0},
        {"an empty release asks nothing", {}, false, true, 0},
        {"a free element", {free}, true, true, 1},
        {"an element another user holds", {free, held.record.header.guid}, true, false, 1},
        {"a release", {free}, false, true, 1},
    };
    for (const Case& c : cases) {
        orvanta::ElementLinkList links;
        for (const API::GuidRecord& guid : c.guids)
            links.push_back(new orvanta::ElementLink(toGuid(guid)));
        host.clearLogs();
        const bool answer = c.reserve ? project().reserveElements(links) : project().releaseElements(links);
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(count(c.reserve ? 'RSRV' : 'RLSE'), c.requests) << c.what;
    }
    // The wall was reserved by the third case and released by the last, so its owner is back to 0.
    EXPECT_EQ(hostProject().findElement(free)->record.header.ownerUserId, 0) << "released";

    // Offline the reserve fails; how many requests it sends is not checked.
    state.online = false;
    orvanta::ElementLinkList one;
    one.push_back(new orvanta::ElementLink(toGuid(free)));
    EXPECT_FALSE(project().reserveElements(one)) << "offline";
}

TEST_F(ProjectTest, OnlyTheLayerSettingsAreReservedAsAttributeSettings)
{
    API::ProjectState& state = hostProject().getState();
    state.shared = true;
    state.userId = 3;
    API::LockableSet& set = hostProject().addLockableSet("LayerSettingsDialog");

    // Pen, fill and kind 0 are refused for both operations without any LKGU request.
    for (std::int32_t kind :
         {std::int32_t(orvanta::AttributeType::Pen), std::int32_t(orvanta::AttributeType::Fill), 0}) {
        EXPECT_FALSE(project().reserveAttributeSettings(kind)) << kind;
        EXPECT_FALSE(project().releaseAttributeSettings(kind)) << kind;
    }
    EXPECT_EQ(count('LKGU'), 0u);

    const std::int32_t layer = orvanta::AttributeType::Layer;
    // Releasing a free set fails; the reserve sets the holder to the current user 3; a second
    // reserve fails; the release sets the holder back to 0.
    EXPECT_FALSE(project().releaseAttributeSettings(layer)) << "nothing to release while free";
    EXPECT_TRUE(project().reserveAttributeSettings(layer));
    EXPECT_EQ(set.holder, 3);
    EXPECT_FALSE(project().reserveAttributeSettings(layer)) << "already reserved";
    EXPECT_TRUE(project().releaseAttributeSettings(layer));
    EXPECT_EQ(set.holder, 0);

    set.holder = 8;
    EXPECT_FALSE(project().reserveAttributeSettings(layer)) << "held by another user";
    set.holder = 0;
    // With the rights withdrawn the reserve fails, and the holder stays 0.
    set.rightsGranted = false;
    EXPECT_FALSE(project().reserveAttributeSettings(layer)) << "no rights";
    EXPECT_EQ(set.holder, 0);
}

// ---- Defaults of element types ------------------------------------------------

TEST_F(ProjectTest, DefaultUserDataIsReadWrittenAndDeletedPerType)
{
    const orvanta::ElementLink wall{orvanta::element_id(API::WallType)};
    const auto key = std::make_pair(API::WallType, 0);
    std::int32_t flags = -1;
    std::int32_t version = -1;
    std::int32_t platform = -1;
    // Before anything is stored, the answer is an empty block rather than nullptr.
    std::unique_ptr<orvanta::MemoryBlock> none = project().getDefaultUserData(wall, &flags, &version, &platform);
    ASSERT_NE(none, nullptr) << "no user data counts as success";
    EXPECT_TRUE(none->isEmpty());

    const orvanta::MemoryBlock bytes("abc", 3);
    const orvanta::MemoryBlock empty;
    struct Case {
        const char* what;
        const orvanta::MemoryBlock* block;
        bool force;
        bool stored;
        std::string bytes;
    };
    // An empty block without force deletes the stored data, a forced empty block is written as
    // zero bytes, and no block deletes even when forced.
    const Case cases[] = {
        {"a block is written", &bytes, false, true, "abc"},
        {"an empty block deletes", &empty, false, false, ""},
        {"a forced empty block is written", &empty, true, true, ""},
        {"no block deletes", nullptr, true, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(project().setDefaultUserData(wall, c.block, c.force, 12, 1, 0x5757)) << c.what;
        const auto stored = hostProject().defaultUserData.find(key);
        ASSERT_EQ(stored != hostProject().defaultUserData.end(), c.stored) << c.what;
        if (c.stored) {
            EXPECT_EQ(stored->second.bytes, c.bytes) << c.what;
        }
    }

    // The block's leading numbers come back as version 2, platform 0x4D4D and flags 7, as the
    // checks below trace.
    hostProject().defaultUserData[key] = API::UserDataBlock{2, 0x4D4D, 7, "xy"};
    std::unique_ptr<orvanta::MemoryBlock> read = project().getDefaultUserData(wall, &flags, &version, &platform);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read->getData(), 2), "xy");
    EXPECT_EQ(flags, 7);
    EXPECT_EQ(version, 2);
    EXPECT_EQ(platform, 0x4D4D);

    // A failing read answers nullptr, and a failing write answers false.
    host.injectFailure('GUDT', API::ErrGeneral, 1);
    EXPECT_EQ(project().getDefaultUserData(wall), nullptr);
    host.injectFailure('SUDT', API::ErrGeneral, 1);
    EXPECT_FALSE(project().setDefaultUserData(wall, &bytes, false, 0, 1, 0x5757));
}

TEST_F(ProjectTest, TheDefaultElementOfNoTypeIsTheToolboxItems)
{
    hostProject().getDefaultElement(API::ColumnType).header.layerIndex = 6;
    hostProject().getState().toolbox = API::ToolboxItem{API::ColumnType, 0};
    // A link with no element type resolves to the toolbox item, a column, whose default carries
    // layer 6.
    orvanta::ElementLink link;
    API::Element record;
    ASSERT_TRUE(project().getDefaultElement(link, record, nullptr));
    EXPECT_EQ(link.getElementId().type, API::ColumnType);
    EXPECT_EQ(record.header.layerIndex, 6);

    // A failing toolbox read or a failing default read makes the call answer false.
    host.injectFailure('GTBX', API::ErrGeneral, 1);
    orvanta::ElementLink none;
    EXPECT_FALSE(project().getDefaultElement(none, record, nullptr));
    host.injectFailure('GDEF', API::ErrGeneral, 1);
    EXPECT_FALSE(project().getDefaultElement(link, record, nullptr));
}

// ---- Project settings ------------------------------------------------------------

TEST_F(ProjectTest, ProjectSettingsComeFromTheHostsRecords)
{
    struct Unit {
        std::int32_t code;
        bool metric;
    };
    // Metre and decimetre count as metric; foot-inch and inch do not.
    for (const Unit& unit : {Unit{API::UnitMetre, true}, Unit{API::UnitDecimetre, true}, Unit{API::UnitFootInch, false},
                             Unit{API::UnitInch, false}}) {
        hostProject().units.lengthUnit = unit.code;
        EXPECT_EQ(project().isMetric(), unit.metric) << unit.code;
    }

    // Note slots 1, 4, 6 and 7 supply the name, the city, note 7 and note 8.
    hostProject().notes[1] = "Harbour House";
    hostProject().notes[4] = "Bergen";
    hostProject().notes[6] = "seven";
    hostProject().notes[7] = std::string(300, 'e');
    EXPECT_EQ(project().getProjectName(), "Harbour House");
    EXPECT_EQ(project().getProjectCity(), "Bergen");
    EXPECT_EQ(project().getProjectNote7(), "seven");
    // The 300-character note arrives cut to at most 255 characters.
    EXPECT_LE(project().getProjectNote8().getLength(), 255) << "a full field without its NUL";
    host.injectFailure('GPRN', API::ErrGeneral, 1);
    EXPECT_TRUE(project().getProjectName().isEmpty());

    EXPECT_TRUE(project().setNorthAngle(0.25));
    EXPECT_DOUBLE_EQ(hostProject().place.northAngle, 0.25);
    EXPECT_DOUBLE_EQ(project().getNorthAngle(), 0.25);
    // Two GPLA failures: getNorthAngle falls back to DefaultNorthAngle, and setNorthAngle, which
    // reads the place first, fails on the second.
    host.injectFailure('GPLA', API::ErrGeneral, 2);
    EXPECT_DOUBLE_EQ(project().getNorthAngle(), Project::DefaultNorthAngle);
    EXPECT_FALSE(project().setNorthAngle(1.0));
    // Now the read succeeds but the write fails, so the stored angle stays 0.25.
    host.injectFailure('CPLA', API::ErrGeneral, 1);
    EXPECT_FALSE(project().setNorthAngle(1.0));
    EXPECT_DOUBLE_EQ(hostProject().place.northAngle, 0.25);
}

TEST_F(ProjectTest, TheCityIsTheNearestCityAttributeOrANewOneNamedAfterTheNotes)
{
    hostProject().notes[4] = "Bergen";
    hostProject().place.longitude = 5.3;
    hostProject().place.latitude = 60.4;
    hostProject().place.timeZone = 60;
    std::unique_ptr<orvanta::City> made = project().getCity();
    ASSERT_NE(made, nullptr);
    // With no city attribute, a new city is made from note 4 and the place's time zone.
    EXPECT_EQ(made->getName(), "Bergen") << "no city attribute: a new one";
    EXPECT_EQ(made->getTimeZone(), 60);

    orvanta::Specification::addCreator(orvanta::AttributeType::City, &orvanta::City::create);
    API::Attribute& oslo = hostProject().getAttributes().add(orvanta::AttributeType::City, "Oslo");
    // The attribute holds minutes in 16 bits: 5.9 gives 354 and 59.9 gives 3594, within a degree
    // of the place at 5.3 and 60.4.
    oslo.city.longitude = static_cast<std::int16_t>(5.9 * 60);
    oslo.city.latitude = static_cast<std::int16_t>(59.9 * 60);
    // The reset makes getCity read the attributes again, so the newly added Oslo is seen.
    resetCaches();
    std::unique_ptr<orvanta::City> found = project().getCity();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "Oslo") << "within a degree of the place";
    EXPECT_DOUBLE_EQ(found->getLatitude(), 60.4) << "the place's latitude written into it";

    // Without the place, no city is made at all.
    host.injectFailure('GPLA', API::ErrGeneral, 1);
    EXPECT_EQ(project().getCity(), nullptr);
}

TEST_F(ProjectTest, ADefaultElementCarriesItsTypesDefaultUserData)
{
    hostProject().getDefaultElement(API::WallType).header.layerIndex = 4;
    hostProject().defaultUserData[{API::WallType, 0}] = API::UserDataBlock{1, 0x5757, 12, "wall"};
    std::unique_ptr<orvanta::Element> wall = project().makeDefaultElement(API::WallType, 0);
    ASSERT_NE(wall, nullptr);
    // The default element carries the wall type but no guid, together with the wall's stored user
    // data bytes and flags 12.
    EXPECT_EQ(wall->getLink().getElementId().type, API::WallType);
    EXPECT_FALSE(wall->getLink().hasGuid());
    std::unique_ptr<orvanta::MemoryBlock> data = wall->getUserData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data->getData(), static_cast<std::size_t>(data->getSize())), "wall");
    EXPECT_EQ(wall->getUserDataFlags(), 12u);

    host.injectFailure('GDEF', API::ErrGeneral, 1);
    EXPECT_EQ(project().makeDefaultElement(API::WallType, 0), nullptr);
}

TEST_F(ProjectTest, AnUntitledProjectHasNoFile)
{
    hostProject().getState().path = root + "/House.pln";
    hostProject().getState().untitled = false;
    std::unique_ptr<orvanta::DataFile> file = project().getProjectFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getName(true), "House");
    // Once the project is untitled there is no file, even though the path is still set.
    hostProject().getState().untitled = true;
    EXPECT_EQ(project().getProjectFile(), nullptr);
}

// ---- New and deleted documents -----------------------------------------------------

class CountingTransaction : public orvanta::Transaction {
public:
    // A transaction that does nothing; it exists only so that a transaction has been made.
    CountingTransaction() : Transaction(String("Count")) {}
    std::int32_t run() override { return 0; }
};

TEST_F(ProjectTest, NewLayoutsAndWorksheetsAreListedAndRefusedAfterATransaction)
{
    const API::GuidRecord master = hostProject().addDatabase(API::MasterLayoutDatabase, "Master").guid;
    ASSERT_EQ(project().getLayoutCount(), 1);
    const std::string longName(200, 'L');
    // The 200-character name and the master link are passed, and "Sheet A" goes into the layout's
    // settings.
    orvanta::Layout* layout = project().newLayout(
        String(longName.c_str()), orvanta::DatabaseLink(API::MasterLayoutDatabase, toGuid(master)), String("Sheet A"));
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->isMaster());
    // The new layout is added to the list already read, so GLDI stays at 1.
    EXPECT_EQ(project().getLayoutCount(), 2) << "listed without reading the list again";
    EXPECT_EQ(count('GLDI'), 1u);
    const API::HostDatabase* made =
        hostProject().findDatabase(API::LayoutDatabase, Host::toGuidRecord(layout->getGuid()));
    ASSERT_NE(made, nullptr);
    // 200 characters arrive as 127.
    EXPECT_EQ(made->name, std::string(127, 'L')) << "names are cut to 127 characters";
    EXPECT_EQ(made->masterLayout, master);
    API::LayoutInfo settings;
    API::GuidRecord layoutGuid = Host::toGuidRecord(layout->getGuid());
    ASSERT_EQ(Host::request('GLAY', &settings, &layoutGuid), API::NoError);
    EXPECT_STREQ(settings.name, "Sheet A") << "the layout text went into the settings";
    EXPECT_EQ(settings.nameFlag, 1);
    API::disposeLayoutInfo(&settings);

    orvanta::Worksheet* sheet = project().newWorksheet(String("Notes"), String("W-1"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(project().findWorksheet(sheet->getGuid()), sheet);
    EXPECT_EQ(project().getWorksheetCount(), 1);

    CountingTransaction transaction;
    // After a transaction, both creations are refused without a request; the NDAT count stays at
    // the 2 from the layout and the worksheet.
    ASSERT_TRUE(Host::get().makeTransaction(transaction));
    EXPECT_EQ(project().newLayout(String("Late"), orvanta::DatabaseLink(), String()), nullptr);
    EXPECT_EQ(project().newWorksheet(String("Late"), String()), nullptr);
    EXPECT_EQ(count('NDAT'), 2u);
    // The reset starts a new call, and creation is allowed again.
    resetCaches();
    EXPECT_NE(project().newWorksheet(String("Next call"), String()), nullptr);

    // A failing NDAT makes creation answer nullptr.
    host.injectFailure('NDAT', API::ErrGeneral, 1);
    EXPECT_EQ(project().newWorksheet(String("Refused"), String()), nullptr);
}

TEST_F(ProjectTest, ADeletedLayoutLeavesTheList)
{
    const API::GuidRecord first = hostProject().addDatabase(API::LayoutDatabase, "A").guid;
    const API::GuidRecord second = hostProject().addDatabase(API::LayoutDatabase, "B").guid;
    ASSERT_EQ(project().getLayoutCount(), 2);
    ASSERT_TRUE(project().activateDrawing(project().findLayout(toGuid(first))));

    // One failing DDAT: the delete answers false and the layout stays listed.
    host.injectFailure('DDAT', API::ErrGeneral, 1);
    EXPECT_FALSE(project().deleteLayout(toGuid(first)));
    EXPECT_EQ(project().getLayoutCount(), 2) << "a refused delete keeps it";

    // The successful delete removes the layout from the list and from the host without reading the
    // list again.
    EXPECT_TRUE(project().deleteLayout(toGuid(first)));
    EXPECT_EQ(project().findLayout(toGuid(first)), nullptr);
    EXPECT_EQ(project().getLayoutCount(), 1);
    EXPECT_EQ(hostProject().findDatabase(API::LayoutDatabase, first), nullptr);
    EXPECT_EQ(count('GLDI'), 1u);
    host.clearLogs();
    // The deleted layout was current, so the current drawing is asked for again with one GDAT.
    EXPECT_NE(project().getCurrentDrawing(), nullptr) << "the deleted layout was current: asked again";
    EXPECT_EQ(count('GDAT'), 1u);
    EXPECT_FALSE(project().deleteLayout(toGuid(first))) << "no longer listed";
    EXPECT_NE(project().findLayout(toGuid(second)), nullptr);

    // forgetLayouts drops the list, and the count below reads it again, making a second GLDI since
    // the logs were cleared.
    project().forgetLayouts();
    EXPECT_EQ(project().getLayoutCount(), 1);
    EXPECT_EQ(count('GLDI'), 1u) << "forgetLayouts reads the list again";
}

// ---- Packages -------------------------------------------------------------------

/// A package with one number; reset clears it unless it keeps its content.
class CountPackage : public orvanta::Package {
public:
    // Copying the package copies all three fields, which is what clone relies on.
    CountPackage(std::uint32_t code, bool keeps, std::int32_t count = 0) : code(code), keeps(keeps), count(count) {}
    std::unique_ptr<orvanta::Package> clone() const override { return std::make_unique<CountPackage>(*this); }
    std::uint32_t getCode() const override { return code; }
    bool keepsOnReset() const override { return keeps; }
    const char* getTag() const override { return "count"; }
    orvanta::ShippingPtr getChild(const String&, const String&) override { return nullptr; }
    std::uint64_t getChildCount() const override { return 0; }
    orvanta::ShippingPtr makeChild(std::uint64_t, bool) override { return nullptr; }
    void resetValue() override { count = 0; }

    std::uint32_t code;
    bool keeps;
    std::int32_t count;
};

std::int32_t countOf(const Project& project, std::uint32_t code)
{
    // -1 marks a code with no package stored, or one that is not a CountPackage.
    const auto* package = dynamic_cast<const CountPackage*>(project.getPackage(code));
    return package == nullptr ? -1 : package->count;
}

TEST_F(ProjectTest, PackagesAreStoredClonedOrAdoptedAndResetUnlessKept)
{
    CountPackage kept('KEEP', true, 4);
    // The store keeps a clone: changing kept afterwards to 9 leaves the stored count at 4.
    project().addPackage(kept, false);
    kept.count = 9;
    EXPECT_EQ(countOf(project(), 'KEEP'), 4) << "the store holds a clone";

    auto owned = std::make_unique<CountPackage>('DROP', false, 5);
    CountPackage* adopted = owned.get();
    // Adoption stores the very object, and adopting again under the same code replaces it.
    project().adoptPackage(std::move(owned), false);
    EXPECT_EQ(project().getPackage('DROP'), adopted);
    project().adoptPackage(std::make_unique<CountPackage>('DROP', false, 6), false);
    EXPECT_EQ(countOf(project(), 'DROP'), 6) << "replaces what was stored";
    EXPECT_EQ(project().getPackage('NONE'), nullptr);

    // The kept package keeps 4, while the other is still stored but its count is reset to 0.
    project().resetPackages();
    EXPECT_EQ(countOf(project(), 'KEEP'), 4);
    EXPECT_EQ(countOf(project(), 'DROP'), 0) << "cleared, not removed";
}

TEST_F(ProjectTest, NotificationThirtyTwoResetsTheProjectsPackages)
{
    project().addPackage(CountPackage('KEEP', true, 4), false);
    project().addPackage(CountPackage('DROP', false, 5), false);
    // Posting notification 32 resets the packages the same way resetPackages does.
    host.postNotification(32);
    EXPECT_EQ(countOf(project(), 'KEEP'), 4);
    EXPECT_EQ(countOf(project(), 'DROP'), 0);
}

TEST_F(ProjectTest, ThePackagesOutliveTheCacheResetButNotTheAddon)
{
    project().addPackage(CountPackage('KEEP', true, 4), false);
    // The cache reset leaves the packages alone; restarting the add-on drops them.
    resetCaches();
    EXPECT_EQ(countOf(project(), 'KEEP'), 4);
    restart();
    EXPECT_EQ(project().getPackage('KEEP'), nullptr) << "the packages went with their add-on";
}

TEST_F(ProjectTest, APublishedPackageIsAnnouncedToTheAddon)
{
    struct Listener : orvanta::Subscriber {
        // Subscribes to PUBL events and records each class it receives.
        void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back({'PUBL', 0}); }
        bool receive(const orvanta::Event& event) override
        {
            codes.push_back(event.getKey().eventClass);
            return false;
        }
        std::vector<std::uint32_t> codes;
    } listener;
    addon().subscribe(&listener);
    // Only the first and third calls publish, so two PUBL events arrive and the second add
    // announces nothing.
    project().addPackage(CountPackage('PUBL', true), true);
    project().addPackage(CountPackage('PUBL', true), false);
    project().adoptPackage(std::make_unique<CountPackage>('PUBL', true), true);
    addon().unsubscribe(&listener);
    EXPECT_EQ(listener.codes, (std::vector<std::uint32_t>{'PUBL', 'PUBL'}));
}

}  // namespace

}  // namespace projecttest
