#pragma once

// The base of what is shaped as an attribute but is not one at the host
// (type code 0: renovation statuses, storeys): no host record or memo is
// made for it, and its header record is its own.

#include "attributes/Attribute.h"

namespace orvanta {

/// An attribute the host does not keep, with its own header record.
class LocalAttribute : public Attribute {
public:
    ~LocalAttribute() override;

    /// Answers 0: not a host attribute.
    attribute_id getTypeCode() const override;
    /// Answers null: not stored as a host attribute.
    API::Attribute* makeHostRecord() const override;
    /// Answers null.
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Answers the own header record (zero-filled unless edited).
    const API::Attribute& getHostRecord() const override;
    /// Answers the own header record.
    API::Attribute& editHostRecord() override;

protected:
    /// The attribute of link (type 0) with a zero-filled record.
    explicit LocalAttribute(const AttributeLink& link);
    /// other's link and type with a zero-filled record.
    explicit LocalAttribute(const Attribute& other);
    /// other's link, type and a copy of its record.
    LocalAttribute(const LocalAttribute& other);
    /// Takes other's link, type and a copy of its record.
    LocalAttribute& operator=(const LocalAttribute& other);

private:
    AttributeRecordPtr record;
};

}  // namespace orvanta
