#pragma once

// The open project as the add-on sees it. It caches what it reads from the
// host until resetCaches, which the Host calls at every outermost callback.

#include "project/User.h"

#include <cstdint>
#include <vector>

namespace orvanta {

class ClassificationDatabase;
class Drawing;
class Library;
class Model;
class Navigator;
class PropertyDatabase;
class Specification;

/// The project model.
class Project {
public:
    /// An empty project model: nothing read from the host yet.
    Project();
    virtual ~Project();

    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    /// Forgets everything cached from the host; the object stays.
    void resetCaches();

    /// Answers the host's current drawing, or null.
    Drawing* getCurrentDrawing() const { return currentDrawing; }
    /// Answers the model of the host's current window, or null.
    Model* getCurrentModel() const { return currentModel; }
    /// Answers the project navigator, or null.
    Navigator* getNavigator() const { return navigator; }
    /// Answers the floor plan drawing, or null.
    Drawing* getPlan() const { return plan; }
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
    /// Answers true when the host already shows model's window.
    bool activateModel(Model* model);

    /// Answers the number of teamwork users.
    std::int32_t getUserCount() const;
    /// Answers the teamwork user at index, or null past the end.
    const User* getUser(std::int32_t index) const;

private:
    Drawing* currentDrawing = nullptr;
    Model* currentModel = nullptr;
    Navigator* navigator = nullptr;
    Drawing* plan = nullptr;
    Specification* specification = nullptr;
    Library* library = nullptr;
    PropertyDatabase* propertyDatabase = nullptr;
    ClassificationDatabase* classificationDatabase = nullptr;
    std::vector<User> users;
};

}  // namespace orvanta
