#pragma once

// The host's columns (element type 2): an assembly whose segments lie along
// its horizontal section edge through its location. It answers the line
// type and one fill by role and measures its length along its own axis on
// its 3D model.

#include "host/api/ElementRecords.h"
#include "elements/Assembly.h"
#include "elements/AssemblyElement.h"
#include "elements/RecordElement.h"
#include "elements/AssemblyPath.h"
#include "elements/ClassificationMemo.h"
#include "elements/ColumnSegmentMemo.h"
#include "elements/ConstructionProfile.h"
#include "elements/Element.h"
#include "elements/GableMemo.h"
#include "elements/HostQuantities.h"
#include "elements/IFCMemo.h"
#include "elements/PropertyMemo.h"
#include "elements/StoreyPlacedElement.h"
#include "geometry/PolyEdge.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// Where a column's quantities stand in the host's column block.
inline constexpr QuantityFields<API::ColumnQuantity> columnQuantities{
    .block = &API::ElementQuantitiesMask::column,
    .sideAreaA = &API::ColumnQuantity::sideArea,
    .sideAreaB = &API::ColumnQuantity::sideArea,
    .sideAreaC = &API::ColumnQuantity::sideArea,
    .grossVolume = &API::ColumnQuantity::grossVolume,
    .minHeight = &API::ColumnQuantity::minHeight,
    .maxHeight = &API::ColumnQuantity::maxHeight,
    .extras = {&API::ColumnQuantity::extra1, &API::ColumnQuantity::extra2, &API::ColumnQuantity::extra3,
               &API::ColumnQuantity::extra4, &API::ColumnQuantity::extra5, &API::ColumnQuantity::extra6},
};

/// A column.
class Column : public HostQuantities<
                   StoreyPlacedElement<RecordElement<Element>, &API::Element::column, &API::ColumnPart::origin>,
                   API::ColumnQuantity, columnQuantities>,
               public GableMemo,
               public IFCMemo,
               public ConstructionProfile,
               public PropertyMemo,
               public ClassificationMemo,
               public AssemblyElement<Column, ColumnSegmentMemo> {
public:
    /// The host element type of columns.
    static constexpr std::uint8_t ColumnType = static_cast<std::uint8_t>(API::ColumnType);

    /// The factory: a new column of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced column with the host's default settings; its header
    /// says it has memo parts.
    Column();
    /// The column of link holding a copy of record's column part; no memo part is read.
    Column(const API::Element& record, const ElementLink& link);
    /// A copy of every part; the segments are cloned without owner.
    Column(const Column& other);
    Column& operator=(const Column&) = delete;
    ~Column() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers true.
    bool isAssembly() const override;
    /// On the home storey only, the home-storey test; else whether the
    /// column reaches into storey.
    bool isOnStorey(const Storey& storey) const override;
    /// Answers whether the column shows on its home storey only.
    bool isHomeStoreyOnly() const override;
    /// The sum of the host quantities at 24 and 16, fetched together.
    double getVolume() const override;
    /// Role 5: the column's fill; none otherwise. Owned by the caller.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Role 5 sets the column's fill.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Roles 0 and 1 write the line type (which no getter answers).
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Answers the height.
    double getHeight() const override;
    /// Answers the column's extent along its axis on its 3D model; the
    /// height without a model.
    double getLength() const override;
    /// A zero-filled record with the column part and the header from the link.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the user data, the gables and the segments.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the gables and the segments; null when either cannot be written.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Memo parts, profile and assembly ----

    /// 3 for a slanted column, else 0.
    std::int32_t getProfileCode() const override;
    /// Answers the section edge along the rotation.
    PolyEdge getPathEdge() const override;

    // ---- The column's own operations ----

    /// Answers whether the record flag is set.
    virtual bool getRecordFlag() const;
    /// Answers the record code.
    virtual std::uint16_t getRecordCode() const;
    /// A straight edge through the location along the rotation (second:
    /// across it), as long as the first (second) horizontal extent.
    virtual PolyEdge getSectionEdge(bool second) const;
    /// Answers the rotation in plan.
    virtual double getRotation() const;
    /// Answers the section angle.
    virtual double getSectionAngle() const;
    /// Answers the slant angle.
    virtual double getSlantAngle() const;
    /// Answers the record value.
    virtual std::int16_t getRecordValue() const;
    /// Answers getSideAreaA.
    virtual double getFirstSideArea() const;
    /// Host quantity at 120.
    virtual double getExtraQuantity7() const;
    /// Sets the rotation.
    virtual void setRotation(double value);
    /// Sets the section angle.
    virtual void setSectionAngle(double value);
    /// Sets the slant angle.
    virtual void setSlantAngle(double value);
    /// Sets the height.
    virtual void setHeight(double value);
    /// Does nothing; it keeps its place among the operations.
    virtual void emptyOperation();
    /// Reloads the host's default column record; the header says it has memo parts.
    virtual void resetToDefaults();
    /// Answers the record.
    virtual const API::Element& getColumnRecord() const;
    /// Answers the record for writing.
    virtual API::Element& editColumnRecord();

    /// Answers whether the column reaches into storey by more than tolerance.
    bool isOnStorey(const Storey& storey, double tolerance) const;

private:
    void takeDefaults();
};

}  // namespace orvanta
