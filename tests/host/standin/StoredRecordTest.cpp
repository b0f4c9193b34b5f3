// The stand-in keeps an element's record as its header and the parts that
// differ from a new record's. Whatever reaches it (a whole record, a merge
// under a mask, a part changed in place, copies and moves), it must give back
// the full record byte for byte as a full record kept the same way would,
// padding bytes included, while holding only the parts that differ.

#include "standin/HostProject.h"
#include "standin/StoredRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using API::Element;
using API::StoredRecord;

constexpr std::size_t RecordSize = sizeof(Element);
constexpr std::size_t HeaderSize = sizeof(API::ElementHeader);

unsigned char* bytesOf(Element& record)
{
    return reinterpret_cast<unsigned char*>(&record);
}

const unsigned char* bytesOf(const Element& record)
{
    return reinterpret_cast<const unsigned char*>(&record);
}

// Where each part is in the full record, and its bytes in a stored record
// reached through its changeable accessor.
struct PartPlace {
    std::size_t offset = 0;
    std::size_t size = 0;
    unsigned char* (*reach)(StoredRecord&) = nullptr;
};

template <auto... Members>
std::vector<PartPlace> placesOf(API::recordparts::List<Members...>)
{
    const Element& blank = StoredRecord::blank();
    return {PartPlace{
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(blank.*Members)) - bytesOf(blank)),
        sizeof(blank.*Members),
        [](StoredRecord& record) { return reinterpret_cast<unsigned char*>(&record.template part<Members>()); }}...};
}

const std::vector<PartPlace>& places()
{
    static const std::vector<PartPlace> table = placesOf(API::recordparts::Parts{});
    return table;
}

// The span a part owns in the full record: up to the next part.
std::size_t spanEnd(std::size_t kind)
{
    return kind + 1 < places().size() ? places()[kind + 1].offset : RecordSize;
}

// How many parts of record differ from a new record's.
std::size_t partsDiffering(const Element& record)
{
    std::size_t count = 0;
    for (std::size_t kind = 0; kind < places().size(); ++kind)
        count +=
            std::memcmp(bytesOf(record) + places()[kind].offset, bytesOf(StoredRecord::blank()) + places()[kind].offset,
                        spanEnd(kind) - places()[kind].offset) != 0;
    return count;
}

class RecordMaker {
public:
    explicit RecordMaker(unsigned seed) : random(seed) {}

    // A new record with random header bytes (type among the element types)
    // and a few parts, padding included, filled with random bytes.
    std::unique_ptr<Element> record()
    {
        auto made = std::make_unique<Element>();
        std::memcpy(static_cast<void*>(made.get()), &StoredRecord::blank(), RecordSize);
        fill(bytesOf(*made), HeaderSize);
        made->header.typeId = static_cast<std::int32_t>(1 + random() % 40);
        // A bool holds 0 or 1; no record the add-on sends has another byte there.
        made->header.hasMemo = random() % 2 == 0;
        const std::size_t touched = random() % 4;
        for (std::size_t i = 0; i < touched; ++i) {
            const std::size_t kind = random() % places().size();
            const std::size_t from = places()[kind].offset;
            const std::size_t end = spanEnd(kind);
            // Often the whole span, else a few bytes of it.
            if (random() % 2 == 0) {
                fill(bytesOf(*made) + from, end - from);
            } else {
                for (int n = 0; n < 4; ++n)
                    bytesOf(*made)[from + random() % (end - from)] = static_cast<unsigned char>(random());
            }
        }
        return made;
    }

    // A mask: most parts untouched, some whole, some by random bytes, a few
    // single bytes; the header sometimes too.
    std::unique_ptr<Element> mask()
    {
        auto made = std::make_unique<Element>();
        std::memset(static_cast<void*>(made.get()), 0, RecordSize);
        if (random() % 3 == 0)
            fillMask(bytesOf(*made), HeaderSize);
        for (std::size_t kind = 0; kind < places().size(); ++kind) {
            const std::size_t from = places()[kind].offset;
            const std::size_t end = spanEnd(kind);
            switch (random() % 12) {
            case 0:
                std::memset(bytesOf(*made) + from, 0xFF, end - from);
                break;
            case 1:
                fillMask(bytesOf(*made) + from, end - from);
                break;
            case 2:
                bytesOf(*made)[from + random() % (end - from)] = 0x80;
                break;
            default:
                break;
            }
        }
        return made;
    }

    std::size_t below(std::size_t bound) { return random() % bound; }

private:
    std::mt19937 random;

    void fill(unsigned char* bytes, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(random());
    }

    void fillMask(unsigned char* bytes, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = random() % 3 == 0 ? 0 : static_cast<unsigned char>(random() | 1U);
    }
};

