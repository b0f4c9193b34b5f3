#pragma once

// The stand-in host's 3D component store per element (bodies, polygons,
// edges, vertices, vectors, materials) and the modeler's objects of the 3D window.

#include "api/RequestRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace API {

class HostProject;

/// Model3D data of the open project.
class Model3DStore {
public:
    Model3DStore() = default;
    Model3DStore(const Model3DStore&) = delete;
    Model3DStore& operator=(const Model3DStore&) = delete;

    /// Replaces the content by the project file's "model3d" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "model3d" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;
};

/// Answers a request of an add-on that this store serves: true when selector is
/// one of them (its result in *result), false otherwise.
bool answerModel3DRequest(HostProject& project, Selector selector, void* parameter1, void* parameter2,
                         ErrorCode* result);

}  // namespace API
