/*
 * Represents a wall element as a copy of the host element's header and wall part. Its accessors
 * read and write those fields, map numbered roles to pens, line style, finishes and fills, and
 * load or store the gable and polygon memo parts. A polygon missing from the wall's own memo is
 * fetched from the host's wall relation. While readingRelation is set, getHostHeader answers the
 * header saved in lastRelationHeader, a value shared by every wall. Connections are fetched once
 * and cached as link-and-side triples, and quantities and openings are asked of the host on each
 * call.
 */
#include "elements/Wall.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ComplexProfile.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "elements/DrawingPort.h"
#include "elements/Joinery.h"
#include "attributes/PlanPort.h"
#include "elements/RelationPolygon.h"
#include "elements/SurfaceOverride.h"
#include "host/api/RelationRecords.h"
#include "runtime/Host.h"
#include "attributes/ElementLinkList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orvanta {

namespace {

// These are the mask bits of the two memo parts, used when requesting, loading and reporting the
// memo.
constexpr std::uint64_t PolygonBit = PolygonMemo::MemoMask;
constexpr std::uint64_t GablesBit = GableMemo::MemoMask;

// The polygon header of the last wall relation read, of whichever wall made
// it; it serves relation reads only.
API::PolygonHeader lastRelationHeader{};

// The side a connection entry names: the other wall's start or its end.
std::int32_t sideOf(const API::WallConnection& entry)
{
    // A nonzero atStart gives StartSide, and zero gives EndSide.
    return entry.atStart != 0 ? Wall::Relation::StartSide : Wall::Relation::EndSide;
}

ElementLink wallLink()
{
    // This is the link of a new wall: the wall type with index 0.
    return ElementLink(element_id(Wall::WallType, 0), 0);
}

AttributeLink linkOf(std::int32_t index, attribute_id type)
{
    return AttributeLink(static_cast<std::int16_t>(index), type);
}

template <typename T>
std::int32_t entriesIn(GSHandle handle)
{
    // Answers the number of whole entries of T in the handle, and 0 for a null handle.
    return handle != nullptr ? static_cast<std::int32_t>(BMGetHandleSize(handle) / static_cast<GSSize>(sizeof(T))) : 0;
}

// Asks the host for the relations of the wall of guid; false, with nothing
// left to dispose, when it fails.
bool fetchRelation(const Guid& guid, API::WallRelation& relation)
{
    API::ElementRelationQuery query;
    query.element = Host::toGuidRecord(guid);
    query.typeId = API::WallType;
    // On failure the relation is disposed here. On success the caller must call
    // disposeWallRelation itself.
    if (Host::call<Requests::GetWallRelation>(&query, &relation) != API::NoError) {
        API::disposeWallRelation(&relation);
        return false;
    }
    return true;
}

}  // namespace

// ---- Construction -----------------------------------------------------------------

Element* Wall::create(const API::Element& record, const ElementLink& link)
{
    // Other element types give null, and nothrow new also gives null when allocation fails.
    if (record.header.typeId != API::WallType)
        return nullptr;
    return new (std::nothrow) Wall(record, link);
}

Wall::Wall() : HostQuantities(wallLink())
{
    takeDefaults();
}

Wall::Wall(const API::Element& source, const ElementLink& link) : HostQuantities(link)
{
    // Only the header and the wall part are taken from the source record.
    record.header = source.header;
    record.wall = source.wall;
}

// The gable, IFC and construction profile parts are copied, while the polygon, property and
// classification parts start default-constructed.
Wall::Wall(const Wall& other)
    : HostQuantities(other), GableMemo(other), PolygonMemo(), IFCMemo(other), ConstructionProfile(other),
      PropertyMemo(), ClassificationMemo()
{
}

Wall::~Wall() = default;

Wall::Relation::Relation(const ElementLink& link, std::int32_t ownSide, std::int32_t otherSide)
    : link(link), ownSide(ownSide), otherSide(otherSide)
{
}

