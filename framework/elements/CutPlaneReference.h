#pragma once

// A section or elevation marker in the floor plan: its three point chains
// (section, distance and depth line), levels, pen, the window (cut-plane
// database) it stands for and a link to a further element.

#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "elements/SectionLineMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The element class common to section and elevation markers.
class CutPlaneReference : public RecordElement<Element>, public SectionLineMemo {
public:
    /// A marker of link with a zero-filled record and no chains.
    explicit CutPlaneReference(const ElementLink& link);
    /// A marker of link holding a copy of record.
    CutPlaneReference(const API::Element& record, const ElementLink& link);
    /// Copies the element, the chains and the record.
    CutPlaneReference(const CutPlaneReference& other);
    ~CutPlaneReference() override;

    /// Roles 0 and 1: the marker's pen; other roles: pen 0. Caller owns.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1: takes pen's index as the marker's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// The section line's first point at the absolute bottom level; the
    /// origin without a section line point.
    CadPoint getLocation() const override;
    /// Moves the section line (only) by location - getLocation, then sets
    /// the absolute bottom level to location's z.
    void setLocation(const CadPoint& location) override;
    /// The bottom level; relative to the home storey unless absolute.
    double getBottomElevation(bool absolute) const override;
    /// Sets the bottom level (given relative to the home storey unless
    /// absolute); the top level stays.
    void setBottomElevation(double elevation, bool absolute) override;
    /// Top level minus bottom level.
    double getHeight() const override;
    /// A zero-filled record with this record copied in, the header filled
    /// from the link with its storey and, once the chains are loaded, their
    /// point counts.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the user data, then the section lines when they are asked for
    /// or not loaded (unless bulk loading), from store or the host's memo.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the chains and mask 0x8000; null and 0 without a
    /// valid section line.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    /// The chains' point counts of the record.
    SectionLineCounts getPointCounts() const override;

    /// Answers whether the distance line's first point lies on the negative
    /// side of the section line's first edge; false without both.
    virtual bool isDistanceOnNegativeSide() const;
    /// Answers the link of the element the record names, in this element's database.
    virtual ElementLink getLinkedElementLink() const;
    /// Answers the Guid of the window the marker stands for.
    virtual Guid getCutPlaneGuid() const;
    /// Answers the view direction in plan, in [0, 2 pi).
    virtual double getDirectionAngle() const;
    /// Answers the record's marker value.
    virtual std::int32_t getMarkerValue() const;
    /// Sets the top level to the bottom level plus height.
    virtual void setHeight(double height);
};

}  // namespace orvanta
