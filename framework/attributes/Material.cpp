/*
 * Wraps the building material record: cut fill, its two pens and the surface are stored there as
 * indices. The getters answer new Fill, Pen and Finish objects linked by those indices, and the
 * setters write another attribute's index back, narrowed to 16 bits for fill and surface.
 * drawPreview splits the swatch area into the cut fill pattern on the left and the surface colour
 * on the right.
 */
#include "attributes/Material.h"

#include "attributes/PreviewColours.h"
#include "foundation/ScreenPoint.h"

namespace orvanta {

namespace {

// The low 16 bits of a 32-bit index field.
std::int16_t lowIndex(std::int32_t field)
{
    // Keeps the low 16 bits: a field of 65541 gives index 5.
    return static_cast<std::int16_t>(field);
}

}  // namespace

Material::Material() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

// indexRecord is taken as the index of the material's link.
Material::Material(std::int32_t indexRecord) : RecordAttribute(AttributeLink(indexRecord, AttributeType::Material)) {}

Material::Material(const AttributeLink& link) : RecordAttribute(link) {}

Material::Material(const String& name) : RecordAttribute(AttributeLink())
{
    findByName(name);
}

Material::Material(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

// The link is built from the record's own header.
Material::Material(const API::Attribute& source) : RecordAttribute(source, AttributeLink(source.header)) {}

Material::~Material() = default;

Fill Material::getCutFill() const
{
    return Fill(AttributeLink(lowIndex(getHostRecord().buildingMaterial.cutFill), AttributeType::Fill));
}

Pen Material::getCutFillPen() const
{
    return Pen(AttributeLink(getHostRecord().buildingMaterial.cutFillPen, AttributeType::Pen));
}

Pen Material::getCutFillBackgroundPen() const
{
    return Pen(AttributeLink(getHostRecord().buildingMaterial.cutFillBackgroundPen, AttributeType::Pen));
}

Finish Material::getSurface() const
{
    return Finish(AttributeLink(lowIndex(getHostRecord().buildingMaterial.cutSurface), AttributeType::Finish));
}

void Material::setCutFill(const Attribute& fill)
{
    editHostRecord().buildingMaterial.cutFill = static_cast<std::int16_t>(fill.getIndex());
}

void Material::setSurface(const Attribute& surface)
{
    editHostRecord().buildingMaterial.cutSurface = static_cast<std::int16_t>(surface.getIndex());
}

void Material::setCutFillPen(Pen pen)
{
    editHostRecord().buildingMaterial.cutFillPen = pen.getLink().getIndex();
}

void Material::setCutFillBackgroundPen(Pen pen)
{
    editHostRecord().buildingMaterial.cutFillBackgroundPen = pen.getLink().getIndex();
}

Colour Material::getCutFillBackground() const
{
    // A background pen index of 0 or below means no pen, and the background is white.
    if (getHostRecord().buildingMaterial.cutFillBackgroundPen > 0)
        return getCutFillBackgroundPen().getColour();
    return Colour(1.0, 1.0, 1.0, 1.0);
}

void Material::drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const
{
    if (context.IsNull())
        return;
    const Colour background = getCutFillBackground();
    const int left = 1;
    const int top = 1;
    // Example with size 100 by 60: right 99, bottom 59, width 98, so fillRight is 1 + 47 = 48.
    const int right = size.x - 1;
    const int bottom = size.y - 1;
    const int width = right - left;
    const int fillRight = left + static_cast<int>(0.48 * width);
    // The pattern is drawn in the cut fill pen's colour over the background colour, with black as
    // the third colour.
    getCutFill().drawPattern(context, left, top, fillRight, bottom, getCutFillPen().getColour(), background,
                             Colour(0.0, 0.0, 0.0, 1.0));
    context.SetBackColor(opaqueColour(background));
    // With width 98 the surface swatch starts at 1 + 50 = 51, leaving columns 48 to 51 between the
    // two parts.
    const int swatchLeft = left + static_cast<int>(0.52 * width);
    context.FillRect(swatchLeft, top, right, bottom, opaqueColour(getSurface().getSurfaceColour()));
    // The black frame round the surface swatch appears only when the attribute's flag is non-zero.
    if (getFlag() != 0) {
        context.SetForeColor(NewDisplay::Color{0, 0, 0, 255});
        context.FrameRect(swatchLeft, top, right, bottom);
    }
}

}  // namespace orvanta
