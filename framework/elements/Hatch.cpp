/*
 * Wraps a host hatch record (header plus hatch part) as an element. Role-numbered requests for
 * pens, fill, material, line style and text style map onto the record's fields. When the fill
 * source is the building material, the fill and any fill pen not flagged as the hatch's own come
 * from that material. The outline lives in the PolygonMemo base and is loaded from the drawing's
 * memo on demand. makeHostElement and makeHostMemo build the record and memo for the host, with
 * the record's polygon counts taken from the held outline.
 */
#include "elements/Hatch.h"
#include "elements/DrawingPort.h"

#include "attributes/AttributeType.h"
#include "attributes/Fill.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/ElementMemoStore.h"
#include "elements/PlanRoles.h"
#include "elements/ElementQuantities.h"
#include "geometry/CadPolygon.h"

namespace orvanta {

namespace {

// The memo mask bit of the polygon part; loadMemo, getOutline and makeHostMemo all test or set it.
constexpr std::uint64_t outlineBit = PolygonMemo::MemoMask;

}  // namespace

Element* Hatch::create(const API::Element& source, const ElementLink& link)
{
    // The check lets the factory be tried against records of any type.
    if (source.header.typeId != API::HatchType)
        return nullptr;
    return new Hatch(source, link);
}

Hatch::Hatch(const CadPolygon* outline) : RecordElement(ElementLink(element_id(HostType, 0)))
{
    // Defaults come first because they set hasMemo, so the record announces the outline adopted
    // next.
    resetToDefaults();
    // The copy leaves the caller's polygon untouched; adoptPolygon then closes the copy.
    if (outline != nullptr)
        adoptPolygon(outline->clone());
}

// Only the header and the hatch part are taken; the outline stays unloaded until loadMemo or
// getOutline asks for it.
Hatch::Hatch(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.hatch = source.hatch;
}

Hatch::Hatch(const Hatch& other) : RecordElement(other), PolygonMemo(other) {}

Hatch::~Hatch() = default;

Element* Hatch::clone() const
{
    return new Hatch(*this);
}

bool Hatch::getFlag149() const
{
    return record.hatch.flag149 != 0;
}

std::int32_t Hatch::getStubValue() const
{
    return 0;
}

void Hatch::setFlag149(bool value)
{
    record.hatch.flag149 = value ? 1 : 0;
}

void Hatch::setStubValue(std::int32_t) {}

void Hatch::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.hatch = defaults.hatch;
    // The outline travels in the memo, so a default hatch must claim one.
    record.header.hasMemo = true;
}

bool Hatch::isMaterialFill() const
{
    return record.hatch.fillSource == MaterialFill;
}

Pen* Hatch::getPen(std::int32_t role) const
{
    const API::HatchPart& part = record.hatch;
    // The material is built for every role, though only roles 6 and 8 read it.
    const Material material(AttributeLink(static_cast<std::int16_t>(part.buildingMaterial), AttributeType::Material));
    switch (role) {
    case 0:
    case 1:
        return penOf(part.pen);
    case 6:
        // Example: with fillSource 1 and penFlags 4 the own foregroundPen is answered; with
        // penFlags 0 the material's cut fill pen is answered instead.
        if (isMaterialFill() && (part.penFlags & OwnForegroundPen) == 0)
            return new Pen(material.getCutFillPen());
        return penOf(part.foregroundPen);
    case 8:
        if (isMaterialFill() && (part.penFlags & OwnBackgroundPen) == 0)
            return new Pen(material.getCutFillBackgroundPen());
        return penOf(part.backgroundPen);
    default:
        return penOf(0);
    }
}

void Hatch::setPen(const Pen& pen, std::int32_t role)
{
    API::HatchPart& part = record.hatch;
    // Role 0 writes all three pens. Roles 1, 6 and 8 each write only the one that getPen reads for
    // them. For example, role 0 with index 5 sets pen, foregroundPen and backgroundPen to 5.
    const auto index = static_cast<std::int16_t>(pen.getIndex());
    if (role == 0 || role == 1)
        part.pen = index;
    if (role == 0 || role == 6)
        part.foregroundPen = index;
    if (role == 0 || role == 8)
        part.backgroundPen = index;
}

Pattern* Hatch::getFillOrComposite(std::int32_t role) const
{
    if (!isPlanRole(role))
        return nullptr;
    // Under a material fill the stored own fill is ignored and the material's cut fill index is
    // used; index 0 means no fill, so null is answered.
    std::int32_t index = record.hatch.fill;
    if (isMaterialFill()) {
        const Material material(
            AttributeLink(static_cast<std::int16_t>(record.hatch.buildingMaterial), AttributeType::Material));
        index = material.getCutFill().getIndex();
    }
    if (index == 0)
        return nullptr;
    return new Fill(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Fill));
}

