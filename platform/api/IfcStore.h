#pragma once

// The stand-in host's IFC data per element: properties, attributes and
// classification references.

#include "api/RequestRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace API {

class HostProject;

/// Ifc data of the open project.
class IfcStore {
public:
    IfcStore() = default;
    IfcStore(const IfcStore&) = delete;
    IfcStore& operator=(const IfcStore&) = delete;

    /// Replaces the content by the project file's "ifc" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "ifc" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;
};

/// Answers a request of an add-on that this store serves: true when selector is
/// one of them (its result in *result), false otherwise.
bool answerIfcRequest(HostProject& project, Selector selector, void* parameter1, void* parameter2,
                         ErrorCode* result);

}  // namespace API
