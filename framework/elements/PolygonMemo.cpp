/*
 * Converts a CadPolygon to and from the host memo's polygon handles. storeTo loads the part,
 * counts what it will write into a header, lets prepareStore adjust it, and allocates and locks
 * new handles. It then writes a leading entry and each contour's coordinates, ids, levels and
 * arcs, and unlocks them. loadFrom reads the owner's header, locks the handles, checks every count
 * against the handle sizes and rebuilds the outline and its holes. The virtual hooks set closure,
 * the leading entry, hole storage and vertex type. buildPolygon runs the same loading over loose
 * handles through a borrowed store.
 */
#include "elements/PolygonMemo.h"

#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvanta {

namespace {

// The same tolerance decides both whether an edge counts as an arc and whether the polygon is
// valid.
constexpr double straightTolerance = 1e-5;

bool hasArc(const PolyPoint& vertex)
{
    // Arc angles no larger than the tolerance count as straight, so no arc record is written or
    // counted for them.
    return std::fabs(vertex.getArcAngle()) > straightTolerance;
}

template <class T>
std::int32_t entriesOf(GSHandle handle)
{
    // Counts only whole entries and answers 0 for a null handle; for example, a 40-byte handle of
    // 16-byte entries holds 2.
    return handle != nullptr ? getHandleSize(handle) / static_cast<std::int32_t>(sizeof(T)) : 0;
}

template <class T>
T* dataOf(GSHandle handle)
{
    if (handle == nullptr)
        return nullptr;
    // Each handle this locks is unlocked once by unlockHandles.
    lockHandle(handle);
    return reinterpret_cast<T*>(*handle);
}

// The contours written: the outline, then, when holes are stored, every hole
// with a vertex. An empty hole would leave a contour of no coordinates, which
// no reader accepts, and the whole polygon could not be read back.
std::vector<const CadPolygon*> contoursOf(const CadPolygon& polygon, bool withHoles)
{
    // The outline always comes first and the non-empty holes follow in hole order; countInto and
    // storeTo both rely on that order.
    std::vector<const CadPolygon*> contours{&polygon};
    for (std::int32_t h = 0; withHoles && h < polygon.getHoleCount(); ++h) {
        if (polygon.getHole(h).getVertexCount() > 0)
            contours.push_back(&polygon.getHole(h));
    }
    return contours;
}

// The arc angle of the edge ending at each of available coordinates (the first
// arc naming it), so that each vertex finds its arc without a search of all.
// Empty without arcs.
std::vector<double> arcAnglesByEnd(const API::PolyArc* arcs, std::int64_t count, std::int64_t available)
{
    std::vector<double> angles;
    if (arcs == nullptr || count < 1)
        return angles;
    // Indexed by coordinate index, so an arc whose end lies outside the available coordinates is
    // ignored.
    angles.assign(static_cast<std::size_t>(available), 0.0);
    std::vector<bool> taken(static_cast<std::size_t>(available), false);
    for (std::int64_t a = 0; a < count; ++a) {
        const std::int32_t end = arcs[a].endIndex;
        // A later arc with an end already taken is ignored.
        if (end >= 0 && end < available && !taken[static_cast<std::size_t>(end)]) {
            taken[static_cast<std::size_t>(end)] = true;
            angles[static_cast<std::size_t>(end)] = arcs[a].arcAngle;
        }
    }
    return angles;
}

// Replaces whatever the slot held by a new handle of count entries.
template <class T>
GSHandle newHandle(GSHandle* slot, std::int32_t count)
{
    disposeHandle(*slot);
    *slot = allocateHandle(count * static_cast<std::int32_t>(sizeof(T)));
    // Zero-filled, so entries the writer skips read as 0.
    clearMemory(**slot, count * static_cast<std::int32_t>(sizeof(T)));
    return *slot;
}

}  // namespace

