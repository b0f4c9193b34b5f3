/*
 * Implements the city attribute, whose host record is loaded lazily. A City made from a link
 * leaves the record null until ensureRecord loads it through loadHostRecord and derives degrees
 * from the record's minutes. Each getter, setter and host-record hook goes through ensureRecord,
 * so the first use may reach the Specification or, without one, empty the link. Setters write
 * truncated minutes to the record and keep the exact degrees beside them, so getters answer the
 * degrees given, not the rounded minutes. Copies duplicate the record when one is held.
 */
#include "attributes/City.h"

#include "host/api/AttributeRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {

namespace {

constexpr double MinutesPerDegree = 60.0;

// Whole minutes toward zero; a value beyond the record's 16 bits is held at
// its end instead of wrapping (a converted out-of-range double is undefined).
std::int16_t toMinutes(double degrees)
{
    // 10.51 degrees give 630.6 minutes, truncated to 630; -10.51 give -630.
    const double minutes = std::trunc(degrees * MinutesPerDegree);
    // A NaN input gives NaN minutes, stored as 0.
    if (std::isnan(minutes))
        return 0;
    // 40000 degrees give 2,400,000 minutes, held at 32767 instead of wrapping.
    return static_cast<std::int16_t>(std::clamp(minutes, double(std::numeric_limits<std::int16_t>::min()),
                                                double(std::numeric_limits<std::int16_t>::max())));
}

}  // namespace

City::City() : Attribute(AttributeLink(), AttributeType::City), record(makeEmptyRecord()) {}

// The record stays null here and is read on first use.
City::City(const AttributeLink& link) : Attribute(link, AttributeType::City) {}

// Degrees come from the record's whole minutes: 630 minutes become 10.5 degrees.
City::City(const API::Attribute& source, const AttributeLink& link)
    : Attribute(link, AttributeType::City), record(copyRecord(source)),
      latitude(source.city.latitude / MinutesPerDegree), longitude(source.city.longitude / MinutesPerDegree)
{
}

City::City(const City& other)
    : Attribute(other), record(other.record != nullptr ? copyRecord(*other.record) : nullptr), latitude(other.latitude),
      longitude(other.longitude)
{
}

City& City::operator=(const City& other)
{
    if (this != &other) {
        Attribute::operator=(other);
        record = other.record != nullptr ? copyRecord(*other.record) : nullptr;
        latitude = other.latitude;
        longitude = other.longitude;
    }
    return *this;
}

City::~City() = default;

Attribute* City::create(const API::Attribute& source, const AttributeLink& link)
{
    if (source.header.typeID != AttributeType::City)
        return nullptr;
    return new City(source, link);
}

API::Attribute& City::ensureRecord() const
{
    if (record == nullptr) {
        // Degrees are derived only when the record is loaded; after that, the setters keep them in
        // step with it.
        record = loadHostRecord();
        latitude = record->city.latitude / MinutesPerDegree;
        longitude = record->city.longitude / MinutesPerDegree;
    }
    return *record;
}

double City::getLatitude() const
{
    ensureRecord();
    return latitude;
}

double City::getLongitude() const
{
    ensureRecord();
    return longitude;
}

std::uint16_t City::getTimeZone() const
{
    // The record holds a signed 16-bit value, so -1 answers 65535.
    return static_cast<std::uint16_t>(ensureRecord().city.timeZone);
}

void City::setLatitude(double degrees)
{
    ensureRecord().city.latitude = toMinutes(degrees);
    latitude = degrees;
}

void City::setLongitude(double degrees)
{
    ensureRecord().city.longitude = toMinutes(degrees);
    longitude = degrees;
}

void City::setTimeZone(std::uint16_t value)
{
    ensureRecord().city.timeZone = static_cast<std::int16_t>(value);
}

City* City::clone() const
{
    return new City(*this);
}

attribute_id City::getTypeCode() const
{
    return AttributeType::City;
}

API::Attribute* City::makeHostRecord() const
{
    // ensureRecord runs first, so a City made only from a link loads its stored record before it
    // is copied out.
    return copyRecord(ensureRecord()).release();
}

API::AttributeDefMemo* City::makeHostMemo() const
{
    return nullptr;
}

const API::Attribute& City::getHostRecord() const
{
    return ensureRecord();
}

API::Attribute& City::editHostRecord()
{
    return ensureRecord();
}

}  // namespace orvanta
