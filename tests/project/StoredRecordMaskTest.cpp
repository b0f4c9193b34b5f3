// The stand-in host's change of an element by a mask: it takes the given
// record's bytes word by word, and must store what a merge byte by byte would.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "runtime/Host.h"
#include "standin/HostProject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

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
        const API::Element& stored = host.getProject().findElement(guid)->record;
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
        const API::Element& merged = host.getProject().findElement(guid)->record;
        EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char*>(&merged) + Parts, bytesOf(*expected) + Parts,
                              sizeof(API::Element) - Parts),
                  0)
            << round;
    }
}

}  // namespace

}  // namespace projecttest
