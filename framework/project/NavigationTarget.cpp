/*
 * Makes layout, master-layout and publisher-set navigator targets from host records and keeps a
 * layout's database reference matched to its record.
 */
#include "project/NavigationTarget.h"

#include "runtime/Host.h"

namespace orvanta {

LayoutTarget::LayoutTarget(const API::NavigatorItem& record)
    : NavigationTarget(record, LayoutMapNumber), database(record.database, 0)
{
}

LayoutTarget::LayoutTarget(const String& name, const String& id)
    : NavigationTarget(makeRecord(name, id, LayoutType), LayoutMapNumber)
{
}

void LayoutTarget::setDatabase(const DatabaseLink& link)
{
    // Any other link type returns early, leaving both the record and the member unchanged.
    if (link.getType() != DatabaseLink::Layout)
        return;
    record.database.typeCode = DatabaseLink::Layout;
    record.database.guid = Host::toGuidRecord(link.getGuid());
    database = link;
}

MasterLayout::MasterLayout(const API::NavigatorItem& record)
    : NavigationTarget(record, LayoutMapNumber), database(record.database, 0)
{
}

bool PublisherTarget::publish(const IO::Location* folder)
{
    // Publishes only this target's Guid within its own set, and only when publishing is allowed.
    return canPublish() && publishTargets(findSet(*this), {getGuid()}, folder);
}

}  // namespace orvanta
