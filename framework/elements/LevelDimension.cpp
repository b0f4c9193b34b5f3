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

LevelDimension::LevelDimension() : Dimension(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
}

LevelDimension::LevelDimension(const API::Element& source, const ElementLink& link) : Dimension(link)
{
    record.header = source.header;
    record.levelDimension = source.levelDimension;
}

LevelDimension::~LevelDimension() = default;

Element* LevelDimension::clone() const
{
    return new LevelDimension(*this);
}

DimensionReference* LevelDimension::getReference(std::int32_t) const
{
    return nullptr;
}

Font* LevelDimension::getFont() const
{
    return fontOf(record.levelDimension.note.font);
}

Pen* LevelDimension::getTextPen() const
{
    return penOf(record.levelDimension.note.pen);
}

double LevelDimension::getTextSize() const
{
    return record.levelDimension.note.size;
}

void LevelDimension::setFont(const Font& font)
{
    record.levelDimension.note.font = indexOf(font);
}

void LevelDimension::setTextPen(const Pen& pen)
{
    record.levelDimension.note.pen = indexOf(pen);
}

void LevelDimension::setTextSize(double value)
{
    record.levelDimension.note.size = value;
}

void LevelDimension::resetToDefaults()
{
    takeDefaults(&API::Element::levelDimension);
}

Pen* LevelDimension::getPen(std::int32_t role) const
{
    if (isPlanRole(role))
        return penOf(record.levelDimension.pen);
    return penOf(role == 16 ? record.levelDimension.note.pen : 0);
}

void LevelDimension::setPen(const Pen& pen, std::int32_t role)
{
    const std::int16_t index = indexOf(pen);
    if (role == 0 || role == 1)
        record.levelDimension.pen = index;
    if (role == 0 || role == 16)
        record.levelDimension.note.pen = index;
}

TextStyle* LevelDimension::getTextStyle(std::int32_t role) const
{
    return isPlanRole(role) ? new TextStyle(record.levelDimension.note) : nullptr;
}

void LevelDimension::setTextStyle(const TextStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        style.writeNote(record.levelDimension.note);
}

CadPoint LevelDimension::getLocation() const
{
    return CadPoint(record.levelDimension.location, 0.0);
}

void LevelDimension::setLocation(const CadPoint& location)
{
    record.levelDimension.location = API_Coord{location.getX(), location.getY()};
}

std::unique_ptr<API::Element> LevelDimension::makeHostElement() const
{
    return makeRecord(&API::Element::levelDimension);
}

API::ElementMemo* LevelDimension::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
