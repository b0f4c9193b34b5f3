// The floor plan: its storeys as the host lists them, the current storey,
// the plan's name and reference, and the view rotation.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "geometry/GeometryConstants.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/StoreyList.h"

#include <memory>
#include <string>

namespace projecttest {

namespace {

using orvanta::Host;
using orvanta::Plan;
using orvanta::Storey;
using orvanta::String;

class PlanTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Clearing the host's storeys first makes every test start from an empty list unless it
        // adds storeys itself.
        hostProject().clearStoreys();
    }

    API::HostProject& hostProject() { return host.getProject(); }
    // plan() reaches the plan through the Host singleton's project, so every call sees the same
    // cached plan until resetCaches.
    static Plan& plan() { return *Host::get().getProject()->getPlan(); }
    static void resetCaches() { Host::get().reset(); }

    /// Basement (-1) at -3, Ground (0) at 0, First (1) at 2.75; storey
    /// numbers 10, 11, 12.
    void addThreeStoreys()
    {
        hostProject().addStorey(-1, -3.0, "Basement", 10);
        hostProject().addStorey(0, 0.0, "Ground", 11);
        hostProject().addStorey(1, 2.75, "First", 12);
    }

    // A null storey maps to -999 so that "not found" can be compared in the same tables as real
    // indices; None holds the same number.
    static std::int16_t indexOf(const Storey* storey)
    {
        return storey != nullptr ? static_cast<std::int16_t>(storey->getIndex()) : std::int16_t(-999);
    }
};

constexpr std::int16_t None = -999;

