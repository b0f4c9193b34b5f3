#pragma once

// What walls, slabs and roofs share in their record parts: the structure
// (basic with one building material, composite or profile) with its two
// cut-fill flags, and for slabs and roofs the flags of the top and bottom
// level references. part names the element's part of the host record.

#include "attributes/AttributeLink.h"
#include "attributes/Material.h"

#include <cstdint>

namespace orvanta {

/// An element class extending Base (a RecordElement) whose record part holds
/// a structure.
template <class Base, auto part>
class StructuredElement : public Base {
public:
    /// Role 0 of a basic structure: its building material; an empty one
    /// otherwise. Owned by the caller.
    Material* getBuildingMaterial(std::int32_t role) const override
    {
        if (role != 0 || structure().structureKind != 0)
            return new Material;
        return new Material(
            AttributeLink(static_cast<std::int16_t>(structure().buildingMaterial), AttributeType::Material));
    }
    /// Role 0 writes the building material.
    void setBuildingMaterial(const Material& material, std::int32_t role) override
    {
        if (role == 0)
            structure().buildingMaterial = material.getLink().getIndex();
    }
    /// Answers the structure kind (0 basic, 1 composite, 2 profile).
    std::int32_t getStructureKind() const override { return structure().structureKind; }
    /// Writes the structure kind.
    void setStructureKind(std::int32_t kind) override { structure().structureKind = kind; }

    /// Answers whether the own cut-fill pens are in force.
    virtual bool hasOwnCutFillPens() const { return structure().ownCutFillPens != 0; }
    /// Answers the flag next to it.
    virtual bool getSecondFillFlag() const { return structure().secondFillFlag != 0; }
    /// Writes whether the own cut-fill pens are in force.
    virtual void setOwnCutFillPens(bool own) { structure().ownCutFillPens = own ? 1 : 0; }
    /// Writes the flag next to it.
    virtual void setSecondFillFlag(bool flag) { structure().secondFillFlag = flag ? 1 : 0; }

protected:
    using Base::Base;

    auto& structure() { return this->record.*part; }
    const auto& structure() const { return this->record.*part; }
};

/// An element class extending Base (a RecordElement) whose record part holds
/// a top and a bottom level reference, three flags each.
template <class Base, auto part>
class LevelReferencedElement : public Base {
public:
    /// Answers whether all three flags of the top (else bottom) level
    /// reference are set.
    virtual bool isLevelReferenceSet(bool top) const
    {
        const std::uint8_t* flags = levelFlags(top);
        return flags[0] != 0 && flags[1] != 0 && flags[2] != 0;
    }
    /// Answers the second flag of the top (else bottom) level reference.
    virtual bool getLevelReferenceFlag2(bool top) const { return levelFlags(top)[1] != 0; }
    /// Answers the third flag of the top (else bottom) level reference.
    virtual bool getLevelReferenceFlag3(bool top) const { return levelFlags(top)[2] != 0; }
    /// Writes all three flags of the top (else bottom) level reference.
    virtual void setLevelReferenceFlags(std::uint8_t value, bool top)
    {
        std::uint8_t* flags = levelFlags(top);
        flags[0] = value;
        flags[1] = value;
        flags[2] = value;
    }
    /// Writes the second flag of the top (else bottom) level reference.
    virtual void setLevelReferenceFlag2(std::uint8_t value, bool top) { levelFlags(top)[1] = value; }
    /// Writes the third flag of the top (else bottom) level reference.
    virtual void setLevelReferenceFlag3(std::uint8_t value, bool top) { levelFlags(top)[2] = value; }

protected:
    using Base::Base;

    std::uint8_t* levelFlags(bool top)
    {
        auto& levels = this->record.*part;
        return top ? levels.topLevelReference : levels.bottomLevelReference;
    }
    const std::uint8_t* levelFlags(bool top) const
    {
        const auto& levels = this->record.*part;
        return top ? levels.topLevelReference : levels.bottomLevelReference;
    }
};

}  // namespace orvanta
