/*
 * Implements the mesh element, whose host record part lives in record.mesh and which mixes in two
 * memo parts: the outline with its levels (PolygonLevelMemo) and the level lines and spot levels
 * (MeshMemo). The role getters and setters map role numbers onto the pen, line style, surface and
 * building material fields of record.mesh, falling back to the building material where the mesh
 * has no own value; every getter returning a raw pointer hands a new heap object to the caller.
 * loadMemo reads both memo parts from one store and then presses the level points into the
 * outline. makeHostMemo goes the other way, writing both parts into a new store whose memo is
 * handed out borrowed. Quantities come from the host through ElementQuantities, keyed by the link.
 */
#include "elements/Mesh.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "elements/SolidRoles.h"
#include "elements/SurfaceOverride.h"
#include "elements/WholeMemoPart.h"

namespace orvanta {

namespace {

// Tolerance that findVertex and insertPoint use when matching a level point to an existing vertex
// or edge.
constexpr double LevelTolerance = 1e-5;

// Keeps the low 16 bits of a 32-bit record value, because attribute links take std::int16_t
// indices; an index within int16 range, such as 5, stays unchanged.
std::int16_t low16(std::int32_t value)
{
    return static_cast<std::int16_t>(value);
}

}  // namespace

// Tries the outline and its holes in order: an existing vertex takes the point's z; otherwise the
// point is inserted on an edge of the outline, then of each hole from the last down. The first
// success ends the search, and a point that matches nothing leaves the polygon unchanged.
void applyLevelPoint(CadPolygon& polygon, const PolyPoint& point)
{
    std::int32_t contour = 0;
    // findVertex writes the matching contour into contour, 0 being the outline and 1 and up the
    // holes, and answers the vertex index within it.
    const std::int32_t index = polygon.findVertex(point, &contour, LevelTolerance);
    if (index != CadPolygon::notFound) {
        polygon.getContour(contour)[index].z() = point.getZ();
        return;
    }
    if (polygon.insertPoint(point, LevelTolerance) != 0)
        return;
    // Contour 0 is the outline, already tried by the insertPoint call above, so the hole loop
    // stops at 1.
    for (std::int32_t hole = polygon.getHoleCount(); hole >= 1; --hole)
        if (polygon.getContour(hole).insertPoint(point, LevelTolerance) != 0)
            return;
}

// ---- Construction -------------------------------------------------------------

Element* Mesh::create(const API::Element& record, const ElementLink& link)
{
    // Other record types yield null without allocating anything.
    if (record.header.typeId != API::MeshType)
        return nullptr;
    return new Mesh(record, link);
}

// A link of mesh type with id 0, filled with the host's defaults.
Mesh::Mesh() : RecordElement(ElementLink(element_id(MeshType, 0)))
{
    resetToDefaults();
}

// Only the header and mesh part are copied; the memo parts start default-constructed and are
// loaded on demand through ensureLoaded.
Mesh::Mesh(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.mesh = source.mesh;
}

// The MeshMemo base deep-copies the contours and spot levels, so the copy and the original own
// separate polygons.
Mesh::Mesh(const Mesh& other) : RecordElement(other), PolygonLevelMemo(other), MeshMemo(other) {}

Mesh::~Mesh() = default;

Element* Mesh::clone() const
{
    return new Mesh(*this);
}

void Mesh::resetToDefaults()
{
    // The type id must be set before loadDefaults so the host fills the mesh defaults; hasMemo is
    // set after the copy, since the header copy would otherwise overwrite it.
    API::Element defaults;
    defaults.header.typeId = API::MeshType;
    Element::loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.mesh = defaults.mesh;
    record.header.hasMemo = true;
}

// ---- Roles ----------------------------------------------------------------------

std::unique_ptr<Material> Mesh::material() const
{
    // Each call builds a new Material from the low 16 bits of the stored index, so every caller
    // owns its own copy.
    return std::make_unique<Material>(AttributeLink(low16(record.mesh.buildingMaterial), AttributeType::Material));
}

Pen* Mesh::getPen(std::int32_t role) const
{
    // Roles 11 and 12 take the building material's cut fill pen and background pen unless
    // ownCutFillPens is set. Every other role goes through solidroles::penField, and a role
    // without a field answers a pen of index 0.
    const API::MeshPart& part = record.mesh;
    if ((role == 11 || role == 12) && part.ownCutFillPens == 0)
        return new Pen(role == 11 ? material()->getCutFillPen() : material()->getCutFillBackgroundPen());
    const std::int16_t* field = solidroles::penField(part, role);
    return new Pen(AttributeLink(field != nullptr ? *field : std::int16_t{0}, AttributeType::Pen));
}

void Mesh::setPen(const Pen& pen, std::int32_t role)
{
    API::MeshPart& part = record.mesh;
    const std::int16_t index = pen.getLink().getIndex();
    // Role 0 writes the same index into all five pen fields at once.
    if (role == 0) {
        for (std::int16_t* field :
             {&part.pen10, &part.pen2, &part.contourPen, &part.cutFillPen, &part.cutFillBackgroundPen})
            *field = index;
        return;
    }
    // Roles that penField does not know are ignored.
    if (std::int16_t* field = solidroles::penField(part, role))
        *field = index;
}

LineStyle* Mesh::getLineStyle(std::int32_t role) const
{
    // Roles other than 0 and 1 answer line style index 0.
    const std::int16_t index = role == 0 || role == 1 ? low16(record.mesh.lineStyle) : std::int16_t{0};
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void Mesh::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (role == 0 || role == 1)
        record.mesh.lineStyle = style.getLink().getIndex();
}

Pattern* Mesh::getFillOrComposite(std::int32_t role) const
{
    // Only roles 0, 1 and 3 have a fill; an index-0 cut fill on the material also answers null.
    if (role != 0 && role != 1 && role != 3)
        return nullptr;
    const Fill fill = material()->getCutFill();
    return fill.getLink().getIndex() != 0 ? new Fill(fill) : nullptr;
}

Finish* Mesh::getFinish(std::int32_t role) const
{
    // A mesh has no own surface for role 6.
    const API::OverridableFinish* own = role == 6 ? nullptr : solidroles::surfaceField(record.mesh, role);
    // The own surface counts only when its overridden mark is nonzero; otherwise, as for role 6,
    // the building material's surface is answered.
    if (own != nullptr && own->overridden != 0)
        return SurfaceOverride::finishWith(own->index, 1);
    return new Finish(material()->getSurface());
}

void Mesh::setFinish(const Finish& finish, std::int32_t role)
{
    API::MeshPart& part = record.mesh;
    // Writes both the index and the override mark of one surface from the finish.
    const auto write = [&finish](API::OverridableFinish& surface) {
        SurfaceOverride::write(finish, surface.index, surface.overridden);
    };
    switch (role) {
    case 0:
        write(part.topSurface);
        write(part.sideSurface);
        write(part.bottomSurface);
        break;
    case 1:
    case 6:
        write(part.topSurface);
        break;
    case 5:
        write(part.sideSurface);
        break;
    case 7:
        write(part.bottomSurface);
        break;
    default:
        break;
    }
}

Material* Mesh::getBuildingMaterial(std::int32_t role) const
{
    // The attribute run reads what setBuildingMaterial writes.
    return role == 0 ? material().release() : new Material;
}

void Mesh::setBuildingMaterial(const Material& material, std::int32_t role)
{
    if (role == 0)
        record.mesh.buildingMaterial = material.getLink().getIndex();
}

// ---- Quantities -----------------------------------------------------------------

double Mesh::quantity(double API::MeshQuantity::*value) const
{
    // Fetches one member of the host's mesh quantities for this link, selected by the member
    // pointer value.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::mesh, value);
}

double Mesh::getSideAreaA() const
{
    return quantity(&API::MeshQuantity::sideAreaA);
}

double Mesh::getSideAreaB() const
{
    return quantity(&API::MeshQuantity::sideAreaB);
}

double Mesh::getSideAreaC() const
{
    return quantity(&API::MeshQuantity::sideAreaC);
}

double Mesh::getVolume() const
{
    return quantity(&API::MeshQuantity::volume);
}

double Mesh::getPerimeter() const
{
    return quantity(&API::MeshQuantity::perimeter);
}

double Mesh::getHolesPerimeter() const
{
    return quantity(&API::MeshQuantity::holesPerimeter);
}

// The three side area getters are aliases of sides A, B and C.
double Mesh::getFirstSideArea() const
{
    return getSideAreaA();
}

double Mesh::getSecondSideArea() const
{
    return getSideAreaB();
}

double Mesh::getThirdSideArea() const
{
    return getSideAreaC();
}

// ---- Geometry -------------------------------------------------------------------

std::int32_t Mesh::getHoleCount() const
{
    // An element without an outline reports no holes.
    const CadPolygon* outline = getPolygon();
    return outline != nullptr ? outline->getHoleCount() : 0;
}

CadPoint Mesh::getLocation() const
{
    const CadPolygon* outline = getPolygon();
    // A missing or empty outline answers the default CadPoint.
    if (outline == nullptr || outline->getVertexCount() == 0)
        return CadPoint();
    const PolyPoint& first = (*outline)[0];
    return CadPoint(first.getX(), first.getY(), getBottomElevation(true));
}

void Mesh::setLocation(const CadPoint& location)
{
    // The step includes z, so the outline's vertex levels move too. Example: here (1, 2, 10) and
    // location (4, 2, 12) shift the outline by (3, 0, 2). Without an outline only the elevation is
    // written.
    if (CadPolygon* outline = getPolygon()) {
        const CadPoint here = getLocation();
        *outline +=
            CadPoint(location.getX() - here.getX(), location.getY() - here.getY(), location.getZ() - here.getZ());
    }
    // Also runs without an outline, so the z of location always reaches the bottom elevation.
    setBottomElevation(location.getZ(), true);
}

double Mesh::getBottomElevation(bool absolute) const
{
    // The stored value is relative to the home storey. Example: storey level 3 and stored 0.5
    // answer 3.5 when absolute; setBottomElevation(3.5, true) stores 0.5 again.
    double elevation = record.mesh.bottomElevation;
    if (absolute)
        if (const Storey* storey = getStorey())
            elevation += storey->getLevel();
    return elevation;
}

void Mesh::setBottomElevation(double elevation, bool absolute)
{
    if (absolute)
        if (const Storey* storey = getStorey())
            elevation -= storey->getLevel();
    record.mesh.bottomElevation = elevation;
}

std::unique_ptr<CadPolygon> Mesh::getOutline() const
{
    const CadPolygon* outline = getPolygon();
    // The caller owns the clone; the mesh keeps its own outline.
    return outline != nullptr ? std::unique_ptr<CadPolygon>(outline->clone()) : nullptr;
}

void Mesh::applyLevelPoints()
{
    // Without an outline there is nothing to receive levels. A nonzero spot level count implies
    // spotLevels exists, so the dereference in the first loop is covered.
    if (polygon == nullptr)
        return;
    for (std::int32_t i = getLevelPointCount(false) - 1; i >= 0; --i)
        applyLevelPoint(*polygon, (*spotLevels)[i]);
    for (std::int32_t c = getContourCount() - 1; c >= 0; --c) {
        const CadPolygon& contour = *getContour(c);
        for (std::int32_t i = contour.getVertexCount() - 1; i >= 0; --i)
            applyLevelPoint(*polygon, contour[i]);
    }
}

// ---- Host record and memo -------------------------------------------------------

std::unique_ptr<API::Element> Mesh::makeHostElement() const
{
    // The record is copied first, then fillElemHead overwrites the header from the link, and
    // getHostCounts writes the outline's counts into mesh.polygon.
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->mesh = record.mesh;
    link.fillElemHead(made->header, true);
    getHostCounts(made->mesh.polygon);
    return made;
}

void Mesh::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // The base call runs first. When fetchMemoParts answers false, nothing is read. The store slot
    // stays the caller's; ensureLoaded deletes it after this returns.
    Element::loadMemo(mask, store);
    if (!fetchMemoParts(*this,
                        {{static_cast<PolygonLevelMemo*>(this), PolygonLevelMemo::MemoMask},
                         {static_cast<MeshMemo*>(this), MeshMemo::MemoMask}},
                        mask, store))
        return;
    // The level points join both parts: both are read when either is asked for.
    if ((mask & (PolygonLevelMemo::MemoMask | MeshMemo::MemoMask)) == 0)
        return;
    // Both parts are read before applyLevelPoints, which needs the outline from one part and the
    // level points from the other.
    PolygonLevelMemo::loadFrom(*store);
    MeshMemo::loadFrom(*store);
    applyLevelPoints();
}

