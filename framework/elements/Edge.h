#pragma once

#include <climits>
#include <cstdint>
#include <memory>

namespace ModelerAPI {
class Edge;
class MeshBody;
}  // namespace ModelerAPI

namespace orvanta {

class Pen;

/// One edge of a 3D body, read from a host mesh body or from a stored copy.
/// Vertex and face numbers count from 0; an Edge with neither source is empty.
class Edge {
public:
    /// The face number meaning none.
    static constexpr std::int32_t NoFace = INT_MAX;
    /// Status bits of a stored edge.
    static constexpr std::int32_t Invisible = 1;
    static constexpr std::int32_t VisibleIfContour = 2;

    /// The stored form of an edge.
    class Data {
    public:
        /// An edge between two vertices (from 0) with no faces yet.
        Data(std::int32_t status, std::int16_t colour, std::int32_t vertex1, std::int32_t vertex2)
            : status(status), vertex1(vertex1), vertex2(vertex2), colour(colour)
        {
        }

        std::int32_t status;
        std::int32_t vertex1;
        std::int32_t vertex2;
        /// The highest-numbered face using the edge (NoFace: none).
        std::int32_t face1 = NoFace;
        /// The next face using the edge (NoFace: none).
        std::int32_t face2 = NoFace;
        std::int16_t colour;
    };

    /// An empty edge.
    Edge() = default;
    /// A stored edge.
    explicit Edge(std::shared_ptr<Data> data);
    /// The host edge of an index (from 0) of a mesh body.
    Edge(const ModelerAPI::MeshBody& body, std::int32_t index);

    /// Answers whether the edge has no source.
    bool isEmpty() const { return !hostEdge && !data; }
    /// Answers the first vertex's index (from 0).
    std::int32_t getVertex1() const;
    /// Answers the second vertex's index (from 0).
    std::int32_t getVertex2() const;
    /// Answers the first face's index (from 0; NoFace for none on a stored edge).
    std::int32_t getFace1() const;
    /// Answers the second face's index (from 0; NoFace for none on a stored edge).
    std::int32_t getFace2() const;
    /// Answers whether the edge is not drawn.
    bool isInvisible() const;
    /// Answers whether the edge is drawn only where it forms a contour.
    bool isVisibleIfContour() const;
    /// Answers the status: stored as kept; host 2 when visible if contour plus 1 when invisible.
    std::int32_t getStatus() const;
    /// Answers the edge's pen.
    Pen getPen() const;
    /// Answers the stored data (null for a host or empty edge).
    const std::shared_ptr<Data>& getData() const { return data; }

private:
    std::shared_ptr<ModelerAPI::Edge> hostEdge;
    std::shared_ptr<Data> data;
};

}  // namespace orvanta
