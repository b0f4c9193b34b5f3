#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "elements/PropertyLink.h"
#include "elements/PropertyName.h"
#include "foundation/Guid.h"
#include "project/Database.h"

namespace API {
struct PropertyDefinition;
}

namespace orvanta {

class Project;
class PropertyGroup;
class PropertyTemplate;

/// The project's property groups and definitions: one shared object per
/// Guid, kept across resets (a reset makes each read itself again on its next
/// use), the full lists asked of the host at most once per reset. Host
/// failures are kept as the last error: lookups then answer empty, stores false.
class PropertyDatabase : public Database {
public:
    /// An empty database of owner (may be null).
    explicit PropertyDatabase(Project* owner = nullptr);
    ~PropertyDatabase() override;
    PropertyDatabase(const PropertyDatabase&) = delete;
    PropertyDatabase& operator=(const PropertyDatabase&) = delete;

    /// Answers the shared definition the link names: the cached one, else one
    /// made from the bare link (read from the host on first use) and cached;
    /// empty for a null link.
    std::shared_ptr<PropertyTemplate> getDefinition(const PropertyLink& link);
    /// Answers the shared group with guid, cached as getDefinition does;
    /// empty for a null Guid.
    std::shared_ptr<PropertyGroup> getGroup(const Guid& guid);
    /// Answers the first definition in Guid order, after loading the list,
    /// whose name equals name's text and, when name's group part is not
    /// empty, whose group's name equals it, both ignoring case; empty when none.
    std::shared_ptr<PropertyTemplate> findDefinition(const PropertyName& name);
    /// Answers the first group in Guid order, after loading the list, whose
    /// name equals name exactly; empty when none.
    std::shared_ptr<PropertyGroup> findGroup(const String& name);
    /// Answers the definition named name in group, made and stored in the host
    /// (value kind, collection type, available for item when not null) when
    /// there is none; empty for an empty group or name (without asking the
    /// host) and when the host refuses.
    std::shared_ptr<PropertyTemplate> findOrCreateDefinition(const std::shared_ptr<PropertyGroup>& group,
                                                             const String& name, std::int32_t valueKind,
                                                             std::int32_t collectionType, const Guid& item = Guid());
    /// As above, in the group name's group part names, which is created when
    /// there is none; empty without a group.
    std::shared_ptr<PropertyTemplate> findOrCreateDefinition(const PropertyName& name, std::int32_t valueKind,
                                                             std::int32_t collectionType, const Guid& item = Guid());
    /// Answers the group named name, made and stored in the host when there is
    /// none; empty for an empty name (without asking the host) and when the
    /// host refuses.
    std::shared_ptr<PropertyGroup> createGroup(const String& name);
    /// Writes definition to the host (changes the one with its Guid, or creates
    /// one and takes its Guid) and caches a copy under the Guid unless the
    /// cache holds definition itself; false, without a host request, when the
    /// definition cannot be written; false on a host error.
    bool storeDefinition(PropertyTemplate& definition);
    /// Writes group to the host as storeDefinition does; false, without a
    /// host request, for an empty name; false on a host error.
    bool storeGroup(PropertyGroup& group);
    /// Appends, in Guid order after loading the list, the link of every
    /// definition available for any of items; true when links grew.
    bool collectApplicable(const std::vector<Guid>& items, PropertyLinkList& links);
    /// Answers the count of cached definitions after loading the list.
    std::size_t getDefinitionCount();
    /// Answers the cached definition at index in Guid order after loading the
    /// list; empty for an index not below the count.
    std::shared_ptr<PropertyTemplate> getDefinitionAt(std::size_t index);
    /// Replaces a non-empty definition by the cached one with its link and
    /// answers true; false for an empty one.
    bool refreshDefinition(std::shared_ptr<PropertyTemplate>& definition);
    /// Answers the cached definition with the record's Guid, else one made
    /// from the record and cached; empty for a null Guid.
    std::shared_ptr<PropertyTemplate> addDefinition(const API::PropertyDefinition& record);
    /// Loads the definitions, then the groups.
    void load();
    /// Rebuilds the definition cache from the host's list, once between resets.
    void loadDefinitions();
    /// Rebuilds the group cache from the host's list, once between resets.
    void loadGroups();
    /// Moves the change counters on, so that every shared group and
    /// definition is read again on next use, and lets the lists be asked of
    /// the host again. The shared objects stay.
    void reset() override;
    /// Answers "PropertyDatabase".
    String getTypeName() const override;
    /// Answers the host's result of the last request (0: success).
    std::int32_t getLastError() const { return lastError; }
    /// Answers the owning project, or null.
    Project* getProject() const { return project; }

private:
    Project* project = nullptr;
    std::map<Guid, std::shared_ptr<PropertyGroup>> groups;
    std::map<Guid, std::shared_ptr<PropertyTemplate>> definitions;
    std::int32_t lastError = 0;
    bool definitionsLoaded = false;
    bool groupsLoaded = false;
};

}  // namespace orvanta
