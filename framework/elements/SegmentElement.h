#pragma once

// What beam and column segments share: a placed element of its own whose
// geometry is its piece of the owning assembly and whose section, materials,
// surfaces and profile live in its own record. It has no memo part of the
// host element memo: storing it writes its record alone.

#include "host/api/AssemblyRecords.h"
#include "elements/AssemblySegment.h"
#include "elements/RecordElement.h"
#include "attributes/AttributeType.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/IFCMemo.h"
#include "elements/Part.h"
#include "elements/PropertyMemo.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class AttributeLink;
class Drawing;

/// The element side of an assembly's segment; BeamSegment and ColumnSegment
/// add their quantities, surfaces and outline.
class SegmentElement : public RecordElement<Element>,
                       public AssemblySegment,
                       public IFCMemo,
                       public PropertyMemo,
                       public ClassificationMemo,
                       public Part {
public:
    SegmentElement& operator=(const SegmentElement&) = delete;
    ~SegmentElement() override;

    // ---- Element ----

    /// Answers true.
    bool isPart() const override;
    /// Answers the segment's link.
    const ElementLink& getLink() const override;
    /// Answers the owning assembly's link, from the owner Guid alone.
    ElementLink getOwnerLink() const override;
    /// Answers the profile of the record, whatever the role.
    ComplexProfile* getProfile(std::int32_t role) const override;
    /// The outline area when material is the building material, else 0.
    double getMaterialArea(std::int16_t index) const override;
    /// Answers the structure kind.
    std::int32_t getStructureKind() const override;
    /// Sets the profile, whatever the role.
    void setProfile(const ComplexProfile& profile, std::int32_t role) override;
    /// Answers the start of the reference line.
    CadPoint getLocation() const override;
    /// Answers z of the location; relative to the home storey unless absolute.
    double getBottomElevation(bool absolute) const override;
    /// Answers the first extent of the section.
    double getExtentX() const override;
    /// Answers the second extent of the section.
    double getExtentY() const override;
    /// A zero-filled record with the segment part and the header from the link.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Does nothing: a segment has no memo parts of its own.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// Answers no memo (mask untouched).
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Assembly side ----

    /// Answers the record from offset 128 on.
    const std::uint8_t* getSegmentData() const override;
    /// As the other form, for change.
    std::uint8_t* getSegmentData() override;

    // ---- The segment's own operations ----

    /// Answers the end of the reference line.
    virtual PolyPoint getEndPoint() const;
    /// Answers the segment's piece of its assembly's path, or the default edge.
    virtual PolyEdge getReferenceLine() const;
    /// Sets the first extent.
    virtual void setExtentX(double value);
    /// Sets the second extent.
    virtual void setExtentY(double value);
    /// Reloads the host's default record (header byte 80 untouched).
    virtual void resetToDefaults();
    /// Answers the record.
    virtual const API::Element& getSegmentRecord() const;
    /// Answers the record for writing.
    virtual API::Element& editSegmentRecord();

    /// The owner Guid becomes owner's Guid.
    void setOwnerLink(const ElementLink& owner);

protected:
    /// A new segment of the host element type with the host's default record.
    explicit SegmentElement(std::uint8_t type);
    /// The segment of link holding a copy of record's segment part; no owner.
    SegmentElement(const API::Element& record, const ElementLink& link);
    /// The segment of the owner's memo records in database.
    SegmentElement(const API::SegmentRecord& record, const API::SegmentCutRecord& beginCut,
                   const API::SegmentCutRecord& endCut, const API::SegmentSchemeRecord& scheme,
                   const API::SegmentProfileRecord* profile, Drawing* database);
    /// A copy without owner or cached path; properties and classifications
    /// load again.
    SegmentElement(const SegmentElement& other);

    /// Answers the attribute link of a record's attribute index.
    static AttributeLink attributeOf(std::int32_t index, attribute_id type);

private:
    void takeDefaults();
};

}  // namespace orvanta
