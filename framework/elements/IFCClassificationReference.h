#pragma once

#include <memory>

#include "elements/IFCClassification.h"
#include "elements/IFCData.h"

namespace API {
struct IFCClassificationReference;
}

namespace orvanta {

/// An IFC classification reference: its name, location, item reference and
/// description (each with a presence flag) and the referenced classification.
class IFCClassificationReference : public IFCData {
public:
    /// The reference of a host record.
    explicit IFCClassificationReference(const API::IFCClassificationReference& record);

    /// Answers a copy.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers -2.
    std::int32_t getDataType() const override { return ClassificationReferenceType; }
    /// Answers the location, or empty when it has none.
    const String& getLocation() const { return location; }
    /// Answers whether a location is given.
    bool hasLocation() const { return locationGiven; }
    /// Answers the item reference.
    const String& getItemReference() const { return itemReference; }
    /// Answers whether an item reference is given.
    bool hasItemReference() const { return itemReferenceGiven; }
    /// Answers the description.
    const String& getDescription() const { return description; }
    /// Answers whether a description is given.
    bool hasDescription() const { return descriptionGiven; }
    /// Answers the referenced classification.
    const IFCClassification& getClassification() const { return classification; }
    /// Writes every text and flag into record; always true.
    bool writeHost(API::IFCClassificationReference& record) const;

private:
    String location;
    String itemReference;
    String description;
    bool locationGiven = false;
    bool itemReferenceGiven = false;
    bool descriptionGiven = false;
    IFCClassification classification;
};

/// Answers the reference of a host record.
std::unique_ptr<IFCClassificationReference> makeIFCClassificationReference(
    const API::IFCClassificationReference& record);

}  // namespace orvanta
