#pragma once

// The three point chains of a section or elevation marker in plan as a memo
// part: the section line, the line of the view's extent (distance) and the
// depth line, each an open chain without arcs.

#include "elements/Memo.h"
#include "geometry/CadPolygon.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The point counts of the three chains, as the owning element's record holds them.
struct SectionLineCounts {
    std::int16_t section = 0;
    std::int16_t distance = 0;
    std::int16_t depth = 0;
};

/// The section line memo part.
class SectionLineMemo : public Memo {
public:
    /// The host memo mask bits of the part.
    static constexpr std::uint64_t MemoMask = 0xC001;

    /// No chains, not loaded.
    SectionLineMemo() = default;
    /// Deep-copies each chain held and the loaded state.
    SectionLineMemo(const SectionLineMemo& other);
    /// As the copy constructor.
    SectionLineMemo& operator=(const SectionLineMemo& other);
    /// Deletes the chains.
    ~SectionLineMemo() override;

    /// Answers whether a section line of at least two points is held.
    bool isPartValid() const override;
    /// Writes the chains' points into store's section coordinate fields
    /// (distance and depth only when they have points); false without a
    /// valid section line.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds the chains from store with the counts of getPointCounts;
    /// false (no chains, not loaded) without section coordinates or with a
    /// section line of fewer than two points.
    bool loadFrom(MemoStore& store) override;

    /// Loads the part when needed and answers the section line (may be null).
    virtual const CadPolygon* getSectionLine() const;
    /// Loads the part when needed and answers the section line (may be null).
    virtual CadPolygon* getSectionLine();
    /// Loads the part when needed and answers the distance line (may be null).
    virtual const CadPolygon* getDistanceLine() const;
    /// Loads the part when needed and answers the distance line (may be null).
    virtual CadPolygon* getDistanceLine();
    /// Loads the part when needed and answers the depth line (may be null).
    virtual const CadPolygon* getDepthLine() const;
    /// Loads the part when needed and answers the depth line (may be null).
    virtual CadPolygon* getDepthLine();
    /// Takes chain (null allowed) as the section line; marks the part loaded.
    virtual void setSectionLine(CadPolygon* chain);
    /// Takes chain (null allowed) as the distance line; marks the part loaded.
    virtual void setDistanceLine(CadPolygon* chain);
    /// Takes chain (null allowed) as the depth line; marks the part loaded.
    virtual void setDepthLine(CadPolygon* chain);
    /// Answers the part's host memo mask, 0xC001.
    virtual std::uint64_t getMemoMask() const;
    /// Answers the point counts of the chains from the owning element's record.
    virtual SectionLineCounts getPointCounts() const = 0;

protected:
    /// The chains, null when absent.
    std::unique_ptr<CadPolygon> sectionLine;
    std::unique_ptr<CadPolygon> distanceLine;
    std::unique_ptr<CadPolygon> depthLine;

private:
    CadPolygon* loadedChain(std::unique_ptr<CadPolygon> SectionLineMemo::*chain);
    void takeChain(std::unique_ptr<CadPolygon>& held, CadPolygon* chain);
};

}  // namespace orvanta
