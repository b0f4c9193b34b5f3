#include "standin/StoredRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace API {

namespace {

static_assert(std::is_trivially_copyable_v<Element>, "records are copied as bytes");
static_assert(offsetof(Element, object) == sizeof(ElementHeader), "the parts follow the header");

// Where a part's bytes are in the full record (up to the next part, so that
// padding between parts is kept too), and how a held one is made.
struct PartSlot {
    std::size_t offset = 0;
    std::size_t size = 0;
    void (*make)(void*) = nullptr;
};

// The largest part a merge sets aside (a curtain wall's, 2,752 bytes).
constexpr std::size_t MaxPartSlot = 4096;

template <auto Member>
void makePart(void* at)
{
    ::new (at) typename recordparts::MemberOf<decltype(Member)>::Type;
}

const unsigned char* recordBytes(const void* record)
{
    return static_cast<const unsigned char*>(record);
}

template <auto... Members>
std::array<PartSlot, sizeof...(Members)> partSlotsOf(recordparts::List<Members...>)
{
    // A part and the padding after it fit what a merge sets aside.
    static_assert(
        ((sizeof(typename recordparts::MemberOf<decltype(Members)>::Type) + alignof(std::max_align_t) <= MaxPartSlot) &&
         ...));
    const auto offsetOf = [](const void* part) {
        return static_cast<std::size_t>(recordBytes(part) - recordBytes(&StoredRecord::blank()));
    };
    std::array<PartSlot, sizeof...(Members)> slots{
        PartSlot{offsetOf(&(StoredRecord::blank().*Members)), 0, &makePart<Members>}...};
    for (std::size_t kind = 0; kind < slots.size(); ++kind) {
        const std::size_t end = kind + 1 < slots.size() ? slots[kind + 1].offset : sizeof(Element);
        if (end <= slots[kind].offset)
            throw std::logic_error("the parts of a record are listed out of their order");
        slots[kind].size = end - slots[kind].offset;
        if (slots[kind].size > MaxPartSlot)
            throw std::logic_error("a part of a record is larger than a merge sets aside");
    }
    return slots;
}

const std::array<PartSlot, recordparts::Parts::count>& partSlots()
{
    static const auto table = partSlotsOf(recordparts::Parts{});
    return table;
}

// Takes the bytes of source whose select bytes are non-zero into target.
void mergeMaskedBytes(unsigned char* target, const unsigned char* source, const unsigned char* select, std::size_t size)
{
    // A word at a time: each non-zero mask byte widens to a byte of ones
    // that picks the given byte, so a full mask costs no more than a copy.
    constexpr std::size_t Word = sizeof(std::uint64_t);
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    std::size_t i = 0;
    for (; i + Word <= size; i += Word) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, select + i, Word);
        if (bits == 0)
            continue;
        if (bits == ~std::uint64_t{0}) {
            // A run of whole words taken goes as one copy: a store of
            // every field is one copy of the record.
            std::size_t end = i + Word;
            for (; end + Word <= size; end += Word) {
                std::memcpy(&bits, select + end, Word);
                if (bits != ~std::uint64_t{0})
                    break;
            }
            std::memcpy(target + i, source + i, end - i);
            i = end - Word;
            continue;
        }
        const std::uint64_t high = (((bits & Low7) + Low7) | bits) & ~Low7;
        const std::uint64_t pick = (high >> 7) * 0xFFU;
        std::uint64_t from = 0;
        std::uint64_t into = 0;
        std::memcpy(&from, source + i, Word);
        std::memcpy(&into, target + i, Word);
        into = (into & ~pick) | (from & pick);
        std::memcpy(target + i, &into, Word);
    }
    for (; i < size; ++i)
        if (select[i] != 0)
            target[i] = source[i];
}

// How much of a part a mask reaches: a store of every field reaches each part
// whole, which then needs no merge, only the given bytes.
enum class MaskReach { Nothing, Whole, Some };

MaskReach reachOf(const unsigned char* bytes, std::size_t size)
{
    // Without an early way out the words are combined as fast as they are read.
    std::uint64_t any = 0;
    std::uint64_t all = ~std::uint64_t{0};
    std::size_t i = 0;
    for (; i + sizeof any <= size; i += sizeof any) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        any |= word;
        all &= word;
    }
    bool whole = all == ~std::uint64_t{0};
    for (; i < size; ++i) {
        any |= bytes[i];
        whole = whole && bytes[i] == 0xFF;
    }
    if (any == 0)
        return MaskReach::Nothing;
    return whole ? MaskReach::Whole : MaskReach::Some;
}

