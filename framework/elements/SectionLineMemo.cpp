/*
 * Holds a section line's three point chains (section, distance and depth) as owned CadPolygons and
 * moves them to and from the store's coordinate handles. loadFrom sizes each chain from
 * getPointCounts and commits only when every chain that is present was read in full. storeTo
 * always writes the section chain, and writes the other two only when they are non-empty. Getters
 * call ensureLoaded with the memo mask before answering, and setters take ownership and mark the
 * part loaded. Copying deep-copies each chain.
 */
#include "elements/SectionLineMemo.h"

#include "host/api/GeometryRecords.h"
#include "elements/MemoStore.h"
#include "foundation/Memory.h"

namespace orvanta {

namespace {

// The tolerance passed to isValid when the section chain is checked.
constexpr double chainTolerance = 0.00001;
constexpr auto coordBytes = static_cast<std::int32_t>(sizeof(API_Coord));

// A deep copy of the chain; a null chain stays null.
std::unique_ptr<CadPolygon> copyOf(const std::unique_ptr<CadPolygon>& chain)
{
    return chain != nullptr ? std::make_unique<CadPolygon>(*chain) : nullptr;
}

std::int32_t countOf(const std::unique_ptr<CadPolygon>& chain)
{
    return chain != nullptr ? chain->getVertexCount() : 0;
}

// Writes the chain's first count points as x, y pairs into a new handle in slot.
void writeChain(const CadPolygon* chain, std::int32_t count, GSHandle* slot)
{
    // Any handle already in the slot is disposed, so the slot ends up holding exactly count
    // coordinates.
    disposeHandle(*slot);
    *slot = allocateHandle(count * coordBytes);
    lockHandle(*slot);
    // The handle stays locked while it is written through a raw pointer; only x and y are kept, so
    // z is dropped.
    auto* coords = reinterpret_cast<API_Coord*>(**slot);
    for (std::int32_t index = 0; index < count; ++index)
        coords[index] = API_Coord{(*chain)[index].getX(), (*chain)[index].getY()};
    unlockHandle(*slot);
}

// An open chain of count points read from handle; null when the handle holds fewer.
std::unique_ptr<CadPolygon> readChain(GSHandle handle, std::int32_t count)
{
    // A count of 3 needs 3 times the coordinate size in bytes; a larger handle is accepted and its
    // extra entries are ignored.
    if (handle == nullptr || getHandleSize(handle) < count * coordBytes)
        return nullptr;
    auto chain = std::make_unique<CadPolygon>(count, 0, false);
    lockHandle(handle);
    const auto* coords = reinterpret_cast<const API_Coord*>(*handle);
    for (std::int32_t index = 0; index < count; ++index)
        chain->push_back(new PolyPoint(CadPoint(coords[index].x, coords[index].y, 0.0), 0.0, 0));
    unlockHandle(handle);
    return chain;
}

}  // namespace

SectionLineMemo::SectionLineMemo(const SectionLineMemo& other)
    : Memo(other), sectionLine(copyOf(other.sectionLine)), distanceLine(copyOf(other.distanceLine)),
      depthLine(copyOf(other.depthLine))
{
}

SectionLineMemo& SectionLineMemo::operator=(const SectionLineMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        sectionLine = copyOf(other.sectionLine);
        distanceLine = copyOf(other.distanceLine);
        depthLine = copyOf(other.depthLine);
    }
    return *this;
}

SectionLineMemo::~SectionLineMemo() = default;

bool SectionLineMemo::isPartValid() const
{
    return sectionLine != nullptr && sectionLine->isValid(false, chainTolerance);
}