Wall* Wall::Relation::getWall() const
{
    PlanPort* plan = Host::get().getPlanPort();
    if (plan == nullptr)
        return nullptr;
    // The loaded element is owned here and released only when it is a Wall, so the caller owns the
    // answer and any other element is deleted.
    std::unique_ptr<Element> element(plan->getDrawingPort()->getElement(link));
    auto* wall = dynamic_cast<Wall*>(element.get());
    if (wall != nullptr)
        element.release();
    return wall;
}

void Wall::takeDefaults()
{
    API::Element defaults;
    // The defaults replace the whole record, with hasMemo set, and any cached relations are
    // dropped.
    Element::loadDefaults(defaults, nullptr);
    record = API::Element();
    record.header = defaults.header;
    record.wall = defaults.wall;
    record.header.hasMemo = true;
    relations.reset();
}

Element* Wall::clone() const
{
    return new Wall(*this);
}

// ---- Element values ---------------------------------------------------------------

std::int32_t Wall::getSubKind() const
{
    return record.wall.subKind;
}

bool Wall::isOnStorey(const Storey& storey) const
{
    return isOnStorey(storey, 0.0);
}

bool Wall::isOnStorey(const Storey& storey, double tolerance) const
{
    // Otherwise the wall's span must overlap the storey by more than the tolerance. Example:
    // bottom 0 and height 3 against a storey at level 2 of height 3 gives 1 > 0 and 5 > 0, so
    // true, while a tolerance of 1 gives false.
    if (isHomeStoreyOnly())
        return Element::isOnStorey(storey);
    const double bottom = getBottomElevation(true);
    return bottom + getHeight() - storey.getLevel() > tolerance &&
           storey.getLevel() + storey.getHeight() - bottom > tolerance;
}

bool Wall::isHomeStoreyOnly() const
{
    return record.wall.onReachedStoreys == 0;
}

double Wall::getPerimeter() const
{
    return quantity(&API::WallQuantity::perimeter);
}

std::int32_t Wall::getHoleCount() const
{
    const std::unique_ptr<CadPolygon> outline = getOutline();
    return outline != nullptr ? outline->getHoleCount() : 0;
}

double Wall::getHolesPerimeter() const
{
    const std::unique_ptr<CadPolygon> outline = getOutline();
    double sum = 0.0;
    for (std::int32_t i = 0; outline != nullptr && i < outline->getHoleCount(); ++i)
        sum += outline->getHole(i).getPerimeter();
    return sum;
}

// ---- Attributes by role ------------------------------------------------------------

Pen* Wall::getPen(std::int32_t role) const
{
    const API::WallPart& wall = record.wall;
    const bool own = wall.ownCutFillPens != 0;
    // Roles 11 and 12 use the wall's own cut-fill pens only when ownCutFillPens is set, and
    // otherwise the building material's. Unlisted roles answer pen index 0.
    switch (role) {
    case 0:
    case 1:
        return new Pen(linkOf(wall.contourPen, AttributeType::Pen));
    case 5:
        return new Pen(linkOf(wall.pen5, AttributeType::Pen));
    case 10:
        return new Pen(linkOf(wall.pen10, AttributeType::Pen));
    case 11:
        return own ? new Pen(linkOf(wall.cutFillPen, AttributeType::Pen))
                   : new Pen(Material(linkOf(wall.buildingMaterial, AttributeType::Material)).getCutFillPen());
    case 12:
        return own ? new Pen(linkOf(wall.cutFillBackgroundPen, AttributeType::Pen))
                   : new Pen(
                         Material(linkOf(wall.buildingMaterial, AttributeType::Material)).getCutFillBackgroundPen());
    default:
        return new Pen(linkOf(0, AttributeType::Pen));
    }
}

void Wall::setPen(const Pen& pen, std::int32_t role)
{
    API::WallPart& wall = record.wall;
    const std::int16_t index = pen.getLink().getIndex();
    // Role 0 sets four pens at once. Roles 6 and 8 act like 11 and 12 here, though getPen answers
    // pen 0 for them. Unlisted roles change nothing.
    switch (role) {
    case 0:
        wall.contourPen = index;
        wall.pen10 = index;
        wall.cutFillPen = index;
        wall.cutFillBackgroundPen = index;
        break;
    case 1:
        wall.contourPen = index;
        break;
    case 5:
        wall.pen5 = index;
        break;
    case 6:
    case 11:
        wall.cutFillPen = index;
        break;
    case 8:
    case 12:
        wall.cutFillBackgroundPen = index;
        break;
    case 10:
        wall.pen10 = index;
        break;
    default:
        break;
    }
}

