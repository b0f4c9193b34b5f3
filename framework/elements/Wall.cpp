#include "elements/Wall.h"

#include "attributes/Storey.h"

namespace orvanta {

Element* Wall::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != API::WallType)
        return nullptr;
    return new Wall(record, link);
}

Wall::Wall(const API::Element& source, const ElementLink& link) : Element(link), record(source) {}

Wall::Wall(const Wall& other) : Element(other), record(other.record) {}

Wall::~Wall() = default;

PolyEdge Wall::getReferenceEdge() const
{
    return PolyEdge(getLocation(), getReferenceEnd());
}

double Wall::getThickness() const
{
    return record.wall.thickness;
}

PolyPoint Wall::getReferenceEnd() const
{
    return PolyPoint(record.wall.end, record.wall.arcAngle, 0);
}

std::int32_t Wall::getReferenceLineKind() const
{
    return record.wall.referenceLineKind;
}

Element* Wall::clone() const
{
    return new Wall(*this);
}

CadPoint Wall::getLocation() const
{
    return CadPoint(record.wall.begin.x, record.wall.begin.y, 0.0);
}

double Wall::getBottomElevation(bool absolute) const
{
    const Storey* home = absolute ? getStorey() : nullptr;
    return record.wall.bottomOffset + (home != nullptr ? home->getLevel() : 0.0);
}

std::unique_ptr<API::Element> Wall::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->wall = record.wall;
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* Wall::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
