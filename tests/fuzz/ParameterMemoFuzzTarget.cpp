// Feeds arbitrary bytes to the parameter memo reader as the host's memo would
// hand them over: a parameter handle of 1,600-byte records whose grids are
// handles of their own. The first byte chooses the number of records, the
// next records' worth of bytes are the records, and the rest is shared out
// among the grids of the array records. Any input must leave the process
// running, read nothing past a handle and give back every block it took.

#include "FuzzTarget.h"

#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "host/gsroot/MemoryManager.h"
#include "parameters/ParameterList.h"
#include "parameters/ParameterListPopulator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::size_t maxRecords = 8;
constexpr std::size_t maxInput = 1 << 20;

// The parameter handle the input describes (owned by the caller).
GSHandle makeHandle(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return nullptr;
    const std::size_t count = std::min<std::size_t>(data[0] % (maxRecords + 1), (size - 1) / 1600 + 1);
    ++data;
    --size;
    const std::size_t recordBytes = std::min(size, count * sizeof(API::LibraryParameter));
    std::vector<API::LibraryParameter> records(count);
    if (recordBytes > 0)  // an empty vector's data() may be null
        std::memcpy(static_cast<void*>(records.data()), data, recordBytes);
    const std::uint8_t* pool = data + recordBytes;
    const std::size_t poolSize = size - recordBytes;
    std::size_t grids = 0;
    for (const API::LibraryParameter& record : records)
        grids += record.arrayFlag == API::ParArray ? 1 : 0;
    const std::size_t share = grids == 0 ? 0 : poolSize / grids;
    std::size_t used = 0;
    for (API::LibraryParameter& record : records) {
        if (record.arrayFlag != API::ParArray)
            continue;
        // The host's handle, never the input's pointer bytes.
        record.array = nullptr;
        BMPtrToHandle(reinterpret_cast<GSConstPtr>(pool + used), &record.array, static_cast<GSSize>(share));
        used += share;
    }
    GSHandle handle = nullptr;
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(records.data()), &handle,
                  static_cast<GSSize>(records.size() * sizeof(API::LibraryParameter)));
    return handle;
}

void readAll(const std::uint8_t* data, std::size_t size)
{
    orvanta::ElementMemoStore store;
    *store.paramsSlot() = makeHandle(data, size);
    orvanta::ParameterListPopulator populator;
    orvanta::ParameterList list;
    if (!populator.populate(list, store))
        return;
    // What was read is written back and read again.
    GSHandle written = nullptr;
    if (list.writeHandle(written)) {
        orvanta::ParameterList again;
        again.readHandle(written);
        API::disposeParameterHandle(&written);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > maxInput)
        return 0;
    expectNoHostMemoryLost(readAll, data, size);
    return 0;
}

// Records whose grids promise far more than their handles hold, at and past
// the 32-bit limits, for every value form.
std::vector<std::string> fuzzStressInputs()
{
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::int32_t dimensions[][2] = {{30000, 30000}, {most, 1}, {most, most}, {-1, most}, {1, 2}};
    std::vector<std::string> inputs;
    for (const std::uint32_t type : {API::ParIntegerType, API::ParRealType, API::ParTextType, API::ParBooleanType}) {
        for (const auto& dimension : dimensions) {
            API::LibraryParameter record;
            record.typeId = type;
            record.arrayFlag = API::ParArray;
            record.dim1 = dimension[0];
            record.dim2 = dimension[1];
            std::memset(record.name, 'n', sizeof record.name);
            std::string input(1, '\x01');
            input += fuzzBytesOf(&record, 1);
            input += std::string(8, '\x40');
            inputs.push_back(input);
        }
    }
    return inputs;
}