LineStyle* Wall::getLineStyle(std::int32_t role) const
{
    // Only roles 0 and 1 have a line style, and the other roles get index 0.
    const bool answers = role == 0 || role == 1;
    return new LineStyle(linkOf(answers ? record.wall.lineStyle : 0, AttributeType::LineStyle));
}

void Wall::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (role == 0 || role == 1)
        record.wall.lineStyle = style.getLink().getIndex();
}

const API::SurfaceOverride* Wall::surfaceOfRole(std::int32_t role) const
{
    // Roles 0, 1 and 4 share the first surface.
    switch (role) {
    case 0:
    case 1:
    case 4:
        return &record.wall.surfaces[0];
    case 2:
        return &record.wall.surfaces[1];
    case 3:
        return &record.wall.surfaces[2];
    default:
        return nullptr;
    }
}

Finish* Wall::getFinish(std::int32_t role) const
{
    const API::SurfaceOverride* surface = surfaceOfRole(role);
    // A surface override comes first, and otherwise the building material's surface is used, so
    // unlisted roles always get the material's.
    if (surface != nullptr)
        if (Finish* own = SurfaceOverride::finishOf(surface->index, surface->overridden); own != nullptr)
            return own;
    return new Finish(Material(linkOf(record.wall.buildingMaterial, AttributeType::Material)).getSurface());
}

void Wall::setFinish(const Finish& finish, std::int32_t role)
{
    // surfaceOfRole answers a pointer into record, which this non-const method may change.
    auto* surface = const_cast<API::SurfaceOverride*>(surfaceOfRole(role));
    if (surface == nullptr)
        return;
    surface->index = finish.getLink().getIndex();
    surface->overridden = SurfaceOverride::flagOf(finish);
}

Pattern* Wall::getFillOrComposite(std::int32_t role) const
{
    // Only roles 0, 1 and 3 have a fill or composite.
    if (role != 0 && role != 1 && role != 3)
        return nullptr;
    // Structure kind 1 takes the composite by the absolute value of its stored index, and index 0
    // answers null.
    if (record.wall.structureKind == 1) {
        const std::int32_t index = std::abs(record.wall.composite);
        return index != 0 ? new Composite(linkOf(index, AttributeType::Composite)) : nullptr;
    }
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    const Fill fill = material->getCutFill();
    return fill.getLink().getIndex() != 0 ? new Fill(fill) : nullptr;
}

void Wall::setFillOrComposite(const Pattern& pattern, std::int32_t)
{
    const AttributeLink& given = pattern.getLink();
    // Only composites are accepted. They switch the structure to kind 1 and store a positive
    // index, for example -7 becomes 7.
    if (given.getType() != AttributeType::Composite)
        return;
    record.wall.structureKind = 1;
    record.wall.composite = std::abs(std::int32_t{given.getIndex()});
}

ComplexProfile* Wall::getProfile(std::int32_t) const
{
    // A profile index is answered only for structure kind 2, and other kinds give index 0.
    const std::int32_t index = record.wall.structureKind == 2 ? record.wall.profile : 0;
    return new ComplexProfile(linkOf(index, AttributeType::ComplexProfile));
}

void Wall::setProfile(const ComplexProfile& profile, std::int32_t)
{
    record.wall.profile = profile.getLink().getIndex();
}

double Wall::getMaterialArea(std::int16_t index) const
{
    // Structure kind 0 answers the first side area, and other kinds defer to Element.
    return record.wall.structureKind == 0 ? getFirstSideArea() : Element::getMaterialArea(index);
}

// ---- Geometry ------------------------------------------------------------------------

double Wall::getHeight() const
{
    return record.wall.height;
}

double Wall::getLength() const
{
    return PolyEdge(getLocation(), getEndPoint()).getLength2D();
}

CadPolygon* Wall::getPolygon()
{
    // An invalid polygon part is read from the host's wall relation, and a failed read answers
    // null.
    if (!PolygonMemo::isPartValid() && !readRelationPolygon())
        return nullptr;
    return PolygonMemo::getPolygon();
}

