/*
 * Implements the curtain-wall segment, a member element that, unlike frames and panels, carries a
 * memo of its own: a contour polygon and a frame array. Its constructors copy the segment part
 * from a memo array entry or from a full record. loadMemo and makeHostMemo move the contour and
 * the frames between the memo parts and a host memo, while makeHostElement builds the matching
 * record.
 */
#include "elements/CurtainWallSegment.h"

#include "elements/ElementMemoStore.h"
#include "elements/MemoStore.h"
#include "elements/WholeMemoPart.h"
#include "runtime/Host.h"

namespace orvanta {

GSHandle CurtainWallSegment::recordsOf(const MemoStore& store)
{
    return store.cWallSegments();
}

GSHandle* CurtainWallSegment::slotOf(MemoStore& store)
{
    return store.cWallSegmentsSlot();
}

CurtainWallSegment::Record CurtainWallSegment::recordOf(const API::Element& full)
{
    Record entry;
    entry.header = full.header;
    entry.part = full.cwSegment;
    return entry;
}

Element* CurtainWallSegment::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != API::CurtainWallSegmentType)
        return nullptr;
    return new CurtainWallSegment(record, link);
}

// The record is reset to the defaults first; a given contour is then adopted, and a null one
// leaves the segment without an outline.
CurtainWallSegment::CurtainWallSegment(CadPolygon* contour) : RecordElement(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
    if (contour != nullptr)
        adoptPolygon(contour);
}

CurtainWallSegment::CurtainWallSegment(const Record& entry, Drawing* database)
    : RecordElement(ElementLink(entry.header, database))
{
    record.header = entry.header;
    record.cwSegment = entry.part;
}

CurtainWallSegment::CurtainWallSegment(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.cwSegment = source.cwSegment;
}

CurtainWallSegment::CurtainWallSegment(const CurtainWallSegment& other)
    : RecordElement(other), CurtainWallSegmentContour(other), FrameMemo(other)
{
}

CurtainWallSegment::~CurtainWallSegment() = default;

Element* CurtainWallSegment::clone() const
{
    return new CurtainWallSegment(*this);
}

void CurtainWallSegment::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The record is value-initialised before the defaults' header and segment part go in, so no
    // other part keeps old bytes; hasMemo marks the segment as having memo data.
    record = API::Element();
    record.header = defaults.header;
    record.cwSegment = defaults.cwSegment;
    record.header.hasMemo = true;
}

bool CurtainWallSegment::isPart() const
{
    return true;
}

CadPoint CurtainWallSegment::getLocation() const
{
    return CadPoint(record.cwSegment.location);
}

PolyPoint CurtainWallSegment::getEndPoint() const
{
    // Segments are treated as straight: the end point takes the arc angle 0 and tag 0.
    return PolyPoint(CadPoint(record.cwSegment.endPoint), getArcAngle(), 0);
}

double CurtainWallSegment::getArcRadius() const
{
    return 0.0;
}

double CurtainWallSegment::getArcAngle() const
{
    return 0.0;
}

PolyEdge CurtainWallSegment::getReferenceLine() const
{
    return PolyEdge(getLocation(), getEndPoint());
}

double CurtainWallSegment::getHeight() const
{
    return 0.0;
}

double CurtainWallSegment::getLength() const
{
    return 0.0;
}

std::unique_ptr<CadPolygon> CurtainWallSegment::getOutline() const
{
    const CadPolygon* contour = getPolygon();
    // Answers a clone the caller owns, or null when no contour is held.
    return contour != nullptr ? std::unique_ptr<CadPolygon>(contour->clone()) : nullptr;
}

ElementLink CurtainWallSegment::getOwnerLink() const
{
    return ElementLink(Host::toGuid(record.cwSegment.ownerGuid), getDatabase());
}

ElementLink CurtainWallSegment::getHolderLink() const
{
    return link;
}

std::unique_ptr<API::Element> CurtainWallSegment::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->cwSegment = record.cwSegment;
    link.fillElemHead(made->header, true);
    return made;
}

void CurtainWallSegment::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // The element's own memo loading runs first; loadMemoParts then hands the polygon bit to the
    // contour and the frame mask to the frame part.
    Element::loadMemo(mask, store);
    loadMemoParts(*this,
                  {{static_cast<CurtainWallSegmentContour*>(this), API::MemoPolygon},
                   {static_cast<FrameMemo*>(this), FrameMemo::MemoMask}},
                  mask, store);
}

API::ElementMemo* CurtainWallSegment::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    auto store = std::make_unique<ElementMemoStore>();
    // Both parts store into the same store; if either fails, the result is null with mask 0.
    if (!CurtainWallSegmentContour::storeTo(*store) || !FrameMemo::storeTo(*store))
        return nullptr;
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    const auto* block = reinterpret_cast<const API::CWSegContourBlock*>(memo->cWSegContour);
    // The mask reports only what the memo holds: the polygon bit when the contour block has
    // coordinates, and the frame mask when the frame array is set. For example, a segment without
    // frames answers just MemoPolygon.
    mask = (block != nullptr && block->coords != nullptr ? API::MemoPolygon : 0) |
           (memo->cWallFrames != nullptr ? FrameMemo::MemoMask : 0);
    return memo;
}

}  // namespace orvanta
