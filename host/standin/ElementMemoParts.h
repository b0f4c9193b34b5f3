#pragma once

// The parts of an element memo as the stand-in host keeps them: a map from
// part name to packed bytes, taken from the memos add-ons hand in and given
// back as fresh blocks.

#include "host/api/ElementRecords.h"
#include "standin/MemoParts.h"

#include <cstdint>
#include <string>

namespace API {

/// The bytes of a block; empty for none.
std::string bytesOf(GSConstPtr data, GSSize size);
std::string bytesOf(GSHandle handle);
/// A new handle holding bytes.
GSHandle handleOf(const std::string& bytes);
GSHandle handleOf(const PackedBytes& bytes);

/// Takes a parameter list's records and grids into the stored memo.
void takeParameters(GSHandle handle, MemoParts& stored);
/// Gives the stored parameter list as a new handle; null when there is none.
GSHandle giveParameters(const MemoParts& stored);

/// Takes the parts of mask (0: all) from a memo into the stored memo.
void takeMemo(const ElementMemo& memo, std::uint64_t mask, MemoParts& stored);
/// Gives the stored parts of mask (0: all) as new blocks in memo.
void giveMemo(const MemoParts& stored, std::uint64_t mask, const std::string& elementId, ElementMemo& memo);
/// Whether memo carries the part one mask bit names.
bool carries(const ElementMemo& memo, std::uint64_t bit);
/// Whether the stored memo holds data of the part one mask bit names.
bool holds(const MemoParts& stored, std::uint64_t bit);
/// The bits of mask whose parts the stored memo holds and memo does not carry.
std::uint64_t wipedParts(const ElementMemo& memo, std::uint64_t mask, const MemoParts& stored);

}  // namespace API
