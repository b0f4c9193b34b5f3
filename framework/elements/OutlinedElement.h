#pragma once

// What slabs and roofs share as elements laid out by one bordered outline:
// the outline memo part itself, and the element operations it answers
// (location, outline, holes, loading and writing the memo).

#include "elements/BorderedPolygonMemo.h"
#include "elements/Element.h"
#include "geometry/CadPolygon.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// An element class extending Base whose place and shape are a bordered
/// outline polygon.
template <class Base>
class OutlinedElement : public Base, public BorderedPolygonMemo {
public:
    /// Answers the number of holes of the outline; 0 without one.
    std::int32_t getHoleCount() const override
    {
        const CadPolygon* outline = this->getPolygon();
        return outline != nullptr ? outline->getHoleCount() : 0;
    }
    /// Answers the outline's first vertex at the absolute bottom elevation;
    /// the origin without one.
    CadPoint getLocation() const override
    {
        const CadPolygon* outline = this->getPolygon();
        if (outline == nullptr || outline->getVertexCount() == 0)
            return CadPoint();
        const PolyPoint& first = (*outline)[0];
        return CadPoint(first.getX(), first.getY(), this->getBottomElevation(true));
    }
    /// Answers a copy of the outline (without edge data), null without one.
    std::unique_ptr<CadPolygon> getOutline() const override
    {
        const CadPolygon* outline = this->getPolygon();
        return outline != nullptr ? std::unique_ptr<CadPolygon>(outline->clone()) : nullptr;
    }
    /// Moves the outline by the step from getLocation to location, then sets
    /// the bottom elevation to its z.
    void setLocation(const CadPoint& location) override
    {
        const CadPoint step = location - getLocation();
        if (CadPolygon* outline = this->getPolygon())
            *outline += step;
        this->setBottomElevation(location.getZ(), true);
    }
    /// Adds the outline part's bits (unless bulk loading) when it is not
    /// loaded and valid, and reads it from store (fetched when null).
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override
    {
        Element::loadMemo(mask, store);
        loadOutline(*this, mask, store);
    }
    /// A new memo holding the outline and its edge data with mask set to the
    /// bits of what it holds; null and 0 when it fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override { return makeOutlineMemo(mask); }
    /// Marks outline (null allowed) closed and takes it.
    void adoptPolygon(CadPolygon* outline) override
    {
        if (outline != nullptr)
            outline->setClosed(true);
        BorderedPolygonMemo::adoptPolygon(outline);
    }

protected:
    using Base::Base;
};

}  // namespace orvanta
