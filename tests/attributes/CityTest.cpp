/*
 * Tests City, an attribute whose host record holds latitude and longitude in whole minutes along
 * with a time zone. City keeps the degrees it was given as doubles and writes them to the record
 * truncated toward zero and clamped to 16 bits; each copy carries its own record. The creator
 * takes only records whose type is 7, which is also the type code of a default City, and a default
 * City starts from a fresh record. A linked City reads the host on first use, and one that cannot
 * be read is never stored as a new city.
 */
#include "attributes/City.h"

#include "support/InProcessFixture.h"
#include "host/api/AttributeRecords.h"
#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "runtime/Host.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <memory>

using orvanta::AttributeLink;
using orvanta::City;

namespace {

using CityKind = envtest::InProcess;

// Builds a record of type 7 at index 4 with the coordinates given in minutes.
API::Attribute cityRecord(std::int16_t latitude, std::int16_t longitude, std::int16_t timeZone)
{
    API::Attribute record;
    API::clearAttribute(record);
    record.header.typeID = 7;
    record.header.index = 4;
    record.city.latitude = latitude;
    record.city.longitude = longitude;
    record.city.timeZone = timeZone;
    return record;
}

}  // namespace

TEST_F(CityKind, CoordinatesAreKeptAsDegreesAndStoredAsWholeMinutes)
{
    // -75 minutes is -1.25 degrees and 150 minutes is 2.5 degrees.
    City city(cityRecord(-75, 150, 60), AttributeLink(4, orvanta::AttributeType::City));
    EXPECT_DOUBLE_EQ(city.getLatitude(), -1.25);
    EXPECT_DOUBLE_EQ(city.getLongitude(), 2.5);
    EXPECT_EQ(city.getTimeZone(), 60);

    // -1.26 degrees is -75.6 minutes, truncated toward zero to -75, while getLatitude still
    // returns -1.26, so the degrees are kept beside the record.
    city.setLatitude(-1.26);
    EXPECT_EQ(city.getHostRecord().city.latitude, -75);  // truncated toward zero
    EXPECT_DOUBLE_EQ(city.getLatitude(), -1.26);
    // 2.519 degrees is 151.14 minutes, truncated to 151.
    city.setLongitude(2.519);
    EXPECT_EQ(city.getHostRecord().city.longitude, 151);
    // Beyond the record's 16 bits the minutes stop at its ends.
    const struct {
        double degrees;
        std::int16_t minutes;
    } limits[] = {{600.0, 32767}, {-600.0, -32768}, {-0.01, 0}, {180.0, 10800}};
    for (const auto& c : limits) {
        City far;
        far.setLongitude(c.degrees);
        EXPECT_EQ(far.getHostRecord().city.longitude, c.minutes) << c.degrees;
        // getLongitude returns the degrees that were set even where the record had to clamp them.
        EXPECT_DOUBLE_EQ(far.getLongitude(), c.degrees);
    }
    city.setTimeZone(0xFFFF);
    EXPECT_EQ(city.getTimeZone(), 0xFFFF);

    // makeHostRecord hands out a separate record, freed through AttributeRecordDeleter, that
    // carries the minutes and type 7; makeHostMemo gives null for a city.
    std::unique_ptr<API::Attribute, orvanta::AttributeRecordDeleter> made(city.makeHostRecord());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->city.latitude, -75);
    EXPECT_EQ(made->header.typeID, 7);
    EXPECT_EQ(city.makeHostMemo(), nullptr);

    // Copies carry their own record.
    std::unique_ptr<City> clone(city.clone());
    // Changing the clone leaves both the original's degrees and its record minutes untouched.
    clone->setLatitude(10.0);
    EXPECT_DOUBLE_EQ(city.getLatitude(), -1.26);
    EXPECT_EQ(city.getHostRecord().city.latitude, -75);
}

TEST_F(CityKind, TheCreatorTakesOnlyCityRecords)
{
    // 30 minutes is 0.5 degrees.
    const API::Attribute record = cityRecord(30, 60, 0);
    std::unique_ptr<orvanta::Attribute> made(City::create(record, AttributeLink(4, orvanta::AttributeType::City)));
    ASSERT_NE(dynamic_cast<City*>(made.get()), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<City&>(*made).getLatitude(), 0.5);
    EXPECT_TRUE(made->isValid());

    API::Attribute layer = record;
    // A record of type 2 is refused with null even though the link names a city.
    layer.header.typeID = 2;
    EXPECT_EQ(City::create(layer, AttributeLink(4, orvanta::AttributeType::City)), nullptr);
}

TEST_F(CityKind, ANewCityHasAFreshRecord)
{
    City city;
    // The new city's link has type 7 and index 0, and with index 0 it is not yet valid.
    EXPECT_EQ(city.getTypeCode(), 7);
    EXPECT_EQ(city.getLink().getType(), 7);
    EXPECT_EQ(city.getLink().getIndex(), 0);
    EXPECT_EQ(city.getHostRecord().header.typeID, 7);
    EXPECT_EQ(city.getLatitude(), 0.0);
    EXPECT_FALSE(city.isValid());
}

TEST_F(CityKind, ALinkedCityIsReadOnFirstUse)
{
    orvanta::Specification::addCreator(orvanta::AttributeType::City, &City::create);
    // Longitude 60 * 18 + 15 is 1095 minutes, which is 18.25 degrees.
    API::Attribute& stored = host.getProject().getAttributes().put(orvanta::AttributeType::City, 2, "Pécs");
    stored.city.latitude = 60 * 46;
    stored.city.longitude = 60 * 18 + 15;
    // The city is const, so the first-use read happens inside the const getters.
    const City city(AttributeLink(2, orvanta::AttributeType::City));
    EXPECT_DOUBLE_EQ(city.getLongitude(), 18.25);
    EXPECT_DOUBLE_EQ(city.getLatitude(), 46.0);
    EXPECT_EQ(city.getName(), "Pécs");
    EXPECT_TRUE(city.isValid());
}

TEST_F(CityKind, ACityThatCannotBeReadIsNeverStoredAsANewOne)
{
    orvanta::Specification::addCreator(orvanta::AttributeType::City, &City::create);
    API::AttributeTable& table = host.getProject().getAttributes();
    table.put(orvanta::AttributeType::City, 3, "Győr");
    // The record stays in the table but is marked unreadable, so reads of index 3 fail.
    table.setReadable(orvanta::AttributeType::City, 3, false);

    // Linked in the project but unreadable: it keeps its link and is invalid.
    City unreadable(AttributeLink(3, orvanta::AttributeType::City));
    // The failed read leaves an empty name but keeps index 3 in the link.
    EXPECT_EQ(unreadable.getName(), "");
    EXPECT_EQ(unreadable.getLink().getIndex(), 3);
    EXPECT_FALSE(unreadable.isValid());
    orvanta::Specification& specification = *orvanta::Host::get().getSpecification();
    // The store is refused without any CreateAttribute request, so no second city appears beside
    // index 3.
    EXPECT_FALSE(specification.storeAttribute(unreadable));
    EXPECT_EQ(host.countRequests(API::Requests::CreateAttribute::selector), 0u);

    // Without a Specification there is nowhere to read from: a new city.
    AttributeLink detached(3, orvanta::AttributeType::City);
    detached.setSpecification(nullptr);
    // With no Specification the city drops the link's index 3 and starts with zero coordinates.
    City fresh(detached);
    EXPECT_EQ(fresh.getLatitude(), 0.0);
    EXPECT_EQ(fresh.getLink().getIndex(), 0);
    EXPECT_EQ(fresh.getLink().getType(), orvanta::AttributeType::City);
}
