#include "elements/SolidRoles.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/SurfaceOverride.h"

namespace orvanta::solidroles {

namespace {

Material materialOf(std::int16_t index)
{
    return Material(AttributeLink(index, AttributeType::Material));
}

}  // namespace

Pen* cutFillPen(std::int16_t material, bool own, std::int16_t ownPen, bool background)
{
    if (own)
        return new Pen(AttributeLink(ownPen, AttributeType::Pen));
    const Material source = materialOf(material);
    return new Pen(background ? source.getCutFillBackgroundPen() : source.getCutFillPen());
}

Finish* finishOf(const API::OwnSurface* surface, std::int16_t material)
{
    if (surface != nullptr && surface->overridden != 0)
        return SurfaceOverride::finishWith(surface->index, 1);
    return new Finish(materialOf(material).getSurface());
}

void write(const Finish& finish, API::OwnSurface& surface)
{
    SurfaceOverride::write(finish, surface.index, surface.overridden);
}

}  // namespace orvanta::solidroles