// Whether stored answers the full record expected byte for byte.
::testing::AssertionResult holdsRecord(const StoredRecord& stored, const void* expected)
{
    const auto* wanted = static_cast<const unsigned char*>(expected);
    auto full = std::make_unique<Element>(stored.full());
    if (std::memcmp(full.get(), wanted, RecordSize) != 0) {
        std::size_t at = 0;
        while (bytesOf(*full)[at] == wanted[at])
            ++at;
        return ::testing::AssertionFailure() << "first differing byte at " << at;
    }
    // copyTo overwrites whatever the caller's record held.
    auto copied = std::make_unique<Element>();
    std::memset(static_cast<void*>(copied.get()), 0xA5, RecordSize);
    stored.copyTo(*copied);
    if (std::memcmp(copied.get(), wanted, RecordSize) != 0)
        return ::testing::AssertionFailure() << "copyTo differs from full()";
    return ::testing::AssertionSuccess();
}

TEST(StoredRecord, GivesBackEveryAssignedRecordHoldingOnlyTheDifferingParts)
{
    RecordMaker maker(351);
    StoredRecord stored;
    EXPECT_TRUE(holdsRecord(stored, &StoredRecord::blank()));
    EXPECT_EQ(stored.heldParts(), 0U);
    for (int round = 0; round < 300; ++round) {
        const auto record = maker.record();
        // Into the same stored record, so that parts held before are let go.
        stored.assign(*record);
        ASSERT_TRUE(holdsRecord(stored, record.get())) << round;
        ASSERT_EQ(stored.heldParts(), partsDiffering(*record)) << round;
        ASSERT_TRUE(holdsRecord(StoredRecord(*record), record.get())) << round;
    }
}

TEST(StoredRecord, MergesPartByPartWhatAMergeOfTheFullRecordWould)
{
    RecordMaker maker(352);
    for (int round = 0; round < 300; ++round) {
        const auto start = maker.record();
        const auto given = maker.record();
        const auto mask = maker.mask();
        const bool everything = round % 10 == 0;
        StoredRecord stored(*start);
        auto expected = std::make_unique<Element>();
        std::memcpy(static_cast<void*>(expected.get()), start.get(), RecordSize);
        API::mergeRecord(*expected, *given, everything ? nullptr : mask.get());
        stored.merge(*given, everything ? nullptr : mask.get());
        ASSERT_TRUE(holdsRecord(stored, expected.get())) << round;
        // A merged part that is a new record's again is let go.
        ASSERT_EQ(stored.heldParts(), partsDiffering(*expected)) << round;
    }
}

TEST(StoredRecord, AStoreOfEveryFieldKeepsWhatAMergeOfTheFullRecordWould)
{
    // The mask a store of a whole element sends: every byte set, so that each
    // part is taken whole, over parts held before and parts not held.
    auto everyField = std::make_unique<Element>();
    std::memset(static_cast<void*>(everyField.get()), 0xFF, RecordSize);
    RecordMaker maker(353);
    for (int round = 0; round < 300; ++round) {
        const auto start = maker.record();
        // Every third round stores a new record's parts back over held ones.
        const auto given = maker.record();
        if (round % 3 == 0)
            std::memcpy(bytesOf(*given) + HeaderSize, bytesOf(StoredRecord::blank()) + HeaderSize,
                        RecordSize - HeaderSize);
        StoredRecord stored(*start);
        auto expected = std::make_unique<Element>();
        std::memcpy(static_cast<void*>(expected.get()), start.get(), RecordSize);
        API::mergeRecord(*expected, *given, everyField.get());
        stored.merge(*given, everyField.get());
        ASSERT_TRUE(holdsRecord(stored, expected.get())) << round;
        ASSERT_EQ(stored.heldParts(), partsDiffering(*expected)) << round;
    }
}

TEST(StoredRecord, AMaskOfEveryByteButOneKeepsTheStoredByteThere)
{
    // One byte short of a mask of every field, at the edges of words and
    // blocks, in the header and in the last bytes of the record.
    const std::size_t places[] = {
        0, 7, 8, 63, 64, HeaderSize - 1, HeaderSize, RecordSize / 2, RecordSize - 65, RecordSize - 9, RecordSize - 1};
    RecordMaker maker(354);
    for (const std::size_t place : places) {
        for (const unsigned char kept : {0x00, 0x01}) {
            SCOPED_TRACE(::testing::Message() << "byte " << place << " mask " << int(kept));
            auto mask = std::make_unique<Element>();
            std::memset(static_cast<void*>(mask.get()), 0xFF, RecordSize);
            bytesOf(*mask)[place] = kept;
            const auto start = maker.record();
            const auto given = maker.record();
            // The byte given differs from the one stored.
            bytesOf(*given)[place] = static_cast<unsigned char>(bytesOf(*start)[place] ^ 0x5A);
            StoredRecord stored(*start);
            auto expected = std::make_unique<Element>();
            std::memcpy(static_cast<void*>(expected.get()), start.get(), RecordSize);
            API::mergeRecord(*expected, *given, mask.get());
            stored.merge(*given, mask.get());
            EXPECT_TRUE(holdsRecord(stored, expected.get()));
        }
    }
}

