#pragma once

// The stand-in host's element quantities (per-type blocks and composite
// entries) and the zone room relations.

#include "api/RequestRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace API {

class HostProject;

/// Quantity data of the open project.
class QuantityStore {
public:
    QuantityStore() = default;
    QuantityStore(const QuantityStore&) = delete;
    QuantityStore& operator=(const QuantityStore&) = delete;

    /// Replaces the content by the project file's "quantities" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "quantities" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;
};

/// Answers a request of an add-on that this store serves: true when selector is
/// one of them (its result in *result), false otherwise.
bool answerQuantityRequest(HostProject& project, Selector selector, void* parameter1, void* parameter2,
                         ErrorCode* result);

}  // namespace API
