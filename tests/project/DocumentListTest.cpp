// The document lists: one database object per host database, read once and
// kept in Guid order.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "runtime/Host.h"
#include "project/DocumentList.h"
#include "project/Project.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace projecttest {

namespace {

using orvanta::Drawing;
using orvanta::Guid;
using orvanta::Host;
using orvanta::Project;

class DocumentListTest : public envtest::InProcess {
protected:
    API::HostProject& hostProject() { return host.getProject(); }
    static Project& project() { return *Host::get().getProject(); }
};

// One kind of list as the Project hands it out.
struct ListKind {
    const char* name;
    std::int32_t type;
    // The selector the host logs for this kind's list request; the tests count it and inject
    // failures into it.
    std::uint32_t request;
    std::function<std::int32_t(Project&)> count;
    std::function<Drawing*(Project&, std::int32_t)> at;
    std::function<Drawing*(Project&, const Guid&)> find;
};

const std::vector<ListKind>& listKinds()
{
    // Built once, on first use, as a function-local static; every test iterates over the same
    // table.
    static const std::vector<ListKind> kinds = {
        {"details", API::DetailDatabase, 'GDDI', &Project::getDetailCount, &Project::getDetail, &Project::findDetail},
        {"3D documents", API::Document3DDatabase, 'GD3D', &Project::getDocument3DCount, &Project::getDocument3D,
         &Project::findDocument3D},
        {"elevations", API::ElevationDatabase, 'GEDI', &Project::getElevationCount, &Project::getElevation,
         &Project::findElevation},
        {"interior elevations", API::InteriorElevationDatabase, 'GIED', &Project::getInteriorElevationCount,
         &Project::getInteriorElevation, &Project::findInteriorElevation},
        {"layouts", API::LayoutDatabase, 'GLDI', &Project::getLayoutCount, &Project::getLayout, &Project::findLayout},
        {"sections", API::SectionDatabase, 'GSDI', &Project::getSectionCount, &Project::getSection,
         &Project::findSection},
        {"worksheets", API::WorksheetDatabase, 'GWDI', &Project::getWorksheetCount, &Project::getWorksheet,
         &Project::findWorksheet},
    };
    return kinds;
}

TEST_F(DocumentListTest, EveryKindListsItsDatabasesInGuidOrder)
{
    for (const ListKind& kind : listKinds()) {
        // Added against Guid order: the list must not keep the host's order.
        const std::vector<API::GuidRecord> guids = {
            API::makeGuid(kind.type * 100 + 3), API::makeGuid(kind.type * 100 + 1), API::makeGuid(kind.type * 100 + 2)};
        for (const API::GuidRecord& guid : guids)
            hostProject().addDatabase(kind.type, kind.name, guid);
        // Clears the logs after setup so that only the requests made by the list reads below are
        // counted.
        host.clearLogs();
        Project& model = project();
        ASSERT_EQ(kind.count(model), 3) << kind.name;
        for (std::int32_t position = 0; position < 3; ++position) {
            Drawing* drawing = kind.at(model, position);
            ASSERT_NE(drawing, nullptr) << kind.name << position;
            EXPECT_EQ(drawing->getGuid(), Host::toGuid(API::makeGuid(kind.type * 100 + 1 + position))) << kind.name;
            EXPECT_EQ(drawing->getWindowType(), kind.type) << kind.name;
            EXPECT_EQ(kind.find(model, drawing->getGuid()), drawing) << kind.name;
        }
        // Positions outside 0..2, on either side, give nullptr.
        EXPECT_EQ(kind.at(model, -1), nullptr) << kind.name;
        EXPECT_EQ(kind.at(model, 3), nullptr) << kind.name;
        EXPECT_EQ(kind.find(model, Guid()), nullptr) << kind.name;
        EXPECT_EQ(kind.count(model), 3) << kind.name << ": a miss inserts nothing";
        // The first count reads the host list, and every later count, at and find is served from
        // it.
        EXPECT_EQ(host.countRequests(kind.request), 1u) << kind.name << " are asked for once";
    }
}

TEST_F(DocumentListTest, AFailedListRequestGivesAnEmptyListUntilTheReset)
{
    for (const ListKind& kind : listKinds()) {
        hostProject().addDatabase(kind.type, kind.name);
        // Only the next list request fails. The empty result is nevertheless kept, so the second
        // count does not ask again; only a Host reset makes the list ask again and see the one
        // database.
        host.injectFailure(kind.request, API::ErrGeneral, 1);
        EXPECT_EQ(kind.count(project()), 0) << kind.name;
        EXPECT_EQ(kind.count(project()), 0) << kind.name << ": not asked again";
        Host::get().reset();
        EXPECT_EQ(kind.count(project()), 1) << kind.name;
    }
}

TEST_F(DocumentListTest, LayoutsAndMasterLayoutsShareOneList)
{
    // The master's Guid 1 sorts before the layout's Guid 2, so a merged list has the master first.
    const API::GuidRecord layout = hostProject().addDatabase(API::LayoutDatabase, "Sheet", API::makeGuid(2)).guid;
    const API::GuidRecord master =
        hostProject().addDatabase(API::MasterLayoutDatabase, "Master", API::makeGuid(1)).guid;
    struct Case {
        const char* what;
        std::uint32_t failing;
        std::vector<API::GuidRecord> listed;
    };
    // The two requests fill one list together; a failure drops only its own half.
    const Case cases[] = {
        {"both requests answer", 0, {master, layout}},
        {"the layout request fails", 'GLDI', {master}},
        {"the master layout request fails", 'GMDI', {layout}},
    };
    for (const Case& c : cases) {
        // Resetting before each case rebuilds the list under that case's failure alone.
        Host::get().reset();
        if (c.failing != 0)
            host.injectFailure(c.failing, API::ErrGeneral, 1);
        ASSERT_EQ(project().getLayoutCount(), static_cast<std::int32_t>(c.listed.size())) << c.what;
        for (std::size_t i = 0; i < c.listed.size(); ++i) {
            orvanta::Layout* entry = project().getLayout(static_cast<std::int32_t>(i));
            EXPECT_EQ(entry->getGuid(), Host::toGuid(c.listed[i])) << c.what;
            // Master and plain layouts are told apart per entry, by isMaster and by the type name.
            EXPECT_EQ(entry->isMaster(), c.listed[i] == master) << c.what;
            EXPECT_EQ(entry->getTypeName(), c.listed[i] == master ? "Master Layout" : "Layout") << c.what;
        }
    }
}

// The database objects a list made, counted as they die.
int liveProbes = 0;

// Counts construction and destruction through liveProbes, so the test can see how many objects the
// list made and freed. Its other answers are constants and are never checked.
struct Probe : Drawing {
    Probe(Project* project, const Guid& guid) : Drawing(project, guid) { ++liveProbes; }
    ~Probe() override { --liveProbes; }
    orvanta::String getTypeName() const override { return orvanta::String("Probe"); }
    std::int32_t getWindowType() const override { return API::SectionDatabase; }
    std::int32_t getNavigatorItemType() const override { return 3; }
};

TEST_F(DocumentListTest, DeletingAListDeletesEachDatabaseObjectOnce)
{
    for (std::uint32_t number : {7u, 5u, 6u})
        hostProject().addDatabase(API::SectionDatabase, "S", API::makeGuid(number));
    {
        // DatabaseList<Probe> builds one Probe per listed section; the inner block makes the
        // list's destructor run before the final check.
        orvanta::DatabaseList<Probe> list(API::Requests::ListSections{}, project());
        EXPECT_EQ(list.getCount(), 3);
        EXPECT_EQ(liveProbes, 3);
    }
    // A count above 0 would show a leaked probe, and one below 0 a probe destroyed twice.
    EXPECT_EQ(liveProbes, 0);
}

}  // namespace

}  // namespace projecttest
