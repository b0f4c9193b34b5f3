/*
 * Collects the 2D primitives of elements into one list, optionally numbering them per element in
 * an ordered index that maps an element number to its link and primitive count. Every addition
 * drops the cached bounds. computeBounds rebuilds them as the union of the primitive boxes and
 * shifts the primitives so the centre sits at the origin. draw sorts stably, centres, then draws.
 * hitTest, findPrimitive and getLink use the numbers to trace a point back to its element.
 */
#include "interface/ElementPreview.h"

#include "elements/ComponentElem.h"
#include "elements/Element.h"
#include "interface/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvanta {

namespace {

// A centre no farther than this from the origin leaves the primitives unmoved, so rounding never
// shifts a centred preview.
constexpr double CentringTolerance = 1e-5;
// The host's mode of a library part's 2D symbol.
constexpr std::int16_t SymbolMode2D = 2;

// A primitive with its sort keys beside it, so that sorting reads no primitive.
struct SortEntry {
    std::int16_t orderKey;
    std::int16_t pen;
    std::int16_t lineType;
    std::shared_ptr<Primitive> primitive;
};

// Order key decides first, pen breaks ties, then line type; equal triples compare false, so
// stable_sort keeps their list order.
bool drawsBefore(const SortEntry& first, const SortEntry& second)
{
    if (first.orderKey != second.orderKey)
        return first.orderKey < second.orderKey;
    if (first.pen != second.pen)
        return first.pen < second.pen;
    return first.lineType < second.lineType;
}

// Sorts the list stably by order key, then pen, then line type (signed
// 16-bit comparisons).
void sortForDrawing(PrimitiveList& primitives)
{
    std::vector<SortEntry> entries;
    entries.reserve(primitives.size());
    // Reads the keys once and moves each pointer into its entry, leaving the list slot empty until
    // it is refilled below.
    for (std::shared_ptr<Primitive>& primitive : primitives)
        entries.push_back(SortEntry{primitive->getOrderKey(), static_cast<std::int16_t>(primitive->getPen()),
                                    static_cast<std::int16_t>(primitive->getLineType()), std::move(primitive)});
    std::stable_sort(entries.begin(), entries.end(), drawsBefore);
    // Writes the sorted pointers back over the same slots, so the list keeps its size.
    auto at = primitives.begin();
    for (SortEntry& entry : entries)
        *at++ = std::move(entry.primitive);
}

}  // namespace

ElementPreview::ElementPreview(bool withIndex)
{
    if (withIndex)
        index.emplace();
}

ElementPreview::~ElementPreview() = default;

std::int32_t ElementPreview::addElement(Element& element, bool flag, std::int32_t number)
{
    // Dropping the cache makes the next computeBounds take in the new primitives and recentre.
    bounds.reset();
    // The old size marks where this element's primitives begin at the list's tail.
    const std::size_t before = primitives.size();
    if (auto* component = dynamic_cast<ComponentElem*>(&element))
        component->collectSymbolPrimitives(primitives, SymbolMode2D, flag);
    else
        element.collectPrimitives(primitives, flag);
    if (!index)
        return number;
    if (number == 0)
        number = nextElementNumber();
    // A new number gets an entry with count 0. An existing number keeps its count, so re-adding
    // under that number continues its numbering.
    Entry& entry = (*index)[number];
    entry.link = element.getLink();
    std::size_t added = primitives.size() - before;
    // Walks back from the tail over only the added primitives: with three added to a count of 0,
    // the last gets 1, the one before 2 and the first 3.
    for (auto at = primitives.rbegin(); added > 0; ++at, --added) {
        (*at)->setElementNumber(number);
        // The count is 16-bit and wraps to 0 after 65535.
        entry.count = static_cast<std::uint16_t>(entry.count + 1);
        (*at)->setPrimitiveNumber(entry.count);
    }
    return number;
}

