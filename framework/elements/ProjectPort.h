#pragma once

// What an element needs of the project beyond its drawing: the index of the
// relations between elements, whether the project is shared (then the
// teamwork owner, not the lock, decides who may edit), and the loaded
// libraries its library parts come from. The project's Project implements it.

namespace orvanta {

class ElementRelationIndex;
class Library;
class Project;

class ProjectPort {
public:
    /// The port of project (null for null). The project's Project answers
    /// it, as only it knows it is one.
    static ProjectPort* of(Project* project);

    /// Answers the element relation index, made on first use.
    virtual ElementRelationIndex* getRelationIndex() const = 0;
    /// Answers whether the project is shared.
    virtual bool isTeamwork() const = 0;
    /// Answers the project's library (owned by the project).
    virtual Library* getLibrary() const = 0;

protected:
    ProjectPort() = default;
    ProjectPort(const ProjectPort&) = default;
    ProjectPort& operator=(const ProjectPort&) = default;
    // Never deleted through the port: the Host owns the project.
    ~ProjectPort() = default;
};

}  // namespace orvanta
