#pragma once

// Arrays of host records in pointer blocks that the host memo owns (the
// segment sets of a pivot edge, the segments of a set): read no further
// than both the count a record gives and the block's own size allow, and
// written as new blocks that then belong to the memo.

#include "foundation/Memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace orvanta {

/// Answers the first count records of block, cut to what the block holds;
/// empty for a null block or a count below 1.
template <class Record>
std::span<const Record> hostArray(GSConstPtr block, std::int32_t count)
{
    if (block == nullptr || count < 1)
        return {};
    const std::int32_t held = getPtrSize(block) / static_cast<std::int32_t>(sizeof(Record));
    return {reinterpret_cast<const Record*>(block), static_cast<std::size_t>(std::min(count, held))};
}

/// Answers a new pointer block holding records; null when there are none.
template <class Record>
GSPtr newHostArray(const std::vector<Record>& records)
{
    if (records.empty())
        return nullptr;
    const auto size = static_cast<std::int32_t>(records.size() * sizeof(Record));
    GSPtr block = allocatePtr(size);
    std::memcpy(block, records.data(), static_cast<std::size_t>(size));
    return block;
}

}  // namespace orvanta
