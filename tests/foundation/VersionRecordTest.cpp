/*
 * Checks that a new VersionRecord has an empty build and minor 0. It also checks that toText joins
 * the name, major.minor, the build in parentheses and the detail, keeping the parentheses even
 * when the build is empty.
 */
#include "foundation/VersionRecord.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(VersionRecordTest, NewRecordHasNoBuildAndMinorZero)
{
    const VersionRecord host(String("ARCHICAD"), 24, String("INT"));
    EXPECT_EQ(host.build, "");
    EXPECT_EQ(host.minor, 0);
    EXPECT_EQ(host.toText(), "ARCHICAD 24.0 () INT");
}

TEST(VersionRecordTest, CompletedRecord)
{
    VersionRecord system(String("Windows"), 10, String());
    system.minor = 0;
    system.build = "19041";
    system.detail = "en-GB";
    EXPECT_EQ(system.toText(), "Windows 10.0 (19041) en-GB");
    // The fields are printed as set, so a negative major keeps its sign.
    system.major = -1;
    system.minor = 12;
    EXPECT_EQ(system.toText(), "Windows -1.12 (19041) en-GB");
}

}  // namespace
}  // namespace orvanta
