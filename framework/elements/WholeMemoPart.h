#pragma once

// The load step of a memo part that asks the host for the whole memo
// (free forms' bodies, shells' profiles): what it fetches is the part's own
// affair, the step only decides whether to ask and where from.

#include "elements/ElementMemoStore.h"
#include "elements/Memo.h"
#include "host/api/ElementRecords.h"

#include <cstdint>
#include <initializer_list>

namespace orvanta {

class Element;

/// Fills an empty store slot with the host memo of owner (mask) when owner is
/// placed in a database; answers whether the slot then holds a store.
bool fetchOwnerMemo(const Element& owner, std::uint64_t mask, ElementMemoStore*& store);

/// Widens mask by partMask (unless a bulk load runs) when part is not loaded
/// and valid; without a store, fetches the owner's memo from its database
/// into a new store (the slot's owner deletes it). An owner outside any
/// database gets part marked loaded. With a store and a mask sharing a bit
/// with partMask, part reads itself from the store.
void loadWholeMemoPart(Memo& part, std::uint64_t partMask, const Element& owner, std::uint64_t mask,
                       ElementMemoStore*& store);

/// A memo part of an element with several and its bits in the memo mask.
struct MemoPartBits {
    Memo* part;
    std::uint64_t bits;
};

/// Widens mask by the bits of each part not loaded and valid (unless a bulk
/// load runs); without a store, asks the owner's database for its memo into a
/// new store (the slot's owner deletes it). No memo (no database, or none in
/// the host) marks every part loaded and answers false; true with a store.
bool fetchMemoParts(const Element& owner, std::initializer_list<MemoPartBits> parts, std::uint64_t& mask,
                    ElementMemoStore*& store);

/// fetchMemoParts, then each part whose bits mask shares reads itself from the
/// store.
void loadMemoParts(const Element& owner, std::initializer_list<MemoPartBits> parts, std::uint64_t mask,
                   ElementMemoStore*& store);

/// Writes part into a new host memo that the caller owns (null when the part
/// cannot be written); mask gets partMask when the part filled field, else 0.
template <class Field>
API::ElementMemo* storeMemoPart(const Memo& part, std::uint64_t partMask, Field API::ElementMemo::*field,
                                std::uint64_t& mask)
{
    mask = 0;
    ElementMemoStore store;
    if (!part.storeTo(store))
        return nullptr;
    API::ElementMemo* memo = store.getMemo();
    store.setBorrowed(true);
    mask = memo->*field != nullptr ? partMask : 0;
    return memo;
}

}  // namespace orvanta
