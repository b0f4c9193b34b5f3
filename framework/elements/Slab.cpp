/*
 * Wraps the host's slab record. It covers construction from a record or from defaults, mapping
 * drawing roles onto the slab's pens, line type, surfaces and fills, host quantities, and
 * conversion between bottom elevation and the stored reference level. A structure kind of 0 reads
 * attributes from the slab's building material. Otherwise they come from the composite, whose
 * first and last skins stand in for the top and bottom. Elevation setting depends on the reference
 * kind and on which outer skins carry the measured flag.
 */
#include "elements/Slab.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementQuantities.h"
#include "elements/SurfaceOverride.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace orvanta {

namespace {

// The skin flag of the skins that the reference kinds 1 and 2 measure across.
constexpr std::uint16_t MeasuredSkinFlag = 0x20;
// Thicknesses this close to zero make getMaterialArea answer 0 instead of dividing.
constexpr double ThicknessTolerance = 1e-5;

ElementLink slabLink()
{
    return ElementLink(element_id(Slab::SlabType, 0));
}

// Answers the own surface of a finish role; null for roles without one.
template <class Part>
auto* surfaceOf(Part& part, std::int32_t role)
{
    using Surface = std::conditional_t<std::is_const_v<Part>, const API::SlabPart::Surface, API::SlabPart::Surface>;
    switch (role) {
    case 0:
    case 1:
    case 6:
        // Roles 0, 1 and 6 share the top surface, so writing any of them changes what the other
        // two read.
        return static_cast<Surface*>(&part.topSurface);
    case 5:
        return static_cast<Surface*>(&part.sideSurface);
    case 7:
        return static_cast<Surface*>(&part.bottomSurface);
    default:
        return static_cast<Surface*>(nullptr);
    }
}

bool isMeasured(const ConstructionMemo::Core& skin)
{
    return (skin.getFlags() & MeasuredSkinFlag) != 0;
}

}  // namespace

// ---- Construction -------------------------------------------------------------

Element* Slab::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != API::SlabType)
        return nullptr;
    return new Slab(record, link);
}

Slab::Slab() : OutlinedElement(slabLink())
{
    resetToDefaults();
}

Slab::Slab(const API::Element& source, const ElementLink& link) : OutlinedElement(link)
{
    // The whole record is kept, unlike resetToDefaults, which keeps only the header and slab
    // parts.
    this->record = source;
}

// The IFC memo is copied, while the property and classification memos start empty.
Slab::Slab(const Slab& other) : OutlinedElement(other), IFCMemo(other), PropertyMemo(), ClassificationMemo() {}

Slab::~Slab() = default;

Element* Slab::clone() const
{
    return new Slab(*this);
}

void Slab::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    record = API::Element();
    record.header = defaults.header;
    record.slab = defaults.slab;
    // The memo flag is forced on whatever the defaults said.
    record.header.hasMemo = true;
}

// ---- Quantities -----------------------------------------------------------------

double Slab::getPerimeter() const
{
    return quantity(&API::SlabQuantity::perimeter);
}

double Slab::getHolesPerimeter() const
{
    return quantity(&API::SlabQuantity::holesPerimeter);
}

double Slab::getOutlinePerimeter() const
{
    return quantity(&API::SlabQuantity::outlinePerimeter);
}

double Slab::getLength() const
{
    // The slab's length is taken as its outline perimeter.
    return getOutlinePerimeter();
}

double Slab::getMaterialArea(std::int16_t index) const
{
    if (getStructureKind() != 0)
        return Element::getMaterialArea(index);
    const double thickness = getThickness();
    if (std::abs(thickness) <= ThicknessTolerance)
        return 0.0;
    // For example, a material volume of 0.6 with thickness 0.2 gives an area of 3.
    return getMaterialVolume(index) / thickness;
}

// ---- Roles ----------------------------------------------------------------------

std::unique_ptr<Composite> Slab::getComposite() const
{
    // The sign of the stored composite index is dropped, so -5 and 5 name the same composite.
    const auto index = static_cast<std::int16_t>(std::abs(record.slab.composite));
    return std::make_unique<Composite>(AttributeLink(index, AttributeType::Composite));
}

// The material whose cut fill pens stand in for the slab's own: the slab's
// for a basic slab, else that of the composite's first skin.
std::unique_ptr<Material> Slab::getStructureMaterial() const
{
    if (getStructureKind() == 0)
        return std::make_unique<Material>(
            AttributeLink(static_cast<std::int16_t>(record.slab.buildingMaterial), AttributeType::Material));
    const std::unique_ptr<Composite> composite = getComposite();
    // A composite without skins falls through to an empty Material, whose pens are then used.
    if (composite->getCoreCount() > 0)
        if (const ConstructionMemo::Core* skin = composite->getCore(0))
            return std::make_unique<Material>(skin->getMaterial());
    return std::make_unique<Material>();
}

