#pragma once

// Plain records of the host modeler: vertices, vectors, texture coordinates
// and the model's bounding box.

namespace ModelerAPI {

/// A vertex of a mesh body (model units).
struct Vertex {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A direction of a mesh body (normals).
struct Vector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A texture coordinate of a polygon's vertex.
struct TextureCoordinate {
    double u = 0.0;
    double v = 0.0;
};

/// Coordinate systems in which the modeler hands out vertices and vectors.
enum class CoordinateSystem { ElemLocal = 0, World = 1 };

}  // namespace ModelerAPI

/// The modeler's box: x min, y min, x max, y max, z min, z max.
struct Box3D {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
};
