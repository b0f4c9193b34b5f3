#pragma once

// A named rule set of object migration: which library part replaces which.

#include "ObjectPairingList.h"

#include "persistence/UserDataRecord.h"

#include <memory>

namespace orvanta {
class ComponentLink;
}

namespace migration {

/// A record of the object configuration database holding its pairings.
/// Copies share the pairing list.
class ObjectConfiguration : public orvanta::UserDataRecord {
public:
    /// A configuration named name without pairings.
    explicit ObjectConfiguration(const orvanta::String& name = orvanta::String());
    /// Copies the record and shares the pairing list.
    ObjectConfiguration(const ObjectConfiguration& other) = default;

    /// Answers a copy sharing the pairing list.
    std::unique_ptr<orvanta::UserDataRecord> clone() const override;
    /// Answers "objectConfiguration".
    const char* getTag() const override;
    /// Answers the record's children and "pairingList".
    std::uint64_t getChildCount() const override;
    /// Answers the record's children, then "pairingList" when there is a pairing.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Reads "pairingList" (made when missing); others go to the record.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Drops the pairing list, then resets the record.
    void resetValue() override;

    /// Answers the first pairing of the original part name, or null.
    ObjectPairing* findPairing(const orvanta::String& name) const;
    /// Removes the first pairing of the original part name; the others keep
    /// their order. Nothing when there is none.
    void removePairing(const orvanta::String& name);
    /// Answers the pairing of name (appended when missing) after taking
    /// link as its replacement, whether or not that succeeded; an existing
    /// pairing keeps its custom values and parameter migrations.
    ObjectPairing& makePairing(const orvanta::String& name, const orvanta::ComponentLink& link);
    /// Answers the pairing list, or null.
    const std::shared_ptr<ObjectPairingList>& getPairings() const { return pairings; }

private:
    std::shared_ptr<ObjectPairingList> pairings;
};

}  // namespace migration