void ElementPreview::addPrimitive(const std::shared_ptr<Primitive>& primitive, bool numbering)
{
    // A null primitive leaves both the list and the cached bounds as they were.
    if (primitive == nullptr)
        return;
    bounds.reset();
    // With an index, the element's count is set to this primitive's number even when that is lower
    // than before, and also when numbering is off.
    if (index) {
        if (numbering) {
            // Only zero numbers are replaced; given numbers are kept.
            if (primitive->getElementNumber() == 0)
                primitive->setElementNumber(nextElementNumber());
            if (primitive->getPrimitiveNumber() == 0)
                primitive->setPrimitiveNumber(
                    static_cast<std::uint16_t>(nextPrimitiveNumber(primitive->getElementNumber())));
        }
        (*index)[primitive->getElementNumber()].count = primitive->getPrimitiveNumber();
    }
    primitives.push_back(primitive);
}

void ElementPreview::draw(RenderContext& context, const CadPoint& offset)
{
    // Sorting comes before computeBounds; the primitives are centred only when the cache was
    // empty.
    sortForDrawing(primitives);
    computeBounds();
    for (const std::shared_ptr<Primitive>& primitive : primitives)
        primitive->draw(context, offset);
}

const Cube* ElementPreview::computeBounds()
{
    // A cached result is returned without moving anything again.
    if (bounds != nullptr)
        return bounds.get();
    for (const std::shared_ptr<Primitive>& primitive : primitives) {
        std::unique_ptr<Cube> box = primitive->getBounds();
        if (box == nullptr)
            continue;
        // The first box, normalised, seeds the union; later ones extend it.
        if (bounds == nullptr) {
            bounds = std::move(box);
            bounds->normalise();
        } else {
            bounds->extend(*box);
        }
    }
    // Null when no primitive gives a box.
    if (bounds == nullptr)
        return nullptr;
    const CadPoint centre = bounds->getCentre();
    // Bounds from (2, 0, 0) to (6, 4, 0) have centre (4, 2, 0), so each primitive moves by (-4,
    // -2, 0). The cached bounds keep their computed place.
    if (centre.distance(CadPoint()) > CentringTolerance) {
        const CadPoint back = centre * -1.0;
        for (const std::shared_ptr<Primitive>& primitive : primitives)
            primitive->move(back);
    }
    return bounds.get();
}

Cube ElementPreview::getBounds()
{
    const Cube* computed = computeBounds();
    return computed != nullptr ? *computed : Cube();
}

CadPoint ElementPreview::getExtent()
{
    const Cube* computed = computeBounds();
    // For the bounds above the extent is (4, 4, 0).
    return computed != nullptr ? computed->getMax() - computed->getMin() : CadPoint();
}

std::uint32_t ElementPreview::hitTest(const CadPoint& point, std::vector<Key>& keys, double tolerance) const
{
    for (const std::shared_ptr<Primitive>& primitive : primitives) {
        // Overlapping primitives each add a key. The answer also counts keys the list held on
        // entry.
        if (primitive->hitTest(point, tolerance))
            keys.push_back(Key{primitive->getElementNumber(), primitive->getPrimitiveNumber()});
    }
    return static_cast<std::uint32_t>(keys.size());
}

Primitive* ElementPreview::findPrimitive(const Key& key) const
{
    for (const std::shared_ptr<Primitive>& primitive : primitives) {
        // A linear scan; with duplicate keys the first in list order wins.
        if (primitive->getElementNumber() == key.elementNumber &&
            primitive->getPrimitiveNumber() == key.primitiveNumber)
            return primitive.get();
    }
    return nullptr;
}

ElementLink ElementPreview::getLink(std::int32_t number) const
{
    if (index) {
        const auto found = index->find(number);
        if (found != index->end())
            return found->second.link;
    }
    return ElementLink();
}

std::int32_t ElementPreview::nextElementNumber() const
{
    if (!index)
        return 0;
    // The map is ordered, so rbegin holds the largest number: with 1 and 7 in use the next is 8.
    return index->empty() ? 1 : index->rbegin()->first + 1;
}

std::int32_t ElementPreview::nextPrimitiveNumber(std::int32_t number) const
{
    if (!index)
        return 0;
    const auto found = index->find(number);
    return found == index->end() ? 1 : found->second.count + 1;
}

}  // namespace orvanta
