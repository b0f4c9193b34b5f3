#pragma once

// A radial dimension (host element type 12): the radius of one measured
// point, everything in its record; no memo part.

#include "elements/Dimension.h"
#include "elements/DraftedElement.h"
#include "elements/RecordElement.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A radial dimension.
class RadialDimension : public ArrowedElement<RecordElement<Dimension>, &API::Element::radialDimension> {
public:
    /// The host element type of radial dimensions.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::RadialDimensionType);
    /// The neighbour id of the measured point's reference.
    static constexpr std::int32_t PointNeighbourId = 28;

    /// The factory: a new radial dimension of a type-12 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new dimension with the host's default settings.
    RadialDimension();
    /// The dimension of link as record holds it.
    RadialDimension(const API::Element& record, const ElementLink& link);
    RadialDimension(const RadialDimension& other) = default;
    ~RadialDimension() override;

    /// Answers a heap copy.
    Element* clone() const override;

    /// Answers 1.
    std::int32_t getReferenceCount() const override { return 1; }
    /// Index 0: the measured point with the dimension's link (neighbour id
    /// 28, sub-index 1); null otherwise.
    DimensionReference* getReference(std::int32_t index) const override;

    /// Answers a new font of the note.
    virtual Font* getNoteFont() const;
    /// Answers a new pen of the note.
    virtual Pen* getNotePen() const;
    /// Answers the first record code.
    virtual std::int32_t getFirstCode() const;
    /// Answers the second record code.
    virtual std::int32_t getSecondCode() const;
    /// Answers the note's text size.
    virtual double getNoteSize() const;
    /// Answers a copy of the arrow record.
    virtual API::ArrowRecord getArrowRecord() const;
    /// Sets the note's font.
    virtual void setNoteFont(const Font& font);
    /// Sets the note's pen.
    virtual void setNotePen(const Pen& pen);
    /// Sets the first record code.
    virtual void setFirstCode(std::int32_t value);
    /// Sets the second record code.
    virtual void setSecondCode(std::int32_t value);
    /// Sets the note's text size.
    virtual void setNoteSize(double value);
    /// Copies arrow into the record.
    virtual void setArrowRecord(const API::ArrowRecord& arrow);
    /// Takes the host's default record again.
    virtual void resetToDefaults();

    /// Roles 0, 1: the dimension pen; 16 the note's; 17 the arrow's.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 sets the dimension and note pens; 1, 16 and 17 what getPen
    /// answers; others nothing.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: a new style of the note; null otherwise.
    TextStyle* getTextStyle(std::int32_t role) const override;
    /// Roles 0 and 1: writes style into the note.
    void setTextStyle(const TextStyle& style, std::int32_t role) override;
    /// Answers the measured point's plan point (z 0).
    CadPoint getLocation() const override;
    /// Sets the measured point's plan point.
    void setLocation(const CadPoint& location) override;
    /// A full record of the dimension.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers null: no memo part.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
