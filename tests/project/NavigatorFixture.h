#pragma once

// A stand-in project with a navigator to walk: three storeys, two sections,
// a detail and an elevation in the project map (the storeys in a folder), a
// folder of saved views and a loose view in the view map, and a layout book
// with one layout.

#include "support/InProcessFixture.h"

#include "foundation/TracedException.h"

#include "standin/HostProject.h"
#include "runtime/Host.h"
#include "project/Navigator.h"
#include "project/Project.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace projecttest {

/// The message of the traced exception action throws.
template <class Action>
std::string thrownMessage(Action action)
{
    try {
        action();
    } catch (const orvanta::TracedException& failure) {
        return failure.getMessage().cStr();
    }
    return "nothing thrown";
}

class NavigatorFixture : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        API::HostProject& project = host.getProject();
        project.addStorey(1, 3.0, "First Floor");
        project.addStorey(2, 6.0, "Second Floor");
        section1 = project.addDatabase(API::SectionDatabase, "S1").guid;
        section2 = project.addDatabase(API::SectionDatabase, "S2").guid;
        detail = project.addDatabase(API::DetailDatabase, "D1").guid;
        elevation = project.addDatabase(API::ElevationDatabase, "E1").guid;
        project.getNavigator().setProjectMapOrder(nlohmann::json::array(
            {nlohmann::json{{"folder", "Plans"}, {"items", {"floorPlan"}}}, "section", "detail", "3d", "elevation"}));
        API::NavigatorStore& store = navigatorStore();
        const API::GuidRecord saved = store.addItem(2, {}, API::NavigatorStore::HostFolderType, "Saved").guid;
        planView = store.addView(saved, 2, "Plan view", API::FloorPlanDatabase, {}, 1).guid;
        sectionView = store.addView(saved, 3, "Section view", API::SectionDatabase, section1).guid;
        looseView = store.addView({}, 3, "Loose", API::SectionDatabase, section2).guid;
        const API::GuidRecord book = store.addItem(4, {}, 16, "Book").guid;
        store.addItem(4, book, 14, "L1");
    }

    API::NavigatorStore& navigatorStore() { return host.getProject().getNavigator(); }
    static orvanta::Navigator& navigator() { return *orvanta::Host::get().getNavigator(); }
    static orvanta::Guid toGuid(const API::GuidRecord& guid) { return orvanta::Host::toGuid(guid); }

    /// The names of a walk from its start to its end.
    template <class Iterator>
    static std::vector<std::string> names(Iterator walk)
    {
        std::vector<std::string> seen;
        for (; walk != navigator().end(); ++walk)
            seen.push_back((*walk)->getName().cStr());
        return seen;
    }

    /// A node on the navigator item of a Guid in map.
    static orvanta::Navigator::Node nodeOf(const API::GuidRecord& guid, std::int32_t map)
    {
        return navigator().getNode(orvanta::NavigationData::Key{toGuid(guid), map});
    }

    /// The project map's item of a database.
    API::GuidRecord projectItem(std::int32_t type, const API::GuidRecord& guid, std::int16_t storey = 0)
    {
        navigatorStore().refreshProjectMap(host.getProject());
        return navigatorStore().findProjectItem(type, guid, storey)->guid;
    }

    API::GuidRecord section1;
    API::GuidRecord section2;
    API::GuidRecord detail;
    API::GuidRecord elevation;
    API::GuidRecord planView;
    API::GuidRecord sectionView;
    API::GuidRecord looseView;
};

}  // namespace projecttest
