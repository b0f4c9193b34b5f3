#pragma once

#include "geometry/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModelerAPI {
class ConvexPolygon;
}

namespace orvanta {

/// One convex part of a face: either a host convex polygon or a stored list
/// of vertex indices (counted from 0).
class SimpleFace {
public:
    /// The stored vertex indices of a convex part.
    class Data {
    public:
        /// No vertices.
        Data() = default;
        /// Destroys the Data.
        virtual ~Data() = default;

        /// Answers the number of vertex indices.
        std::int32_t getVertexCount() const;
        /// The vertex index at the position; throws TracedException
        /// ("out_of_range", "SimpleFace::Data::vertex") outside the list.
        std::uint32_t vertex(std::int32_t position) const;
        /// Appends a vertex index.
        void addVertex(std::uint32_t index);

    private:
        std::vector<std::uint32_t> vertices;
    };

    /// A face of the given data.
    explicit SimpleFace(std::shared_ptr<Data> data);
    /// A face over a modeler polygon.
    explicit SimpleFace(std::shared_ptr<ModelerAPI::ConvexPolygon> polygon);
    /// A face over a modeler polygon, with stored data beside it; the polygon answers first.
    SimpleFace(std::shared_ptr<ModelerAPI::ConvexPolygon> polygon, std::shared_ptr<Data> data);
    /// A copy of other.
    SimpleFace(const SimpleFace& other) = default;
    /// Takes other's value; answers this one.
    SimpleFace& operator=(const SimpleFace& other) = default;
    /// Destroys the SimpleFace.
    virtual ~SimpleFace() = default;

    /// The number of vertices (0 with neither part).
    std::int32_t getVertexCount() const;
    /// The vertex index (from 0) at a position; a stored position outside the
    /// list throws ("out_of_range", "SimpleFace::Data::vertex").
    std::uint32_t vertex(std::int32_t position) const;
    /// The host's normal at the vertex of a position; zero for a stored part.
    Vector3 getNormal(std::int32_t position) const;

private:
    std::shared_ptr<ModelerAPI::ConvexPolygon> polygon;
    std::shared_ptr<Data> data;
};

}  // namespace orvanta