PolygonMemo::PolygonMemo(const PolygonMemo& other)
    : Memo(other), polygon(other.polygon != nullptr ? std::make_unique<CadPolygon>(*other.polygon) : nullptr),
      hasVertexIds(other.hasVertexIds)
{
}

PolygonMemo& PolygonMemo::operator=(const PolygonMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        // Each copy gets a polygon of its own, so neither memo deletes the other's.
        polygon = other.polygon != nullptr ? std::make_unique<CadPolygon>(*other.polygon) : nullptr;
        hasVertexIds = other.hasVertexIds;
    }
    return *this;
}

PolygonMemo::~PolygonMemo() = default;

bool PolygonMemo::isPartValid() const
{
    return polygon != nullptr && polygon->isValid(false, straightTolerance);
}

CadPolygon* PolygonMemo::getPolygon()
{
    // Asks for this part's own mask, so a subclass with more bits loads all of them.
    ensureLoaded(getMemoMask());
    return polygon.get();
}

const CadPolygon* PolygonMemo::getPolygon() const
{
    // The const overload casts away const only so that it can load on demand.
    return const_cast<PolygonMemo*>(this)->getPolygon();
}

void PolygonMemo::adoptPolygon(CadPolygon* given)
{
    setLoaded(true);
    // Without the check, passing in the held polygon would make reset delete the polygon it goes
    // on holding.
    if (given != polygon.get())
        polygon.reset(given);
}

void PolygonMemo::setPolygon(const CadPolygon& given)
{
    setLoaded(true);
    // The copy is made before the held polygon is replaced, so given may be the held polygon
    // itself.
    auto copy = std::make_unique<CadPolygon>(given);
    polygon = std::move(copy);
}

std::uint64_t PolygonMemo::getMemoMask() const
{
    return MemoMask;
}

PolyPoint* PolygonMemo::makeVertex(MemoStore&, std::int32_t, const CadPoint& point, std::int32_t vertexId,
                                   double arcAngle)
{
    return new PolyPoint(point, arcAngle, vertexId);
}

bool PolygonMemo::prepareStore(API::PolygonHeader&, MemoStore&) const
{
    return true;
}

void PolygonMemo::storeVertex(const PolyPoint&, MemoStore&, std::int32_t) const {}

bool PolygonMemo::isClosed() const
{
    return true;
}

bool PolygonMemo::hasLeadingCoordinate() const
{
    return true;
}

bool PolygonMemo::outlineRepeatsFirstPoint() const
{
    return isClosed();
}

bool PolygonMemo::storesHoles() const
{
    return isClosed();
}

API::PolygonHeader& PolygonMemo::getStoredHeader(MemoStore&) const
{
    return storedHeader;
}

void PolygonMemo::getHostCounts(API::PolygonHeader& header) const
{
    countInto(header);
}

// Counts exactly what the writer of storeTo puts out: per contour its
// vertices plus a closing coordinate when closed, and the arcs of the edges
// written (an open contour's first vertex starts no edge, so its arc angle is
// not written and not counted).
const CadPolygon* PolygonMemo::countInto(API::PolygonHeader& header) const
{
    // The header is reset first, so a missing polygon or a failed load answers all zeros.
    header = API::PolygonHeader{};
    auto* self = const_cast<PolygonMemo*>(this);
    if (!self->ensureLoaded(getMemoMask()) || polygon == nullptr)
        return nullptr;
    // Tags are renumbered here, before counting, so storeTo writes the tags and tag counter this
    // assigns.
    polygon->renumberTags(false);
    const std::vector<const CadPolygon*> contours = contoursOf(*polygon, storesHoles());
    const bool closed = isClosed();
    for (const CadPolygon* contour : contours) {
        const std::int32_t count = contour->getVertexCount();
        // Example: a closed 4-vertex outline writes 5 coordinates (the closing one repeats the
        // first point), and a 3-vertex hole writes 4, giving nCoords 9.
        const std::int32_t written = count + (closed && count > 0 ? 1 : 0);
        header.nCoords += written;
        // The loop starts at 1 because a contour's first written coordinate ends no edge; storeTo
        // skips the same position, so the counted arcs match the records written.
        for (std::int32_t l = 1; l < written; ++l) {
            if (hasArc((*contour)[l]))
                ++header.nArcs;
        }
    }
    // Outline plus non-empty holes; with the example above this is 2.
    header.nSubPolys = static_cast<std::int32_t>(contours.size());
    return polygon.get();
}