const CadPolygon* Wall::getPolygon() const
{
    return const_cast<Wall*>(this)->getPolygon();
}

bool Wall::readRelationPolygon()
{
    if (!getGuid().isValid())
        return false;
    API::WallRelation relation;
    if (!fetchRelation(getGuid(), relation))
        return false;
    // The header is saved before the read so that getHostHeader, called during
    // RelationPolygon::read, uses it. The flag is cleared right after and the relation disposed.
    lastRelationHeader = relation.polygon.counts;
    readingRelation = true;
    RelationPolygon::read(*this, relation.coords, relation.pends, relation.parcs);
    readingRelation = false;
    API::disposeWallRelation(&relation);
    return true;
}

std::unique_ptr<CadPolygon> Wall::getOutline() const
{
    const CadPolygon* polygon = getPolygon();
    // The answer is an independent copy, or null when there is no polygon.
    return polygon != nullptr ? std::make_unique<CadPolygon>(*polygon) : nullptr;
}

// ---- Host records and memo -------------------------------------------------------------

std::unique_ptr<API::Element> Wall::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->wall = record.wall;
    // The element's link is written into the header of the new record.
    link.fillElemHead(made->header, true);
    return made;
}

void Wall::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    const bool polygonal = getGeometryKind() == PolygonalKind;
    // Unless bulk loading, parts that are not loaded or not valid are added to the mask, and the
    // polygon part only for polygonal walls.
    if (!isBulkLoading()) {
        if (!GableMemo::isLoaded() || !GableMemo::isPartValid())
            mask |= GablesBit;
        if (polygonal && (!PolygonMemo::isLoaded() || !PolygonMemo::isPartValid()))
            mask |= PolygonBit;
    }
    if (store == nullptr) {
        DrawingPort* drawing = getDrawingPort();
        // Without a drawing port, the requested parts are marked loaded without being read, so
        // they aren't asked for again.
        if (drawing == nullptr) {
            if ((mask & GablesBit) != 0)
                GableMemo::setLoaded(true);
            if (polygonal && (mask & PolygonBit) != 0)
                PolygonMemo::setLoaded(true);
            return;
        }
        // The store made here goes back to the caller through the reference, so later parts can
        // reuse it.
        store = new ElementMemoStore(drawing->getMemo(link, mask));
    }
    if ((mask & GablesBit) != 0)
        GableMemo::loadFrom(*store);
    if (polygonal && (mask & PolygonBit) != 0)
        PolygonMemo::loadFrom(*store);
}

API::ElementMemo* Wall::makeHostMemo(std::uint64_t& mask) const
{
    // The mask starts at 0 and gains a bit only for arrays actually present in the memo.
    mask = 0;
    auto* self = const_cast<Wall*>(this);
    const bool polygonal = getGeometryKind() == PolygonalKind;
    self->GableMemo::ensureLoaded(GablesBit);
    if (polygonal)
        self->PolygonMemo::ensureLoaded(PolygonBit);
    // An invalid part, even after loading, answers null with the mask left at 0.
    if (!GableMemo::isPartValid() || (polygonal && !PolygonMemo::isPartValid()))
        return nullptr;
    auto store = std::make_unique<ElementMemoStore>();
    if (!GableMemo::storeTo(*store) || (polygonal && !PolygonMemo::storeTo(*store)))
        return nullptr;
    // The store is marked borrowed before it is destroyed at return, while its memo is handed to
    // the caller.
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    if (memo->gables != nullptr)
        mask |= GablesBit;
    if (memo->coords != nullptr)
        mask |= PolygonBit;
    return memo;
}

API::PolygonHeader& Wall::getHostHeader(MemoStore& store)
{
    // A relation read takes the header kept from it; a wall's own memo
    // carries no header, so its arrays give the counts. Either way no read
    // goes past the arrays.
    memoHeader =
        readingRelation ? RelationPolygon::within(lastRelationHeader, store) : RelationPolygon::countsOf(store);
    return memoHeader;
}

std::int32_t Wall::getProfileCode() const
{
    return record.wall.profileCode;
}

// ---- The wall's own operations ------------------------------------------------------------

