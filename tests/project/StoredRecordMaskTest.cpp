// The stand-in host's change of an element by a mask: it takes the given
// record's bytes word by word, runs of whole words at once, and must store
// what a merge byte by byte would.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "runtime/Host.h"
#include "standin/HostProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace projecttest {

namespace {

class StoredRecordMask : public envtest::InProcess {};

TEST_F(StoredRecordMask, AChangeStoresWhatAByteByByteMergeUnderItsMaskWould)
{
    std::mt19937 random(35);
    const auto bytesOf = [](API::Element& record) { return reinterpret_cast<unsigned char*>(&record); };
    const API::GuidRecord guid = host.getProject().addElement(API::WallType).record.header.guid;
    auto given = std::make_unique<API::Element>();
    auto mask = std::make_unique<API::Element>();
    auto expected = std::make_unique<API::Element>();
    // The header is the host's to keep; the parts after it are merged.
    constexpr std::size_t Parts = sizeof(API::ElementHeader);
    for (int round = 0; round < 40; ++round) {
        const API::Element stored = host.getProject().findElement(guid)->record.full();
        std::memcpy(static_cast<void*>(expected.get()), &stored, sizeof(API::Element));
        std::memset(static_cast<void*>(mask.get()), 0, sizeof(API::Element));
        given->header = stored.header;
        for (std::size_t i = Parts; i < sizeof(API::Element); ++i) {
            bytesOf(*given)[i] = static_cast<unsigned char>(random());
            // Words of no, every or some bytes, and lone high or low bits.
            const std::size_t word = i / 8;
            const unsigned choice = (word * 2654435761U + static_cast<unsigned>(round)) % 5;
            const unsigned char picked[] = {0, 0xFF, static_cast<unsigned char>(random() % 2 == 0 ? 0 : random()), 0x80,
                                            0x01};
            bytesOf(*mask)[i] = choice >= 3 && i % 8 != 3 ? 0 : picked[choice];
            if (bytesOf(*mask)[i] != 0)
                bytesOf(*expected)[i] = bytesOf(*given)[i];
        }
        API::ElementChange change;
        change.mask = mask.get();
        ASSERT_EQ(orvanta::Host::request('MELM', given.get(), &change), API::NoError) << round;
        const API::Element merged = host.getProject().findElement(guid)->record.full();
        EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char*>(&merged) + Parts, bytesOf(*expected) + Parts,
                              sizeof(API::Element) - Parts),
                  0)
            << round;
    }
}

TEST_F(StoredRecordMask, RunsOfWholeWordsStoreWhatAByteByByteMergeWould)
{
    // Masks of long runs: nothing, whole words, or bytes here and there, up to
    // a mask of every byte; a run may reach the record's end.
    std::mt19937 random(36);
    constexpr std::size_t Size = sizeof(API::Element);
    constexpr std::size_t Header = sizeof(API::ElementHeader);
    const API::GuidRecord guid = host.getProject().addElement(API::SlabType).record.header.guid;
    const auto given = std::make_unique<API::Element>();
    const auto mask = std::make_unique<API::Element>();
    auto* givenBytes = reinterpret_cast<unsigned char*>(given.get());
    auto* maskBytes = reinterpret_cast<unsigned char*>(mask.get());
    std::vector<unsigned char> expected(Size);
    for (int round = 0; round < 30; ++round) {
        const API::Element before = host.getProject().findElement(guid)->record.full();
        std::memcpy(expected.data(), &before, Size);
        given->header = before.header;
        for (std::size_t at = 0; at < Size;) {
            const std::size_t run = round == 0 ? Size : 1 + random() % 4000;
            const unsigned kind = round == 0 ? 1 : random() % 3;
            for (std::size_t i = at; i < std::min(Size, at + run); ++i)
                maskBytes[i] = kind == 0   ? 0
                               : kind == 1 ? 0xFF
                                           : static_cast<unsigned char>(random() % 3 == 0 ? 0 : 0x40);
            at += run;
        }
        for (std::size_t i = Header; i < Size; ++i) {
            givenBytes[i] = static_cast<unsigned char>(random());
            expected[i] = maskBytes[i] != 0 ? givenBytes[i] : expected[i];
        }
        API::ElementChange change;
        change.mask = mask.get();
        ASSERT_EQ(orvanta::Host::request('MELM', given.get(), &change), API::NoError) << round;
        const API::Element after = host.getProject().findElement(guid)->record.full();
        const auto* stored = reinterpret_cast<const unsigned char*>(&after);
        ASSERT_EQ(std::memcmp(stored + Header, expected.data() + Header, Size - Header), 0) << round;
    }
}

TEST_F(StoredRecordMask, AChangeHoldsOnlyThePartsItsMaskReaches)
{
    // The given record's other parts are not the wall's to keep, and a get
    // answers the record as a whole.
    const API::GuidRecord guid = host.getProject().addElement(API::WallType).record.header.guid;
    const auto given = std::make_unique<API::Element>();
    given->header = host.getProject().findElement(guid)->record.header;
    given->wall.height = 2.7;
    given->slab.thickness = 0.4;
    const auto mask = std::make_unique<API::Element>();
    std::memset(static_cast<void*>(mask.get()), 0, sizeof(API::Element));
    std::memset(static_cast<void*>(&mask->wall.height), 0xFF, sizeof mask->wall.height);
    API::ElementChange change;
    change.mask = mask.get();
    ASSERT_EQ(orvanta::Host::request('MELM', given.get(), &change), API::NoError);
    EXPECT_EQ(host.getProject().findElement(guid)->record.heldParts(), 1U);
    const auto answered = std::make_unique<API::Element>();
    answered->header.guid = guid;
    ASSERT_EQ(orvanta::Host::request('GELM', answered.get()), API::NoError);
    EXPECT_EQ(answered->wall.height, 2.7);
    EXPECT_EQ(answered->slab.thickness, API::Element().slab.thickness);
}

}  // namespace

}  // namespace projecttest