bool PolygonMemo::storeTo(MemoStore& store) const
{
    auto* self = const_cast<PolygonMemo*>(this);
    // Loading first means an element whose part was never read still writes its polygon instead of
    // failing.
    self->ensureLoaded(getMemoMask());
    if (!isPartValid())
        return false;
    // Counting into getStoredHeader's header keeps the record's counts equal to what is written,
    // which loadFrom later checks against the handle sizes.
    API::PolygonHeader& header = getStoredHeader(store);
    countInto(header);
    Fields fields;
    // prepareStore sees the header before the handles are sized from it.
    if (!prepareStore(header, store) || !allocateHandles(store, header, fields))
        return false;

    if (fields.vertexIds != nullptr)
        fields.vertexIds[0] = static_cast<std::int32_t>(polygon->getTagCounter());
    if (hasLeadingCoordinate())
        fields.coords[0] = API_Coord{isClosed() ? 0.0 : -1.0, 0.0};
    // pends[0] is 0, so contour c occupies the coordinates after pends[c] up to pends[c+1].
    fields.pends[0] = 0;
    if (fields.z != nullptr)
        fields.z[0] = 0.0;

    // d is the next coordinate index; with a leading entry the first vertex lands at 1.
    std::int32_t d = hasLeadingCoordinate() ? 1 : 0;
    std::int32_t arcs = 0;
    const bool closed = isClosed();
    const std::vector<const CadPolygon*> contours = contoursOf(*polygon, storesHoles());
    // Capped by the header's contour count, so pends, sized nSubPolys + 1, is only written within
    // its entries.
    const auto contourCount = std::min(static_cast<std::size_t>(header.nSubPolys), contours.size());
    for (std::size_t c = 0; c < contourCount; ++c) {
        const CadPolygon& contour = *contours[c];
        const std::int32_t count = contour.getVertexCount();
        const std::int32_t written = count + (closed && count > 0 ? 1 : 0);
        for (std::int32_t l = 0; l < written; ++l) {
            const PolyPoint& vertex = contour[l];
            if (fields.vertexIds != nullptr)
                fields.vertexIds[d] = vertex.getTag();
            fields.coords[d] = API_Coord{vertex.getX(), vertex.getY()};
            if (fields.z != nullptr)
                fields.z[d] = vertex.getZ();
            if (fields.parcs != nullptr && l > 0 && hasArc(vertex))
                fields.parcs[arcs++] = API::PolyArc{d - 1, d, vertex.getArcAngle()};
            storeVertex(vertex, store, d);
            ++d;
        }
        // Each contour's pends entry is its last coordinate index: outline at 1..5 gives pends[1]
        // 5, and a hole at 6..9 gives pends[2] 9.
        fields.pends[c + 1] = d - 1;
    }
    // Releases the locks lockHandles took inside allocateHandles.
    unlockHandles(store);
    return true;
}

