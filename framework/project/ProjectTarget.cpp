/*
 * Resolves a project-map item's record into host objects: the storey through the host's Plan, for
 * floor plan items only, and the drawing through the host's current Project.
 */
#include "project/ProjectTarget.h"

#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "project/Plan.h"
#include "project/Project.h"

namespace orvanta {

ProjectTarget::ProjectTarget(const API::NavigatorItem& record)
    : NavigationTarget(record, ProjectMapNumber), database(record.database, record.storey)
{
}

Storey* ProjectTarget::getStorey() const
{
    // Only floor plan items look up a storey. Every other kind answers null, whatever its record's
    // storey field holds.
    if (database.getType() != DatabaseLink::FloorPlan)
        return nullptr;
    Plan* plan = Host::get().getPlan();
    return plan != nullptr ? plan->findStorey(record.storey) : nullptr;
}

void ProjectTarget::setStorey(const Storey& storey)
{
    if (database.getType() == DatabaseLink::FloorPlan)
        record.storey = static_cast<std::int16_t>(storey.getIndex());
}

Drawing* ProjectTarget::findDrawing(const DatabaseLink& link)
{
    Project* project = Host::get().getProject();
    return project != nullptr ? project->findDrawing(link) : nullptr;
}

PlanTarget::PlanTarget(const API::NavigatorItem& record) : DrawingTarget<Plan>(record) {}

}  // namespace orvanta
