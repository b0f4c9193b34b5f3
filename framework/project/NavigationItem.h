#pragma once

// A navigator item: a copy of the host's item record (name, identifier, Guid,
// the database it opens, map number and item type), keyed by its Guid and the
// map number of its class.

#include "host/api/NavigatorRecords.h"
#include "project/NavigationData.h"

namespace orvanta {

/// A tree item of a navigator map.
class NavigationItem : public NavigationData {
public:
    /// The item of a host record in map: the key takes the record's Guid.
    NavigationItem(const API::NavigatorItem& record, std::int32_t map);
    NavigationItem(const NavigationItem&) = default;
    ~NavigationItem() override;

    /// Takes key's Guid into the key and the record; the map number of both
    /// becomes getMap (key's own is ignored).
    void setKey(const Key& key) override;
    /// Nulls the Guid of the key and of the record.
    void clearKey() override;
    /// Writes name as UTF-16 (at most 255 characters) and sets the name flag.
    void setName(const String& name) override;
    /// Answers the record's item type code.
    std::int32_t getType() const override;
    /// Answers the record's name.
    String getName() const override;
    /// Answers the record's identifier.
    String getId() const override;

    /// Writes id as UTF-8 (at most 127 bytes) and sets the identifier flag.
    virtual void setId(const String& id);
    /// Sets the record's name flag.
    virtual void setNameFlag(bool flag);
    /// Sets the record's identifier flag.
    virtual void setIdFlag(bool flag);
    /// Answers the record's name flag.
    virtual bool getNameFlag() const;
    /// Answers the record's identifier flag.
    virtual bool getIdFlag() const;
    /// Takes a record of the item's own type whole (map number getMap, key
    /// its Guid); a record of another type is ignored.
    virtual void assignRecord(const API::NavigatorItem& source);
    /// Copies the record out with map number getMap, which it answers.
    virtual std::int32_t exportRecord(API::NavigatorItem& target) const;

    /// Answers the record.
    const API::NavigatorItem& getRecord() const { return record; }

protected:
    /// Answers a zeroed record of itemType with name and id written (each
    /// with its flag) when not empty.
    static API::NavigatorItem makeRecord(const String& name, const String& id, std::int32_t itemType);

    API::NavigatorItem record;
};

}  // namespace orvanta
