#pragma once

// The project map's items that stand for a drawing database (a storey of the
// floor plan, a section, a detail, the 3D model ...): the database reference
// of the item's record, turned into the Project's drawing of the right kind.

#include "project/NavigationTarget.h"
#include "project/Plan.h"

namespace orvanta {

class Drawing;
class Storey;

/// A project-map item that opens a drawing database.
class ProjectTarget : public NavigationTarget {
public:
    /// The target of a host record (map 1): its database and storey index
    /// from the record.
    explicit ProjectTarget(const API::NavigatorItem& record);
    /// Answers 1.
    std::int32_t getMap() const override { return ProjectMapNumber; }

    /// Answers the database reference (owned by the item).
    virtual const DatabaseLink& getDatabase() const { return database; }
    /// Answers the Project's drawing of the database, or null.
    virtual Drawing* getDrawing() = 0;

    /// Answers the Plan's storey of the record's storey index for a floor
    /// plan item, else null.
    Storey* getStorey() const;
    /// Takes storey's index into the record of a floor plan item; any other
    /// item is left alone.
    void setStorey(const Storey& storey);

protected:
    /// Answers the current Project's drawing of link, or null.
    static Drawing* findDrawing(const DatabaseLink& link);

    DatabaseLink database;
};

/// A project-map item over the drawing kind T.
template <class T>
class DrawingTarget : public ProjectTarget {
public:
    /// The target of a host record.
    explicit DrawingTarget(const API::NavigatorItem& record) : ProjectTarget(record) {}
    /// A copy sharing the found drawing.
    DrawingTarget* clone() const override { return new DrawingTarget(*this); }

    /// Answers the found drawing, else the Project's drawing of the
    /// database (not kept here), or null.
    Drawing* getDrawing() override { return drawing != nullptr ? drawing : findDrawing(database); }
    /// Answers the drawing as a T, kept once found; null when the Project has
    /// none of kind T (asked again next time).
    virtual T* getTypedDrawing()
    {
        if (drawing == nullptr)
            drawing = dynamic_cast<T*>(getDrawing());
        return drawing;
    }

private:
    // Owned by the Project.
    T* drawing = nullptr;
};

/// A storey item of the floor plan.
class PlanTarget : public DrawingTarget<Plan> {
public:
    /// The target of a host record.
    explicit PlanTarget(const API::NavigatorItem& record);
    /// A copy.
    PlanTarget* clone() const override { return new PlanTarget(*this); }
};

}  // namespace orvanta
