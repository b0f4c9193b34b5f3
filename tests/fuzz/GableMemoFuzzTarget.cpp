// Feeds arbitrary bytes to the gable memo reader as the host memo's gables
// handle (the whole input, or none for the empty input), then writes the
// gables back: the handle written must hold the records read. Any input must
// leave the process running and give back every block of host memory it took.

#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "elements/GableMemo.h"
#include "foundation/Memory.h"

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;

// A gable part with no owner to load from.
class Gables : public GableMemo {
public:
    void loadPart(std::uint64_t, ElementMemoStore*&) override {}
};

void readGables(const std::uint8_t* data, std::size_t size)
{
    auto* memo = new API::ElementMemo();
    memo->gables = fuzzHandleOf(std::string(reinterpret_cast<const char*>(data), size), size == 0);
    ElementMemoStore store(memo);
    Gables reader;
    if (!reader.loadFrom(store))
        return;
    const std::uint32_t count = reader.getGableCount();
    if (count != size / sizeof(API::GableRecord))
        std::abort();
    ElementMemoStore written;
    if (!reader.storeTo(written))
        std::abort();
    const std::size_t kept = count * sizeof(API::GableRecord);
    const auto writtenSize =
        written.gables() != nullptr ? static_cast<std::size_t>(getHandleSize(written.gables())) : 0;
    if (writtenSize != kept || (kept > 0 && std::memcmp(*written.gables(), data, kept) != 0))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size <= maxInput)
        expectNoHostMemoryLost(readGables, data, size);
    return 0;
}

// Many gables, and a handle one byte short of a whole record.
std::vector<std::string> fuzzStressInputs()
{
    return {std::string(10000 * sizeof(API::GableRecord), '\x01'), std::string(sizeof(API::GableRecord) - 1, '\x02')};
}
