#pragma once

// The stand-in host's stored 2D primitive records per element, replayed into
// the caller's callback by the primitive request.

#include "api/RequestRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace API {

class HostProject;

/// Primitive data of the open project.
class PrimitiveStore {
public:
    PrimitiveStore() = default;
    PrimitiveStore(const PrimitiveStore&) = delete;
    PrimitiveStore& operator=(const PrimitiveStore&) = delete;

    /// Replaces the content by the project file's "primitives" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "primitives" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;
};

/// Answers a request of an add-on that this store serves: true when selector is
/// one of them (its result in *result), false otherwise.
bool answerPrimitiveRequest(HostProject& project, Selector selector, void* parameter1, void* parameter2,
                         ErrorCode* result);

}  // namespace API