std::int16_t Wall::getCodedIndex() const
{
    const std::int32_t stored = record.wall.codedIndex;
    // This reverses setCodedIndex. Example: a stored 4500 gives 45 - 42 = 3, and a stored value of
    // 0 or less gives 0.
    return stored <= 0 ? std::int16_t{0} : static_cast<std::int16_t>(stored / 100 - 42);
}

double Wall::getThickness() const
{
    return record.wall.thickness;
}

double Wall::getEndThickness() const
{
    // Only tapered walls have a separate end thickness, and the other kinds answer the start
    // thickness.
    return getGeometryKind() == TaperedKind ? record.wall.endThickness : record.wall.thickness;
}

PolyPoint Wall::getEndPoint() const
{
    // The end point lies at the bottom elevation and carries the wall's arc angle.
    return PolyPoint(CadPoint(record.wall.end.x, record.wall.end.y, getBottomElevation(true)), record.wall.arcAngle, 0);
}

double Wall::getArcRadius() const
{
    const double a = record.wall.arcAngle;
    // A straight wall answers radius 0.
    if (a == 0.0)
        return 0.0;
    const double d = getLocation().distance2D(getEndPoint());
    // An angle past pi is replaced by its complement to a full turn. Example: a chord of about
    // 1.414 with an angle of pi/2 (or 3pi/2) gives 0.707 / sin(pi/4) = 1.
    const double b = a > std::numbers::pi ? 2.0 * std::numbers::pi - a : a;
    return d * 0.5 / std::sin(b * 0.5);
}

double Wall::getOffset() const
{
    return record.wall.offset;
}

double Wall::getLineOffset() const
{
    return record.wall.offset;
}

double Wall::getSecondOffset() const
{
    return record.wall.secondOffset;
}

double Wall::getArcAngle() const
{
    return record.wall.arcAngle;
}

PolyEdge Wall::getCentreLine() const
{
    PolyEdge edge(getLocation(), getEndPoint());
    // The shift is half the thickness less the offset, with its sign taken from the side flag.
    // Example: thickness 0.3 and offset 0.1 shift the edge by 0.05.
    const double shift = record.wall.thickness * 0.5 - record.wall.offset;
    edge.offset(record.wall.sideFlag != 0 ? shift : -shift);
    return edge;
}

std::int32_t Wall::getGeometryKind() const
{
    return record.wall.geometryKind;
}

std::int32_t Wall::getSecondKind() const
{
    return record.wall.secondKind;
}

std::int32_t Wall::getFirstCode() const
{
    return record.wall.firstCode;
}

std::int32_t Wall::getSecondCode() const
{
    return record.wall.secondCode;
}

void Wall::collectOpenings(std::uint64_t bit, ElementLinkList& list) const
{
    // Nothing is appended when no project is open or the wall has no database.
    Drawing* drawing = getDatabase();
    if (!Host::get().isProjectOpen() || drawing == nullptr)
        return;
    // The port is the drawing just found; finding it again asks the host nothing.
    const HostMemoPointer memo(getDrawingPort()->getMemo(ElementLink(getGuid(), drawing), bit));
    if (memo == nullptr)
        return;
    // The first-openings bit selects the first list, and any other bit selects the second.
    const GSHandle guids = bit == API::MemoWallFirstOpenings ? memo->wallFirstOpenings : memo->wallSecondOpenings;
    const std::int32_t count = entriesIn<API::GuidRecord>(guids);
    // Links are appended, so collecting the first and then the second openings into one list
    // gathers both.
    for (std::int32_t i = 0; i < count; ++i)
        list.append(ElementLink(Host::toGuid(reinterpret_cast<const API::GuidRecord*>(*guids)[i]), drawing));
}

void Wall::collectFirstOpenings(ElementLinkList& list) const
{
    collectOpenings(API::MemoWallFirstOpenings, list);
}

std::int32_t Wall::countFirstOpenings() const
{
    // Each count asks the host for the full list again.
    ElementLinkList list;
    collectFirstOpenings(list);
    return static_cast<std::int32_t>(list.size());
}

void Wall::collectSecondOpenings(ElementLinkList& list) const
{
    collectOpenings(API::MemoWallSecondOpenings, list);
}

