#pragma once

// What the plan elements drawn from their record part share: the pen, line
// type and arrow pen words of lines, polylines and splines, and the arrow
// of those with one (lines, splines, labels, radial dimensions). part names
// the element's part of the host record.

#include "attributes/ArrowStyle.h"
#include "elements/DraftingRoles.h"
#include "elements/PlanRoles.h"

#include <cstdint>

namespace orvanta {

/// An element class extending Base (a RecordElement) whose record part has
/// an arrow.
template <class Base, auto part>
class ArrowedElement : public Base {
public:
    /// Roles 0 and 1: a new arrow style of the part's arrow; null otherwise.
    ArrowStyle* getArrowStyle(std::int32_t role) const override
    {
        return isPlanRole(role) ? new ArrowStyle((this->record.*part).arrow) : nullptr;
    }
    /// Roles 0 and 1 write the part's arrow.
    void setArrowStyle(const ArrowStyle& style, std::int32_t role) override
    {
        if (isPlanRole(role))
            style.writeTo((this->record.*part).arrow);
    }

protected:
    using Base::Base;
};

/// An element class extending Base (a RecordElement) drawn with the pen and
/// line type words and the arrow pen of its record part.
template <class Base, auto part>
class DraftedElement : public Base {
public:
    /// Roles 0 and 1: the pen word; 17: the arrow's pen; an empty pen
    /// otherwise. Owned by the caller.
    Pen* getPen(std::int32_t role) const override
    {
        const auto& drawn = this->record.*part;
        return draftingPen(drawn.pen, drawn.arrow.pen, role);
    }
    /// Sets the field getPen answers for role.
    void setPen(const Pen& pen, std::int32_t role) override
    {
        auto& drawn = this->record.*part;
        setDraftingPen(drawn.pen, drawn.arrow.pen, pen, role);
    }
    /// Roles 0 and 1: the line type; an empty one otherwise. Owned by the caller.
    LineStyle* getLineStyle(std::int32_t role) const override
    {
        return draftingLineStyle((this->record.*part).lineStyle, role);
    }
    /// Roles 0 and 1 write the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override
    {
        setDraftingLineStyle((this->record.*part).lineStyle, style, role);
    }

protected:
    using Base::Base;
};

}  // namespace orvanta
