#pragma once

// The point part of a linear or level dimension's memo: the points the
// dimension measures, loaded from the host memo through the owning element on
// first use and written back in order.

#include "elements/DimensionPoint.h"
#include "elements/Memo.h"
#include "foundation/Containers.h"

#include <cstdint>

namespace orvanta {

class ElementLink;

/// The dimension points of a dimension's memo.
class DimensionMemo : public Memo {
public:
    /// The points, owned; an entry may be null.
    using PointList = Vector<DimensionPoint>;

    /// The host memo mask of the part.
    static constexpr std::uint64_t PartMask = 0x3fffffffbfffffffULL;

    /// No points, not loaded.
    DimensionMemo() = default;
    /// Copies the loaded state and clones every point.
    DimensionMemo(const DimensionMemo& other) = default;
    /// Copies the loaded state, deletes its points and clones other's.
    DimensionMemo& operator=(const DimensionMemo& other);
    ~DimensionMemo() override;

    /// Does nothing.
    virtual void resetPart();
    /// Answers whether the part holds at least two points.
    bool isPartValid() const override;
    /// Writes the points into the store's point handle in order; writes
    /// nothing without points. Always true.
    bool storeTo(MemoStore& store) const override;
    /// Deletes the points and reads one per whole record of the store's point
    /// handle; loaded and true when there was at least one.
    bool loadFrom(MemoStore& store) override;

    /// Puts point (taken over) in place of the point at index, which is
    /// deleted; nothing for a null point, an index past the end or the same
    /// point.
    virtual void setPoint(DimensionPoint* point, std::uint32_t index);
    /// Inserts point (taken over) before index; appends for an index at or
    /// past the end; nothing for a null point.
    virtual void insertPoint(DimensionPoint* point, std::uint32_t index);
    /// Appends point (taken over); nothing for a null point.
    virtual void appendPoint(DimensionPoint* point);
    /// Empties the list; with release the points are left to their other owner.
    virtual void clearPoints(bool release);
    /// Deletes and removes the point at index; nothing past the end.
    virtual void removePoint(std::uint32_t index);
    /// Answers the part's host memo mask.
    virtual std::uint64_t getPartMask() const { return PartMask; }

    /// Answers the point at index (not owned); null past the end.
    DimensionPoint* getPoint(std::uint32_t index);
    /// Answers the number of points.
    std::uint32_t getPointCount();
    /// Answers the index of the first point at or after start whose link
    /// equals link; -1 when there is none.
    std::int32_t findPoint(const ElementLink& link, std::uint32_t start);
    /// Deletes every point.
    void removeAllPoints();

private:
    // Loads the part once; a list changed here is not read over again.
    void load();

    PointList points;
};

}  // namespace orvanta
