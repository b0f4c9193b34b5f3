/*
 * DBPrintf appends formatted text to one shared buffer. Peek reads that buffer without emptying
 * it, and Take reads and empties it. Once the kept text would pass MaxKeptBytes, the oldest whole
 * lines are dropped, and each test clears the buffer first because it is shared.
 */
#include "host/gsroot/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugOutputTest, PrintsAreKeptUntilTaken)
{
    GS::DebugOutput::Clear();
    DBPrintf("%s", "first\n");
    DBPrintf("%d-%s\n", 42, "x");
    EXPECT_EQ(GS::DebugOutput::Peek(), "first\n42-x\n");
    EXPECT_EQ(GS::DebugOutput::Take(), "first\n42-x\n");
    EXPECT_EQ(GS::DebugOutput::Take(), "");
    DBPrintf("%s", "");
    DBPrintf(nullptr);
    EXPECT_EQ(GS::DebugOutput::Take(), "");
}

TEST(DebugOutputTest, LongOutputDropsTheOldestWholeLines)
{
    GS::DebugOutput::Clear();
    const std::string line(1000, 'x');
    // Each line takes 1001 bytes with its newline, so this many lines fill the limit with ten
    // lines to spare.
    const std::size_t lines = GS::DebugOutput::MaxKeptBytes / 1001 + 10;
    for (std::size_t index = 0; index < lines; ++index)
        DBPrintf("%s\n", line.c_str());
    DBPrintf("%s\n", "last");
    const std::string kept = GS::DebugOutput::Take();
    EXPECT_LE(kept.size(), GS::DebugOutput::MaxKeptBytes);
    EXPECT_EQ(kept.substr(0, 1000), line);
    EXPECT_EQ(kept.substr(kept.size() - 5), "last\n");
}

}  // namespace
