/*
 * Gives panels their overridable surfaces, the host's surface area, the zones on their sides and
 * their record fields, over the material member base. surfaceOf maps a finish role to one of the
 * part's surfaces, and getFinish and setFinish both go through it, so a read and a write for the
 * same role reach the same surface.
 */
#include "elements/CurtainWallPanel.h"

#include "host/api/HostRequests.h"
#include "host/api/ZoneRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/ElementQuantities.h"
#include "elements/MemoStore.h"
#include "elements/SurfaceOverride.h"
#include "elements/ZoneSides.h"

#include <type_traits>

namespace orvanta {

namespace {

// Answers a pointer into part that is const when part is const, so getFinish can use it on a const
// panel. Roles 5, 6 and 7 share surface5, and any other role answers null.
template <class Part>
auto* surfaceOf(Part& part, std::int32_t role)
{
    using Surface = std::conditional_t<std::is_const_v<Part>, const API::OverridableFinish, API::OverridableFinish>;
    switch (role) {
    case 2:
        return static_cast<Surface*>(&part.surface2);
    case 3:
        return static_cast<Surface*>(&part.surface3);
    case 5:
    case 6:
    case 7:
        return static_cast<Surface*>(&part.surface5);
    default:
        return static_cast<Surface*>(nullptr);
    }
}

}  // namespace

GSHandle CurtainWallPanel::recordsOf(const MemoStore& store)
{
    return store.cWallPanels();
}

GSHandle* CurtainWallPanel::slotOf(MemoStore& store)
{
    return store.cWallPanelsSlot();
}

CurtainWallPanel::CurtainWallPanel() = default;

CurtainWallPanel::CurtainWallPanel(const Record& entry, Drawing* database) : CurtainWallPanelBase(entry, database) {}

CurtainWallPanel::CurtainWallPanel(const API::Element& source, const ElementLink& link)
    : CurtainWallPanelBase(source, link)
{
}

CurtainWallPanel::CurtainWallPanel(const CurtainWallPanel& other) = default;

CurtainWallPanel::~CurtainWallPanel() = default;

Finish* CurtainWallPanel::getFinish(std::int32_t role) const
{
    const API::OverridableFinish* own = surfaceOf(part(), role);
    // A role without a surface, or one whose overridden flag is 0, falls back to the surface of
    // the building material of role 0. For example, role 4 always falls back.
    if (own != nullptr && own->overridden != 0)
        return SurfaceOverride::finishWith(own->index, 1);
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    return new Finish(material->getSurface());
}

void CurtainWallPanel::setFinish(const Finish& finish, std::int32_t role)
{
    // Roles without a surface are ignored; write sets both the index and the overridden mark of
    // the chosen surface.
    if (API::OverridableFinish* own = surfaceOf(part(), role))
        SurfaceOverride::write(finish, own->index, own->overridden);
}

double CurtainWallPanel::getSurfaceArea() const
{
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::curtainWallPanel,
                                         &API::CurtainWallPanelQuantity::surfaceArea);
}

ElementLink CurtainWallPanel::getFirstZone() const
{
    // The bool picks the side: false for the first and true for the second, both looked up from
    // the panel's Guid.
    return zoneBeside(getGuid(), false);
}

ElementLink CurtainWallPanel::getSecondZone() const
{
    return zoneBeside(getGuid(), true);
}

double CurtainWallPanel::getRecordValue() const
{
    return part().recordValue;
}

std::int32_t CurtainWallPanel::getRecordCode() const
{
    return part().recordCode;
}

Guid CurtainWallPanel::getRecordGuid() const
{
    return Host::toGuid(part().recordGuid);
}

String CurtainWallPanel::getRecordText() const
{
    return String::ofField(part().recordText);
}

}  // namespace orvanta
