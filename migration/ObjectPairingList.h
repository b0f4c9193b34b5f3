#pragma once

#include "ObjectPairing.h"

#include "persistence/XMLArray.h"

#include <vector>

namespace migration {

/// The pairings of an object configuration in the order they were made,
/// shipped as "pairingList" with one "objectPair" per pairing.
class ObjectPairingList : public std::vector<ObjectPairing>, public orvanta::XMLArray {
public:
    /// Appends a new pairing for "objectPair" and answers it to read into;
    /// null for other tags.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Answers the number of pairings.
    std::uint64_t getChildCount() const override;
    /// Answers the pairing at index.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers "pairingList".
    const char* getTag() const override;
    /// Removes every pairing.
    void resetValue() override;
    /// Removes every pairing.
    void clear() override;
};

}  // namespace migration
