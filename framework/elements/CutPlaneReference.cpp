/*
 * Implements a section or elevation marker over a copy of its host record plus the section,
 * distance and depth chains kept by SectionLineMemo. The bottom level is stored absolute and is
 * converted through the home storey when a relative value is asked for or given. The location is
 * the first section point at that level. Going to the host, makeHostElement copies the record with
 * chain counts refreshed from loaded chains, and makeHostMemo writes the chains into a temporary
 * store whose memo is handed to the caller.
 */
#include "elements/CutPlaneReference.h"
#include "elements/DrawingPort.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "runtime/Host.h"
#include "geometry/LinearEquation.h"

namespace orvanta {

namespace {

// Tolerance passed to the side test in isDistanceOnNegativeSide.
constexpr double sideTolerance = 0.00001;
// The mask bit that announces section coordinates in a memo going to the host.
constexpr std::uint64_t sectionCoordinatesBit = 0x8000;
constexpr int negativeSide = 1;

bool isMarkerPenRole(std::int32_t role)
{
    return role == 0 || role == 1;
}

std::int32_t countOf(const CadPolygon* chain)
{
    return chain != nullptr ? chain->getVertexCount() : 0;
}

}  // namespace

CutPlaneReference::CutPlaneReference(const ElementLink& link) : RecordElement(link) {}

CutPlaneReference::CutPlaneReference(const API::Element& record, const ElementLink& link) : RecordElement(link)
{
    this->record = record;
}

CutPlaneReference::CutPlaneReference(const CutPlaneReference& other) : RecordElement(other), SectionLineMemo(other) {}

CutPlaneReference::~CutPlaneReference() = default;

Pen* CutPlaneReference::getPen(std::int32_t role) const
{
    // Any other role reads pen index 0; the caller owns the returned pen.
    const auto index = static_cast<std::int16_t>(isMarkerPenRole(role) ? record.cutPlane.markerPen : 0);
    return new Pen(AttributeLink(index, AttributeType::Pen));
}

void CutPlaneReference::setPen(const Pen& pen, std::int32_t role)
{
    // Other roles leave the record unchanged.
    if (isMarkerPenRole(role))
        record.cutPlane.markerPen = pen.getIndex();
}

CadPoint CutPlaneReference::getLocation() const
{
    const CadPolygon* line = getSectionLine();
    if (line == nullptr || line->getVertexCount() == 0)
        return CadPoint();
    return CadPoint((*line)[0], getBottomElevation(true));
}

void CutPlaneReference::setLocation(const CadPoint& location)
{
    if (CadPolygon* line = getSectionLine()) {
        // The current location is read before the move, so the offset is taken from the old first
        // point. For location (5, 2, 3) and first point (1, 1), the line shifts by (4, 1) and z
        // goes to the bottom level instead.
        const CadPoint current = getLocation();
        *line += CadPoint(location.getX() - current.getX(), location.getY() - current.getY(), 0.0);
    }
    // Runs even without a section line, so the level is set in every case.
    setBottomElevation(location.getZ(), true);
}

double CutPlaneReference::getBottomElevation(bool absolute) const
{
    double level = record.cutPlane.bottomLevel;
    if (!absolute) {
        // Without a home storey the absolute level is answered; with bottomLevel 6 and storey
        // level 3, the relative value is 3.
        if (const Storey* storey = getStorey())
            level -= storey->getLevel();
    }
    return level;
}

void CutPlaneReference::setBottomElevation(double elevation, bool absolute)
{
    if (!absolute) {
        if (const Storey* storey = getStorey())
            elevation += storey->getLevel();
    }
    // Only the bottom changes, so the height (top minus bottom) changes with it.
    record.cutPlane.bottomLevel = elevation;
}

double CutPlaneReference::getHeight() const
{
    return record.cutPlane.topLevel - record.cutPlane.bottomLevel;
}

std::unique_ptr<API::Element> CutPlaneReference::makeHostElement() const
{
    auto made = std::make_unique<API::Element>(record);
    link.fillElemHead(made->header, true);
    // The host reads the chains by the record's counts: chains changed since
    // they were loaded must not be read back short or refused.
    if (isLoaded()) {
        made->cutPlane.nSectionPoints = countOf(sectionLine.get());
        made->cutPlane.nDistancePoints = countOf(distanceLine.get());
        made->cutPlane.nDepthPoints = countOf(depthLine.get());
    }
    return made;
}

void CutPlaneReference::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // The part's bit is added so a missing or invalid chain set is fetched along with whatever the
    // caller asked for.
    if (!isBulkLoading() && (!isLoaded() || !isPartValid()))
        mask |= getMemoMask();
    // A store fetched here is handed back to the caller through the reference.
    if (store == nullptr) {
        if (DrawingPort* database = getDrawingPort())
            store = new ElementMemoStore(database->getMemo(link, mask));
    }
    if (store == nullptr) {
        // Marked loaded even though nothing was read, since no store could be had.
        setLoaded(true);
        return;
    }
    if ((mask & getMemoMask()) != 0)
        loadFrom(*store);
}

API::ElementMemo* CutPlaneReference::makeHostMemo(std::uint64_t& mask) const
{
    ElementMemoStore store;
    if (!storeTo(store)) {
        mask = 0;
        return nullptr;
    }
    // The memo goes to the caller and outlives this local store, so the store is flagged before it
    // leaves scope.
    store.setBorrowed(true);
    mask = sectionCoordinatesBit;
    return store.getMemo();
}

SectionLineCounts CutPlaneReference::getPointCounts() const
{
    return SectionLineCounts{static_cast<std::int16_t>(record.cutPlane.nSectionPoints),
                             static_cast<std::int16_t>(record.cutPlane.nDistancePoints),
                             static_cast<std::int16_t>(record.cutPlane.nDepthPoints)};
}

bool CutPlaneReference::isDistanceOnNegativeSide() const
{
    const CadPolygon* section = getSectionLine();
    const CadPolygon* distance = getDistanceLine();
    if (section == nullptr || section->getVertexCount() < 2 || distance == nullptr || distance->getVertexCount() == 0)
        return false;
    // Needs the first two section points; a null equation from make gives false.
    const auto line = LinearEquation::make((*section)[0], (*section)[1]);
    return line != nullptr && line->classify((*distance)[0], sideTolerance) == negativeSide;
}

ElementLink CutPlaneReference::getLinkedElementLink() const
{
    return ElementLink(Host::toGuid(record.cutPlane.linkedGuid), getDatabase());
}

Guid CutPlaneReference::getCutPlaneGuid() const
{
    return Host::toGuid(record.cutPlane.databaseGuid);
}

double CutPlaneReference::getDirectionAngle() const
{
    CadPoint from(0.0, 0.0, 0.0);
    CadPoint to(1.0, 0.0, 0.0);
    const CadPolygon* section = getSectionLine();
    // Falls back to the unit edge along x when there is no valid section line.
    if (section != nullptr && isPartValid()) {
        from = (*section)[0];
        to = (*section)[1];
    }
    // The distance line's side picks which end is the start, so the two cases measure opposite
    // directions.
    return isDistanceOnNegativeSide() ? from.getPlanAngle(to) : to.getPlanAngle(from);
}

std::int32_t CutPlaneReference::getMarkerValue() const
{
    return record.cutPlane.markerValue;
}

void CutPlaneReference::setHeight(double height)
{
    record.cutPlane.topLevel = record.cutPlane.bottomLevel + height;
}

}  // namespace orvanta