std::int32_t Wall::countSecondOpenings() const
{
    ElementLinkList list;
    collectSecondOpenings(list);
    return static_cast<std::int32_t>(list.size());
}

double Wall::getDirection() const
{
    return getLocation().getPlanAngle(getEndPoint());
}

double Wall::getFirstSideArea() const
{
    return getSideAreaA();
}

double Wall::getSecondSideArea() const
{
    return getSideAreaB();
}

double Wall::getThirdSideArea() const
{
    return getSideAreaC();
}

double Wall::getExtraQuantity7() const
{
    return quantity(&API::WallQuantity::extra7);
}

double Wall::getExtraQuantity8() const
{
    return quantity(&API::WallQuantity::extra8);
}

double Wall::getExtraQuantity9() const
{
    return quantity(&API::WallQuantity::extra9);
}

std::int32_t Wall::getExtraCount() const
{
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::wall, &API::WallQuantity::extraCount);
}

double Wall::getRecordValueA() const
{
    return record.wall.recordValueA;
}

double Wall::getRecordValueB() const
{
    return record.wall.recordValueB;
}

void Wall::setSecondKind(std::int32_t value)
{
    record.wall.secondKind = value;
}

void Wall::setThickness(double value)
{
    record.wall.thickness = value;
}

void Wall::setEndThickness(double value)
{
    record.wall.endThickness = value;
}

void Wall::setEndPoint(const CadPoint& point)
{
    record.wall.end.x = point.getX();
    record.wall.end.y = point.getY();
    // The point's z becomes the wall's bottom elevation.
    setBottomElevation(point.getZ(), true);
}

void Wall::moveStartTo(const CadPoint& point, bool flag)
{
    PolyEdge edge(getLocation(), getEndPoint());
    edge.moveStartTo(point, flag);
    takeReferenceEdge(edge);
}

void Wall::moveEndTo(const CadPoint& point)
{
    PolyEdge edge(getLocation(), getEndPoint());
    edge.moveEndTo(point);
    takeReferenceEdge(edge);
}

void Wall::takeReferenceEdge(PolyEdge& edge)
{
    // The edge is set to the current bottom elevation first, so writing its end point back keeps
    // the wall's elevation unchanged.
    edge.setElevation(getBottomElevation(true));
    setLocation(edge.getStart());
    setEndPoint(edge.getEnd());
    setArcAngle(edge.getArcAngle());
}

void Wall::setArcAngle(double value)
{
    record.wall.arcAngle = value;
}

void Wall::setHeight(double value)
{
    record.wall.height = value;
}

void Wall::setEndFromStart(double length)
{
    CadPoint end = getLocation();
    // The direction is read before the end point moves, so the wall keeps its direction and only
    // its length changes.
    end.movePolar2D(length, getDirection());
    setEndPoint(end);
}

bool Wall::shiftOpenings(double distance)
{
    DrawingPort* drawing = getDrawingPort();
    if (drawing == nullptr)
        return false;
    ElementLinkList openings;
    collectFirstOpenings(openings);
    collectSecondOpenings(openings);
    bool stored = true;
    // Each opening is loaded, moved by distance along the wall and stored. The walk stops at the
    // first link that doesn't load as Joinery.
    for (const ElementLink* opening : openings) {
        std::unique_ptr<Element> element(drawing->getElement(*opening));
        auto* joinery = dynamic_cast<Joinery*>(element.get());
        if (joinery == nullptr)
            break;
        joinery->setPosition(joinery->getPosition() + distance);
        // The store is called before the && so that a failed opening doesn't skip storing the
        // rest.
        stored = drawing->storeElement(*joinery, false, true) && stored;
    }
    return stored;
}

void Wall::setSecondOffset(double value)
{
    record.wall.secondOffset = value;
}

void Wall::setCodedIndex(std::int16_t value)
{
    // Example: value 3 is stored as 4500, which getCodedIndex reads back as 3.
    record.wall.codedIndex = (std::int32_t{value} + 42) * 100;
}

void Wall::resetToDefaults()
{
    takeDefaults();
}

const API::Element& Wall::getWallRecord() const
{
    return record;
}

