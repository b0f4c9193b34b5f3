#pragma once

// The host's city attribute (type code 7): a named place with latitude,
// longitude and a time zone value. The host keeps the coordinates as whole
// minutes of arc; the object keeps the degrees it was given beside them.

#include "attributes/Attribute.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A city attribute.
class City : public Attribute {
public:
    /// A new city: a fresh record, coordinates 0, an empty link.
    City();
    /// The city of link; its record is read on first use.
    explicit City(const AttributeLink& link);
    /// The city of a host record (copied) and link.
    City(const API::Attribute& record, const AttributeLink& link);
    /// Copies link, record and coordinates.
    City(const City& other);
    /// Copies link, record and coordinates.
    City& operator=(const City& other);
    ~City() override;

    /// The registry's creator: a new City of record and link, or null when
    /// the record is not a city's.
    static Attribute* create(const API::Attribute& record, const AttributeLink& link);

    /// Answers the latitude in degrees.
    double getLatitude() const;
    /// Answers the longitude in degrees.
    double getLongitude() const;
    /// Answers the time zone value.
    std::uint16_t getTimeZone() const;
    /// Keeps degrees as the latitude; the record takes whole minutes
    /// (truncated toward zero).
    void setLatitude(double degrees);
    /// Keeps degrees as the longitude; the record takes whole minutes
    /// (truncated toward zero).
    void setLongitude(double degrees);
    /// Sets the time zone value.
    void setTimeZone(std::uint16_t value);

    /// Answers a new copy (with its record), owned by the caller.
    City* clone() const override;
    /// Answers 7.
    attribute_id getTypeCode() const override;
    /// Answers a new host record with a copy of the city record; owned by the caller.
    API::Attribute* makeHostRecord() const override;
    /// Answers null: cities have no definition memo.
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Answers the record, read on first use.
    const API::Attribute& getHostRecord() const override;
    /// Answers the record, read on first use.
    API::Attribute& editHostRecord() override;

private:
    API::Attribute& ensureRecord() const;

    mutable AttributeRecordPtr record;
    mutable double latitude = 0.0;
    mutable double longitude = 0.0;
};

}  // namespace orvanta
