#pragma once

// What the members of a curtain wall (frames, panels, junctions, accessories)
// share: an element over one member record, made by the registry or by the
// curtain wall's member parts from an entry of the memo's member array, with
// the owning curtain wall named by a Guid in the record. Members have no memo.

#include "host/api/ElementRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ElementLink.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "runtime/Host.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Drawing;
class MemoStore;

/// The member class Derived over the record part Part (the record's field
/// PartField) of host element type HostType.
template <class Derived, class Part, Part API::Element::*PartField, std::int32_t HostType>
class CurtainWallMember : public RecordElement<Element> {
public:
    /// One entry of the curtain wall memo's member array.
    using Record = API::MemberRecord<Part>;
    /// The size of a member record.
    static constexpr std::int32_t RecordSize = static_cast<std::int32_t>(sizeof(Record));

    /// The registry's factory: a new member of record and link, or null
    /// when the record is not of the member's type.
    static Element* create(const API::Element& record, const ElementLink& link)
    {
        if (record.header.typeId != HostType)
            return nullptr;
        return new Derived(record, link);
    }

    /// Answers a heap copy.
    Element* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    /// Answers true: a member belongs to its curtain wall.
    bool isPart() const override { return true; }
    /// Answers the owning curtain wall, looked up in the member's database.
    ElementLink getOwnerLink() const override
    {
        return ElementLink(Host::toGuid((record.*PartField).ownerGuid), getDatabase());
    }
    /// Answers a zero-filled record with the member part and the header
    /// from the link.
    std::unique_ptr<API::Element> makeHostElement() const override
    {
        auto made = std::make_unique<API::Element>();
        made->header = record.header;
        (*made).*PartField = record.*PartField;
        link.fillElemHead(made->header, true);
        return made;
    }
    /// Answers null: a member has no memo of its own.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override
    {
        mask = 0;
        return nullptr;
    }

    /// Takes the host's default record of the type again and sets the memo byte.
    virtual void resetToDefaults() { takeDefaults(); }

    /// Answers the member array entry of a full record.
    static Record recordOf(const API::Element& full)
    {
        Record entry;
        entry.header = full.header;
        entry.part = full.*PartField;
        return entry;
    }

protected:
    /// A member with the host's defaults.
    CurtainWallMember() : RecordElement(ElementLink(element_id(static_cast<std::uint8_t>(HostType), 0)))
    {
        takeDefaults();
    }
    /// The member of an array entry of a curtain wall in database.
    CurtainWallMember(const Record& entry, Drawing* database) : RecordElement(ElementLink(entry.header, database))
    {
        record.header = entry.header;
        record.*PartField = entry.part;
    }
    /// The member of link holding a copy of record's part.
    CurtainWallMember(const API::Element& source, const ElementLink& link) : RecordElement(link)
    {
        record.header = source.header;
        record.*PartField = source.*PartField;
    }
    CurtainWallMember(const CurtainWallMember& other) = default;

    /// Answers the member part.
    const Part& part() const { return record.*PartField; }
    /// Answers the member part for writing.
    Part& part() { return record.*PartField; }

private:
    void takeDefaults()
    {
        API::Element defaults;
        Element::loadDefaults(defaults, nullptr);
        record = API::Element();
        record.header = defaults.header;
        record.*PartField = defaults.*PartField;
        record.header.hasMemo = true;
    }
};

/// A member with its own pens (roles 0, 1 and 10) and building material
/// (role 0): frames and panels.
template <class Derived, class Part, Part API::Element::*PartField, std::int32_t HostType>
class CurtainWallMaterialMember : public CurtainWallMember<Derived, Part, PartField, HostType> {
    using Member = CurtainWallMember<Derived, Part, PartField, HostType>;

public:
    /// Roles 0, 1 and 10: that role's pen; others an empty pen.
    Pen* getPen(std::int32_t role) const override
    {
        std::int16_t index = 0;
        if (role == 0 || role == 1)
            index = this->part().contourPen;
        else if (role == 10)
            index = this->part().pen10;
        return new Pen(AttributeLink(index, AttributeType::Pen));
    }
    /// Roles 0, 1 and 10 write that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override
    {
        if (role == 0 || role == 1)
            this->part().contourPen = pen.getLink().getIndex();
        else if (role == 10)
            this->part().pen10 = pen.getLink().getIndex();
    }
    /// Role 0: the building material; others an empty one.
    Material* getBuildingMaterial(std::int32_t role) const override
    {
        if (role != 0)
            return new Material;
        return new Material(
            AttributeLink(static_cast<std::int16_t>(this->part().buildingMaterial), AttributeType::Material));
    }
    /// Role 0 writes the building material.
    void setBuildingMaterial(const Material& material, std::int32_t role) override
    {
        if (role == 0)
            this->part().buildingMaterial = material.getLink().getIndex();
    }

protected:
    using Member::Member;
    CurtainWallMaterialMember(const CurtainWallMaterialMember& other) = default;
};

}  // namespace orvanta
