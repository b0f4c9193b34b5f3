/*
 * Snapshots the host memory manager's live pointer and handle counts, then expects the same counts
 * later: MemoryLeakCheck at its destruction, MemoryLeakTest at TearDown. MemoryLeakTest also
 * switches fault injection off before taking its snapshot.
 */
#include "support/MemoryLeakCheck.h"

#include "host/gsroot/MemoryManager.h"

MemoryLeakCheck::MemoryLeakCheck()
    : pointers(GS::MemoryManager::GetLivePointerCount()), handles(GS::MemoryManager::GetLiveHandleCount())
{
}

MemoryLeakCheck::~MemoryLeakCheck()
{
    expectBalanced();
}

std::int64_t MemoryLeakCheck::getPointerDelta() const
{
    // Live count minus the snapshot: 10 at construction and 12 now answers 2 pointers not given
    // back.
    return GS::MemoryManager::GetLivePointerCount() - pointers;
}

std::int64_t MemoryLeakCheck::getHandleDelta() const
{
    return GS::MemoryManager::GetLiveHandleCount() - handles;
}

void MemoryLeakCheck::expectBalanced() const
{
    EXPECT_EQ(getPointerDelta(), 0) << "host pointers left allocated";
    EXPECT_EQ(getHandleDelta(), 0) << "host handles left allocated";
}

void MemoryLeakTest::SetUp()
{
    GS::MemoryManager::ResetFailures();
    pointers = GS::MemoryManager::GetLivePointerCount();
    handles = GS::MemoryManager::GetLiveHandleCount();
}

void MemoryLeakTest::TearDown()
{
    // Fault injection goes off again here, so a test that set it cannot affect the next one.
    GS::MemoryManager::ResetFailures();
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount() - pointers, 0) << "host pointers left allocated";
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount() - handles, 0) << "host handles left allocated";
}
