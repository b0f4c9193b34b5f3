/*
 * Gives local attributes a record of their own: construction supplies one, getHostRecord and
 * editHostRecord answer it directly, and no host record or memo is ever made.
 */
#include "attributes/LocalAttribute.h"

namespace orvanta {

LocalAttribute::LocalAttribute(const AttributeLink& link)
    : Attribute(link, AttributeType::None), record(makeEmptyRecord())
{
}

// Only link and type come from other; any record it holds is not taken.
LocalAttribute::LocalAttribute(const Attribute& other) : Attribute(other), record(makeEmptyRecord()) {}

// Copy and assignment take copyRecord of other's record instead of a fresh empty one.
LocalAttribute::LocalAttribute(const LocalAttribute& other) : Attribute(other), record(copyRecord(*other.record)) {}

LocalAttribute& LocalAttribute::operator=(const LocalAttribute& other)
{
    if (this != &other) {
        Attribute::operator=(other);
        record = copyRecord(*other.record);
    }
    return *this;
}

LocalAttribute::~LocalAttribute() = default;

attribute_id LocalAttribute::getTypeCode() const
{
    return AttributeType::None;
}

API::Attribute* LocalAttribute::makeHostRecord() const
{
    return nullptr;
}

API::AttributeDefMemo* LocalAttribute::makeHostMemo() const
{
    return nullptr;
}

const API::Attribute& LocalAttribute::getHostRecord() const
{
    return *record;
}

API::Attribute& LocalAttribute::editHostRecord()
{
    return *record;
}

}  // namespace orvanta
