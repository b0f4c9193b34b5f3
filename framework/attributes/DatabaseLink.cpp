#include "attributes/DatabaseLink.h"

#include "host/api/RequestRecords.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "attributes/PlanPort.h"

namespace orvanta {

namespace {

// The floor plan and the 3D window are told apart by storey, not by Guid.
bool isStoreyType(std::int32_t type)
{
    return type == DatabaseLink::None || type == DatabaseLink::FloorPlan || type == DatabaseLink::Model3D;
}

}  // namespace

DatabaseLink::DatabaseLink(std::int32_t type, const Guid& guid, std::int16_t index)
    : type(type), guid(guid), index(static_cast<std::uint16_t>(index))
{
}

DatabaseLink::DatabaseLink(const API::DatabaseInfo& info, std::int16_t index)
    : DatabaseLink(info.typeCode, Host::toGuid(info.guid), index)
{
}

API::DatabaseInfo DatabaseLink::toDatabaseInfo() const
{
    API::DatabaseInfo info;
    info.typeCode = type;
    info.guid = Host::toGuidRecord(guid);
    return info;
}

bool DatabaseLink::isStoreyBased() const
{
    return isStoreyType(type) || !guid.isValid();
}

bool DatabaseLink::isGuidIdentified() const
{
    return !isStoreyBased();
}

bool DatabaseLink::isDefined() const
{
    if (type == None)
        return false;
    if (type == FloorPlan || type == Model3D)
        return true;
    return guid.isValid();
}

Storey* DatabaseLink::getStorey() const
{
    if (!isStoreyBased())
        return nullptr;
    PlanPort* plan = Host::get().getPlanPort();
    return plan != nullptr ? plan->findStorey(getIndex()) : nullptr;
}

void DatabaseLink::setStorey(const Storey& storey)
{
    index = static_cast<std::uint16_t>(storey.getIndex());
}

void DatabaseLink::reset(bool withStorey)
{
    type = None;
    guid.clear();
    if (withStorey)
        index = 0;
}

bool DatabaseLink::operator==(const DatabaseLink& other) const
{
    if (type != other.type)
        return false;
    // A reference without a Guid names any database of its type.
    if (!isStoreyType(type) && guid.isValid())
        return guid == other.guid;
    return true;
}

bool DatabaseLink::operator<(const DatabaseLink& other) const
{
    if (type != other.type)
        return type < other.type;
    // Guid-identified references order by Guid alone; a null Guid orders
    // first, so references of one type with and without a Guid still form a
    // strict weak order as map keys need.
    if (!isStoreyType(type) && (guid.isValid() || other.guid.isValid()))
        return guid < other.guid;
    return getIndex() < other.getIndex();
}

bool DatabaseLink::isSameDatabase(const DatabaseLink& other) const
{
    const bool planOrModel =
        (type == FloorPlan || type == Model3D) && (other.type == FloorPlan || other.type == Model3D);
    if (type != other.type && !planOrModel)
        return false;
    return !isGuidIdentified() || guid == other.guid;
}

}  // namespace orvanta
