#pragma once

// The plan polygon of an element as a memo part: outline, holes, arc edges,
// vertex ids and (where the host memo carries them) z values, converted to
// and from the host memo's coords, pends, parcs, vertexIDs and meshPolyZ.
// Element classes with a plan polygon mix it in beside Element; memo classes
// with richer vertices derive from it and override its hooks.

#include "host/api/ElementRecords.h"
#include "elements/Memo.h"
#include "geometry/CadPolygon.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The polygon memo part.
class PolygonMemo : public Memo {
public:
    /// The data addresses of the locked polygon fields; null where absent.
    struct Fields {
        API_Coord* coords = nullptr;
        std::int32_t* pends = nullptr;
        API::PolyArc* parcs = nullptr;
        std::int32_t* vertexIds = nullptr;
        double* z = nullptr;
    };

    /// The polygon handles of a memo; null where absent.
    struct Handles {
        GSHandle coords = nullptr;
        GSHandle pends = nullptr;
        GSHandle parcs = nullptr;
        GSHandle vertexIds = nullptr;
    };

    /// The host memo mask bit of the part.
    static constexpr std::uint64_t MemoMask = 1;

    /// No polygon, not loaded.
    PolygonMemo() = default;
    /// Deep-copies the polygon and copies the vertex-id flag and the loaded
    /// state; the stored header is not copied.
    PolygonMemo(const PolygonMemo& other);
    /// As the copy constructor.
    PolygonMemo& operator=(const PolygonMemo& other);
    /// Deletes the polygon.
    ~PolygonMemo() override;

    /// Answers whether a polygon is held that has enough vertices.
    bool isPartValid() const override;
    /// Writes the polygon into store's polygon fields; false (nothing
    /// written) without a valid polygon, when prepareStore refuses or when
    /// nothing would be written.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds the polygon from store's polygon fields; false (no polygon,
    /// not loaded) for a malformed memo.
    bool loadFrom(MemoStore& store) override;

    /// Loads the part when needed and answers the polygon (may be null),
    /// owned by the memo.
    virtual CadPolygon* getPolygon();
    /// Loads the part when needed and answers the polygon (may be null),
    /// owned by the memo.
    virtual const CadPolygon* getPolygon() const;
    /// Takes polygon (null allowed) as the held one and marks the part loaded.
    virtual void adoptPolygon(CadPolygon* polygon);
    /// Holds a copy of polygon and marks the part loaded.
    virtual void setPolygon(const CadPolygon& polygon);
    /// Answers the part's host memo mask, 1.
    virtual std::uint64_t getMemoMask() const;
    /// Answers a new vertex for the coordinate index of store; subclasses
    /// answer richer vertices.
    virtual PolyPoint* makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point, std::int32_t vertexId,
                                  double arcAngle);
    /// Runs before the handles are allocated; false makes storeTo fail.
    virtual bool prepareStore(API::PolygonHeader& header, MemoStore& store) const;
    /// Runs after each vertex is written at the coordinate index.
    virtual void storeVertex(const PolyPoint& vertex, MemoStore& store, std::int32_t index) const;
    /// Answers whether the polygon is closed; true.
    virtual bool isClosed() const;
    /// Answers whether the coordinates start behind a leading entry; true.
    virtual bool hasLeadingCoordinate() const;
    /// Answers whether each stored contour repeats its first point; isClosed.
    virtual bool outlineRepeatsFirstPoint() const;
    /// Answers whether the holes are stored; isClosed.
    virtual bool storesHoles() const;
    /// Answers the header storeTo counts into.
    virtual API::PolygonHeader& getStoredHeader(MemoStore& store) const;
    /// Answers the polygon header of the owning element's host record.
    virtual API::PolygonHeader& getHostHeader(MemoStore& store) = 0;
    /// Gives store new polygon handles for header's counts (meshPolyZ only
    /// resized when present) and locks them; false when header counts no
    /// coordinate or no contour.
    virtual bool allocateHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const;
    /// Locks store's polygon fields and answers their addresses; false when
    /// header counts no coordinate or contour, arcs without parcs, or coords
    /// or pends is missing.
    virtual bool lockHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const;
    /// Unlocks store's polygon fields.
    virtual void unlockHandles(MemoStore& store) const;
    /// Answers store's polygon handles, which loading measures; parts that
    /// keep them elsewhere answer theirs.
    virtual Handles getHandles(MemoStore& store) const;

    /// Fills header with the counts storeTo writes (all 0 without a polygon).
    void getHostCounts(API::PolygonHeader& header) const;
    /// Answers whether the store last loaded from had vertex ids.
    bool hadVertexIds() const { return hasVertexIds; }

protected:
    /// The polygon, null when none.
    std::unique_ptr<CadPolygon> polygon;

private:
    /// The polygon as counted for the host, after the vertex ids are assigned.
    const CadPolygon* countInto(API::PolygonHeader& header) const;

    mutable API::PolygonHeader storedHeader{};
    bool hasVertexIds = false;
};

/// A polygon memo over a polygon header of its own: turns polygon fields the
/// host hands over into a CadPolygon.
class PolygonConstructor : public PolygonMemo {
public:
    /// Answers its own header.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Does nothing: there is no owner to load from.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;
    /// Takes the polygon out (the constructor no longer holds it); may be null.
    CadPolygon* releasePolygon();

private:
    API::PolygonHeader header{};
};

/// Answers a new polygon (caller owns) built by constructor from header and
/// the handles, which stay the caller's; null when they do not form one.
CadPolygon* buildPolygon(PolygonConstructor& constructor, const API::PolygonHeader& header, GSHandle coords,
                         GSHandle pends, GSHandle parcs);

}  // namespace orvanta