API::ElementMemo* Mesh::makeHostMemo(std::uint64_t& mask) const
{
    // Cleared first so a failure reports an empty mask alongside the null memo.
    mask = 0;
    auto store = std::make_unique<ElementMemoStore>();
    // If either part fails, the unique_ptr destroys the store and its memo.
    if (!PolygonLevelMemo::storeTo(*store) || !MeshMemo::storeTo(*store))
        return nullptr;
    // Marked borrowed so the memo and its handles survive the store, which the unique_ptr destroys
    // on return.
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    // Each bit is reported only when its handle was filled; the level ends stand for the MeshMemo
    // part.
    mask = (memo->coords != nullptr ? API::MemoPolygon : 0) | (memo->meshPolyZ != nullptr ? API::MemoMesh : 0) |
           (memo->meshLevelEnds != nullptr ? MeshMemo::MemoMask : 0);
    return memo;
}

API::PolygonHeader& Mesh::getHostHeader(MemoStore&)
{
    // The store is not used: the outline counts always live in the record's polygon header.
    return record.mesh.polygon;
}

// ---- Mesh values ----------------------------------------------------------------

bool Mesh::getRecordFlag() const
{
    return record.mesh.recordFlag != 0;
}

std::int16_t Mesh::getRecordCode() const
{
    return record.mesh.recordCode;
}

