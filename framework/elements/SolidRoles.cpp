/*
 * Builds the attributes that solid bodies answer by role and writes them back into record fields.
 * Each reader hands the caller a new heap object that is either the element's own value or one
 * taken from the building material of the given index. The two writers do the reverse, putting a
 * finish's or line style's index into the record.
 */
#include "elements/SolidRoles.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/SurfaceOverride.h"

namespace orvanta::solidroles {

namespace {

// Wraps a material index as a Material attribute; both the cut fill pen and the surface fallbacks
// read through it.
Material materialOf(std::int16_t index)
{
    return Material(AttributeLink(index, AttributeType::Material));
}

}  // namespace

Pen* cutFillPen(std::int16_t material, bool own, std::int16_t ownPen, bool background)
{
    // An own pen wins outright, so the material is never looked up in that case.
    if (own)
        return new Pen(AttributeLink(ownPen, AttributeType::Pen));
    const Material source = materialOf(material);
    return new Pen(background ? source.getCutFillBackgroundPen() : source.getCutFillPen());
}

Finish* finishOf(const API::OwnSurface* surface, std::int16_t material)
{
    // A null surface, or one whose overridden byte is zero, falls back to the material's surface.
    if (surface != nullptr && surface->overridden != 0)
        return SurfaceOverride::finishWith(surface->index, 1);
    return new Finish(materialOf(material).getSurface());
}

void write(const Finish& finish, API::OwnSurface& surface)
{
    SurfaceOverride::write(finish, surface.index, surface.overridden);
}

LineStyle* lineStyleOf(std::int32_t lineStyle, std::int32_t lineStyle4, std::int32_t role)
{
    // Roles other than 0, 1 and 4 keep index 0.
    std::int16_t index = 0;
    if (role == 0 || role == 1)
        index = static_cast<std::int16_t>(lineStyle);
    else if (role == 4)
        index = static_cast<std::int16_t>(lineStyle4);
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void writeLineStyle(const LineStyle& style, std::int32_t role, std::int32_t& lineStyle, std::int32_t& lineStyle4)
{
    const std::int32_t index = style.getLink().getIndex();
    // Role 0 writes both fields, role 1 only lineStyle and role 4 only lineStyle4; any other role
    // writes nothing.
    if (role == 0 || role == 1)
        lineStyle = index;
    if (role == 0 || role == 4)
        lineStyle4 = index;
}

}  // namespace orvanta::solidroles
