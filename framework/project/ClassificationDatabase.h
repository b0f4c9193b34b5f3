#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/Guid.h"
#include "project/Database.h"

namespace orvanta {

class Classification;
class ClassificationSystem;

/// The project's classification items and systems, read from the host on
/// first request and shared by every element memo that holds them.
class ClassificationDatabase : public Database {
public:
    ClassificationDatabase();
    ~ClassificationDatabase() override;
    ClassificationDatabase(const ClassificationDatabase&) = delete;
    ClassificationDatabase& operator=(const ClassificationDatabase&) = delete;

    /// Answers the item with guid, read from the host and kept on first
    /// request; empty for a null Guid or one the host does not know.
    std::shared_ptr<Classification> findItem(const Guid& guid);
    /// Answers the first system, in Guid order, whose name equals name (exact
    /// String equality); empty when none.
    std::shared_ptr<ClassificationSystem> findSystem(const String& name);
    /// Answers the shared system with guid: the cached one, else one made
    /// from the bare Guid (its name read on first use) and cached; empty for
    /// a null Guid.
    std::shared_ptr<ClassificationSystem> getSystem(const Guid& guid);
    /// Forgets every item and system read from the host.
    void reset() override;
    /// Answers "ClassificationDatabase".
    String getTypeName() const override;

private:
    void loadSystems();

    std::map<Guid, std::shared_ptr<Classification>> items;
    std::map<Guid, std::shared_ptr<ClassificationSystem>> systems;
    bool systemsLoaded = false;
};

}  // namespace orvanta
