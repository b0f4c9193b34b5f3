#pragma once

// Checks that a test gives back every host pointer and handle it took.

#include <gtest/gtest.h>

#include <cstdint>

/// Records the host memory manager's live counts when made; expectBalanced()
/// (and the destructor) expect them unchanged.
class MemoryLeakCheck {
public:
    /// Records the live counts.
    MemoryLeakCheck();
    /// Expects the counts back where they were.
    ~MemoryLeakCheck();
    MemoryLeakCheck(const MemoryLeakCheck&) = delete;
    MemoryLeakCheck& operator=(const MemoryLeakCheck&) = delete;

    /// Answers the pointers taken and not given back since it was made.
    std::int64_t getPointerDelta() const;
    /// Answers the handles taken and not given back since it was made.
    std::int64_t getHandleDelta() const;
    /// Expects no pointer and no handle outstanding.
    void expectBalanced() const;

private:
    std::int64_t pointers;
    std::int64_t handles;
};

/// A fixture whose every test must give back all host memory it took; it also
/// switches the memory manager's fault injection off before and after.
class MemoryLeakTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::int64_t pointers = 0;
    std::int64_t handles = 0;
};