// Whether a mask takes every byte, as each store of a whole element sends:
// one pass over the mask rather than one look at each part's mask. Its words
// are combined a block at a time, with no record of ones read beside it.
bool takesEveryByte(const Element& mask)
{
    constexpr std::size_t Block = 64;
    constexpr std::uint64_t Ones = ~std::uint64_t{0};
    const unsigned char* bytes = recordBytes(&mask);
    std::size_t i = 0;
    for (; i + Block <= sizeof(Element); i += Block) {
        std::uint64_t all = Ones;
        for (std::size_t j = 0; j < Block; j += sizeof all) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i + j, sizeof word);
            all &= word;
        }
        if (all != Ones)
            return false;
    }
    for (; i < sizeof(Element); ++i)
        if (bytes[i] != 0xFF)
            return false;
    return true;
}

// A change leaves the element's identity and the host's own values as they were.
void keepHostValues(ElementHeader& header, const ElementHeader& before)
{
    header.typeId = before.typeId;
    header.guid = before.guid;
    header.modificationStamp = before.modificationStamp;
    header.ownerUserId = before.ownerUserId;
    header.hasMemo = before.hasMemo;
}

}  // namespace

void mergeRecord(Element& stored, const Element& given, const Element* mask)
{
    const ElementHeader before = stored.header;
    auto* target = reinterpret_cast<unsigned char*>(&stored);
    if (mask == nullptr)
        std::memcpy(target, &given, sizeof(Element));
    else
        mergeMaskedBytes(target, recordBytes(&given), recordBytes(mask), sizeof(Element));
    keepHostValues(stored.header, before);
}

StoredRecord::StoredRecord()
{
    std::memcpy(static_cast<void*>(&header), &blank().header, sizeof(ElementHeader));
}

StoredRecord::StoredRecord(const Element& record) : StoredRecord()
{
    assign(record);
}

StoredRecord::StoredRecord(const StoredRecord& other)
{
    *this = other;
}

StoredRecord::StoredRecord(StoredRecord&& other) noexcept
{
    *this = std::move(other);
}

StoredRecord& StoredRecord::operator=(const StoredRecord& other)
{
    if (this == &other)
        return *this;
    std::vector<Held> copies;
    copies.reserve(other.held.size());
    for (const Held& part : other.held) {
        const PartSlot& slot = partSlots()[part.kind];
        Held copy{part.kind, std::make_unique_for_overwrite<std::byte[]>(slot.size)};
        slot.make(copy.bytes.get());
        std::memcpy(copy.bytes.get(), part.bytes.get(), slot.size);
        copies.push_back(std::move(copy));
    }
    // The header last: a failed copy leaves this record as it was.
    std::memcpy(static_cast<void*>(&header), &other.header, sizeof(ElementHeader));
    held = std::move(copies);
    return *this;
}

StoredRecord& StoredRecord::operator=(StoredRecord&& other) noexcept
{
    if (this == &other)
        return *this;
    std::memcpy(static_cast<void*>(&header), &other.header, sizeof(ElementHeader));
    held = std::move(other.held);
    other.held.clear();
    return *this;
}

StoredRecord::~StoredRecord() = default;

const Element& StoredRecord::blank()
{
    // A static record: its padding bytes are zero with the compilers we build
    // with. Were they not, parts would only be held more often, never lost.
    static const Element record{};
    return record;
}

Element StoredRecord::full() const
{
    Element record;
    copyTo(record);
    return record;
}

void StoredRecord::copyTo(Element& record) const
{
    // Each byte is written once: the held parts (in the order of their
    // kinds, as the record lays them out) and a new record's bytes between.
    auto* target = reinterpret_cast<unsigned char*>(&record);
    const unsigned char* blankBytes = recordBytes(&blank());
    std::memcpy(target, &header, sizeof(ElementHeader));
    std::size_t written = sizeof(ElementHeader);
    for (const Held& part : held) {
        const PartSlot& slot = partSlots()[part.kind];
        std::memcpy(target + written, blankBytes + written, slot.offset - written);
        std::memcpy(target + slot.offset, part.bytes.get(), slot.size);
        written = slot.offset + slot.size;
    }
    std::memcpy(target + written, blankBytes + written, sizeof(Element) - written);
}

