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
    /// Answers the first system whose name equals name; empty when none.
    std::shared_ptr<ClassificationSystem> findSystemByName(const String& name);
    /// Answers the system with guid, or empty when the host does not list it.
    std::shared_ptr<ClassificationSystem> findSystem(const Guid& guid);
    /// Forgets every item and system read from the host.
    void reset() override;
    /// Answers "ClassificationDatabase".
    String getTypeName() const override;

private:
    void loadSystems();

    std::map<Guid, std::shared_ptr<Classification>> items;
    std::vector<std::shared_ptr<ClassificationSystem>> systems;
    bool systemsLoaded = false;
};

}  // namespace orvanta
