// An object's host record on its way in and out, on random records: read
// through the plan, the element holds the host's answer byte for byte though
// the read sets only the header before the host writes the record; the
// record it stores, copied from a new record made once, is a new record with
// its header and object part.

#include "elements/Object.h"

#include "host/api/ElementRecords.h"
#include "standin/StoredRecord.h"
#include "attributes/ElementLink.h"
#include "elements/ComponentLink.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/LibraryFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace orvanta;

unsigned char* objectRecordBytes(API::Element& record)
{
    return reinterpret_cast<unsigned char*>(&record);
}

// Where the first byte of a record differs, or npos.
std::size_t firstRecordDifference(const API::Element& one, const API::Element& other)
{
    const auto* a = reinterpret_cast<const unsigned char*>(&one);
    const auto* b = reinterpret_cast<const unsigned char*>(&other);
    for (std::size_t at = 0; at < sizeof(API::Element); ++at)
        if (a[at] != b[at])
            return at;
    return std::string::npos;
}

class ObjectRecordTest : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        ElementRegistry::clearCreators();
        ElementRegistry::initCreators(false);
        chair = addSizedPart(4, "Chair", 0.6, 0.5, false);
    }

    // A new record with random bytes over the object part (its flags
    // true or false) and over a few other parts, padding included.
    std::unique_ptr<API::Element> randomRecord()
    {
        auto made = std::make_unique<API::Element>(API::StoredRecord::blank());
        const auto fill = [this](unsigned char* bytes, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i)
                bytes[i] = static_cast<unsigned char>(random());
        };
        const std::size_t objectAt = offsetof(API::Element, object);
        fill(objectRecordBytes(*made) + objectAt, offsetof(API::Element, opening) - objectAt);
        for (bool* flag :
             {&made->object.mirrored, &made->object.fixedSize, &made->object.useObjectPens,
              &made->object.useObjectLineStyle, &made->object.useObjectFinishes, &made->object.useObjectFill})
            *flag = random() % 2 == 0;
        made->object.libraryPartIndex = random() % 2 == 0 ? chair : static_cast<std::int32_t>(random() % 50);
        const std::size_t afterObject = offsetof(API::Element, opening);
        for (int part = 0; part < 3; ++part) {
            const std::size_t at = afterObject + random() % (sizeof(API::Element) - afterObject - 64);
            fill(objectRecordBytes(*made) + at, 1 + random() % 64);
        }
        made->header.variationId = static_cast<std::int32_t>(random() % 5);
        made->header.drawIndex = static_cast<std::int16_t>(random());
        made->header.displayFlag = static_cast<std::uint8_t>(random());
        return made;
    }

    // Places an object holding random's bytes; answers the host's element.
    API::HostElement& placeRandom()
    {
        API::HostElement& placed = host.getProject().addElement(API::ObjectType);
        const API::ElementHeader made = placed.record.header;
        placed.record.assign(*randomRecord());
        placed.record.header.typeId = made.typeId;
        placed.record.header.guid = made.guid;
        placed.record.header.floorIndex = made.floorIndex;
        placed.record.header.layerIndex = made.layerIndex;
        placed.record.header.hasMemo = false;
        return placed;
    }

    std::int32_t chair = 0;
    std::mt19937 random{20261214};
};

TEST_F(ObjectRecordTest, AnObjectReadThroughThePlanHoldsTheHostsRecordByteForByte)
{
    Plan* plan = Host::get().getPlan();
    ASSERT_NE(plan, nullptr);
    for (int round = 0; round < 150; ++round) {
        const API::HostElement& placed = placeRandom();
        const auto answer = std::make_unique<API::Element>(placed.record.full());
        const ElementLink link(Host::toGuid(placed.record.header.guid), plan);
        const std::unique_ptr<Element> got(plan->getElement(link));
        const std::unique_ptr<Element> loaded(plan->loadElement(link, nullptr));
        for (const Element* read : {got.get(), loaded.get()}) {
            ASSERT_NE(dynamic_cast<const Object*>(read), nullptr) << round;
            EXPECT_EQ(firstRecordDifference(read->getHostRecord(), *answer), std::string::npos) << round;
        }
    }
}

TEST_F(ObjectRecordTest, TheStoredRecordIsANewRecordWithTheHeaderAndTheObjectPart)
{
    for (int round = 0; round < 300; ++round) {
        const std::unique_ptr<API::Element> record = randomRecord();
        record->header.typeId = API::ObjectType;
        const Object object(*record, ElementLink(element_id(API::ObjectType)),
                            ComponentLink(record->object.libraryPartIndex, 4, &library()));
        // What a store sent when each record started as a new one.
        auto expected = std::make_unique<API::Element>();
        expected->object = object.getHostRecord().object;
        expected->header = object.getHostRecord().header;
        object.getLink().fillElemHead(expected->header, true);
        const std::unique_ptr<API::Element> made = object.makeHostElement();
        EXPECT_EQ(firstRecordDifference(*made, *expected), std::string::npos) << round;
    }
}

TEST_F(ObjectRecordTest, AFailedReadMakesNoElement)
{
    Plan* plan = Host::get().getPlan();
    ASSERT_NE(plan, nullptr);
    Guid unknown;
    unknown.generate();
    const ElementLink missing(unknown, plan);
    EXPECT_EQ(std::unique_ptr<Element>(plan->getElement(missing)), nullptr);
    EXPECT_EQ(std::unique_ptr<Element>(plan->loadElement(missing, nullptr)), nullptr);
    ElementLink refreshed(missing);
    EXPECT_FALSE(plan->refreshLink(refreshed));
}

}  // namespace
