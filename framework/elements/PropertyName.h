#pragma once

#include "foundation/String.h"

namespace orvanta {

/// The name of a property definition with the name of its group (possibly empty).
class PropertyName : public String {
public:
    /// The empty name in no group.
    PropertyName() = default;
    /// The property name in the group named groupName.
    PropertyName(const String& name, const String& groupName) : String(name), groupName(groupName) {}
    ~PropertyName() override = default;
    PropertyName(const PropertyName&) = default;
    PropertyName& operator=(const PropertyName&) = default;

    /// Answers the group name.
    const String& getGroupName() const { return groupName; }
    /// Answers the name of a "group::name" text: the group before the first
    /// "::", the property after it; without "::" the group name is empty.
    static PropertyName parse(const String& text);

private:
    String groupName;
};

}  // namespace orvanta
