/*
 * Checks that ProjectUnits turns the unit code answered by an installed preference request into a
 * factor and a kind, separately for length, area and volume. The fixture installs its static
 * request function before each test and removes it after. The function checks that each record
 * arrives zeroed, then writes the chosen code into it or reports failure. A ProjectUnits object
 * reads its codes when it is constructed, and readLength, readArea and readVolume read them again
 * later, which lets a test change the codes between the two.
 */
#include "foundation/ProjectUnits.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvanta {
namespace {

// A stand-in preference request that answers one unit code per kind, or fails.
class ProjectUnitsTest : public ::testing::Test {
protected:
    // The codes and flags are static and outlive a test, so each test starts again from code 0, no
    // failure and no zeroing fault seen.
    void SetUp() override
    {
        lengthCode = areaCode = volumeCode = 0;
        failing = false;
        recordsCleared = true;
        ProjectUnits::setPreferenceRequest(&request);
    }
    // Removing the request after each test keeps later tests from reaching this fixture's
    // function.
    void TearDown() override { ProjectUnits::setPreferenceRequest(nullptr); }

    // Only kinds 0, 2 and 3 are answered; any other kind returns -1 and touches nothing. For each
    // kind it checks the first size bytes and writes the 32-bit code at offset: kind 2 checks 156
    // bytes and writes areaCode into bytes 132 to 135. The zero check runs before the failure
    // branch, so records of failing requests are checked too.
    static std::int32_t request(std::int32_t kind, void* record)
    {
        auto* bytes = static_cast<unsigned char*>(record);
        std::size_t size = 0;
        std::size_t offset = 0;
        const std::int32_t* code = nullptr;
        switch (kind) {
        case 0:
            size = 76;
            offset = 0;
            code = &lengthCode;
            break;
        case 2:
            size = 156;
            offset = 132;
            code = &areaCode;
            break;
        case 3:
            size = 68;
            offset = 24;
            code = &volumeCode;
            break;
        default:
            return -1;
        }
        // Once any byte of any request is nonzero, recordsCleared stays false for the rest of the
        // test.
        for (std::size_t index = 0; index < size; ++index)
            recordsCleared = recordsCleared && bytes[index] == 0;
        if (failing)
            return -1;
        // memcpy writes the code without relying on the alignment of the byte at offset.
        std::memcpy(bytes + offset, code, sizeof *code);
        return 0;
    }

    // These are static because request is a plain static function with no object to reach.
    static inline std::int32_t lengthCode = 0;
    static inline std::int32_t areaCode = 0;
    static inline std::int32_t volumeCode = 0;
    static inline bool failing = false;
    static inline bool recordsCleared = true;
};

// One row: the code the request answers, then the factor and kind ProjectUnits should derive from
// it.
struct UnitCase {
    std::int32_t code;
    double factor;
    std::int32_t kind;
};

TEST_F(ProjectUnitsTest, LengthUnits)
{
    // Codes 4 to 6 share one factor and kind, and so do codes 7 and 8, so kinds are not the codes
    // themselves.
    const UnitCase cases[] = {{0, 1, 0},
                              {1, 10, 1},
                              {2, 100, 2},
                              {3, 1000, 3},
                              {4, 3.2808398950131235, 4},
                              {5, 3.2808398950131235, 4},
                              {6, 3.2808398950131235, 4},
                              {7, 39.37007874015748, 5},
                              {8, 39.37007874015748, 5}};
    for (const UnitCase& c : cases) {
        lengthCode = c.code;
        const ProjectUnits units;
        EXPECT_DOUBLE_EQ(units.getLengthFactor(), c.factor) << c.code;
        EXPECT_EQ(units.getLengthKind(), c.kind) << c.code;
        // isMetric is static, and it is checked against the length code in effect: true for codes
        // 0 to 3 only.
        EXPECT_EQ(ProjectUnits::isMetric(), c.code < 4) << c.code;
    }
    EXPECT_TRUE(recordsCleared);
}

TEST_F(ProjectUnitsTest, AreaUnits)
{
    // Area codes map one to one onto kinds 0 to 4.
    const UnitCase cases[] = {
        {0, 1, 0}, {1, 10000, 1}, {2, 1000000, 2}, {3, 10.763910416709724, 3}, {4, 1550.0031000062002, 4}};
    for (const UnitCase& c : cases) {
        areaCode = c.code;
        const ProjectUnits units;
        EXPECT_DOUBLE_EQ(units.getAreaFactor(), c.factor) << c.code;
        EXPECT_EQ(units.getAreaKind(), c.kind) << c.code;
    }
    EXPECT_TRUE(recordsCleared);
}

TEST_F(ProjectUnitsTest, VolumeUnits)
{
    // Volume kinds do not follow code order: code 6 gives kind 4, while codes 4 and 5 give kinds 5
    // and 6.
    const UnitCase cases[] = {{0, 1, 0},
                              {1, 1000, 1},
                              {2, 10000000, 2},
                              {3, 100000000, 3},
                              {4, 35.31466672148859, 5},
                              {5, 61023.74409473229, 6},
                              {6, 1.3079506193143924, 4},
                              {7, 264.172051, 7}};
    for (const UnitCase& c : cases) {
        volumeCode = c.code;
        const ProjectUnits units;
        EXPECT_DOUBLE_EQ(units.getVolumeFactor(), c.factor) << c.code;
        EXPECT_EQ(units.getVolumeKind(), c.kind) << c.code;
    }
    EXPECT_TRUE(recordsCleared);
}

// The constructor reads codes 7, 3 and 6; the re-reads then get codes with no mapping (9, -1, 8)
// and must leave the kinds from the first read.
TEST_F(ProjectUnitsTest, UnknownCodesKeepTheFields)
{
    lengthCode = 7;
    areaCode = 3;
    volumeCode = 6;
    ProjectUnits units;
    lengthCode = 9;
    areaCode = -1;
    volumeCode = 8;
    units.readLength();
    units.readArea();
    units.readVolume();
    EXPECT_EQ(units.getLengthKind(), 5);
    EXPECT_EQ(units.getAreaKind(), 3);
    EXPECT_EQ(units.getVolumeKind(), 4);
}

// When the request fails, each re-read falls back to kind 0 with factor 1, and isMetric reports
// true.
TEST_F(ProjectUnitsTest, AFailedQueryReadsAsMetres)
{
    lengthCode = 7;
    areaCode = 3;
    volumeCode = 6;
    ProjectUnits units;
    failing = true;
    units.readLength();
    units.readArea();
    units.readVolume();
    EXPECT_EQ(units.getLengthFactor(), 1.0);
    EXPECT_EQ(units.getLengthKind(), 0);
    EXPECT_EQ(units.getAreaKind(), 0);
    EXPECT_EQ(units.getVolumeKind(), 0);
    EXPECT_TRUE(ProjectUnits::isMetric());

    // With no request installed at all, isMetric is still true and a new object gets volume factor
    // 1.
    ProjectUnits::setPreferenceRequest(nullptr);
    EXPECT_TRUE(ProjectUnits::isMetric());
    EXPECT_EQ(ProjectUnits().getVolumeFactor(), 1.0);
}

}  // namespace
}  // namespace orvanta
