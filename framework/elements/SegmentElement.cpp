/*
 * Implements the element side of an assembly segment over a record whose header and segment parts
 * are the only ones filled. Attribute getters wrap the record's indices in new attribute objects,
 * and geometry comes from the reference edge of the AssemblySegment base. The host record is
 * rebuilt from the same two parts, with the header's identity taken from the link. The memo hooks
 * do nothing, so storing a segment writes its record alone. takeDefaults is the one route back to
 * the host defaults, used by the type constructor and resetToDefaults.
 */
#include "elements/SegmentElement.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ComplexProfile.h"
#include "attributes/Material.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"

namespace orvanta {

// ---- Construction -----------------------------------------------------------------

SegmentElement::SegmentElement(std::uint8_t type) : RecordElement(ElementLink(element_id(type, 0), 0))
{
    takeDefaults();
}

SegmentElement::SegmentElement(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    // Only the header and segment parts are copied; the rest of the record keeps its
    // default-constructed state.
    record.header = source.header;
    record.segment = source.segment;
}

// The link comes from the record's header and database, and the cut, scheme and profile records go
// to the AssemblySegment base.
SegmentElement::SegmentElement(const API::SegmentRecord& source, const API::SegmentCutRecord& beginCut,
                               const API::SegmentCutRecord& endCut, const API::SegmentSchemeRecord& scheme,
                               const API::SegmentProfileRecord* profile, Drawing* database)
    : RecordElement(ElementLink(source.header, database)), AssemblySegment(beginCut, endCut, scheme, profile)
{
    record.header = source.header;
    record.segment = source.segment;
}

// The property and classification memos start empty rather than copied, so they load again on
// demand, while the IFC memo and Part are copied.
SegmentElement::SegmentElement(const SegmentElement& other)
    : RecordElement(other), AssemblySegment(other), IFCMemo(other), PropertyMemo(), ClassificationMemo(), Part(other)
{
}

SegmentElement::~SegmentElement() = default;

void SegmentElement::takeDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The memo flag is saved before the record is reset and put back afterwards, so the reset
    // never changes whether the element has a memo.
    const bool hasMemo = record.header.hasMemo;
    record = API::Element();
    record.header = defaults.header;
    record.header.hasMemo = hasMemo;
    record.segment = defaults.segment;
}

AttributeLink SegmentElement::attributeOf(std::int32_t index, attribute_id type)
{
    // The record's 32-bit index is narrowed to the 16-bit index an attribute link holds.
    return AttributeLink(static_cast<std::int16_t>(index), type);
}

bool SegmentElement::isPart() const
{
    return true;
}

const ElementLink& SegmentElement::getLink() const
{
    return Element::getLink();
}

ElementLink SegmentElement::getOwnerLink() const
{
    // Built from the owner Guid alone, so the link carries no database.
    return ElementLink(Host::toGuid(record.segment.ownerGuid));
}

// ---- Attributes ----------------------------------------------------------------------

ComplexProfile* SegmentElement::getProfile(std::int32_t) const
{
    // The role is ignored, and the profile is allocated here for the caller to delete.
    return new ComplexProfile(attributeOf(record.segment.profile, AttributeType::ComplexProfile));
}

void SegmentElement::setProfile(const ComplexProfile& profile, std::int32_t)
{
    record.segment.profile = profile.getLink().getIndex();
}

double SegmentElement::getMaterialArea(std::int16_t index) const
{
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    // Only the building material counts: with building material 7, index 7 gives the outline area
    // and index 3 gives 0.
    return material->getLink().getIndex() == index ? getOutlineArea() : 0.0;
}

std::int32_t SegmentElement::getStructureKind() const
{
    return record.segment.structureKind;
}

// ---- Geometry ----------------------------------------------------------------------

PolyEdge SegmentElement::getReferenceLine() const
{
    // getReferenceEdge is called through a non-const this, so the const getter casts its constness
    // away.
    return const_cast<SegmentElement*>(this)->getReferenceEdge();
}

PolyPoint SegmentElement::getEndPoint() const
{
    return getReferenceLine().getEnd();
}

CadPoint SegmentElement::getLocation() const
{
    return getReferenceLine().getStart();
}

double SegmentElement::getBottomElevation(bool absolute) const
{
    // An absolute request passes no storey, so nothing is subtracted: at z 3.5 on a storey at
    // level 3.0 the result is 0.5 relative, and 3.5 absolute or with no storey.
    const Storey* home = absolute ? nullptr : getStorey();
    return getLocation().getZ() - (home != nullptr ? home->getLevel() : 0.0);
}

double SegmentElement::getExtentX() const
{
    return record.segment.extentX;
}

double SegmentElement::getExtentY() const
{
    return record.segment.extentY;
}

void SegmentElement::setExtentX(double value)
{
    record.segment.extentX = value;
}

void SegmentElement::setExtentY(double value)
{
    record.segment.extentY = value;
}

// ---- Host records and memo -------------------------------------------------------------

std::unique_ptr<API::Element> SegmentElement::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->segment = record.segment;
    // The link fills the header after the record's header is copied, so the link's values win over
    // those in the record.
    link.fillElemHead(made->header, true);
    return made;
}

void SegmentElement::loadMemo(std::uint64_t, ElementMemoStore*&) {}

API::ElementMemo* SegmentElement::makeHostMemo(std::uint64_t&) const
{
    return nullptr;
}

const std::uint8_t* SegmentElement::getSegmentData() const
{
    // Points at the structureKind field, so callers read and write the segment data in place,
    // starting with that field.
    return reinterpret_cast<const std::uint8_t*>(&record.segment.structureKind);
}

std::uint8_t* SegmentElement::getSegmentData()
{
    return reinterpret_cast<std::uint8_t*>(&record.segment.structureKind);
}

// ---- The segment's own operations ------------------------------------------------

void SegmentElement::resetToDefaults()
{
    takeDefaults();
}

const API::Element& SegmentElement::getSegmentRecord() const
{
    return record;
}

API::Element& SegmentElement::editSegmentRecord()
{
    return record;
}

void SegmentElement::setOwnerLink(const ElementLink& owner)
{
    record.segment.ownerGuid = Host::toGuidRecord(owner.getGuid());
}

}  // namespace orvanta
