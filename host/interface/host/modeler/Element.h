#pragma once

#include "host/api/RequestRecords.h"
#include "host/modeler/MeshBody.h"

#include <cstdint>
#include <vector>

namespace ModelerAPI {

/// One element of a host 3D model: its Guid and its mesh bodies, numbered
/// from 1. A body number outside the element throws std::out_of_range.
class Element {
public:
    Element() = default;
    /// An element of guid without bodies.
    explicit Element(const API::GuidRecord& guid) : guid(guid) {}

    /// Answers the element's Guid.
    const API::GuidRecord& GetElemGuid() const { return guid; }
    /// Answers the number of mesh bodies.
    std::int32_t GetMeshBodyCount() const;
    /// Fills the mesh body of a number counted from 1.
    void GetMeshBody(std::int32_t index, MeshBody* body) const;

    /// Appends a mesh body and answers its number (from 1).
    std::int32_t AddMeshBody(const MeshBody& body);

private:
    API::GuidRecord guid;
    std::vector<MeshBody> bodies;
};

}  // namespace ModelerAPI
