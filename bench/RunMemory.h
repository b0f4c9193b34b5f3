#pragma once

// What one run costs the process in memory, read from the kernel's account of
// the process: the resident set before and after the run and its high-water
// mark in between. And a way to time a run as the first one of a fresh
// process: the row starts this program again and reads the child's figures.

#include <cstdint>
#include <string>

namespace benchmark {
class State;
}

namespace orvanta::bench {

/// The processor time of the process so far, in seconds: steadier than the
/// clock on a shared machine, and it counts the kernel's time for page faults.
double processorSeconds();

/// The resident set of the process now, in bytes (0 when unreadable).
std::int64_t residentBytes();

/// The resident set's high-water mark, in bytes (0 when unreadable).
std::int64_t peakResidentBytes();

/// The memory account of one run: made right before it, finished right after.
class RunMemory {
public:
    /// Reads the resident set and restarts the high-water mark from it.
    RunMemory();
    /// Reads the high-water mark and the resident set after the run.
    void finish();

    /// Whether the high-water mark was restarted at the start (else it may
    /// stem from before the run).
    bool isPeakOwn() const { return peakOwn; }
    std::int64_t getBefore() const { return before; }
    std::int64_t getPeak() const { return peak; }
    std::int64_t getAfter() const { return after; }

    /// Sets the row's counters: residentBefore, peakResident, residentAfter
    /// (in MB) and runPeak, the peak above the resident set before the run.
    void report(benchmark::State& state) const;

private:
    std::int64_t before = 0;
    std::int64_t peak = 0;
    std::int64_t after = 0;
    bool peakOwn = false;
};

/// True in a program started by runFresh: only the child row runs.
bool isFreshChild();

/// In a child: hands the figures of its run to the row that started it.
void reportFresh(double seconds, const RunMemory& memory, std::int64_t blocksLeft);

/// One iteration of a row timed by hand: runs the row childRow (its full
/// name with the argument) alone in a new process of this program, and sets
/// the iteration time, the memory counters, blocksLeft and the seconds per
/// element (perElement, over elements) from what the child reported. A
/// child that fails or reports nothing fails the row.
void runFresh(benchmark::State& state, const std::string& childRow, const char* perElement, std::int64_t elements);

}  // namespace orvanta::bench
