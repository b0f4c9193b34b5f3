#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace orvanta::bench {

/// Times the iterations of one row so that its peer row, run right after it,
/// can show the ratio of the two.
class RowTimer {
public:
    /// Starts timing an iteration.
    void start() { begin_ = std::chrono::steady_clock::now(); }
    /// Ends timing an iteration.
    void stop()
    {
        seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
        ++iterations_;
    }
    /// Answers the mean seconds of an iteration (0 before any).
    double mean() const { return iterations_ == 0 ? 0.0 : seconds_ / static_cast<double>(iterations_); }

private:
    std::chrono::steady_clock::time_point begin_;
    double seconds_ = 0.0;
    std::int64_t iterations_ = 0;
};

/// Keeps the mean time of this project's row under key.
void keepOwnTime(const std::string& key, double seconds);
/// Sets the counter "ratio" (this project's time over the peer's) on the peer's
/// row when this project's row of key has run.
void showRatio(benchmark::State& state, const std::string& key, double peerSeconds);

}  // namespace orvanta::bench