Pen* Slab::getPen(std::int32_t role) const
{
    std::int16_t index = 0;
    switch (role) {
    case 0:
    case 1:
        index = record.slab.contourPen;
        break;
    case 6:
        index = record.slab.pen6;
        break;
    case 8:
        index = record.slab.pen8;
        break;
    case 10:
        index = record.slab.pen10;
        break;
    // Without own cut fill pens, roles 11 and 12 answer the structure material's pens directly.
    // Every other role, 5 included, ends as a pen of the stored index, or of index 0 when
    // unmapped.
    case 11:
        if (hasOwnCutFillPens())
            index = record.slab.cutFillPen;
        else
            return new Pen(getStructureMaterial()->getCutFillPen());
        break;
    case 12:
        if (hasOwnCutFillPens())
            index = record.slab.cutFillBackgroundPen;
        else
            return new Pen(getStructureMaterial()->getCutFillBackgroundPen());
        break;
    default:
        break;
    }
    return new Pen(AttributeLink(index, AttributeType::Pen));
}

void Slab::setPen(const Pen& pen, std::int32_t role)
{
    const std::int16_t index = pen.getLink().getIndex();
    switch (role) {
    // Role 0 sets the contour, pen 10 and both cut fill pens at once, while role 1 sets only the
    // contour.
    case 0:
        record.slab.contourPen = index;
        record.slab.pen10 = index;
        record.slab.cutFillPen = index;
        record.slab.cutFillBackgroundPen = index;
        break;
    case 1:
        record.slab.contourPen = index;
        break;
    case 6:
        record.slab.pen6 = index;
        break;
    case 8:
        record.slab.pen8 = index;
        break;
    case 10:
        record.slab.pen10 = index;
        break;
    case 11:
        record.slab.cutFillPen = index;
        break;
    case 12:
        record.slab.cutFillBackgroundPen = index;
        break;
    default:
        break;
    }
}

LineStyle* Slab::getLineStyle(std::int32_t role) const
{
    // Roles other than 0 and 1 answer the line type of index 0.
    const auto index = role == 0 || role == 1 ? static_cast<std::int16_t>(record.slab.lineStyle) : std::int16_t{0};
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void Slab::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (role == 0 || role == 1)
        record.slab.lineStyle = style.getLink().getIndex();
}

Finish* Slab::getFinish(std::int32_t role) const
{
    const API::SlabPart::Surface* own = surfaceOf(record.slab, role);
    // An overridden own surface wins for every slab, basic or composite.
    if (own != nullptr && own->overridden != 0)
        return SurfaceOverride::finishWith(own->index, 1);
    // A basic slab answers the building material's surface for every role, including roles with no
    // own surface.
    if (getStructureKind() == 0) {
        const Material material(
            AttributeLink(static_cast<std::int16_t>(record.slab.buildingMaterial), AttributeType::Material));
        return new Finish(material.getSurface());
    }
    if (own == nullptr)
        return SurfaceOverride::finishWith(0, 0);
    // The side role skips the skins. For example, with 3 skins, role 7 reads skin 2 and roles 0, 1
    // and 6 read skin 0.
    if (role != 5) {
        const std::unique_ptr<Composite> composite = getComposite();
        const std::int32_t count = composite->getCoreCount();
        if (count > 0)
            if (const ConstructionMemo::Core* skin = composite->getCore(role == 7 ? count - 1 : 0))
                return new Finish(skin->getMaterial().getSurface());
    }
    // Reached for the side role or a composite without skins: the own surface's index with the
    // flag 0.
    return SurfaceOverride::finishWith(own->index, 0);
}

void Slab::setFinish(const Finish& finish, std::int32_t role)
{
    API::SlabPart::Surface* surface = surfaceOf(record.slab, role);
    if (surface == nullptr)
        return;
    surface->index = finish.getLink().getIndex();
    // The flag follows the finish passed in, so the same setter can clear an override as well as
    // set it.
    surface->overridden = SurfaceOverride::flagOf(finish);
}

Pattern* Slab::getFillOrComposite(std::int32_t role) const
{
    switch (role) {
    case 0:
    case 1:
    case 3: {
        if (getStructureKind() == 1) {
            // A composite slab with composite index 0 answers no pattern rather than a composite
            // of index 0.
            if (record.slab.composite == 0)
                return nullptr;
            // release hands the composite to the caller, who owns every non-null result.
            return getComposite().release();
        }
        const std::unique_ptr<Material> material(getBuildingMaterial(0));
        const Fill fill = material->getCutFill();
        return fill.getLink().getIndex() != 0 ? new Fill(fill) : nullptr;
    }
    case 2: {
        const auto index = static_cast<std::int16_t>(record.slab.fill);
        return index != 0 ? new Fill(AttributeLink(index, AttributeType::Fill)) : nullptr;
    }
    default:
        return nullptr;
    }
}