TEST_F(PlanTest, StoreysAreFoundByIndexNameNumberAndLevel)
{
    addThreeStoreys();
    EXPECT_TRUE(plan().loadStoreys());
    EXPECT_EQ(plan().getStoreyCount(), 3);
    EXPECT_EQ(plan().getFirstStoreyIndex(), -1);
    EXPECT_EQ(plan().getLastStoreyIndex(), 1);

    struct Case {
        const char* what;
        const Storey* found;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"negative index", plan().findStorey(-1), -1},
        {"index", plan().findStorey(1), 1},
        {"unknown index", plan().findStorey(2), None},
        {"name", plan().findStoreyByName(String("Ground")), 0},
        {"unknown name", plan().findStoreyByName(String("Attic")), None},
        {"number", plan().findStoreyByNumber(12), 1},
        {"index is no number", plan().findStoreyByNumber(1), None},
        {"at a level", plan().findStoreyByLevel(2.75), 1},
        {"just below a level", plan().findStoreyByLevel(-0.000005), 0},
        {"well below a level", plan().findStoreyByLevel(-0.0001), -1},
        {"between levels", plan().findStoreyByLevel(1.0), 0},
        {"above the highest", plan().findStoreyByLevel(100.0), 1},
        {"below the lowest", plan().findStoreyByLevel(-3.5), None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(indexOf(c.found), c.expected) << c.what;
    // All the lookups above are served from one 'GSTO' request.
    EXPECT_EQ(host.countRequests('GSTO'), 1u) << "read once";

    const Storey* basement = plan().findStorey(-1);
    // A storey's height is the gap up to the next level, 0 - (-3) = 3.0 for the basement, and the
    // top storey gets API::TopStoreyHeight.
    EXPECT_DOUBLE_EQ(basement->getHeight(), 3.0);
    EXPECT_DOUBLE_EQ(plan().findStorey(1)->getHeight(), API::TopStoreyHeight);
}

TEST_F(PlanTest, AFailedReadLeavesNoStoreysUntilTheReset)
{
    // With no storeys the first load fails, yet the empty result is held, so the second load
    // returns true without a further request.
    EXPECT_FALSE(plan().loadStoreys()) << "the host has no storeys";
    EXPECT_TRUE(plan().loadStoreys()) << "the empty list is held";
    EXPECT_EQ(plan().getStoreyCount(), 0);
    EXPECT_EQ(plan().getFirstStoreyIndex(), 0);
    EXPECT_EQ(plan().getLastStoreyIndex(), 0);
    EXPECT_EQ(plan().findStoreyByLevel(0.0), nullptr);
    EXPECT_EQ(plan().getCurrentStorey(), nullptr);

    addThreeStoreys();
    // Storeys added later stay unseen until plan().reset(); after it they are read again, making
    // two 'GSTO' requests in all.
    EXPECT_EQ(plan().getStoreyCount(), 0) << "not asked again before the reset";
    plan().reset();
    EXPECT_EQ(plan().getStoreyCount(), 3);
    EXPECT_EQ(host.countRequests('GSTO'), 2u);
}

TEST_F(PlanTest, TheStoreyListClonesEveryStorey)
{
    addThreeStoreys();
    std::unique_ptr<orvanta::StoreyList> copy(plan().getStoreys().clone());
    ASSERT_EQ(copy->size(), 3u);
    EXPECT_EQ(copy->front()->getName(), String("Basement"));
    // The clone's storeys carry the same names but are separate objects from the plan's.
    EXPECT_NE(copy->front(), plan().getStoreys().front());
}

TEST_F(PlanTest, SettingTheCurrentStoreyTellsTheHostButKeepsTheNotedOne)
{
    addThreeStoreys();
    ASSERT_TRUE(hostProject().setCurrentStorey(1));
    ASSERT_EQ(indexOf(plan().getCurrentStorey()), 1);

    struct Case {
        std::int16_t index;
        bool flag;
        std::uint8_t flagByte;
    };
    // Each change must reach the host with the flag inverted (true goes in as 0), while the plan
    // keeps reporting storey 1, which it noted when it read the storeys.
    for (const Case& c : {Case{-1, true, 0}, Case{0, false, 1}}) {
        EXPECT_TRUE(plan().setCurrentStorey(*plan().findStorey(c.index), c.flag));
        EXPECT_EQ(hostProject().getCurrentStorey(), c.index);
        EXPECT_EQ(hostProject().lastStoreyChange.index, c.index);
        EXPECT_EQ(hostProject().lastStoreyChange.flag, c.flagByte) << "the flag goes in inverted";
        EXPECT_EQ(indexOf(plan().getCurrentStorey()), 1) << "noted when the storeys were read";
    }

    // Index 7 does not exist in the host, so the change fails with ErrBadIndex and the host stays
    // on storey 0 from the loop's last pass.
    const Storey ghost(&plan(), String("Ghost"), 7, 0.0, 3.0);
    EXPECT_FALSE(plan().setCurrentStorey(ghost, false));
    EXPECT_EQ(plan().getLastError(), API::ErrBadIndex);
    EXPECT_EQ(hostProject().getCurrentStorey(), 0);
}

TEST_F(PlanTest, APlanThatCannotBeMadeCurrentChangesNothing)
{
    addThreeStoreys();
    const API::GuidRecord section = hostProject().addDatabase(API::SectionDatabase, "S-1").guid;
    ASSERT_TRUE(hostProject().setCurrentDatabase(API::SectionDatabase, section));
    hostProject().findDatabase(API::FloorPlanDatabase, {})->view.rotation = 1.0;
    Storey* ground = plan().findStorey(0);
    // The reset drops the cached state, so changing the storey must first make the plan current,
    // and the injected 'CDAT' failure stops that step.
    resetCaches();
    host.injectFailure('CDAT', API::ErrGeneral);

    EXPECT_FALSE(plan().setCurrentStorey(*ground, true));
    EXPECT_EQ(host.countRequests('CSTO'), 0u);
    // Although the floor plan's view holds 1.0, the rotation reads 0.0 and no 'CSTO' or 'GZOM'
    // request is made.
    EXPECT_DOUBLE_EQ(plan().getViewRotation(), 0.0);
    EXPECT_EQ(host.countRequests('GZOM'), 0u);
}

TEST_F(PlanTest, TheViewRotationIsAPlanAngle)
{
    struct Case {
        double rotation;
        double expected;
    };
    // Angles come back within one positive turn: -pi/2 reads as 3pi/2.
    for (const Case& c :
         {Case{0.0, 0.0}, Case{orvanta::halfPi, orvanta::halfPi}, Case{-orvanta::halfPi, 3.0 * orvanta::halfPi}}) {
        hostProject().findDatabase(API::FloorPlanDatabase, {})->view.rotation = c.rotation;
        EXPECT_NEAR(plan().getViewRotation(), c.expected, 1e-9) << c.rotation;
    }
    // With one 'GZOM' request failing, the rotation reads 0.0.
    host.injectFailure('GZOM', API::ErrGeneral, 1);
    EXPECT_DOUBLE_EQ(plan().getViewRotation(), 0.0);
}

TEST_F(PlanTest, ThePlansNameAndReferenceFollowTheCurrentStorey)
{
    struct Case {
        const char* path;
        bool untitled;
        const char* storeyName;  // null: no storeys
        const char* expected;
    };
    const Case cases[] = {
        {"/projects/House.pln", false, "Ground", "House / 1. Ground"},
        {"/projects/House.pln", false, "", "House / 1. "},
        {"/projects/House.pln", false, nullptr, "House / "},
        {"/projects/House.pln", true, "Ground", " / 1. Ground"},
    };
    // The name is the file name without its extension, " / ", then the current storey's index, ".
    // " and its name; for example "/projects/House.pln" on storey 1 "Ground" gives "House / 1.
    // Ground", and an untitled project leaves the first part empty.
    for (const Case& c : cases) {
        hostProject().clearStoreys();
        if (c.storeyName != nullptr) {
            hostProject().addStorey(0, 0.0, "Cellar");
            hostProject().addStorey(1, 3.0, c.storeyName);
            hostProject().setCurrentStorey(1);
        }
        host.getProjectState().path = c.path;
        host.getProjectState().untitled = c.untitled;
        // The reset drops the cached name, so it is built again from this case's path and storeys.
        resetCaches();
        EXPECT_EQ(std::string(plan().getDatabaseName().cStr()), c.expected) << c.expected;
        const orvanta::DatabaseLink link = plan().getDatabaseLink();
        EXPECT_EQ(link.getType(), orvanta::DatabaseLink::FloorPlan);
        // The link points at the current storey's index, 1 here, or 0 when there are no storeys.
        EXPECT_EQ(link.getIndex(), c.storeyName != nullptr ? 1 : 0) << c.expected;
    }
}

TEST_F(PlanTest, TheKindIsTheFloorPlan)
{
    EXPECT_EQ(plan().getTypeName(), String("Floor Plan"));
    EXPECT_EQ(plan().getWindowType(), 1);
    EXPECT_EQ(plan().getNavigatorItemType(), 2);
}

}  // namespace

}  // namespace projecttest