bool PolygonMemo::allocateHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const
{
    // A header with no coordinate or no contour gets no handles, and storeTo then fails.
    if (header.nCoords < 1 || header.nSubPolys < 1)
        return false;
    // Coordinates and vertex ids get one extra entry, and pends one per contour plus one, for the
    // leading entry at index 0.
    newHandle<std::int32_t>(store.vertexIDsSlot(), header.nCoords + 1);
    newHandle<API_Coord>(store.coordsSlot(), header.nCoords + 1);
    newHandle<std::int32_t>(store.pendsSlot(), header.nSubPolys + 1);
    // parcs has no leading entry; without arcs the old handle is disposed rather than left holding
    // stale records.
    if (header.nArcs >= 1)
        newHandle<API::PolyArc>(store.parcsSlot(), header.nArcs);
    else
        disposeHandle(*store.parcsSlot());
    GSHandle* z = store.meshPolyZSlot();
    // Only resized, never created, so parts without levels get no level field and the resized
    // handle is not cleared.
    if (*z != nullptr)
        resizeHandle(*z, (header.nCoords + 1) * static_cast<std::int32_t>(sizeof(double)));
    return lockHandles(store, header, fields);
}

bool PolygonMemo::lockHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const
{
    // Cleared first, so a refusal leaves every address null and nothing locked.
    fields = Fields{};
    if (header.nCoords < 1 || header.nSubPolys < 1)
        return false;
    // Vertex ids and levels are optional; dataOf answers null for them when their handles are
    // absent.
    if ((header.nArcs > 0 && store.parcs() == nullptr) || store.coords() == nullptr || store.pends() == nullptr)
        return false;
    fields.coords = dataOf<API_Coord>(store.coords());
    fields.pends = dataOf<std::int32_t>(store.pends());
    fields.parcs = dataOf<API::PolyArc>(store.parcs());
    fields.vertexIds = dataOf<std::int32_t>(store.vertexIDs());
    fields.z = dataOf<double>(store.meshPolyZ());
    return true;
}

void PolygonMemo::unlockHandles(MemoStore& store) const
{
    for (GSHandle handle : {store.coords(), store.pends(), store.vertexIDs(), store.parcs(), store.meshPolyZ()}) {
        if (handle != nullptr)
            unlockHandle(handle);
    }
}

PolygonMemo::Handles PolygonMemo::getHandles(MemoStore& store) const
{
    // meshPolyZ is not among these; loadFrom measures the level handle straight from the store.
    return Handles{store.coords(), store.pends(), store.parcs(), store.vertexIDs()};
}

