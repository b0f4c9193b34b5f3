#pragma once

// The host's penetrations (element type 74): openings cut through
// construction elements. A penetration keeps its part of the host record and
// answers pens, line types and a fill by role; it has no host memo of its
// own, so nothing is loaded into its memo parts and only the record is
// written back.

#include "host/api/ElementRecords.h"
#include "elements/Opening.h"
#include "elements/RecordElement.h"
#include "elements/PolygonMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A penetration.
class Penetration : public RecordElement<Opening>, public PolygonMemo {
public:
    /// The host element type of penetrations.
    static constexpr std::uint8_t PenetrationType = static_cast<std::uint8_t>(API::PenetrationType);

    /// The factory: a new penetration of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced penetration with the host's default record (zeros
    /// when the host has none); the header's memo byte is cleared, so
    /// storing it needs no memo.
    Penetration();
    /// The penetration of link as record holds it; no memo part is read.
    Penetration(const API::Element& record, const ElementLink& link);
    /// A copy of the opening (library part, IFC data, properties,
    /// classifications) and the record; the polygon part starts unloaded.
    Penetration(const Penetration& other);
    ~Penetration() override;

    // ---- Opening ----

    /// Answers the width at 360.
    double getOpeningWidth() const override;
    /// Answers the height at 368.
    double getOpeningHeight() const override;
    /// Writes the width at 360.
    void setWidth(double width) override;
    /// Writes the height at 368.
    void setHeight(double height) override;
    /// Does nothing: a penetration keeps its library part.
    void setComponent(const ComponentLink& link, bool reloadParameters, bool replaceParameters) override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Roles 0, 1: 160; 2: 234; 5: 162; 6: 176; 8: 178; 10: 138; others an
    /// empty pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 writes all six pens; 1, 2, 5, 6, 8, 10 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0, 1: 152; 2: 156; 3: 236; 4: 140; others an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Role 0 writes all four line types; 1 to 4 that role's.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0 and 1: a new fill of the index at 172, none when it is 0.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Roles 0 and 1 with a positive index store it at 172, whatever the
    /// pattern's kind.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Loads nothing: penetrations have no memo parts of their own.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// Answers no memo and leaves mask as it is.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    /// A zero-filled record with the header and the penetration part, the
    /// header filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;

    // ---- Memo parts ----

    /// Answers the polygon given to the part, without loading; null without one.
    CadPolygon* getPolygon() override;
    /// As the other getPolygon.
    const CadPolygon* getPolygon() const override;
    /// Answers a header of zeros: the host record counts no polygon.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

    // ---- Own values ----

    /// Answers the first option flag (byte 136).
    virtual std::uint8_t getFirstOption() const;
    /// Answers the second option flag (byte 148).
    virtual std::uint8_t getSecondOption() const;
    /// Writes the first option flag.
    virtual void setFirstOption(std::uint8_t value);
    /// Writes the second option flag.
    virtual void setSecondOption(std::uint8_t value);
};

}  // namespace orvanta
