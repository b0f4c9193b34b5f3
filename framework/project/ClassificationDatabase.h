#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/Guid.h"
#include "project/Database.h"

namespace API {
struct ClassificationItem;
}

namespace orvanta {

class Classification;
class ClassificationName;
class ClassificationSystem;
class ClassificationTree;
class Project;

/// The project's classification systems and items: one shared object per
/// Guid, read from the host on first use, and the tree of all of them. Host
/// failures are kept as the last error: lookups then answer empty, stores false.
class ClassificationDatabase : public Database {
public:
    /// An empty database of owner (may be null).
    explicit ClassificationDatabase(Project* owner = nullptr);
    ~ClassificationDatabase() override;
    ClassificationDatabase(const ClassificationDatabase&) = delete;
    ClassificationDatabase& operator=(const ClassificationDatabase&) = delete;

    /// Answers the shared item with guid: the cached one, else one made from
    /// the bare Guid and cached (read on first use; a Guid the host does not
    /// know reads as an item with a null Guid). Empty for a null Guid.
    std::shared_ptr<Classification> findItem(const Guid& guid);
    /// Answers the first item in Guid order, after loading every item, whose
    /// name equals name's text, whose system's name equals name's system part
    /// (when that is not empty; an item without a system passes) and whose
    /// identifier equals identifier (when that is not empty), all ignoring
    /// case; empty when none.
    std::shared_ptr<Classification> findItemByName(const ClassificationName& name, const String& identifier);
    /// Answers the shared system with guid, cached as findItem does; empty
    /// for a null Guid.
    std::shared_ptr<ClassificationSystem> getSystem(const Guid& guid);
    /// Answers the first system in Guid order, after loading every system,
    /// whose name equals name exactly; empty when none.
    std::shared_ptr<ClassificationSystem> findSystem(const String& name);
    /// Caches every system the host lists, once between resets.
    void loadSystems();
    /// Caches every item of every system with its descendants, once between resets.
    void loadItems();
    /// Writes item to the host: changes the host's item with its Guid, or
    /// creates it (under its system and parent, guid passed through) when it
    /// has none, then takes the host's Guid. False, without a host request,
    /// for an item not read or without identifier, name or system; false on
    /// a host error.
    bool storeItem(Classification& item, const Guid& guid);
    /// Writes system to the host as storeItem does; false, without a host
    /// request, for an empty name; false on a host error.
    bool storeSystem(ClassificationSystem& system);
    /// Answers the tree of every system and item, built on the first call
    /// after construction or reset (again on the next call when the build failed).
    std::shared_ptr<ClassificationTree> getTree();
    /// Forgets every item, system and the tree; handed-out objects stay usable.
    void reset() override;
    /// Answers "ClassificationDatabase".
    String getTypeName() const override;
    /// Answers the host's result of the last load or store (0: success).
    std::int32_t getLastError() const { return lastError; }
    /// Answers the owning project, or null.
    Project* getProject() const { return project; }

private:
    void insertItem(const API::ClassificationItem& record);

    Project* project = nullptr;
    std::map<Guid, std::shared_ptr<ClassificationSystem>> systems;
    std::map<Guid, std::shared_ptr<Classification>> items;
    std::shared_ptr<ClassificationTree> tree;
    std::int32_t lastError = 0;
    bool itemsLoaded = false;
    bool systemsLoaded = false;
};

}  // namespace orvanta