bool SectionLineMemo::storeTo(MemoStore& store) const
{
    // An invalid or missing section chain answers false without touching the store.
    if (!isPartValid())
        return false;
    std::int32_t section = 0, distance = 0, depth = 0;
    // const_cast is needed because loading mutates the part. If loading fails, all counts stay 0
    // and the section slot gets an empty handle.
    if (const_cast<SectionLineMemo*>(this)->ensureLoaded(getMemoMask())) {
        section = countOf(sectionLine);
        distance = countOf(distanceLine);
        depth = countOf(depthLine);
    }
    // The section slot is always rewritten. The distance and depth slots are left untouched when
    // their chains are empty.
    writeChain(sectionLine.get(), section, store.sectionLineCoordsSlot());
    if (distance > 0)
        writeChain(distanceLine.get(), distance, store.sectionDistanceCoordsSlot());
    if (depth > 0)
        writeChain(depthLine.get(), depth, store.sectionDepthCoordsSlot());
    return true;
}

bool SectionLineMemo::loadFrom(MemoStore& store)
{
    // The part is cleared first, so any failure below leaves it empty and unloaded.
    setLoaded(false);
    sectionLine.reset();
    distanceLine.reset();
    depthLine.reset();
    if (store.sectionLineCoords() == nullptr || getHandleSize(store.sectionLineCoords()) == 0)
        return false;
    const SectionLineCounts counts = getPointCounts();
    // A section chain needs at least 2 points.
    if (counts.section < 2)
        return false;
    // Counts beyond what a handle holds refuse the load rather than read past it.
    auto section = readChain(store.sectionLineCoords(), counts.section);
    if (section == nullptr)
        return false;
    std::unique_ptr<CadPolygon> distance, depth;
    // A missing distance handle leaves that chain null. A present handle that is too small fails
    // the whole load. The same holds for depth.
    if (counts.distance > 0 && store.sectionDistanceCoords() != nullptr) {
        distance = readChain(store.sectionDistanceCoords(), counts.distance);
        if (distance == nullptr)
            return false;
    }
    if (counts.depth > 0 && store.sectionDepthCoords() != nullptr) {
        depth = readChain(store.sectionDepthCoords(), counts.depth);
        if (depth == nullptr)
            return false;
    }
    // The chains are committed only after every read has succeeded.
    sectionLine = std::move(section);
    distanceLine = std::move(distance);
    depthLine = std::move(depth);
    setLoaded(true);
    return true;
}

CadPolygon* SectionLineMemo::loadedChain(std::unique_ptr<CadPolygon> SectionLineMemo::*chain)
{
    // The result of ensureLoaded is ignored; whatever chain is held, possibly null, is answered.
    ensureLoaded(getMemoMask());
    return (this->*chain).get();
}

const CadPolygon* SectionLineMemo::getSectionLine() const
{
    // The const getter casts away const so that lazy loading can run.
    return const_cast<SectionLineMemo*>(this)->getSectionLine();
}

CadPolygon* SectionLineMemo::getSectionLine()
{
    return loadedChain(&SectionLineMemo::sectionLine);
}

const CadPolygon* SectionLineMemo::getDistanceLine() const
{
    return const_cast<SectionLineMemo*>(this)->getDistanceLine();
}

CadPolygon* SectionLineMemo::getDistanceLine()
{
    return loadedChain(&SectionLineMemo::distanceLine);
}

const CadPolygon* SectionLineMemo::getDepthLine() const
{
    return const_cast<SectionLineMemo*>(this)->getDepthLine();
}

CadPolygon* SectionLineMemo::getDepthLine()
{
    return loadedChain(&SectionLineMemo::depthLine);
}

void SectionLineMemo::takeChain(std::unique_ptr<CadPolygon>& held, CadPolygon* chain)
{
    // Setting a chain by hand makes the part count as loaded.
    setLoaded(true);
    // Passing the held pointer again must not reset, because reset would delete the object it
    // keeps.
    if (chain != held.get())
        held.reset(chain);
}

void SectionLineMemo::setSectionLine(CadPolygon* chain)
{
    takeChain(sectionLine, chain);
}

void SectionLineMemo::setDistanceLine(CadPolygon* chain)
{
    takeChain(distanceLine, chain);
}

void SectionLineMemo::setDepthLine(CadPolygon* chain)
{
    takeChain(depthLine, chain);
}

std::uint64_t SectionLineMemo::getMemoMask() const
{
    // The same mask is used for every ensureLoaded call in this part.
    return MemoMask;
}

}  // namespace orvanta
