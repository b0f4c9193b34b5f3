/*
 * Gives frames their surface rules and straight geometry on top of the material member base, which
 * supplies the pens and building material from the frame part. A frame's finish falls back to its
 * building material's surface until setFinish puts the frame's own surface in force.
 */
#include "elements/CurtainWallFrame.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/MemoStore.h"
#include "elements/SurfaceOverride.h"

namespace orvanta {

GSHandle CurtainWallFrame::recordsOf(const MemoStore& store)
{
    return store.cWallFrames();
}

GSHandle* CurtainWallFrame::slotOf(MemoStore& store)
{
    return store.cWallFramesSlot();
}

CurtainWallFrame::CurtainWallFrame() = default;

CurtainWallFrame::CurtainWallFrame(const Record& entry, Drawing* database) : CurtainWallFrameBase(entry, database) {}

CurtainWallFrame::CurtainWallFrame(const API::Element& source, const ElementLink& link)
    : CurtainWallFrameBase(source, link)
{
}

CurtainWallFrame::CurtainWallFrame(const CurtainWallFrame& other) = default;

CurtainWallFrame::~CurtainWallFrame() = default;

Finish* CurtainWallFrame::getFinish(std::int32_t role) const
{
    // Only roles 0 and 1 have a surface; any other role gets the surface of index 0.
    if (role != 0 && role != 1)
        return SurfaceOverride::finishWith(0, 0);
    if (part().finishInForce != 0)
        return SurfaceOverride::finishWith(part().finish, 1);
    // The own surface is not in force, so the building material of role 0 decides; the unique_ptr
    // frees that material once its surface is copied.
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    return new Finish(material->getSurface());
}

void CurtainWallFrame::setFinish(const Finish& finish, std::int32_t role)
{
    if (role != 0 && role != 1)
        return;
    // The frame part keeps no override mark, so write's mark is dropped and finishInForce is set
    // here instead; any write puts the surface in force.
    std::uint8_t ignored = 0;
    SurfaceOverride::write(finish, part().finish, ignored);
    part().finishInForce = 1;
}

CadPoint CurtainWallFrame::getLocation() const
{
    return CadPoint(part().location);
}

double CurtainWallFrame::getHeight() const
{
    return 0.0;
}

double CurtainWallFrame::getLength() const
{
    return 0.0;
}

PolyPoint CurtainWallFrame::getEndPoint() const
{
    // Frames are straight: the end point carries arc angle 0 and tag 0.
    return PolyPoint(CadPoint(part().endPoint), 0.0, 0);
}

PolyEdge CurtainWallFrame::getReferenceLine() const
{
    return PolyEdge(getLocation(), getEndPoint());
}

}  // namespace orvanta
