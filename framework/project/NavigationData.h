#pragma once

// The common base of the navigator's items and map roots: each is a copy of
// a host record, keyed by the host item's Guid and its map number. Changing
// a copy changes nothing in the host until the navigator sends its record.

#include "foundation/Guid.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// An entry of the host's project navigator.
class NavigationData {
public:
    /// Map numbers: 1 project map, 2 view map, 4 layout map, 5 publisher
    /// sets; 0 means none.
    static constexpr std::int32_t NoMap = 0;
    static constexpr std::int32_t ProjectMapNumber = 1;
    static constexpr std::int32_t ViewMapNumber = 2;
    static constexpr std::int32_t LayoutMapNumber = 4;
    static constexpr std::int32_t PublisherMapNumber = 5;

    /// The navigation key: the host item's Guid (null before the host made
    /// it) and the map number.
    struct Key {
        Guid guid;
        std::int32_t map = NoMap;
    };

    /// An entry of key.
    explicit NavigationData(const Key& key) : key(key) {}
    NavigationData(const NavigationData&) = default;
    NavigationData& operator=(const NavigationData&) = delete;
    /// Releases the key (and a kind's shared parts).
    virtual ~NavigationData();

    /// Answers a new entry of the same class with a copy of every field;
    /// shared parts are shared (caller owns).
    virtual NavigationData* clone() const = 0;
    /// Takes the Guid of key (see the kinds for the map number).
    virtual void setKey(const Key& key) = 0;
    /// Clears the Guid of the key and of the record.
    virtual void clearKey() = 0;
    /// Writes name into the record.
    virtual void setName(const String& name) = 0;
    /// Answers the host type code (an item's type, a map root's map number).
    virtual std::int32_t getType() const = 0;
    /// Answers the map number of the class.
    virtual std::int32_t getMap() const = 0;
    /// Answers the name in the record.
    virtual String getName() const = 0;
    /// Answers the identifier in the record (empty for a map root).
    virtual String getId() const = 0;

    /// Answers the key.
    const Key& getKey() const { return key; }
    /// Answers the key's Guid.
    const Guid& getGuid() const { return key.guid; }

protected:
    Key key;
};

}  // namespace orvanta
