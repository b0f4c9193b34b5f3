#pragma once

// The level points of a mesh as a memo part: level lines inside the outline
// (contours, each a polyline of points with levels) and single spot levels,
// read from and written to the host memo's meshLevelCoords and meshLevelEnds.

#include "elements/Memo.h"
#include "geometry/CadPolygon.h"
#include "geometry/PolyVector.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The mesh's level memo part.
class MeshMemo : public Memo {
public:
    /// The host memo mask bit of the part.
    static constexpr std::uint64_t MemoMask = 0x20;

    /// No contours, no spot levels, not loaded.
    MeshMemo();
    /// Deep-copies the contours and the spot levels.
    MeshMemo(const MeshMemo& other);
    MeshMemo& operator=(const MeshMemo&) = delete;
    /// Deletes the contours and the spot levels.
    ~MeshMemo() override;

    /// Always true.
    bool isPartValid() const override;
    /// Writes every contour, then every spot level as a line of one point;
    /// writes nothing without either. Answers true.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds both lists from store: a line of fewer than two points is a
    /// spot level (when it has one), any other a contour. Answers true.
    bool loadFrom(MemoStore& store) override;
    /// Answers the part's mask, 0x20.
    virtual std::uint64_t getMask() const;

    /// Answers the number of contours.
    std::int32_t getContourCount() const;
    /// Answers the contour at index, kept by the part. Throws "out_of_range"
    /// "MeshMemo::getContour" for an index outside the list.
    CadPolygon* getContour(std::int32_t index) const;
    /// Appends polygon (the part takes it); null is ignored.
    void addContour(CadPolygon* polygon);
    /// Replaces the contour at index by polygon (the part takes it). Throws
    /// "out_of_range" "MeshMemo::setContour" for null or an index outside.
    void setContour(CadPolygon* polygon, std::int32_t index);
    /// Deletes the contour at index. Throws "out_of_range"
    /// "MeshMemo::deleteContour" for an index outside the list.
    void deleteContour(std::int32_t index);
    /// Deletes every contour.
    void clearContours();
    /// Answers the number of spot levels, with every contour vertex (holes
    /// included) when withContours is set.
    std::int32_t getLevelPointCount(bool withContours) const;
    /// Answers the spot level at index, kept by the part. Throws
    /// "out_of_range" "MeshMemo::getSpotLevel" for an index outside.
    PolyPoint* getSpotLevel(std::int32_t index) const;
    /// Appends point as a spot level (the part takes it); null is ignored.
    void addSpotLevel(PolyPoint* point);
    /// Deletes the spot level at index. Throws "out_of_range"
    /// "MeshMemo::deleteSpotLevel" for an index outside the spot levels.
    void deleteSpotLevel(std::int32_t index);
    /// Deletes every spot level.
    void clearSpotLevels();

protected:
    /// The contours, null until the first.
    std::unique_ptr<PolyVector> contours;
    /// The spot levels as the vertices of one polygon, null until the first.
    std::unique_ptr<CadPolygon> spotLevels;
};

}  // namespace orvanta
