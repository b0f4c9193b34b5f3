#pragma once

// A hatch (host element type 18): a filled area with its outline in a
// polygon memo part, its fill either its own or its building material's.

#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "elements/PolygonMemo.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A hatch.
class Hatch : public RecordElement<Element>, public PolygonMemo {
public:
    /// The host element type of hatches.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::HatchType);
    /// Fill source code: the fill comes from the building material.
    static constexpr std::int32_t MaterialFill = 1;
    /// Pen flags that keep the hatch's own pens with a material fill.
    static constexpr std::uint8_t OwnForegroundPen = 4;
    static constexpr std::uint8_t OwnBackgroundPen = 8;

    /// The factory: a new hatch of a type-18 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new hatch with the host's default settings, outlined by a closed
    /// copy of outline when given.
    explicit Hatch(const CadPolygon* outline = nullptr);
    /// The hatch of link as record holds it; outline not loaded.
    Hatch(const API::Element& record, const ElementLink& link);
    /// A copy of the element, the outline and the record.
    Hatch(const Hatch& other);
    ~Hatch() override;

    /// Answers a heap copy.
    Element* clone() const override;

    /// Answers the flag at byte 149.
    virtual bool getFlag149() const;
    /// Answers 0.
    virtual std::int32_t getStubValue() const;
    /// Sets the flag at byte 149.
    virtual void setFlag149(bool value);
    /// Does nothing.
    virtual void setStubValue(std::int32_t value);
    /// Takes the host's default record again.
    virtual void resetToDefaults();

    // ---- Element ----

    /// Roles 0, 1: the contour pen; 6 and 8 the fill's pens (the material's
    /// when the fill is the material's and the hatch does not keep its own).
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 sets the contour and both fill pens; 1, 6 and 8 what getPen
    /// answers; others nothing.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: the material's cut fill or the own fill; null for
    /// index 0 and other roles.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Roles 0 and 1 with an index above 0: the own fill.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Role 0 with a material fill: the material; else an empty one.
    Material* getBuildingMaterial(std::int32_t role) const override;
    /// Role 0: the material.
    void setBuildingMaterial(const Material& material, std::int32_t role) override;
    /// Roles 0 and 1: the line type; else an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1: sets the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0 and 1: a new style of the area text; null otherwise.
    TextStyle* getTextStyle(std::int32_t role) const override;
    /// Roles 0 and 1: writes style into the area text.
    void setTextStyle(const TextStyle& style, std::int32_t role) override;
    /// A copy of the outline after loading it; null without one.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// The outline's holes; 0 without one.
    std::int32_t getHoleCount() const override;
    /// A full record with the outline's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the user data and, when not loaded yet, the outline.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A memo of the outline (mask 1 when it holds one).
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Quantities ----

    /// The hatched area, from the host's hatch quantities.
    double getSurfaceArea() const override;
    /// The perimeter of the holes.
    double getHolesPerimeter() const override;
    /// The perimeter of the outline with its holes.
    double getPerimeter() const;

    // ---- Polygon memo ----

    /// Closes polygon before holding it.
    void adoptPolygon(CadPolygon* polygon) override;
    /// Answers the record's polygon counts.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

private:
    // Answers whether the fill is the building material's.
    bool isMaterialFill() const;
    // One hatch quantity, fetched with only its own field requested.
    double quantity(double API::HatchQuantity::*value) const;
};

}  // namespace orvanta
