/*
 * Implements the attribute link: a type code, an index record and the Specification that holds the
 * attribute. Each constructor except the default one ends in takeCurrentSpecification. It fills a
 * missing Specification with the host's current one only when the index is non-zero, so an empty
 * link stays detached. The name constructor asks the host to search by name and keeps index 0 when
 * the search fails. Equality, validity and headers use only the 16-bit index.
 */
#include "attributes/AttributeLink.h"

#include "host/api/AttributeRecords.h"
#include "runtime/Host.h"
#include "foundation/String.h"

#include <cstring>

namespace orvanta {

AttributeLink::AttributeLink() = default;

AttributeLink::AttributeLink(std::int32_t indexRecord, attribute_id type, Specification* specification)
    : index(indexRecord), specification(specification), type(type)
{
    takeCurrentSpecification();
}

AttributeLink::AttributeLink(std::int16_t index, attribute_id type, Specification* specification)
    : index(static_cast<std::uint16_t>(index)), specification(specification), type(type)
{
    takeCurrentSpecification();
}

AttributeLink::AttributeLink(const API::AttributeHeader& header, Specification* specification)
    : index(static_cast<std::uint16_t>(header.index)), specification(specification), type(header.typeID)
{
    takeCurrentSpecification();
}

AttributeLink::AttributeLink(const String& name, attribute_id type, Specification* specification)
    : specification(specification), type(type)
{
    API::AttributeHeader header;
    std::memset(&header, 0, sizeof header);
    header.typeID = type;
    copyAttributeName(name, header.name, sizeof header.name);
    // On a failed search the index stays 0, so takeCurrentSpecification attaches no Specification.
    if (Host::call<Requests::SearchAttribute>(&header) == API::NoError)
        index = static_cast<std::uint16_t>(header.index);
    takeCurrentSpecification();
}

AttributeLink::~AttributeLink() = default;

AttributeLink* AttributeLink::clone() const
{
    return new AttributeLink(*this);
}

AttributeLink& AttributeLink::operator=(const API::AttributeHeader& header)
{
    type = header.typeID;
    // The header's index is taken as 16 bits with upper half 0, as in the 16-bit constructor.
    index = static_cast<std::uint16_t>(header.index);
    return *this;
}

AttributeLink& AttributeLink::assignDetached(const API::AttributeHeader& header)
{
    *this = header;
    // operator= has already kept the old Specification, so it is dropped here afterwards.
    specification = nullptr;
    return *this;
}

bool AttributeLink::operator==(const AttributeLink& other) const
{
    // getIndex drops the upper 16 bits, so index records 0x00010005 and 5 compare equal when type
    // and Specification match.
    return getIndex() == other.getIndex() && type == other.type && specification == other.specification;
}

bool AttributeLink::isValid() const
{
    return type != 0 && getIndex() != 0;
}

API::AttributeHeader AttributeLink::getAttrHead() const
{
    API::AttributeHeader header;
    std::memset(&header, 0, sizeof header);
    header.typeID = type;
    header.index = getIndex();
    return header;
}

void AttributeLink::takeCurrentSpecification()
{
    if (specification == nullptr && index != 0)
        specification = Host::get().getSpecification();
}

void copyAttributeName(const String& name, char* field, std::int32_t fieldBytes)
{
    if (field == nullptr || fieldBytes <= 0)
        return;
    // At most fieldBytes - 1 bytes are copied so the NUL fits. The field is not cleared here, so
    // callers zero it first, as setName and the name constructor do.
    name.copyTo(field, name.getLength(fieldBytes - 1));
}

}  // namespace orvanta
