#pragma once

#include "host/api/Model3DRecords.h"
#include "elements/Body.h"
#include "geometry/Matrix4x4.h"

#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace orvanta {

/// Fills a stored body from the host's 3D component store. The component
/// indices of a body's parts count within the body read last, so nothing
/// else may read 3D components while a builder runs.
class Builder {
public:
    /// The answer of addEdge and addVertex when the host failed.
    static constexpr std::int32_t Failed = INT_MAX;

    /// Which host edges and vertices outside the body's counts are stored
    /// already, under their local numbers: (kind 4, host index) -> signed
    /// edge number from 1, (kind 5, host index) -> vertex index from 0.
    class IndexLink {
    public:
        virtual ~IndexLink() = default;
        std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> items;
    };

    /// Reads the 3D component of kind and index into record; false on a host error.
    static bool readComponent(std::int32_t kind, std::int32_t index, API::Component3DRecord& record);

    /// A builder of target from the body record read just before.
    Builder(const API::BodyType& record, Body::Data& target);

    /// Reads every polygon of the body into target; false when the body has
    /// no polygon, edge or vertex, or when a host read failed.
    bool build();
    /// Reads a polygon (from 1) with its edges as a face; false on a host error.
    bool addPolygon(std::int32_t polygon);
    /// Stores a host edge (signed index) once; answers its signed local number
    /// (from 1), or Failed.
    std::int32_t addEdge(std::int32_t edge);
    /// Stores a host vertex (from 1) once; answers its local index (from 0), or Failed.
    std::int32_t addVertex(std::int32_t vertex);

private:
    // Reads a component into the builder's record, its part of kind cleared
    // first as in a new record; false on a host error.
    bool read(std::int32_t kind, std::int32_t index);

    const API::BodyType& record;
    /// One record for every read: a new one is large to clear. What a read
    /// answers is copied out before the next one.
    API::Component3DRecord component;
    Body::Data& target;
    /// The edges and vertices whose host indices the lists below do not reach.
    IndexLink index;
    /// By host index within the body's counts, as build() sizes them: an
    /// edge's signed number and a vertex's index plus 1, 0 while not stored.
    /// A body's parts are mostly numbered so, and a list costs no allocation
    /// per part as the map does.
    std::vector<std::int32_t> edgeNumbers;
    std::vector<std::int32_t> vertexNumbers;
    Matrix4x4 transform;
    bool isIdentity = false;
};

}  // namespace orvanta
