#pragma once

// The open project as the add-on sees it. It caches what it reads from the
// host until resetCaches, which the Host calls at every outermost callback.

#include "project/User.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvanta {

class ClassificationDatabase;
class Drawing;
class Library;
class Navigator;
class PropertyDatabase;
class Specification;

/// The project model.
class Project {
public:
    /// An empty project model with its floor plan and 3D window drawings;
    /// nothing read from the host yet.
    Project();
    virtual ~Project();

    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    /// Forgets everything cached from the host; the object stays.
    void resetCaches();

    /// Answers the host's current drawing, or null.
    Drawing* getCurrentDrawing() const { return currentDrawing; }
    /// Answers the drawing shown in the host's current window ('GWIN'), or
    /// null when the host names none or one without a drawing here. Only a
    /// found drawing is kept until resetCaches.
    Drawing* getCurrentModel();
    /// Answers the project navigator, or null.
    Navigator* getNavigator() const { return navigator; }
    /// Answers the floor plan drawing, or null.
    Drawing* getPlan() const { return plan.get(); }
    /// Answers the attribute specification, or null.
    Specification* getSpecification() const { return specification; }
    /// Answers the library of loaded library parts, or null.
    Library* getLibrary() const { return library; }
    /// Answers the property database, or null.
    PropertyDatabase* getPropertyDatabase() const { return propertyDatabase; }
    /// Answers the classification database, or null.
    ClassificationDatabase* getClassificationDatabase() const { return classificationDatabase; }

    /// Answers true when drawing already is the host's current database.
    bool activateDrawing(Drawing* drawing);
    /// Answers true when the host already shows model's window or switched
    /// to it ('CHWD'); a switch forgets the current drawing.
    bool activateModel(Drawing* model);

    /// Answers whether the project is shared (teamwork).
    bool isTeamwork() const;
    /// Answers the number of teamwork users: read once from the host ('SHAR')
    /// in a shared project, 0 otherwise or when the host fails; kept until
    /// resetCaches.
    std::int32_t getUserCount();
    /// Answers the teamwork user at index, or null outside 0 .. count - 1.
    const User* getUser(std::int32_t index);

private:
    Drawing* drawingOfType(std::int32_t typeCode) const;

    Drawing* currentDrawing = nullptr;
    Drawing* currentModel = nullptr;
    Navigator* navigator = nullptr;
    std::unique_ptr<Drawing> plan;
    std::unique_ptr<Drawing> model;
    Specification* specification = nullptr;
    Library* library = nullptr;
    PropertyDatabase* propertyDatabase = nullptr;
    ClassificationDatabase* classificationDatabase = nullptr;
    std::optional<std::vector<User>> users;
};

}  // namespace orvanta
