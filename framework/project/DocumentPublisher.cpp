/*
 * Implements the publishing helpers shared by the publisher-set navigator entries. Each helper
 * reaches the current project's navigator, gathers the Guids of the targets below an entry, and
 * hands them to the host's publish request with the set's Guid and an optional folder. Everything
 * depends on Host having a project with a navigator; publishBelow checks for one itself and
 * answers false without it.
 */
#include "project/DocumentPublisher.h"

#include "runtime/Host.h"
#include "host/gsroot/Array.h"
#include "project/NavigationTarget.h"
#include "project/Navigator.h"
#include "project/Project.h"

#include <memory>

namespace orvanta {

namespace {

Navigator* currentNavigator()
{
    Project* project = Host::get().getProject();
    return project != nullptr ? project->getNavigator() : nullptr;
}

}  // namespace

bool DocumentPublisher::canPublish()
{
    return currentNavigator() != nullptr;
}

bool DocumentPublisher::publishBelow(const NavigationData& item, const Guid& setGuid, const IO::Location* folder)
{
    Navigator* navigator = currentNavigator();
    if (navigator == nullptr)
        return false;
    // Walks from item through its siblings and, with the true flag, collects the nodes it reaches;
    // a null or empty result means there is nothing to publish.
    const Navigator::NodeListPointer below =
        navigator->collect(Navigator::iterator(std::make_unique<Navigator::Node>(item), Navigator::WalkSiblings), true);
    if (below == nullptr || below->empty())
        return false;
    std::vector<Guid> targets;
    // Only nodes whose item is a PublisherTarget add a Guid, so folders and other entries in the
    // walk are skipped.
    for (const Navigator::Node& node : *below)
        if (dynamic_cast<const PublisherTarget*>(node.getItem().get()) != nullptr)
            targets.push_back(node.getItem()->getGuid());
    return publishTargets(setGuid, targets, folder);
}

bool DocumentPublisher::publishTargets(const Guid& setGuid, const std::vector<Guid>& targets,
                                       const IO::Location* folder)
{
    // Targets keep the caller's order; an empty vector still sends a request with no targets.
    GS::Array<API::GuidRecord> guids;
    for (const Guid& target : targets)
        guids.Push(Host::toGuidRecord(target));
    API::PublishRecord record;
    record.set = Host::toGuidRecord(setGuid);
    // The host gets a copy of its own, freed when it has answered.
    const std::unique_ptr<IO::Location> copy = folder != nullptr ? std::make_unique<IO::Location>(*folder) : nullptr;
    record.folder = copy.get();
    return Host::call<Requests::Publish>(&record, &guids) == API::NoError;
}

Guid DocumentPublisher::findSet(const NavigationData& item)
{
    Navigator::Node cursor(item);
    // Climbs one parent at a time until no valid parent is left, so cursor ends on the topmost
    // node, whose Guid names the set.
    for (Navigator::Node above = Navigator::Node::parent(cursor); above.isValid();
         above = Navigator::Node::parent(cursor))
        cursor = above;
    return cursor->getGuid();
}

}  // namespace orvanta
