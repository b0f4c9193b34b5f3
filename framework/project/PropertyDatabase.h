#pragma once

#include <map>
#include <memory>
#include <vector>

#include "elements/PropertyLink.h"
#include "elements/PropertyName.h"
#include "foundation/Guid.h"
#include "project/Database.h"

namespace orvanta {

class PropertyGroup;
class PropertyTemplate;

/// The project's property groups and definitions, read from the host on
/// first use and shared by every property of one definition.
class PropertyDatabase : public Database {
public:
    PropertyDatabase();
    ~PropertyDatabase() override;
    PropertyDatabase(const PropertyDatabase&) = delete;
    PropertyDatabase& operator=(const PropertyDatabase&) = delete;

    /// Answers the shared group with guid, made from the bare Guid (and read
    /// from the host on first use) when it is not cached; empty for a null Guid.
    std::shared_ptr<PropertyGroup> getGroup(const Guid& guid);
    /// Answers the first group named name, or empty.
    std::shared_ptr<PropertyGroup> findGroup(const String& name);
    /// Answers the shared definition the link names, made from the bare link
    /// (and read from the host on first use) when it is not cached; empty for
    /// a null link.
    std::shared_ptr<PropertyTemplate> getDefinition(const PropertyLink& link);
    /// Answers the first definition, in Guid order, named as name (any case) in
    /// the group the name's group part names (any group when that is empty).
    std::shared_ptr<PropertyTemplate> findDefinition(const PropertyName& name);
    /// Answers the current definition object for guid, or empty.
    std::shared_ptr<PropertyTemplate> refreshDefinition(const Guid& guid);
    /// Appends, in Guid order, a link to every definition available for any of items.
    void collectApplicable(const std::vector<Guid>& items, PropertyLinkList& links);
    /// Moves the change counters on, so that every shared group and
    /// definition is read again on next use, and lets the lists be asked of
    /// the host again. The shared objects stay.
    void reset() override;
    /// Answers "PropertyDatabase".
    String getTypeName() const override;
    /// Answers the host's result of the last request (0: success).
    std::int32_t getLastError() const { return lastError; }

private:
    void loadDefinitions();
    void loadGroups();

    std::map<Guid, std::shared_ptr<PropertyGroup>> groups;
    std::map<Guid, std::shared_ptr<PropertyTemplate>> definitions;
    std::int32_t lastError = 0;
    bool definitionsLoaded = false;
    bool groupsLoaded = false;
};

}  // namespace orvanta
