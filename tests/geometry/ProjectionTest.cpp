/*
 * Tests the perspective and orthogonal projections against the host API_3DProjectionInfo record. A
 * record is filled by raw byte writes, and the tests check camera, target, view vector, up vector
 * and roll, then write the record back out. OrthogonalProjection reads model bounds through a
 * static bounds source, which the fixture clears after each test so one test's source cannot leak
 * into the next.
 */
#include "geometry/OrthogonalProjection.h"
#include "geometry/PerspectiveProjection.h"

#include "GeometryExpect.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::isVector;

namespace {

void writeDouble(API_3DProjectionInfo& record, std::size_t offset, double value)
{
    // memcpy places the double at a byte offset without aligned access through a double pointer.
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, sizeof value);
}

double readDouble(const API_3DProjectionInfo& record, std::size_t offset)
{
    double value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof value);
    return value;
}

/// A perspective record: camera at the origin, target at (10, 0, 0), roll 0.
API_3DProjectionInfo perspectiveRecord()
{
    API_3DProjectionInfo record;
    record.isPersp = true;
    // The double writes and the marker byte 0x5A at index 247 let the round-trip test check that
    // these bytes are carried through.
    writeDouble(record, 40 + 64, 10);
    writeDouble(record, 40 + 168, 10);
    record.u.persp[247] = 0x5A;
    return record;
}

/// Removes any bounds source when a test ends.
class ProjectionTest : public ::testing::Test {
protected:
    // The bounds source is static, so it is cleared in TearDown even when a test fails early.
    void TearDown() override { OrthogonalProjection::setBoundsSource({}); }
};

}  // namespace

TEST_F(ProjectionTest, PerspectiveCameraAndTarget)
{
    PerspectiveProjection projection(perspectiveRecord());
    EXPECT_TRUE(isAt(projection.getCamera(), 0, 0, 0));
    EXPECT_TRUE(isVector(projection.getViewVector(), 10, 0, 0));
    EXPECT_TRUE(isVector(projection.getUpVector(), 0, 0, 1, 1e-12));
    // Moving the camera keeps the view vector, so the target follows to (5,5,5) + (10,0,0).
    projection.setCamera(CadPoint(5, 5, 5));
    EXPECT_TRUE(isAt(projection.getTarget(), 15, 5, 5, 1e-12));

    // With true, the vector's length of 5 becomes the distance, and the target is (5,5,5) +
    // (0,3,4).
    projection.setViewVector(Vector3(0, 3, 4), true);
    EXPECT_DOUBLE_EQ(projection.getDistance(), 5);
    EXPECT_TRUE(isAt(projection.getTarget(), 5, 8, 9, 1e-12));
    // With false, only the direction is taken and the distance 5 is kept, so the target drops to z
    // 0.
    projection.setViewVector(Vector3(0, 0, -1), false);
    EXPECT_TRUE(isAt(projection.getTarget(), 5, 5, 0, 1e-12));
}

TEST_F(ProjectionTest, PerspectiveUpVectorAndRoll)
{
    for (double elevation : {0.3, -0.5, 1.2}) {
        PerspectiveProjection projection(perspectiveRecord());
        projection.setViewVector(Vector3(std::cos(elevation), 0, std::sin(elevation)), true);
        EXPECT_TRUE(isVector(projection.getUpVector(), std::sin(elevation), 0, std::cos(elevation), 1e-12));
    }
    for (double roll : {0.0, 0.4, -1.0, 1.4}) {
        API_3DProjectionInfo record = perspectiveRecord();
        // For each roll, the up vector is read, replaced by +z, then set back; the roll recovered
        // from that vector must match the one written.
        writeDouble(record, 40 + 56, roll);
        PerspectiveProjection projection(record);
        projection.setViewVector(Vector3(1, 2, 0.5), true);
        const Vector3 up = projection.getUpVector();
        EXPECT_NEAR(up.length(), 1, 1e-12);
        projection.setUpVector(Vector3(0, 0, 1));
        projection.setUpVector(up);
        EXPECT_NEAR(projection.getRollAngle(), roll, 1e-12);
    }
}

TEST_F(ProjectionTest, PerspectiveRecordRoundTrip)
{
    const PerspectiveProjection projection(perspectiveRecord());
    API_3DProjectionInfo written;
    // Filling with 0x77 exposes any byte that toHostProjection leaves unwritten.
    std::memset(static_cast<void*>(&written), 0x77, sizeof written);
    projection.toHostProjection(written);
    EXPECT_TRUE(written.isPersp);
    EXPECT_EQ(written.filler[5], 0);
    EXPECT_EQ(written.u.persp[247], 0x5A);
    EXPECT_EQ(written.u.axono[300], 0);
    EXPECT_EQ(readDouble(written, 40 + 168), 10);
}

TEST_F(ProjectionTest, OrthogonalViewVector)
{
    OrthogonalProjection projection;
    projection.setViewVector(Vector3(1, 1, 0), false);
    // The view vector is stored normalised, and a level view keeps +z as up.
    EXPECT_TRUE(isVector(projection.getViewVector(), std::sqrt(0.5), std::sqrt(0.5), 0, 1e-12));
    EXPECT_TRUE(isVector(projection.getUpVector(), 0, 0, 1, 1e-12));
    projection.setViewVector(Vector3(-1, 2, -2), false);
    // (-1,2,-2) has length 3, so each component is divided by 3.
    EXPECT_TRUE(isVector(projection.getViewVector(), -1.0 / 3, 2.0 / 3, -2.0 / 3, 1e-12));
    const Vector3 up = projection.getUpVector();
    const double e = projection.getViewVector().getElevationAngle();
    const double a = projection.getViewVector().getPlanAngle();
    EXPECT_TRUE(isVector(up, std::sin(e) * std::cos(a), std::sin(e) * std::sin(a), std::cos(e), 1e-12));

    API_3DProjectionInfo record;
    // isPersp is preset to true so the test shows that writing the orthogonal projection clears
    // it.
    record.isPersp = true;
    projection.toHostProjection(record);
    EXPECT_FALSE(record.isPersp);
    const OrthogonalProjection copy(record);
    EXPECT_TRUE(isVector(copy.getViewVector(), -1.0 / 3, 2.0 / 3, -2.0 / 3, 1e-12));
    // Neither the camera nor an explicit up vector changes the orthogonal up vector, which stays
    // derived from the view.
    projection.setCamera(CadPoint(1, 2, 3));
    projection.setUpVector(Vector3(1, 0, 0));
    EXPECT_TRUE(isVector(projection.getUpVector(), up.x, up.y, up.z, 1e-12));
}

TEST_F(ProjectionTest, OrthogonalCameraStandsBackFromTheModel)
{
    OrthogonalProjection projection;
    projection.setViewVector(Vector3(1, 0, 0), false);
    // With no bounds source, or one returning no box, the camera stays at the origin.
    EXPECT_TRUE(isAt(projection.getCamera(), 0, 0, 0));
    OrthogonalProjection::setBoundsSource([] { return std::unique_ptr<Cube>(); });
    EXPECT_TRUE(isAt(projection.getCamera(), 0, 0, 0));
    OrthogonalProjection::setBoundsSource([] { return std::make_unique<Cube>(0, 0, 0, 4, 4, 2); });
    // The box centre is (2,2,1), and the camera stands 3 back against the view (1,0,0); 3 equals
    // the box's half diagonal √(2²+2²+1²).
    EXPECT_TRUE(isAt(projection.getCamera(), 2 - 3, 2, 1, 1e-12));
}