bool PolygonMemo::loadFrom(MemoStore& store)
{
    // The old polygon goes first, so any refusal below leaves the part with no polygon and not
    // loaded.
    setLoaded(false);
    polygon.reset();
    const API::PolygonHeader header = getHostHeader(store);
    const Handles handles = getHandles(store);
    // Recorded before any check, so hadVertexIds describes the last store even when its load is
    // refused.
    hasVertexIds = handles.vertexIds != nullptr;
    Fields fields;
    if (!lockHandles(store, header, fields))
        return false;

    // Every count and index read below is checked against the handle it
    // reads, in 64 bits so that no sum of the memo's numbers overflows: a memo
    // whose counts overstate its handles is refused, not read past.
    const std::int64_t available = entriesOf<API_Coord>(handles.coords);
    // Without pends the coordinates are read as a single contour of header.nCoords entries.
    const std::int64_t contours = fields.pends != nullptr ? header.nSubPolys : 1;
    const std::int64_t arcCount = header.nArcs;
    // For example, a header of 2 contours needs at least 3 pends entries, 2 arcs need 2 parcs
    // entries, and vertex ids or levels must cover every coordinate.
    bool sound = entriesOf<std::int32_t>(handles.pends) >= contours + 1 &&
                 entriesOf<API::PolyArc>(handles.parcs) >= arcCount &&
                 (!hasVertexIds || entriesOf<std::int32_t>(handles.vertexIds) >= available) &&
                 (fields.z == nullptr || entriesOf<double>(store.meshPolyZ()) >= available);
    const std::vector<double> angles =
        sound ? arcAnglesByEnd(fields.parcs, arcCount, available) : std::vector<double>();

    std::unique_ptr<CadPolygon> built;
    // i is the next coordinate to read; it starts past the leading entry.
    std::int64_t i = hasLeadingCoordinate() ? 1 : 0;
    for (std::int64_t c = 0; sound && c < contours; ++c) {
        // Computed in 64 bits so that a hostile difference of two pends entries cannot overflow.
        std::int64_t k = fields.pends != nullptr ? std::int64_t{fields.pends[c + 1]} - fields.pends[c] : header.nCoords;
        // With pends {0, 5, 9} and a leading entry, the outline reads coordinates 2 to 5 and the
        // hole 7 to 9: each contour's first coordinate is skipped as the one its last repeats.
        if (c > 0 || outlineRepeatsFirstPoint()) {
            --k;
            ++i;
        }
        // Refuses a contour left without vertices and any read that would pass the end of the
        // coordinates.
        if (k < 1 || i < 0 || i + k > available) {
            sound = false;
            break;
        }
        // A hole is added empty and filled afterwards: addHole drops the ids
        // of the vertices a hole brings along.
        const auto vertexCount = static_cast<std::int32_t>(k);
        CadPolygon* contour = nullptr;
        if (c == 0) {
            built = std::make_unique<CadPolygon>(vertexCount, static_cast<std::int32_t>(contours - 1), true);
            contour = built.get();
        } else {
            // addHole answers the contour it keeps, so vertices are pushed into that one.
            contour = built->addHole(new CadPolygon(vertexCount, 0, true));
        }
        for (std::int64_t n = 0; n < k; ++n, ++i) {
            // Missing ids read as 0, missing arcs as straight and missing levels as z 0.
            const std::int32_t id = hasVertexIds ? fields.vertexIds[i] : 0;
            const double angle = angles.empty() ? 0.0 : angles[static_cast<std::size_t>(i)];
            const double z = fields.z != nullptr ? fields.z[i] : 0.0;
            const API_Coord& coord = fields.coords[i];
            // The vertex stays owned here until push_back returns, after which the contour holds
            // it.
            std::unique_ptr<PolyPoint> vertex(
                makeVertex(store, static_cast<std::int32_t>(i), CadPoint(coord.x, coord.y, z), id, angle));
            contour->push_back(vertex.get());
            vertex.release();
        }
    }
    if (!sound) {
        // A refused memo unlocks what lockHandles locked and keeps no polygon.
        unlockHandles(store);
        return false;
    }

    // isClosed overrides the closed flag the contours were made with.
    built->setClosed(isClosed());
    // The tag counter comes from entry 0 of the vertex ids, as storeTo wrote it; without ids the
    // tags are renumbered.
    if (hasVertexIds)
        built->setTagCounter(static_cast<std::uint32_t>(fields.vertexIds[0]));
    else
        built->renumberTags(false);
    unlockHandles(store);
    polygon = std::move(built);
    setLoaded(polygon != nullptr);
    return true;
}

API::PolygonHeader& PolygonConstructor::getHostHeader(MemoStore&)
{
    // buildPolygon fills this header before loading; loadFrom reads the counts from it.
    return header;
}

void PolygonConstructor::loadPart(std::uint64_t, ElementMemoStore*&) {}

CadPolygon* PolygonConstructor::releasePolygon()
{
    // Null after a refused load; the caller owns any polygon answered.
    return polygon.release();
}

CadPolygon* buildPolygon(PolygonConstructor& constructor, const API::PolygonHeader& header, GSHandle coords,
                         GSHandle pends, GSHandle parcs)
{
    // The handles stay the caller's: the store borrows a memo on the stack.
    API::ElementMemo memo;
    memo.coords = coords;
    memo.pends = pends;
    memo.parcs = parcs;
    ElementMemoStore store(&memo);
    store.setBorrowed(true);
    // The counts go into the constructor's own header, the one loadFrom reads through
    // getHostHeader.
    constructor.getHostHeader(store) = header;
    // The result is not checked: a refused load leaves no polygon, so releasePolygon answers null.
    constructor.loadFrom(store);
    return constructor.releasePolygon();
}

}  // namespace orvanta