void Hatch::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    const std::int32_t index = pattern.getIndex();
    // An index of 0 or below is ignored, so this setter cannot clear the fill.
    if (isPlanRole(role) && index > 0)
        record.hatch.fill = index;
}

Material* Hatch::getBuildingMaterial(std::int32_t role) const
{
    // An empty material is answered for other roles and whenever the fill is the hatch's own.
    if (role != 0 || !isMaterialFill())
        return new Material;
    return new Material(
        AttributeLink(static_cast<std::int16_t>(record.hatch.buildingMaterial), AttributeType::Material));
}

void Hatch::setBuildingMaterial(const Material& material, std::int32_t role)
{
    // The material is stored whatever the fill source; getBuildingMaterial only answers it under a
    // material fill.
    if (role == 0)
        record.hatch.buildingMaterial = material.getLink().getIndex();
}

LineStyle* Hatch::getLineStyle(std::int32_t role) const
{
    // Roles that isPlanRole rejects get the style of index 0.
    const std::int32_t index = isPlanRole(role) ? record.hatch.lineStyle : 0;
    return new LineStyle(AttributeLink(static_cast<std::int16_t>(index), AttributeType::LineStyle));
}

void Hatch::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        record.hatch.lineStyle = style.getIndex();
}

TextStyle* Hatch::getTextStyle(std::int32_t role) const
{
    return isPlanRole(role) ? new TextStyle(record.hatch.note) : nullptr;
}

void Hatch::setTextStyle(const TextStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        style.writeNote(record.hatch.note);
}

std::unique_ptr<CadPolygon> Hatch::getOutline() const
{
    // Loading fills the memo cache, which needs a non-const object. The answer is a clone, so
    // changes to it do not reach the hatch.
    const_cast<Hatch*>(this)->ensureLoaded(outlineBit);
    const CadPolygon* outline = getPolygon();
    return outline != nullptr ? std::unique_ptr<CadPolygon>(outline->clone()) : nullptr;
}

std::int32_t Hatch::getHoleCount() const
{
    const std::unique_ptr<CadPolygon> outline = getOutline();
    return outline != nullptr ? outline->getHoleCount() : 0;
}

std::unique_ptr<API::Element> Hatch::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->hatch = record.hatch;
    // The polygon header counts are filled from the held outline, so the record agrees with the
    // memo makeHostMemo builds.
    getHostCounts(made->hatch.polygon);
    link.fillElemHead(made->header, true);
    return made;
}

void Hatch::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // Outside bulk loading, an unloaded or invalid outline is loaded even when mask did not ask
    // for it.
    if (!isBulkLoading() && (!PolygonMemo::isLoaded() || !PolygonMemo::isPartValid()))
        mask |= outlineBit;
    if ((mask & outlineBit) == 0)
        return;
    if (store == nullptr) {
        DrawingPort* drawing = getDrawingPort();
        if (drawing == nullptr) {
            // Without a drawing there is nothing to read; marking the part loaded keeps it from
            // being forced again on later calls.
            PolygonMemo::setLoaded(true);
            return;
        }
        // The new store is handed back through store for the caller and later parts.
        store = new ElementMemoStore(drawing->getMemo(link, mask));
    }
    PolygonMemo::loadFrom(*store);
}

API::ElementMemo* Hatch::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    auto store = std::make_unique<ElementMemoStore>();
    // A failed store answers null; a hatch without a polygon yields an empty memo with mask 0.
    if (getPolygon() != nullptr && !PolygonMemo::storeTo(*store))
        return nullptr;
    // The store object is destroyed at return; the memo is marked borrowed before it is handed to
    // the caller.
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    if (memo->coords != nullptr)
        mask = outlineBit;
    return memo;
}

void Hatch::adoptPolygon(CadPolygon* outline)
{
    // Every hatch outline is closed, whatever the polygon handed in.
    if (outline != nullptr)
        outline->setClosed(true);
    PolygonMemo::adoptPolygon(outline);
}

API::PolygonHeader& Hatch::getHostHeader(MemoStore&)
{
    return record.hatch.polygon;
}

// ---- Quantities -----------------------------------------------------------------

double Hatch::quantity(double API::HatchQuantity::*value) const
{
    // Each call asks the host for the one hatch field named by value.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::hatch, value);
}

double Hatch::getSurfaceArea() const
{
    return quantity(&API::HatchQuantity::surfaceArea);
}

double Hatch::getHolesPerimeter() const
{
    return quantity(&API::HatchQuantity::holesPerimeter);
}

double Hatch::getPerimeter() const
{
    return quantity(&API::HatchQuantity::perimeter);
}

}  // namespace orvanta
