#pragma once

// The base of the navigator entries that a publisher set publishes: the set
// roots, their folders and their targets.

#include "foundation/Guid.h"

#include <vector>

namespace IO {
class Location;
}

namespace orvanta {

class NavigationData;

/// A navigator entry of the publisher sets.
class DocumentPublisher {
public:
    DocumentPublisher() = default;
    DocumentPublisher(const DocumentPublisher&) = default;
    DocumentPublisher& operator=(const DocumentPublisher&) = default;
    virtual ~DocumentPublisher() = default;

    /// Has the host publish the entry's targets ('PUBL'), into folder when
    /// given; answers whether it did. False without a project or navigator.
    virtual bool publish(const IO::Location* folder) = 0;

protected:
    /// Publishes the targets below item (every level, in walking order) as
    /// targets of the set of setGuid; false when nothing is below item.
    static bool publishBelow(const NavigationData& item, const Guid& setGuid, const IO::Location* folder);
    /// Publishes targets as targets of the set of setGuid.
    static bool publishTargets(const Guid& setGuid, const std::vector<Guid>& targets, const IO::Location* folder);
    /// Answers the root Guid of item's set, found by climbing its parents.
    static Guid findSet(const NavigationData& item);
    /// Answers whether the Host has a project with a navigator.
    static bool canPublish();
};

}  // namespace orvanta
