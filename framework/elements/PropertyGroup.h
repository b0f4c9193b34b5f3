#pragma once

#include <cstdint>

#include "foundation/Guid.h"
#include "foundation/String.h"

namespace API {
struct PropertyGroup;
}

namespace orvanta {

/// A group of property definitions, read from the host on first use and again
/// after the group change counter moves.
class PropertyGroup {
public:
    /// Host group type of the groups users make.
    static constexpr std::int32_t CustomType = 2;

    /// A new group named name (null Guid, custom, loaded).
    explicit PropertyGroup(const String& name);
    /// The group with guid; its fields come from the host on first use.
    explicit PropertyGroup(const Guid& guid);
    /// The group of a host record (loaded).
    explicit PropertyGroup(const API::PropertyGroup& record);

    /// Answers the Guid (null for a group the host does not know yet).
    const Guid& getGuid() const { return guid; }
    /// Takes the Guid the host gave the group when it was stored.
    void takeGuid(const Guid& stored) { guid = stored; }
    /// Answers whether the group was read since the last counter move (a
    /// getter would not read it again).
    bool isCurrent() const;
    /// Answers the name, refreshed first.
    String getName();
    /// Answers the host group type, refreshed first.
    std::int32_t getGroupType();
    /// Answers whether the group is custom (type 2), refreshed first.
    bool isCustom();
    /// Renames a custom group; false for any other type.
    bool setName(const String& newName);
    /// Takes name, Guid and type from record; always true.
    bool readHost(const API::PropertyGroup& record);
    /// Writes name, Guid and type into record; false when the name is empty.
    bool writeHost(API::PropertyGroup& record) const;

    /// Answers the group change counter.
    static std::uint32_t getChangeCounter();

private:
    void refresh();

    Guid guid;
    String name;
    std::uint32_t seenCounter = 0;
    std::int32_t groupType = CustomType;
    bool loaded = false;
};

}  // namespace orvanta