TEST(StoredRecord, AMergeLeavesThePartsItsMaskDoesNotReachUnheld)
{
    StoredRecord stored;
    stored.wall().height = 3.0;
    auto given = std::make_unique<Element>();
    given->wall.height = 2.5;
    given->slab.thickness = 0.3;
    auto mask = std::make_unique<Element>();
    std::memset(static_cast<void*>(mask.get()), 0, RecordSize);
    std::memset(static_cast<void*>(&mask->wall.height), 0xFF, sizeof mask->wall.height);
    stored.merge(*given, mask.get());
    EXPECT_EQ(stored.heldParts(), 1U);
    EXPECT_EQ(std::as_const(stored).wall().height, 2.5);
    EXPECT_EQ(std::as_const(stored).slab().thickness, StoredRecord::blank().slab.thickness);
}

TEST(StoredRecord, ChangesInPlaceCopiesAndMovesKeepWhatAFullRecordWould)
{
    // Random steps on a stored record and on a full record alike; copies and
    // moves taken on the way keep the record of their time.
    RecordMaker maker(353);
    StoredRecord stored;
    auto model = std::make_unique<Element>();
    std::memcpy(static_cast<void*>(model.get()), &StoredRecord::blank(), RecordSize);
    std::vector<std::pair<StoredRecord, std::vector<unsigned char>>> taken;
    for (int step = 0; step < 2000; ++step) {
        switch (maker.below(8)) {
        case 0: {
            const auto record = maker.record();
            stored.assign(*record);
            std::memcpy(static_cast<void*>(model.get()), record.get(), RecordSize);
            break;
        }
        case 1: {
            const auto given = maker.record();
            const auto mask = maker.mask();
            stored.merge(*given, mask.get());
            API::mergeRecord(*model, *given, mask.get());
            break;
        }
        case 2: {
            // A byte of a part through its accessor, padding of the part too.
            const PartPlace& place = places()[maker.below(places().size())];
            const std::size_t at = maker.below(place.size);
            const auto value = static_cast<unsigned char>(maker.below(256));
            place.reach(stored)[at] = value;
            bytesOf(*model)[place.offset + at] = value;
            break;
        }
        case 3: {
            // A part read through the changeable accessor: reading it changes nothing.
            const PartPlace& place = places()[maker.below(places().size())];
            const unsigned char* bytes = place.reach(stored);
            ASSERT_EQ(std::memcmp(bytes, bytesOf(*model) + place.offset, place.size), 0) << step;
            break;
        }
        case 4: {
            const std::size_t at = maker.below(HeaderSize);
            // The header's bool holds 0 or 1, as in every record the add-on sends.
            const bool flag = at == offsetof(API::ElementHeader, hasMemo);
            const auto value = static_cast<unsigned char>(maker.below(flag ? 2 : 256));
            reinterpret_cast<unsigned char*>(&stored.header)[at] = value;
            bytesOf(*model)[at] = value;
            break;
        }
        case 5:
            stored.trim();
            ASSERT_EQ(stored.heldParts(), partsDiffering(*model)) << step;
            break;
        case 6:
            taken.emplace_back(stored, std::vector<unsigned char>(bytesOf(*model), bytesOf(*model) + RecordSize));
            break;
        default:
            if (!taken.empty()) {
                // Moved out and back, or assigned over by copy.
                StoredRecord moved(std::move(taken.back().first));
                taken.back().first = StoredRecord();
                if (maker.below(2) == 0)
                    taken.back().first = std::move(moved);
                else
                    taken.back().first = static_cast<const StoredRecord&>(moved);
            }
            break;
        }
        ASSERT_TRUE(holdsRecord(stored, model.get())) << step;
    }
    for (const auto& [copy, bytes] : taken)
        ASSERT_TRUE(holdsRecord(copy, bytes.data()));
}

TEST(StoredRecord, AReadOfAPartNotHeldAnswersANewRecordsPart)
{
    const StoredRecord stored;
    EXPECT_EQ(std::memcmp(&stored.zone(), &StoredRecord::blank().zone, sizeof(API::ZonePart)), 0);
    EXPECT_EQ(&stored.curtainWall(), &StoredRecord::blank().curtainWall);
    EXPECT_EQ(stored.heldParts(), 0U);
}

TEST(StoredRecord, ElementsOfTheProjectAreCopiedAndMovedWithTheirRecords)
{
    API::HostProject project;
    API::HostElement& wall = project.addElement(API::WallType);
    wall.record.wall().height = 4.0;
    const API::HostElement copy = wall;
    wall.record.wall().height = 5.0;
    EXPECT_EQ(copy.record.wall().height, 4.0);
    API::HostElement moved = std::move(wall);
    EXPECT_EQ(moved.record.wall().height, 5.0);
    EXPECT_EQ(moved.record.header.typeId, API::WallType);
    EXPECT_EQ(moved.record.heldParts(), 1U);
}

}  // namespace
