#pragma once

// A named rule set of attribute migration: per attribute type, which
// attribute replaces which.

#include "AttributeMappingList.h"

#include "attributes/AttributeType.h"
#include "foundation/Containers.h"
#include "persistence/UserDataRecord.h"
#include "persistence/XMLMap.h"

#include <memory>

namespace orvanta {
class Attribute;
}

namespace migration {

/// A record of the attribute configuration database. Copies share the map.
class AttributeConfiguration : public orvanta::UserDataRecord {
public:
    /// The mapping lists by attribute type code, ascending, owned; shipped as
    /// "attributeMap" with one "attributeMapping" per type, its type word in
    /// the attribute "key".
    class AttributeMap : public orvanta::XMLMap, public orvanta::Map<orvanta::attribute_id, AttributeMappingList> {
    public:
        AttributeMap() = default;
        /// Copies every list.
        AttributeMap(const AttributeMap& other) = default;

        /// Answers a new entry (type code 0 until its "key" is read, an
        /// empty list) for "attributeMapping"; null for other tags.
        orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
        /// Stores a read entry's list under its type; false (failing the
        /// read) when the type already has one.
        bool insert(orvanta::Shipping& child) override;
        /// Answers the number of types.
        std::uint64_t getChildCount() const override;
        /// Answers the entry at index in type order; a type without a word
        /// fails the write.
        orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
        /// Answers "attributeMap".
        const char* getTag() const override;
        /// Deletes every list.
        void resetValue() override;
        /// Deletes every list.
        void clear() override;
    };

    /// A configuration named name without a map.
    explicit AttributeConfiguration(const orvanta::String& name = orvanta::String());
    /// Copies the record and shares the map.
    AttributeConfiguration(const AttributeConfiguration& other) = default;

    /// Answers a copy sharing the map.
    std::unique_ptr<orvanta::UserDataRecord> clone() const override;
    /// Answers "attributeConfiguration".
    const char* getTag() const override;
    /// Answers the record's children and "attributeMap".
    std::uint64_t getChildCount() const override;
    /// Answers the record's children, then "attributeMap" when it has an entry.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Reads "attributeMap" (made when missing); others go to the record.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Drops the map, then resets the record.
    void resetValue() override;

    /// Answers attribute's index as mappings keep it: its absolute value.
    static attribute_index absoluteIndex(const orvanta::Attribute& attribute);

    /// Answers the first mapping of attribute's type whose old index is the
    /// attribute's absolute index or whose old name is its name; null when none.
    AttributeMapping* findMapping(const orvanta::Attribute& attribute) const;
    /// Maps original to replacement (updating original's mapping, else
    /// appending one) with use, touches the record and answers the mapping;
    /// null and nothing changed for attributes of two types.
    AttributeMapping* makeMapping(const orvanta::Attribute& original, const orvanta::Attribute& replacement, bool use);
    /// Answers the map, or null.
    const std::shared_ptr<AttributeMap>& getMap() const { return map; }

private:
    std::shared_ptr<AttributeMap> map;
};

}  // namespace migration
