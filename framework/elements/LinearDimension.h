#pragma once

// A linear dimension (host element type 11): a dimension line through points
// of other elements. Its points live in its dimension memo; every change to
// them arranges them along the dimension line again.

#include "elements/NotedDimension.h"
#include "elements/DimensionMemo.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A linear dimension.
class LinearDimension : public NotedDimension<API::LinearDimensionPart, &API::Element::linearDimension>,
                        public DimensionMemo {
public:
    /// The host element type of linear dimensions.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::LinearDimensionType);
    /// The neighbour id a point's link carries.
    static constexpr std::int32_t PointNeighbourId = 26;

    /// The factory: a new linear dimension of a type-11 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new dimension with the host's default settings.
    LinearDimension();
    /// The dimension of link as record holds it; points not loaded.
    LinearDimension(const API::Element& record, const ElementLink& link);
    /// A copy of the element, the record and the points.
    LinearDimension(const LinearDimension& other);
    /// Takes other's element values, record and points.
    LinearDimension& operator=(const LinearDimension& other);
    ~LinearDimension() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Dimension ----

    /// Answers 0: the points are the memo's.
    std::int32_t getReferenceCount() const override { return 0; }
    /// Answers null.
    DimensionReference* getReference(std::int32_t index) const override;

    // ---- Added operations ----

    /// Answers 0 free, 1 along x, 2 along y.
    virtual std::int32_t getOrientation() const;
    /// Answers the 32-bit value at byte 116.
    virtual std::int32_t getInt116() const;
    /// Answers the 32-bit value at byte 124.
    virtual std::int32_t getInt124() const;
    /// Answers the flag at byte 128.
    virtual bool getFlag128() const;
    /// Answers the flag at byte 129.
    virtual bool getFlag129() const;
    /// Answers true.
    virtual bool getBit130() const;
    /// Answers the flag at byte 131.
    virtual bool getFlag131() const;
    /// Answers the flag at byte 296.
    virtual bool getFlag296() const;
    /// Answers the flag at byte 297.
    virtual bool getFlag297() const;
    /// Answers the flag at byte 462.
    virtual bool getFlag462() const;
    /// Answers the value copied into added points.
    virtual std::int32_t getInt132() const;
    /// Answers the double copied into added points.
    virtual double getDouble136() const;
    /// Answers the marker's type.
    virtual std::int32_t getMarkerType() const;
    /// Answers a new pen of the marker, owned by the caller.
    virtual Pen* getMarkerPen() const;
    /// Answers the marker's size.
    virtual double getMarkerSize() const;
    /// Sets the orientation.
    virtual void setOrientation(std::int32_t value);
    /// Sets the value at byte 116.
    virtual void setInt116(std::int32_t value);
    /// Sets the value at byte 124.
    virtual void setInt124(std::int32_t value);
    /// Sets the flag at byte 128.
    virtual void setFlag128(bool value);
    /// Sets the flag at byte 129.
    virtual void setFlag129(bool value);
    /// Sets or clears the bit of value 2 at byte 130.
    virtual void setBit130(bool value);
    /// Sets the flag at byte 131.
    virtual void setFlag131(bool value);
    /// Sets the flag at byte 296.
    virtual void setFlag296(bool value);
    /// Sets the flag at byte 297.
    virtual void setFlag297(bool value);
    /// Sets the flag at byte 462.
    virtual void setFlag462(bool value);
    /// Sets the value copied into added points.
    virtual void setInt132(std::int32_t value);
    /// Sets the double copied into added points.
    virtual void setDouble136(double value);
    /// Sets the marker's type.
    virtual void setMarkerType(std::int32_t value);
    /// Sets the marker's pen.
    virtual void setMarkerPen(const Pen& pen);
    /// Sets the marker's size.
    virtual void setMarkerSize(double value);
    /// Sets the dimension line's direction (nothing for a zero one); with
    /// snap, a direction within tolerance of an axis becomes that axis and
    /// sets the orientation. The points are arranged again, also when there
    /// are none.
    virtual void setDirection(const CadPoint& direction, bool snap, double tolerance);
    /// Appends a valid point (taken over; others are deleted), with copy
    /// giving it the dimension's values of bytes 132 and 136, and arranges
    /// the points.
    virtual void addPoint(DimensionPoint* point, bool copy);
    /// Orders the points along the line through reference, each projected
    /// onto it; stores the count and puts the location on the first.
    /// Answers the location; the origin, changing nothing, without points.
    virtual CadPoint arrangePoints(const CadPoint& reference);

    /// Index at or past the count: the empty link; else the dimension's link
    /// with the points' neighbour id and sub-index index + 1.
    ElementLink getPointLink(std::uint32_t index);

    // ---- Dimension memo ----

    /// Puts point in place and arranges the points.
    void setPoint(DimensionPoint* point, std::uint32_t index) override;
    /// Inserts point and arranges the points.
    void insertPoint(DimensionPoint* point, std::uint32_t index) override;
    /// Appends point without arranging the points.
    void appendPoint(DimensionPoint* point) override;
    /// Empties the list and sets the count to 0.
    void clearPoints(bool release) override;
    /// Removes the point and arranges the rest.
    void removePoint(std::uint32_t index) override;

    // ---- Element ----

    /// Roles 0, 1: the line pen; 2 and 8 their pens; 16 the text's; 17 the
    /// marker's; others an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 sets the text, line and marker pens at once; 1, 2, 8, 16 and
    /// 17 the pen getPen answers; others change nothing.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: a new arrow style of the marker and its three extras.
    ArrowStyle* getArrowStyle(std::int32_t role) const override;
    /// Roles 0 and 1: stores the style's type, pen, size and three extras.
    void setArrowStyle(const ArrowStyle& style, std::int32_t role) override;
    /// Answers the start of the dimension line (z 0).
    CadPoint getLocation() const override;
    /// Arranges the points through location.
    void setLocation(const CadPoint& location) override;
    /// Loads the user data and, when not loaded yet, the points.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A memo of the points (their mask when there are any).
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
