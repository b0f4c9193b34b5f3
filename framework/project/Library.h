#pragma once

#include "project/Database.h"

#include <cstdint>

namespace orvanta {

class Project;

/// The library of loaded library parts; here only its owner and the global
/// registry of library-part source creators.
class Library : public Database {
public:
    /// The library of project (not owned); the kind value is kept for later use.
    Library(Project* project, std::int32_t kind);
    ~Library() override;

    /// Forgets what was read from the host (nothing is read yet).
    void reset() override;
    /// Answers "Library".
    String getTypeName() const override;
    /// Answers the owning project.
    Project* getProject() const { return project; }

    /// Makes the global creator registry (again empty when it existed).
    static void initCreators();
    /// Deletes the global creator registry.
    static void clearCreators();
    /// Answers whether the registry exists.
    static bool hasCreators();

private:
    Project* project;
    std::int32_t kind;
};

}  // namespace orvanta