void Slab::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    const std::int16_t index = pattern.getLink().getIndex();
    // A pattern of index 0 or less, or a negative role, leaves the record unchanged.
    if (index <= 0 || role < 0)
        return;
    if (role == 2) {
        record.slab.fill = index;
        return;
    }
    // Roles 0, 1 and 3 accept only a Composite, which also switches the slab to composite
    // structure. A plain Fill there is ignored.
    if ((role == 0 || role == 1 || role == 3) && dynamic_cast<const Composite*>(&pattern) != nullptr) {
        record.slab.structureKind = 1;
        record.slab.composite = index;
    }
}

// ---- Geometry -------------------------------------------------------------------

double Slab::getBottomElevation(bool absolute) const
{
    // The stored bottom offset and reference level are added together. The storey's level is added
    // only when absolute and a storey exists.
    double elevation = record.slab.bottomOffset + record.slab.referenceLevel;
    if (absolute) {
        if (const Storey* storey = getStorey())
            elevation += storey->getLevel();
    }
    return elevation;
}

void Slab::setBottomElevation(double elevation, bool)
{
    // Callers pass absolute values whatever the flag says.
    double value = elevation;
    // The storey level is removed first, so what follows works relative to the home storey.
    if (const Storey* storey = getStorey())
        value -= storey->getLevel();
    const std::int32_t kind = getReferenceKind();
    if ((kind == 1 || kind == 2) && getStructureKind() == 1) {
        // This yields a Composite only when the structure kind is 1 and the composite index is
        // nonzero. Otherwise no skin thickness is applied for kinds 1 and 2.
        const std::unique_ptr<Pattern> pattern(getFillOrComposite(1));
        if (auto* composite = dynamic_cast<Composite*>(pattern.get())) {
            const std::int32_t count = composite->getCoreCount();
            if (kind == 1) {
                // Kind 1 subtracts leading measured skins until the first unmeasured one; null
                // skins are skipped. For example, 5.0 absolute on a storey at 3.0, with skins 0.05
                // and 0.02 measured, stores 1.93.
                for (std::int32_t i = 0; i < count; ++i) {
                    const ConstructionMemo::Core* skin = composite->getCore(i);
                    if (skin == nullptr)
                        continue;
                    if (!isMeasured(*skin))
                        break;
                    value -= skin->getThickness();
                }
            } else {
                double sum = 0.0;
                // Kind 2 sums trailing measured skins from the last one. For example, a value of
                // 2.0, a measured last skin of 0.03 and thickness 0.3 store 1.73.
                for (std::int32_t i = count - 1; i >= 0; --i) {
                    const ConstructionMemo::Core* skin = composite->getCore(i);
                    if (skin == nullptr)
                        continue;
                    if (!isMeasured(*skin))
                        break;
                    sum += skin->getThickness();
                }
                value = value + sum - getThickness();
            }
        }
    } else if (kind == 3) {
        // Kind 3 subtracts the full thickness; kind 0 and other kinds store the storey-relative
        // value unchanged.
        value -= getThickness();
    }
    record.slab.referenceLevel = value;
}

// ---- Host record and memo -------------------------------------------------------

std::unique_ptr<API::Element> Slab::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->slab = record.slab;
    link.fillElemHead(made->header, true);
    // The polygon counts are refreshed from the current outline so they match the outline sent
    // with the record.
    getHostCounts(made->slab.polygon);
    return made;
}

API::PolygonHeader& Slab::getHostHeader(MemoStore&)
{
    return record.slab.polygon;
}

bool Slab::hasEdgeTypes() const
{
    // Slab edges carry no edge types, unlike roof edges.
    return false;
}

// ---- Slab values ----------------------------------------------------------------

bool Slab::hasLocalFrame() const
{
    return record.slab.localFrameDefined != 0;
}

bool Slab::getLocalFrameKind(std::int32_t& kind) const
{
    if (!hasLocalFrame())
        return false;
    // Without a local frame, kind is left untouched and false is answered.
    kind = record.slab.localFrameKind;
    return true;
}

CadPoint Slab::getLocalOrigin() const
{
    if (!hasLocalFrame())
        return CadPoint();
    // The frame is planar: z is always 0 here and in both axes.
    return CadPoint(record.slab.localOrigin.x, record.slab.localOrigin.y, 0.0);
}

Vector3 Slab::getLocalAxisX() const
{
    if (!hasLocalFrame())
        return Vector3();
    return Vector3(record.slab.localAxisX.x, record.slab.localAxisX.y, 0.0);
}

Vector3 Slab::getLocalAxisY() const
{
    if (!hasLocalFrame())
        return Vector3();
    return Vector3(record.slab.localAxisY.x, record.slab.localAxisY.y, 0.0);
}

std::int32_t Slab::getReferenceKind() const
{
    return record.slab.referenceKind;
}

void Slab::setReferenceKind(std::int32_t kind)
{
    record.slab.referenceKind = kind;
}

double Slab::getThickness() const
{
    return record.slab.thickness;
}

double Slab::getReferenceOffset() const
{
    // The reference offset is the stored bottom offset, the same term the elevation getter adds.
    return record.slab.bottomOffset;
}

void Slab::setThickness(double thickness)
{
    record.slab.thickness = thickness;
}

}  // namespace orvanta
