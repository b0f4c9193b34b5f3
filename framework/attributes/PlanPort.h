#pragma once

// What attributes and elements need of the floor plan: its storeys, its
// elements by Guid, and making it the host's current database. The project's
// Plan implements it, so they reach the plan without knowing the project's
// drawings.

#include "attributes/ElementType.h"

#include <cstdint>
#include <functional>

namespace orvanta {

class Drawing;
class DrawingPort;
class Element;
class ElementLink;
class Guid;
class Storey;

class PlanPort {
public:
    /// The plan as a drawing, for the links and lists that name their
    /// database.
    virtual Drawing* getDrawing() = 0;
    /// The plan as the drawing its elements are read from.
    virtual DrawingPort* getDrawingPort() = 0;
    /// Makes the plan the host's current database; answers success.
    virtual bool makeCurrent() = 0;
    /// The element of guid read from the plan (owned by the caller), or null
    /// when its header or record cannot be read.
    virtual Element* findElement(const Guid& guid) = 0;
    /// Answers the storey of index, or null.
    virtual Storey* findStorey(std::int16_t index) = 0;
    /// Answers the highest storey whose level is at most height (within
    /// 0.00001), or null when height is below every storey.
    virtual Storey* findStoreyByLevel(double height) = 0;
    /// Walks the plan's elements of type, handing visit each one's link as
    /// it is reached; nothing is stored back.
    virtual void walkLinks(const element_id& type, const std::function<void(const ElementLink&)>& visit) = 0;

protected:
    // Never deleted through the port: the project owns its plan.
    ~PlanPort() = default;
};

}  // namespace orvanta
