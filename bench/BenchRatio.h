#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace orvanta::bench {

/// Times the iterations of one row in processor time (steadier than the clock
/// on a shared machine), so that its peer row, run right after it, can show the
/// ratio of the two.
class RowTimer {
public:
    /// Starts timing an iteration.
    void start() { begin_ = now(); }
    /// Ends timing an iteration.
    void stop()
    {
        seconds_ += now() - begin_;
        ++iterations_;
    }
    /// Answers the mean seconds of an iteration (0 before any).
    double mean() const { return iterations_ == 0 ? 0.0 : seconds_ / static_cast<double>(iterations_); }

private:
    static double now()
    {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    double begin_ = 0.0;
    double seconds_ = 0.0;
    std::int64_t iterations_ = 0;
};

/// Keeps the mean time of this project's row under key.
void keepOwnTime(const std::string& key, double seconds);
/// Sets the counter "ratio" (this project's time over the peer's) on the peer's
/// row when this project's row of key has run.
void showRatio(benchmark::State& state, const std::string& key, double peerSeconds);

}  // namespace orvanta::bench
