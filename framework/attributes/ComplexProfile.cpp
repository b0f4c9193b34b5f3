/*
 * Builds complex profiles. The default constructor gives a fresh record under an empty link, and
 * the others leave the record to RecordAttribute.
 */
#include "attributes/ComplexProfile.h"

namespace orvanta {

ComplexProfile::ComplexProfile() : RecordAttribute(AttributeLink())
{
    // Only the default constructor fills the record at once.
    record = makeNewRecord();
}

ComplexProfile::ComplexProfile(const AttributeLink& link) : RecordAttribute(link) {}

ComplexProfile::ComplexProfile(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link)
{
}

ComplexProfile::~ComplexProfile() = default;

}  // namespace orvanta
