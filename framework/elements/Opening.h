#pragma once

// The base of library-part elements that cut an opening into the element that
// holds them (doors, windows, skylights, penetrations): their sizes, the zones
// on their two sides, and the IFC data, properties and classifications that
// openings carry.

#include "attributes/ElementLink.h"
#include "elements/ClassificationMemo.h"
#include "elements/ComponentElem.h"
#include "elements/IFCMemo.h"
#include "elements/PropertyMemo.h"

namespace orvanta {

/// A library-part element that cuts an opening.
class Opening : public ComponentElem, public IFCMemo, public PropertyMemo, public ClassificationMemo {
public:
    /// An opening of link placing the part of component.
    Opening(const ElementLink& link, const ComponentLink& component);
    /// As the link constructor; the record belongs to the derived class.
    Opening(const API::Element& record, const ElementLink& link, const ComponentLink& component);
    /// Copies the library-part element and the IFC, property and classification parts.
    Opening(const Opening& other);
    Opening& operator=(const Opening&) = delete;
    ~Opening() override;

    /// Answers the zone on the opening's first side; an empty link when the
    /// host cannot tell.
    virtual ElementLink getFirstZone() const;
    /// Answers the zone on the opening's second side; an empty link when the
    /// host cannot tell.
    virtual ElementLink getSecondZone() const;
    /// Answers the opening's width.
    virtual double getOpeningWidth() const = 0;
    /// Answers the opening's height.
    virtual double getOpeningHeight() const = 0;
    /// Answers the opening's area; the base answers getSideAreaA.
    virtual double getOpeningArea() const;
    /// Answers the reveal's width; the base answers 0.
    virtual double getWidthReveal() const;
    /// Answers the reveal's depth; the base answers 0.
    virtual double getDepthReveal() const;
    /// Stores the width as given (no check, no unit conversion).
    virtual void setWidth(double width) = 0;
    /// Stores the height as given (no check, no unit conversion).
    virtual void setHeight(double height) = 0;

    /// Answers true.
    bool isOpening() const override;
    /// Answers getOpeningHeight, whatever the 3D model's extent.
    double getHeight() const override;
};

}  // namespace orvanta
