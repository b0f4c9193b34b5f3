/*
 * Holds a dimension's points as owned DimensionPoint objects; every accessor first calls load,
 * which asks the owner to fill the part through ensureLoaded with the part mask. storeTo writes
 * one fixed-size record per point into the store's point handle, and loadFrom rebuilds the list
 * from whole records. Edits mark the part loaded, so a list changed after a failed or skipped load
 * is not read over again.
 */
#include "elements/DimensionMemo.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"

#include <cstring>
#include <memory>
#include <vector>

namespace orvanta {

namespace {

constexpr std::int32_t RecordSize = static_cast<std::int32_t>(sizeof(API::DimensionElem));

}  // namespace

DimensionMemo& DimensionMemo::operator=(const DimensionMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        points = other.points;
    }
    return *this;
}

DimensionMemo::~DimensionMemo() = default;

void DimensionMemo::resetPart() {}

bool DimensionMemo::isPartValid() const
{
    return points.size() >= 2;
}

bool DimensionMemo::storeTo(MemoStore& store) const
{
    // An empty list leaves the store's existing point handle untouched.
    if (points.empty())
        return true;
    GSHandle* slot = store.dimElemsSlot();
    disposeHandle(*slot);
    *slot = allocateHandle(RecordSize * static_cast<std::int32_t>(points.size()));
    char* target = **slot;
    for (const DimensionPoint* point : points) {
        // A null entry keeps its zero-filled record.
        if (point != nullptr)
            std::memcpy(target, &point->getRecord(), sizeof(API::DimensionElem));
        else
            std::memset(target, 0, sizeof(API::DimensionElem));
        target += RecordSize;
    }
    return true;
}

bool DimensionMemo::loadFrom(MemoStore& store)
{
    // Cleared and marked unloaded first, so a failed read leaves an empty, unloaded list.
    setLoaded(false);
    points.clear();
    GSHandle handle = store.dimElems();
    // Integer division drops a trailing partial record; a handle 2.5 records long gives 2 points.
    const std::int32_t count = handle == nullptr ? 0 : getHandleSize(handle) / RecordSize;
    if (count < 1)
        return false;
    const auto* records = reinterpret_cast<const API::DimensionElem*>(*handle);
    points.reserve(static_cast<std::size_t>(count));
    for (std::int32_t index = 0; index < count; ++index) {
        // The unique_ptr deletes the point if push_back throws; ownership passes to the list only
        // once it is stored.
        auto point = std::make_unique<DimensionPoint>(&records[index]);
        points.push_back(point.get());
        point.release();
    }
    setLoaded(true);
    return true;
}

void DimensionMemo::load()
{
    if (!isLoaded())
        ensureLoaded(getPartMask());
}

void DimensionMemo::setPoint(DimensionPoint* point, std::uint32_t index)
{
    load();
    // The same-point check keeps the incoming point from being deleted as the old one.
    if (point == nullptr || index >= points.size() || points[index] == point)
        return;
    delete points[index];
    points[index] = point;
    setLoaded(true);
}

void DimensionMemo::insertPoint(DimensionPoint* point, std::uint32_t index)
{
    load();
    if (point == nullptr)
        return;
    std::unique_ptr<DimensionPoint> held(point);
    if (index >= points.size())
        points.push_back(point);
    else
        points.insert(points.begin() + index, point);
    held.release();
    setLoaded(true);
}

void DimensionMemo::appendPoint(DimensionPoint* point)
{
    // The index converts to 4294967295, which is never below the list size, so insertPoint
    // appends.
    insertPoint(point, static_cast<std::uint32_t>(-1));
}

void DimensionMemo::clearPoints(bool release)
{
    load();
    if (release)
        static_cast<std::vector<DimensionPoint*>&>(points).clear();
    else
        points.clear();
}

void DimensionMemo::removePoint(std::uint32_t index)
{
    load();
    if (index < points.size())
        points.eraseAt(index);
}

DimensionPoint* DimensionMemo::getPoint(std::uint32_t index)
{
    load();
    return index < points.size() ? points[index] : nullptr;
}

std::uint32_t DimensionMemo::getPointCount()
{
    load();
    return static_cast<std::uint32_t>(points.size());
}

std::int32_t DimensionMemo::findPoint(const ElementLink& link, std::uint32_t start)
{
    load();
    for (std::size_t index = start; index < points.size(); ++index) {
        if (points[index] != nullptr && points[index]->getLink() == link)
            return static_cast<std::int32_t>(index);
    }
    return -1;
}

void DimensionMemo::removeAllPoints()
{
    load();
    points.clear();
}

}  // namespace orvanta