API::Element& Wall::editWallRecord()
{
    return record;
}

// ---- Relations -----------------------------------------------------------------------------

bool Wall::loadRelations()
{
    // The cache is set only when some connection exists, so a wall without any connection asks the
    // host again on each call.
    if (relations != nullptr)
        return true;
    Drawing* drawing = getDatabase();
    if (!Host::get().isProjectOpen() || drawing == nullptr)
        return false;
    API::WallRelation relation;
    if (!fetchRelation(getGuid(), relation))
        return false;
    constexpr std::int32_t Start = Relation::StartSide;
    constexpr std::int32_t End = Relation::EndSide;
    constexpr std::int32_t Body = Relation::BodySide;
    auto made = std::make_unique<std::vector<Relation>>();
    // Lists 0 and 1 give this wall's start and end against the entry's side. List 2 gives the
    // entry's side as this wall's own side against the other's body, list 3 this wall's body
    // against the entry's side, and list 4 body against body.
    for (int list = 0; list < 5; ++list) {
        const GSHandle handle = relation.connections[list];
        // The count never reaches past the list the host handed over.
        const std::int32_t count = std::min(relation.connectionCounts[list], entriesIn<API::WallConnection>(handle));
        // The entries of each list are read from last to first, so they are cached in reverse
        // order.
        for (std::int32_t i = count - 1; i >= 0; --i) {
            const API::WallConnection& entry = reinterpret_cast<const API::WallConnection*>(*handle)[i];
            const ElementLink other(Host::toGuid(entry.guid), drawing);
            const std::int32_t f = sideOf(entry);
            switch (list) {
            case 0:
                made->emplace_back(other, Start, f);
                break;
            case 1:
                made->emplace_back(other, End, f);
                break;
            case 2:
                made->emplace_back(other, f, Body);
                break;
            case 3:
                made->emplace_back(other, Body, f);
                break;
            default:
                made->emplace_back(other, Body, Body);
                break;
            }
        }
    }
    API::disposeWallRelation(&relation);
    if (!made->empty())
        relations = std::move(made);
    return true;
}

std::int32_t Wall::getRelationCount()
{
    return loadRelations() && relations != nullptr ? static_cast<std::int32_t>(relations->size()) : 0;
}

const Wall::Relation* Wall::getRelation(std::int32_t index)
{
    // A failed load, a wall without connections or an index out of range answers null.
    if (!loadRelations() || relations == nullptr || index < 0 || index >= static_cast<std::int32_t>(relations->size()))
        return nullptr;
    return &(*relations)[static_cast<std::size_t>(index)];
}

// ---- Storeys and placing -------------------------------------------------------------------

Storey* Wall::getTopStorey() const
{
    if (record.wall.topLink == 0)
        return nullptr;
    PlanPort* plan = Host::get().getPlanPort();
    if (plan == nullptr)
        return nullptr;
    // The top storey is the home floor index plus topLink. Example: floor 2 and topLink 3 give
    // storey 5.
    return plan->findStorey(static_cast<std::int16_t>(record.header.floorIndex + record.wall.topLink));
}

void Wall::setTopStorey(const Storey* storey)
{
    const std::int32_t home = record.header.floorIndex;
    const bool above = Host::get().getPlanPort() != nullptr && storey != nullptr && storey->getIndex() > home;
    // Only a storey above the home floor stores a difference. Example: home 2 and storey 5 store
    // 3, and any other storey clears the link to 0.
    record.wall.topLink = static_cast<std::int16_t>(above ? storey->getIndex() - home : 0);
}

std::uint8_t Wall::getSideFlag() const
{
    return record.wall.sideFlag;
}

PolyEdge Wall::getReferenceEdge() const
{
    // The edge runs from the record's stored begin point at height 0, not from getLocation.
    return PolyEdge(CadPoint(record.wall.begin.x, record.wall.begin.y, 0.0), getReferenceEnd());
}

PolyPoint Wall::getReferenceEnd() const
{
    return PolyPoint(record.wall.end, record.wall.arcAngle, 0);
}

std::int32_t Wall::getReferenceLineKind() const
{
    return record.wall.referenceLineKind;
}

}  // namespace orvanta
