/*
 * Level dimensions keep everything in the record's levelDimension part. Pens and location are read
 * and written there, there are no dimension references, and makeHostMemo returns no memo with a
 * zero mask.
 */
#include "elements/LevelDimension.h"

#include "attributes/Font.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"

namespace orvanta {

Element* LevelDimension::create(const API::Element& source, const ElementLink& link)
{
    if (source.header.typeId != API::LevelDimensionType)
        return nullptr;
    return new LevelDimension(source, link);
}

// A new dimension gets the element id of the type with 0, then takes the host defaults.
LevelDimension::LevelDimension() : NotedDimension(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
}

LevelDimension::LevelDimension(const API::Element& source, const ElementLink& link) : NotedDimension(source, link) {}

LevelDimension::~LevelDimension() = default;

Element* LevelDimension::clone() const
{
    return new LevelDimension(*this);
}

DimensionReference* LevelDimension::getReference(std::int32_t) const
{
    return nullptr;
}

Pen* LevelDimension::getPen(std::int32_t role) const
{
    // Roles that isPlanRole accepts give the mark's pen, role 16 gives the note's pen, and any
    // other role gives penOf(0).
    if (isPlanRole(role))
        return penOf(record.levelDimension.pen);
    return penOf(role == 16 ? record.levelDimension.note.pen : 0);
}

void LevelDimension::setPen(const Pen& pen, std::int32_t role)
{
    // One index serves both fields: role 0 sets the mark and the note, role 1 only the mark, role
    // 16 only the note, and other roles change nothing.
    const std::int16_t index = indexOf(pen);
    if (role == 0 || role == 1)
        record.levelDimension.pen = index;
    if (role == 0 || role == 16)
        record.levelDimension.note.pen = index;
}

CadPoint LevelDimension::getLocation() const
{
    return CadPoint(record.levelDimension.location, 0.0);
}

void LevelDimension::setLocation(const CadPoint& location)
{
    record.levelDimension.location = API_Coord{location.getX(), location.getY()};
}

API::ElementMemo* LevelDimension::makeHostMemo(std::uint64_t& mask) const
{
    // The mask is cleared so that no memo part is reported.
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
