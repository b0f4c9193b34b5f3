#pragma once

#include <map>
#include <memory>
#include <vector>

#include "elements/PropertyLink.h"
#include "elements/PropertyName.h"
#include "foundation/Guid.h"

namespace orvanta {

class PropertyGroup;
class PropertyTemplate;

/// The project's property groups and definitions, read from the host on
/// first use and shared by every property of one definition.
class PropertyDatabase {
public:
    PropertyDatabase();
    ~PropertyDatabase();
    PropertyDatabase(const PropertyDatabase&) = delete;
    PropertyDatabase& operator=(const PropertyDatabase&) = delete;

    /// Answers the group with guid, or empty for a null Guid or one the host
    /// does not know.
    std::shared_ptr<PropertyGroup> getGroup(const Guid& guid);
    /// Answers the first group named name, or empty.
    std::shared_ptr<PropertyGroup> findGroup(const String& name);
    /// Answers the definition the link names, or empty when the host does not know it.
    std::shared_ptr<PropertyTemplate> getDefinition(const PropertyLink& link);
    /// Answers the definition with name in the group of the name's group name, or empty.
    std::shared_ptr<PropertyTemplate> findDefinition(const PropertyName& name);
    /// Answers the current definition object for guid, or empty.
    std::shared_ptr<PropertyTemplate> refreshDefinition(const Guid& guid);
    /// Appends, in Guid order, a link to every definition available for any of items.
    void collectApplicable(const std::vector<Guid>& items, PropertyLinkList& links);
    /// Forgets everything read and moves the change counters on, so that
    /// every shared group and definition is read again on next use.
    void reset();

private:
    void load();

    std::map<Guid, std::shared_ptr<PropertyGroup>> groups;
    std::map<Guid, std::shared_ptr<PropertyTemplate>> definitions;
    bool loaded = false;
};

}  // namespace orvanta