void StoredRecord::assign(const Element& record)
{
    static_assert(recordparts::Parts::count <= 64, "a part's kind is a bit of a word");
    const unsigned char* source = recordBytes(&record);
    const unsigned char* blankBytes = recordBytes(&blank());
    // The parts that differ from a new record's are found before anything
    // changes: only making a part not held yet can fail, and it comes first.
    std::uint64_t kinds = 0;
    for (std::size_t kind = 0; kind < partSlots().size(); ++kind) {
        const PartSlot& slot = partSlots()[kind];
        if (std::memcmp(source + slot.offset, blankBytes + slot.offset, slot.size) != 0)
            kinds |= std::uint64_t{1} << kind;
    }
    std::uint64_t heldKinds = 0;
    for (const Held& part : held)
        heldKinds |= std::uint64_t{1} << part.kind;
    if (heldKinds != kinds) {
        // The parts kept are moved over, the others made.
        std::vector<Held> next;
        next.reserve(static_cast<std::size_t>(std::popcount(kinds)));
        for (std::uint64_t rest = kinds; rest != 0; rest &= rest - 1) {
            const auto kind = static_cast<std::uint8_t>(std::countr_zero(rest));
            Held part{kind, nullptr};
            if ((heldKinds & (std::uint64_t{1} << kind)) == 0) {
                const PartSlot& slot = partSlots()[kind];
                part.bytes = std::make_unique_for_overwrite<std::byte[]>(slot.size);
                slot.make(part.bytes.get());
            }
            next.push_back(std::move(part));
        }
        for (Held& part : next)
            if (part.bytes == nullptr)
                part.bytes = std::move(std::find_if(held.begin(), held.end(), [&part](const Held& old) {
                                           return old.kind == part.kind;
                                       })->bytes);
        held = std::move(next);
    }
    for (const Held& part : held) {
        const PartSlot& slot = partSlots()[part.kind];
        std::memcpy(part.bytes.get(), source + slot.offset, slot.size);
    }
    std::memcpy(static_cast<void*>(&header), &record.header, sizeof(ElementHeader));
}

void StoredRecord::merge(const Element& given, const Element* mask)
{
    const ElementHeader before = header;
    // Every byte taken is the given record, part by part as assign keeps it.
    if (mask == nullptr || takesEveryByte(*mask)) {
        assign(given);
        keepHostValues(header, before);
        return;
    }
    // Merged aside and moved in, so that a failure leaves the record as it was.
    StoredRecord merged(*this);
    merged.mergeSome(given, *mask);
    keepHostValues(merged.header, before);
    *this = std::move(merged);
}

void StoredRecord::mergeSome(const Element& given, const Element& mask)
{
    const unsigned char* source = recordBytes(&given);
    const unsigned char* select = recordBytes(&mask);
    mergeMaskedBytes(reinterpret_cast<unsigned char*>(&header), source, select, sizeof(ElementHeader));
    for (std::size_t kind = 0; kind < partSlots().size(); ++kind) {
        const PartSlot& slot = partSlots()[kind];
        const MaskReach reach = reachOf(select + slot.offset, slot.size);
        if (reach == MaskReach::Nothing)
            continue;
        const auto place =
            std::find_if(held.begin(), held.end(), [kind](const Held& part) { return part.kind == kind; });
        if (reach == MaskReach::Whole) {
            // The part becomes the given one: held unless it is a new record's.
            if (std::memcmp(source + slot.offset, recordBytes(&blank()) + slot.offset, slot.size) != 0)
                std::memcpy(place != held.end() ? place->bytes.get() : hold(kind), source + slot.offset, slot.size);
            else if (place != held.end())
                held.erase(place);
            continue;
        }
        if (place != held.end()) {
            mergeMaskedBytes(reinterpret_cast<unsigned char*>(place->bytes.get()), source + slot.offset,
                             select + slot.offset, slot.size);
            // A part merged back to a new record's is let go.
            if (isBlank(*place))
                held.erase(place);
            continue;
        }
        // A part reached in places is merged aside, and made only when it
        // then differs from a new record's.
        std::array<unsigned char, MaxPartSlot> merged;
        const unsigned char* blankPart = recordBytes(&blank()) + slot.offset;
        std::memcpy(merged.data(), blankPart, slot.size);
        mergeMaskedBytes(merged.data(), source + slot.offset, select + slot.offset, slot.size);
        if (std::memcmp(merged.data(), blankPart, slot.size) != 0)
            std::memcpy(hold(kind), merged.data(), slot.size);
    }
}

void StoredRecord::trim()
{
    std::erase_if(held, [](const Held& part) { return isBlank(part); });
}

std::byte* StoredRecord::hold(std::size_t kind)
{
    const auto place =
        std::lower_bound(held.begin(), held.end(), kind, [](const Held& part, std::size_t k) { return part.kind < k; });
    if (place != held.end() && place->kind == kind)
        return place->bytes.get();
    const PartSlot& slot = partSlots()[kind];
    Held part{static_cast<std::uint8_t>(kind), std::make_unique_for_overwrite<std::byte[]>(slot.size)};
    slot.make(part.bytes.get());
    std::memcpy(part.bytes.get(), recordBytes(&blank()) + slot.offset, slot.size);
    return held.insert(place, std::move(part))->bytes.get();
}

const std::byte* StoredRecord::find(std::size_t kind) const
{
    for (const Held& part : held)
        if (part.kind == kind)
            return part.bytes.get();
    return nullptr;
}

bool StoredRecord::isBlank(const Held& part)
{
    const PartSlot& slot = partSlots()[part.kind];
    return std::memcmp(part.bytes.get(), recordBytes(&blank()) + slot.offset, slot.size) == 0;
}

}  // namespace API
