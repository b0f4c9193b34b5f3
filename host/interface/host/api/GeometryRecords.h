#pragma once

// The host interface's geometry records: plan and 3D coordinates, segments,
// boxes, the 3x4 transformation and the 3D window's projection record. All
// are plain field records; the host copies them by value.

#include <cstddef>
#include <cstdint>

/// A plan coordinate (model units).
struct API_Coord {
    double x = 0.0;
    double y = 0.0;
};

/// The second plan record kind of the host: same layout as API_Coord.
struct API_Vector {
    double x = 0.0;
    double y = 0.0;
};

/// A 3D coordinate (model units).
struct API_Coord3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// The second 3D record kind of the host: same layout as API_Coord3D.
struct API_Vector3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A plan segment of two coordinates (32 bytes).
struct API_Sector {
    API_Coord c1;
    API_Coord c2;
};

/// A plan box: x min, y min, x max, y max.
struct API_Box {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

/// A 3D box in the order x1, y1, z1, x2, y2, z2 (element bounds).
struct API_Box3D {
    double xMin = 0.0;
    double yMin = 0.0;
    double zMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double zMax = 0.0;
};

/// The 16-byte head of a 3D component record.
struct API_ComponentHead {
    std::int32_t typeID = 0;
    std::int32_t index = 0;
    std::int32_t reserved[2] = {0, 0};
};

/// A 3D vertex of the host's 3D component store: the head, then x, y, z.
struct API_VertType {
    API_ComponentHead head;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// The vertex data of a 3D component as the element model reads it; same
/// layout as API_VertType.
struct API_VertexData {
    API_ComponentHead head;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A polygon of the host's 3D component store: its edge records run from
/// firstEdge to lastEdge.
struct API_PgonType {
    API_ComponentHead head;
    std::int32_t id = 0;
    std::int32_t status = 0;
    std::int32_t firstEdge = 0;
    std::int32_t lastEdge = 0;
    std::int32_t normalIndex = 0;
    std::int16_t material = 0;
};

/// A 3x4 transformation: three rows of four, the translation in column 3.
struct API_Tranmat {
    double tmx[12] = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
};

/// Size of the perspective block of the projection record.
constexpr std::size_t API_PerspectiveBlockSize = 248;
/// Size of the axonometric block of the projection record.
constexpr std::size_t API_AxonometricBlockSize = 312;

/// The 3D window's projection record (352 bytes): the perspective flag, 39
/// filler bytes, then the perspective or the axonometric block at offset 40.
struct API_3DProjectionInfo {
    bool isPersp = false;
    unsigned char filler[39] = {};
    union Block {
        unsigned char persp[API_PerspectiveBlockSize];
        unsigned char axono[API_AxonometricBlockSize];
    } u = {};
};

static_assert(sizeof(API_Coord) == 16);
static_assert(sizeof(API_Coord3D) == 24);
static_assert(sizeof(API_Sector) == 32);
static_assert(sizeof(API_ComponentHead) == 16);
static_assert(sizeof(API_VertType) == 40);
static_assert(sizeof(API_Tranmat) == 96);
static_assert(offsetof(API_3DProjectionInfo, u) == 40);
static_assert(sizeof(API_3DProjectionInfo) == 352);