std::uint8_t* Mesh::triple(std::int32_t group)
{
    // Group 0 selects the first triple and any other value, 1 or 5 alike, the second.
    return group == 0 ? record.mesh.firstTriple : record.mesh.secondTriple;
}

const std::uint8_t* Mesh::triple(std::int32_t group) const
{
    return group == 0 ? record.mesh.firstTriple : record.mesh.secondTriple;
}

bool Mesh::isFlagTripleSet(std::int32_t group) const
{
    const std::uint8_t* flags = triple(group);
    // Set only when all three bytes are nonzero; one zero byte answers false.
    return flags[0] != 0 && flags[1] != 0 && flags[2] != 0;
}

bool Mesh::getFlagTripleSecond(std::int32_t group) const
{
    return triple(group)[1] != 0;
}

bool Mesh::getFlagTripleThird(std::int32_t group) const
{
    return triple(group)[2] != 0;
}

void Mesh::setRecordFlag(bool flag)
{
    record.mesh.recordFlag = flag ? 1 : 0;
}

void Mesh::setRecordCode(std::int16_t code)
{
    record.mesh.recordCode = code;
}

void Mesh::setFlagTriple(std::uint8_t value, std::int32_t group)
{
    std::uint8_t* flags = triple(group);
    flags[0] = value;
    flags[1] = value;
    flags[2] = value;
}

void Mesh::setFlagTripleSecond(std::uint8_t value, std::int32_t group)
{
    triple(group)[1] = value;
}

void Mesh::setFlagTripleThird(std::uint8_t value, std::int32_t group)
{
    triple(group)[2] = value;
}

double Mesh::getExtraValue() const
{
    return record.mesh.extraValue;
}

// Reads the same field as getExtraValue.
double Mesh::getExtraValueAlt() const
{
    return record.mesh.extraValue;
}

void Mesh::setExtraValue(double value)
{
    record.mesh.extraValue = value;
}

const std::uint8_t* Mesh::getSubRecord() const
{
    // The address points into record, so it stays valid only as long as this mesh.
    return record.mesh.subRecord;
}

std::uint8_t* Mesh::editSubRecord()
{
    return record.mesh.subRecord;
}

}  // namespace orvanta
