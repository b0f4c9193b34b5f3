/*
 * Works out where placed library parts sit and which part an element places, and places new
 * objects. planBoxOf keeps an element's stored box while its recorded geometry still matches, and
 * otherwise lays the part's A by B rectangle turned about its location. placedBox3DOf builds on
 * planBoxOf by adding a vertical span from the storey and object levels. Both libraryPartOf
 * overloads share one type switch, and placePart creates an object that carries a loaded part's
 * parameters.
 */
#include "standin/PartPlacement.h"
#include "standin/ElementParameters.h"

#include <algorithm>
#include <cmath>

namespace API {

// The plan box of an element: the stored one while the element keeps the
// geometry it was given for; else, for an object or lamp whose part is
// loaded, its A by B rectangle laid from its location along its angle (to
// the left when mirrored), as the host draws a placed part.
std::optional<API_Box> planBoxOf(const HostProject& project, const HostElement& element)
{
    const std::int32_t type = element.record.header.typeId;
    const bool placed = type == ObjectType || type == LampType;
    const ObjectPart& object = element.record.object();
    // The stored box is kept for any element that is not an object or lamp, for one with no
    // recorded geometry, or while that geometry equals the object's current one.
    if (element.box.has_value() &&
        (!placed || !element.boxGeometry.has_value() || *element.boxGeometry == PlacedGeometry::of(object)))
        return element.box;
    if (!placed)
        return std::nullopt;
    // With the part not loaded the stored box, possibly none, is answered unchanged.
    const StoredPart* part = project.getLibrary().findPart(object.libraryPartIndex);
    if (part == nullptr)
        return element.box;
    // A fixed size is taken as given; otherwise sizeA and sizeB scale the part's own a and b, so
    // sizeA 2 with part a 0.5 gives 1.0.
    const double a = object.fixedSize ? object.sizeA : object.sizeA * part->a;
    const double b = object.fixedSize ? object.sizeB : object.sizeB * part->b;
    const double sine = std::sin(object.angle);
    const double cosine = std::cos(object.angle);
    // The location stays a corner in both cases: unmirrored the rectangle runs from 0 to a,
    // mirrored from -a to 0, which is why seeding the box with the location is sound.
    const double xMin = object.mirrored ? -a : 0.0;
    API_Box box{object.location.x, object.location.y, object.location.x, object.location.y};
    // Each of the four local corners is rotated by the angle and offset by the location. With a 2,
    // b 1, angle pi/2 and location (0, 0) the corners land at (0, 0), (-1, 0), (0, 2) and (-1, 2),
    // giving the box -1..0 by 0..2.
    for (const double x : {xMin, xMin + a})
        for (const double y : {0.0, b}) {
            const double px = object.location.x + x * cosine - y * sine;
            const double py = object.location.y + x * sine + y * cosine;
            box.xMin = std::min(box.xMin, px);
            box.yMin = std::min(box.yMin, py);
            box.xMax = std::max(box.xMax, px);
            box.yMax = std::max(box.yMax, py);
        }
    return box;
}

std::optional<API_Box3D> placedBox3DOf(const HostProject& project, const HostElement& element)
{
    const std::int32_t type = element.record.header.typeId;
    const ObjectPart& object = element.record.object();
    const StoredPart* part = project.getLibrary().findPart(object.libraryPartIndex);
    // The part is looked up before the type is checked, but the answer is none whenever either
    // test fails.
    if ((type != ObjectType && type != LampType) || part == nullptr)
        return std::nullopt;
    const std::optional<API_Box> plan = planBoxOf(project, element);
    if (!plan.has_value())
        return std::nullopt;
    // The element's own ZZYZX wins. The part's value is used only when it is a single plain number
    // with zero columns and one value, and the height is 0 when no such value exists.
    std::optional<double> height = numberParameter(element.memo, "ZZYZX");
    if (!height.has_value()) {
        const auto own = std::find_if(part->parameters.begin(), part->parameters.end(), [](const StoredParameter& p) {
            return p.name == "ZZYZX" && p.columns == 0 && p.numbers.size() == 1;
        });
        height = own == part->parameters.end() ? 0.0 : own->numbers.front();
    }
    const HostStorey* storey = project.findStorey(element.record.header.floorIndex);
    // A missing storey counts as level 0.
    const double bottom = (storey == nullptr ? 0.0 : storey->level) + object.level;
    // Min and max let a negative height extend downwards: storey 3, object level 0.5 and height -1
    // give z from 2.5 to 3.5.
    return API_Box3D{plan->xMin, plan->yMin, std::min(bottom, bottom + *height),
                     plan->xMax, plan->yMax, std::max(bottom, bottom + *height)};
}

namespace {

// The library part an element places; 0 for one that places none.
std::int32_t placedPartIndex(std::int32_t typeId, const ObjectPart& object, const OpeningPart& opening)
{
    switch (typeId) {
    case ObjectType:
    case LampType:
        return object.libraryPartIndex;
    case WindowType:
    case DoorType:
    case SkylightType:
        return opening.libraryPartIndex;
    default:
        return 0;
    }
}

}  // namespace

std::int32_t libraryPartOf(const Element& record)
{
    return placedPartIndex(record.header.typeId, record.object, record.opening);
}

std::int32_t libraryPartOf(const StoredRecord& record)
{
    return placedPartIndex(record.header.typeId, record.object(), record.opening());
}

HostElement& placePart(HostProject& project, std::int32_t partIndex)
{
    HostElement& element = project.addElement(ObjectType);
    element.record.object().libraryPartIndex = partIndex;
    // Parameters are copied only for a loaded part; otherwise the element keeps only the index set
    // above.
    if (const StoredPart* part = project.getLibrary().findPart(partIndex))
        putParameters(part->parameters, element.memo);
    return element;
}
}  // namespace API
