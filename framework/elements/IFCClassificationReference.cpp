/*
 * Copies a host classification reference into texts, presence flags and an IFCClassification, and
 * writes them all back unchanged. Each presence flag is kept apart from its text, so a given but
 * empty text and a missing one stay distinct.
 */
#include "elements/IFCClassificationReference.h"

#include "host/api/IfcRecords.h"

namespace orvanta {

// A reference has no type name, and its flag is false.
IFCClassificationReference::IFCClassificationReference(const API::IFCClassificationReference& record)
    : IFCData(String(record.name.c_str()), String(), false), location(record.location.c_str()),
      itemReference(record.itemReference.c_str()), description(record.description.c_str()),
      locationGiven(record.hasLocation), itemReferenceGiven(record.hasItemReference),
      descriptionGiven(record.hasDescription),
      classification(String(record.classification.source.c_str()), String(record.classification.edition.c_str()),
                     String(record.classification.name.c_str()))
{
}

std::unique_ptr<IFCData> IFCClassificationReference::clone() const
{
    return std::make_unique<IFCClassificationReference>(*this);
}

bool IFCClassificationReference::writeHost(API::IFCClassificationReference& record) const
{
    record.name = getName().cStr();
    record.location = location.cStr();
    record.hasLocation = locationGiven;
    record.itemReference = itemReference.cStr();
    record.hasItemReference = itemReferenceGiven;
    record.description = description.cStr();
    record.hasDescription = descriptionGiven;
    record.classification.source = classification.getSource().cStr();
    record.classification.edition = classification.getEdition().cStr();
    record.classification.name = classification.getName().cStr();
    // Nothing is checked, so true is always answered.
    return true;
}

std::unique_ptr<IFCClassificationReference> makeIFCClassificationReference(
    const API::IFCClassificationReference& record)
{
    return std::make_unique<IFCClassificationReference>(record);
}

}  // namespace orvanta
