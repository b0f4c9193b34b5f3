#pragma once

// The host's free-form bodies (element type 45): the record's attributes by
// role, levels and the host's quantities, and a body part holding the
// bodies and the finishes of their materials.

#include "host/api/ElementRecords.h"
#include "elements/BodyMemo.h"
#include "elements/RecordElement.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/FlagTriples.h"
#include "elements/IFCMemo.h"
#include "elements/PropertyMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A free form.
class FreeForm : public RecordElement<Element>,
                 public BodyMemo,
                 public IFCMemo,
                 public PropertyMemo,
                 public ClassificationMemo,
                 public FlagTriples {
public:
    /// The host element type of free forms.
    static constexpr std::uint8_t FreeFormType = static_cast<std::uint8_t>(API::FreeFormType);

    /// The registry's factory: a new free form of record and link, or null
    /// for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced free form with the host's default record; the
    /// header's memo byte is set.
    FreeForm();
    /// The free form of link holding a copy of record.
    FreeForm(const API::Element& record, const ElementLink& link);
    /// Copies the element, the IFC data and the record and shares the body
    /// and finish lists; properties and classifications start empty.
    FreeForm(const FreeForm& other);
    FreeForm& operator=(const FreeForm&) = delete;
    ~FreeForm() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers the host's surface area; 0 when the host fails.
    double getSurfaceArea() const override;
    /// Answers getSurfaceArea.
    double getSideAreaC() const override;
    /// Answers the host's volume; 0 when the host fails.
    double getVolume() const override;
    /// Answers the host's outline area; 0 when the host fails.
    double getOutlineArea() const override;
    /// Answers the host's outline perimeter; 0 when the host fails.
    double getOutlinePerimeter() const override;
    /// Roles 0, 1: 182; 6: 200; 8: 202; 10: 180; 11, 12: the own cut fill
    /// pens when in force, else the building material's. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 writes all six pens (not the override byte); 1, 6, 8, 10, 11,
    /// 12 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0, 1: 184; 4: 176. Owned by the caller.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Role 0 writes both line types; 1 and 4 their own.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0, 1: the own surface when in force, else the material's; any
    /// other role the material's. Owned by the caller.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0 and 1 write the own surface with the link's overridden mark.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Roles 0, 1, 3: the material's cut fill; 5: the fill at 196; none for
    /// others or index 0. Owned by the caller.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Role 5 writes the pattern's index at 196.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Role 0: the material at 164; others an empty one. Owned by the caller.
    Material* getBuildingMaterial(std::int32_t role) const override;
    /// Role 0 writes the material at 164.
    void setBuildingMaterial(const Material& material, std::int32_t role) override;
    /// Answers the minimum corner of the bounds; the origin without them.
    CadPoint getLocation() const override;
    /// Answers the bottom elevation, plus the home storey's level when
    /// absolute and the storey exists.
    double getBottomElevation(bool absolute) const override;
    /// Stores elevation, less the home storey's level when absolute and the
    /// storey exists.
    void setBottomElevation(double elevation, bool absolute) override;
    /// Loads the user data, then the body part (asking the host for the
    /// whole memo unless the part is loaded).
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo when the body part's store step succeeds, with mask 0: the
    /// part writes nothing, and a mask naming parts the memo does not carry
    /// would wipe them in the host. Null and 0 otherwise.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    /// A zero-filled record with the free-form part, the header from the
    /// link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;

    // ---- Own operations ----

    /// Takes the host's default free-form part again and sets the memo byte.
    virtual void resetToDefaults();

protected:
    /// Answers the triple at 136 for group 0, else the one at 144.
    std::uint8_t* flagTriple(std::int32_t group) override;

private:
    double quantity(double API::FreeFormQuantity::*value) const;
};

}  // namespace orvanta
