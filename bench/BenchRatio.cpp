// Ratios between a row of this project and its peer's row.
#include "BenchRatio.h"

#include <map>

namespace orvanta::bench {

namespace {

std::map<std::string, double>& ownTimes()
{
    static std::map<std::string, double> times;
    return times;
}

}  // namespace

void keepOwnTime(const std::string& key, double seconds)
{
    ownTimes()[key] = seconds;
}

void showRatio(benchmark::State& state, const std::string& key, double peerSeconds)
{
    const auto own = ownTimes().find(key);
    if (own != ownTimes().end() && peerSeconds > 0.0)
        state.counters["ratio"] = own->second / peerSeconds;
}

}  // namespace orvanta::bench
