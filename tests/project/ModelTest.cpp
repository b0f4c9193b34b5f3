// The 3D window: its projection as the host keeps it, and its floor plan.

#include "support/InProcessFixture.h"

#include "api/GeometryRecords.h"
#include "api/HostProject.h"
#include "environment/Host.h"
#include "geometry/OrthogonalProjection.h"
#include "geometry/PerspectiveProjection.h"
#include "project/Model.h"
#include "project/Project.h"

#include <memory>

namespace projecttest {

namespace {

using orvanta::Host;

class ModelTest : public envtest::InProcess {
protected:
    static orvanta::Model& model() { return *Host::get().getProject()->getModel(); }
};

TEST_F(ModelTest, TheProjectionIsPerspectiveOrOrthogonalAsTheHostsRecordSays)
{
    for (const bool perspective : {true, false}) {
        host.getProject().projection.isPersp = perspective;
        const std::shared_ptr<orvanta::Projection> projection = model().getProjection();
        ASSERT_NE(projection, nullptr);
        EXPECT_EQ(dynamic_cast<orvanta::PerspectiveProjection*>(projection.get()) != nullptr, perspective);
        EXPECT_EQ(dynamic_cast<orvanta::OrthogonalProjection*>(projection.get()) != nullptr, !perspective);
    }
    host.injectFailure('GP3D', API::ErrGeneral, 1);
    EXPECT_EQ(model().getProjection(), nullptr);
}

TEST_F(ModelTest, SettingTheProjectionAnswersTheHostsCode)
{
    host.getProject().projection.isPersp = false;
    const orvanta::PerspectiveProjection perspective;
    EXPECT_EQ(model().setProjection(perspective), API::NoError);
    EXPECT_TRUE(host.getProject().projection.isPersp);

    host.injectFailure('CP3D', API::ErrGeneral, 1);
    EXPECT_EQ(model().setProjection(orvanta::OrthogonalProjection()), API::ErrGeneral);
    EXPECT_TRUE(host.getProject().projection.isPersp);
}

TEST_F(ModelTest, TheModelKnowsTheProjectsPlan)
{
    EXPECT_EQ(model().getPlan(), Host::get().getProject()->getPlan());
}

}  // namespace

}  // namespace projecttest
