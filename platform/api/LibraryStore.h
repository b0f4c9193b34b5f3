#pragma once

// The stand-in host's loaded library: library parts with their kinds, names,
// identities, parameters and sections, and the loaded library folders.

#include "api/RequestRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace API {

class HostProject;

/// Library data of the open project.
class LibraryStore {
public:
    LibraryStore() = default;
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    /// Replaces the content by the project file's "library" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "library" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;
};

/// Answers a request of an add-on that this store serves: true when selector is
/// one of them (its result in *result), false otherwise.
bool answerLibraryRequest(HostProject& project, Selector selector, void* parameter1, void* parameter2,
                         ErrorCode* result);

}  // namespace API
