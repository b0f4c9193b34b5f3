#pragma once

// The host's circles and arcs (element types 21 and 22): one class for both,
// its geometry an arc of the record; no memo part.

#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "geometry/CadArc.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A circle or arc.
class Circle : public RecordElement<Element> {
public:
    /// The host element type every circle answers.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CircleType);
    /// The host element type of arcs, built as circles too.
    static constexpr std::uint8_t ArcType = static_cast<std::uint8_t>(API::ArcType);

    /// The factory: a new circle of a type-21 or type-22 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new unit circle at the origin with the host's default settings.
    Circle();
    /// A new circle along arc.
    explicit Circle(const CadArc& arc);
    /// The circle of link as record holds it.
    Circle(const API::Element& record, const ElementLink& link);
    Circle(const Circle& other) = default;
    ~Circle() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers type 21, also for an arc's record.
    element_id getType() const override;

    /// Answers the flag at byte 120.
    virtual bool getFlag120() const;
    /// Sets the flag at byte 120.
    virtual void setFlag120(bool value);
    /// Answers the arc: centre, radius, start angle and the sweep to the end
    /// angle in the record's direction.
    virtual CadArc getArc() const;
    /// Answers the centre (z 0).
    virtual CadPoint getCentre() const;
    /// Answers the radius.
    virtual double getRadius() const;
    /// Answers the start angle.
    virtual double getStartAngle() const;
    /// Answers the end angle.
    virtual double getEndAngle() const;
    /// Answers the ratio (1 for a circle).
    virtual double getRatio() const;
    /// Answers whether the arc runs clockwise.
    virtual bool isClockwise() const;
    /// Answers whether start and end angle are within 1e-5.
    virtual bool isFullCircle() const;
    /// Takes arc's centre, radius, start and end angle; ratio 1,
    /// counter-clockwise.
    virtual void setArc(const CadArc& arc);
    /// Sets the radius.
    virtual void setRadius(double value);
    /// Sets the start angle.
    virtual void setStartAngle(double value);
    /// Sets the end angle.
    virtual void setEndAngle(double value);
    /// Sets the ratio.
    virtual void setRatio(double value);
    /// Sets the clockwise flag.
    virtual void setClockwise(bool value);
    /// Takes the host's defaults: a unit circle at the origin.
    virtual void initialise();

    /// Roles 0, 1: the pen at byte 112; 17 the one at 134; others an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Sets the pen getPen answers for roles 0, 1 and 17.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: the line type; else an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1: sets the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Answers the centre (z 0).
    CadPoint getLocation() const override;
    /// Sets the centre (x, y).
    void setLocation(const CadPoint& location) override;
    /// The whole circle's perimeter, also for an arc.
    double getOutlinePerimeter() const override;
    /// The whole circle's area, also for an arc.
    double getOutlineArea() const override;
    /// The start point and the end point carrying the sweep; closed for a
    /// full circle.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// A full record of the circle.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers null: no memo part.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
