/*
 * Builds element links from host headers, neighbour records, types or Guids, and turns them back
 * into host records. A neighbour-based link learns its element type lazily: resolve asks the host
 * once a neighbour id is known and stores the answer in mutable fields, so const methods may call
 * the host. Drawings are reached only through DrawingLinkPort and looked up through Host on each
 * call. Every header read goes through readHead, which fetches the element's current header afresh
 * by Guid. The comparisons resolve types before comparing them.
 */
#include "attributes/ElementLink.h"

#include "host/api/ElementRecords.h"
#include "attributes/Phase.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "attributes/DrawingLinkPort.h"
#include "attributes/PlanPort.h"

#include <cstring>
#include <iterator>

namespace orvanta {

namespace {

// The host's neighbour id of each element type code; 0 where the type has none.
constexpr std::int32_t neighbourIds[] = {
    0,  1,  5,  6, 10, 12, 13, 14, 15, 17, 21, 27, 28, 29, 31,  32,  33,  34,  38,  40,  42,  44,  46,  48,
    50, 51, 53, 0, 0,  55, 77, 57, 58, 88, 91, 84, 0,  97, 101, 105, 108, 110, 112, 114, 117, 122, 124,
};

// Only the low byte is kept, since element_id types and the neighbour table are indexed by byte.
std::uint8_t typeByte(std::int32_t hostType)
{
    return static_cast<std::uint8_t>(hostType & 0xFF);
}

API::ElementHeader zeroHeader()
{
    API::ElementHeader header;
    // The header is zero-filled so that every field the caller does not set reaches the host as
    // zero.
    std::memset(static_cast<void*>(&header), 0, sizeof header);
    return header;
}

API::Neighbour zeroNeighbour()
{
    API::Neighbour neighbour;
    std::memset(static_cast<void*>(&neighbour), 0, sizeof neighbour);
    return neighbour;
}

// Whether the link's view is a section element in a drawing of the project.
bool hasSectionView(const element_id& viewType, const DatabaseLink& viewDatabase)
{
    // A view counts only if it is a section element and its view database still names a drawing
    // open in the current project.
    if (viewType.type != ElementLink::SectionElementType)
        return false;
    return Host::get().findDrawing(viewDatabase.getType(), viewDatabase.getGuid()) != nullptr;
}

}  // namespace

std::int32_t ElementLink::neighbourIdOf(std::uint8_t type)
{
    // Types at or past the end of the table answer 0, the same as a type without a neighbour id.
    return type < std::size(neighbourIds) ? neighbourIds[type] : 0;
}

ElementLink::ElementLink() = default;

ElementLink::ElementLink(const API::ElementHeader& header, Drawing* drawing)
    : elementId(typeByte(header.typeId), 0), hostVariation(header.variationId), guid(Host::toGuid(header.guid))
{
    if (drawing != nullptr)
        setDatabase(drawing);
    // The storey index always comes from the header; the drawing supplies only type and Guid.
    database.setIndex(header.floorIndex);
}

ElementLink::ElementLink(const API::ElementHeader& header)
    : elementId(typeByte(header.typeId), 0), hostVariation(header.variationId), guid(Host::toGuid(header.guid)),
      subIndex(0)
{
    // reset(true) also zeroes the storey index, so the header's floor index is the only
    // non-default database field left.
    database.reset(true);
    viewDatabase.reset(true);
    database.setIndex(header.floorIndex);
}

ElementLink::ElementLink(const element_id& type, std::int32_t hostVariation)
    : elementId(type), hostVariation(hostVariation)
{
}

ElementLink::ElementLink(const element_id& type, Drawing* drawing, std::int32_t hostVariation)
    : elementId(type), hostVariation(hostVariation)
{
    if (drawing != nullptr)
        setDatabase(drawing);
}

ElementLink::ElementLink(const API::Neighbour& neighbour, Drawing* drawing)
    : neighbourBased(1), neighbourId(neighbour.neighbourId), guid(Host::toGuid(neighbour.guid)),
      subIndex(neighbour.inIndex), part(neighbour.part)
{
    // Runs before the drawing is consulted, so the link has a type even when the drawing is null
    // or its header read fails.
    resolve();
    if (drawing == nullptr)
        return;
    setDatabase(drawing);
    ElementLink found;
    Storey* storey = nullptr;
    // A successful header read overrides the type resolved above; on failure the resolved type and
    // host variation 0 stay.
    if (DrawingLinkPort::of(drawing)->getElementHead(guid, &found, nullptr, &storey)) {
        elementId = found.elementId;
        hostVariation = found.hostVariation;
        if (storey != nullptr)
            database.setStorey(*storey);
    }
}

ElementLink::ElementLink(const Guid& guid, Drawing* drawing) : guid(guid)
{
    if (drawing != nullptr)
        setDatabase(drawing);
    // The drawing must be current before its header can be asked; when it
    // cannot be made so, the link keeps its Guid and database with no type.
    if (drawing != nullptr && Host::get().activateDrawing(drawing)) {
        ElementLink found;
        Storey* storey = nullptr;
        if (DrawingLinkPort::of(drawing)->getElementHead(guid, &found, nullptr, &storey))
            *this = found;
        else
            *this = ElementLink();
        // The storey can still apply after a failed read, setting the index of the empty link's
        // database.
        if (storey != nullptr)
            database.setStorey(*storey);
    }
    // Reached on every path, so even a link copied from the drawing's header ends up header-based
    // with sub-index 1 and part 0.
    neighbourBased = 0;
    neighbourId = 0;
    subIndex = 1;
    part = 0;
}

ElementLink& ElementLink::operator=(const API::ElementHeader& header)
{
    elementId = element_id(typeByte(header.typeId), 0);
    hostVariation = header.variationId;
    guid = Host::toGuid(header.guid);
    // Type and Guid of both database references and the view fields are left as they were.
    database.setIndex(header.floorIndex);
    neighbourBased = 0;
    neighbourId = 0;
    subIndex = 1;
    part = 0;
    return *this;
}

ElementLink& ElementLink::operator=(const API::Neighbour& neighbour)
{
    neighbourBased = 1;
    elementId = element_id();
    viewElementId = element_id();
    neighbourId = neighbour.neighbourId;
    guid = Host::toGuid(neighbour.guid);
    subIndex = neighbour.inIndex;
    part = neighbour.part;
    viewGuid.clear();
    // reset(false) keeps both storey indices.
    database.reset(false);
    viewDatabase.reset(false);
    return *this;
}

bool ElementLink::needsResolving() const
{
    // A failed host answer leaves the type null, so the next call asks the host again.
    return elementId.type == 0 && neighbourId != 0;
}

void ElementLink::resolve() const
{
    if (!needsResolving())
        return;
    API::ElementType type;
    // The neighbour id is copied to a local, since the request takes a non-const pointer.
    std::int32_t id = neighbourId;
    if (Host::call<Requests::GetNeighbourType>(&id, &type) == API::NoError)
        elementId = element_id(typeByte(type.typeId), 0);
}

element_id ElementLink::getElementId() const
{
    resolve();
    return elementId;
}

std::int32_t ElementLink::getNeigId() const
{
    // The table value is stored, so later calls and comparisons see it without a lookup.
    if (neighbourId == 0 && !elementId.isNull())
        neighbourId = neighbourIdOf(elementId.type);
    return neighbourId;
}

void ElementLink::setGuid(const Guid& value, Drawing* drawing)
{
    guid = value;
    if (drawing != nullptr) {
        setDatabase(drawing);
        return;
    }
    // DatabaseLink equality treats any reference of type 0 as equal to the empty one, whatever its
    // Guid or storey index.
    if (database == DatabaseLink()) {
        PlanPort* port = Host::get().getPlanPort();
        Drawing* plan = port != nullptr ? port->getDrawing() : nullptr;
        if (plan != nullptr)
            setDatabase(plan);
    }
}

void ElementLink::copyNeigPart(const ElementLink& other)
{
    neighbourBased = other.neighbourBased;
    neighbourId = other.neighbourId;
    subIndex = other.subIndex;
    part = other.part;
}

void ElementLink::setDatabase(Drawing* drawing)
{
    if (drawing == nullptr) {
        // reset(false) keeps the storey index here as well.
        database.reset(false);
        return;
    }
    const DatabaseLink link = DrawingLinkPort::of(drawing)->getDatabaseLink();
    // Only type and Guid are taken; setViewDatabase, by contrast, copies the whole reference
    // including its index.
    database.setType(link.getType());
    database.setGuid(link.getGuid());
}

void ElementLink::setViewDatabase(Drawing* drawing)
{
    viewDatabase = drawing != nullptr ? DrawingLinkPort::of(drawing)->getDatabaseLink() : DatabaseLink();
}

Drawing* ElementLink::getDatabase() const
{
    // Looked up on every call; nothing is cached in the link.
    return Host::get().findDrawing(database.getType(), database.getGuid());
}

Drawing* ElementLink::getViewDatabase() const
{
    return Host::get().findDrawing(viewDatabase.getType(), viewDatabase.getGuid());
}

Project* ElementLink::getProject() const
{
    return Host::get().getProject();
}

Library* ElementLink::getLibrary() const
{
    return Host::get().getLibrary();
}

Specification* ElementLink::getSpecification() const
{
    return Host::get().getSpecification();
}

API::ElementHeader ElementLink::getElemHead(bool viewElement) const
{
    API::ElementHeader header = zeroHeader();
    // When a view is asked for but no section view is found, the element itself is named.
    if (viewElement && hasSectionView(viewElementId, viewDatabase)) {
        header.typeId = SectionElementType;
        header.guid = Host::toGuidRecord(viewGuid);
    } else {
        header.typeId = getElementId().type;
        header.variationId = hostVariation;
        header.guid = Host::toGuidRecord(guid);
    }
    // getStorey answers only for storey-based references while a plan exists; otherwise the floor
    // index stays 0.
    if (const Storey* storey = database.getStorey())
        header.floorIndex = static_cast<std::int16_t>(storey->getIndex());
    return header;
}

void ElementLink::fillElemHead(API::ElementHeader& header, bool withStorey) const
{
    header.typeId = getElementId().type;
    header.variationId = hostVariation;
    header.guid = Host::toGuidRecord(guid);
    if (withStorey) {
        if (const Storey* storey = database.getStorey())
            header.floorIndex = static_cast<std::int16_t>(storey->getIndex());
    }
}

API::Neighbour ElementLink::getNeig(bool viewElement, bool fromType) const
{
    API::Neighbour neighbour = zeroNeighbour();
    if (viewElement && hasSectionView(viewElementId, viewDatabase)) {
        neighbour.neighbourId = neighbourIdOf(SectionElementType);
        if (neighbour.neighbourId != 0)
            neighbour.guid = Host::toGuidRecord(viewGuid);
    } else if (fromType) {
        neighbour.neighbourId = neighbourIdOf(getElementId().type);
        if (neighbour.neighbourId != 0)
            neighbour.guid = Host::toGuidRecord(guid);
    } else {
        // Unlike the fromType branch, the Guid is always written here, even when getNeigId answers
        // 0.
        neighbour.neighbourId = getNeigId();
        neighbour.guid = Host::toGuidRecord(guid);
    }
    neighbour.inIndex = subIndex;
    neighbour.part = part;
    return neighbour;
}

API::Neighbour ElementLink::getNeig() const
{
    return getNeig(true, false);
}

bool ElementLink::readHead(API::ElementHeader& header) const
{
    header = zeroHeader();
    // Only the Guid identifies the element to the host; the rest of the header is what the host
    // writes back.
    header.guid = Host::toGuidRecord(guid);
    return Host::call<Requests::GetElementHeader>(&header) == API::NoError;
}

std::int32_t ElementLink::getLayerIndex() const
{
    API::ElementHeader header;
    if (!readHead(header))
        return 32767;
    // The value is reduced to 16 unsigned bits, so answers lie in 0..65535; 32767 cannot tell a
    // failed read from layer 32767.
    return static_cast<std::uint16_t>(header.layerIndex);
}

std::uint64_t ElementLink::getModificationStamp() const
{
    API::ElementHeader header;
    return readHead(header) ? header.modificationStamp : 0;
}

Phase ElementLink::getPhase() const
{
    API::ElementHeader header;
    if (!readHead(header))
        return Phase();
    // The renovation status becomes the index of a Phase link of attribute type None.
    return Phase(AttributeLink(header.renovationStatus, AttributeType::None));
}

Guid ElementLink::getHotlinkGuid() const
{
    API::ElementHeader header;
    return readHead(header) ? Host::toGuid(header.hotlinkGuid) : Guid();
}

std::int16_t ElementLink::getOwnerUserId() const
{
    API::ElementHeader header;
    return readHead(header) ? header.ownerUserId : std::int16_t(0);
}

bool ElementLink::isLocked() const
{
    API::ElementHeader header;
    return readHead(header) && header.lockId != 0;
}

FamilyGuid ElementLink::getFamilyGuid() const
{
    API::ElementHeader header = zeroHeader();
    // The identity request gets the resolved type, Guid and, where known, the floor index.
    fillElemHead(header, true);
    API::LibraryPartIdentity identity;
    if (Host::call<Requests::GetElementPartIdentity>(&header, &identity) != API::NoError)
        return FamilyGuid();
    return FamilyGuid(String::ofField(identity.uniqueId));
}

bool ElementLink::operator==(const ElementLink& other) const
{
    // When other has a Guid, nothing but the Guids is compared, so type, view and databases are
    // ignored.
    if (other.hasGuid())
        return guid == other.guid;
    if (hasGuid())
        return false;
    // Neighbour identity is used only when both links are neighbour-based; mixed pairs compare
    // resolved types.
    if (neighbourBased != 0 && other.neighbourBased != 0) {
        if (neighbourId != other.neighbourId || subIndex != other.subIndex)
            return false;
    } else {
        other.resolve();
        resolve();
        if (!(elementId == other.elementId))
            return false;
    }
    // DatabaseLink equality ignores storey indices, so links on different storeys of one database
    // can still be equal.
    return viewElementId == other.viewElementId && viewGuid == other.viewGuid && database == other.database &&
           viewDatabase == other.viewDatabase;
}

bool ElementLink::operator<(const ElementLink& other) const
{
    // Either resolve may query the host when a type is still unknown.
    resolve();
    other.resolve();
    if (elementId < other.elementId)
        return true;
    if (other.elementId < elementId)
        return false;
    return guid < other.guid;
}

bool ElementLink::operator>(const ElementLink& other) const
{
    return other < *this;
}

bool ElementLinkOrder::operator()(const ElementLink& a, const ElementLink& b) const
{
    a.resolve();
    b.resolve();
    // The order uses ElementIdOrder rather than element_id's operator<, with ties broken by Guid.
    if (ElementIdOrder()(a.elementId, b.elementId))
        return true;
    if (ElementIdOrder()(b.elementId, a.elementId))
        return false;
    return a.guid < b.guid;
}

}  // namespace orvanta
