#pragma once

// The stand-in host's stored 2D primitive records: per element and per
// library part's symbol, the list the primitive requests ('SHPR', 'SYPR')
// replay into the caller's callback, in order.

#include "standin/RequestHandlers.h"
#include "host/api/PrimitiveRecords.h"
#include "host/api/RequestRecords.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace API {

class HostProject;

/// One stored primitive: the record and the bytes of its three arguments
/// (empty: the argument is null).
struct StoredPrimitive {
    PrimitiveRecord record{};
    std::string first;
    std::string second;
    std::string third;
};

/// Primitive data of the open project.
class PrimitiveStore {
public:
    PrimitiveStore() = default;
    PrimitiveStore(const PrimitiveStore&) = delete;
    PrimitiveStore& operator=(const PrimitiveStore&) = delete;

    /// Appends primitive to the drawing of element.
    void addToElement(const GuidRecord& element, StoredPrimitive primitive);
    /// Appends primitive to the symbol of library part index.
    void addToSymbol(std::int32_t libraryPartIndex, StoredPrimitive primitive);
    /// Answers the drawing of element, or null when none is stored.
    const std::vector<StoredPrimitive>* findElement(const GuidRecord& element) const;
    /// Answers the symbol of library part index, or null when none is stored.
    const std::vector<StoredPrimitive>* findSymbol(std::int32_t libraryPartIndex) const;
    /// Forgets every stored drawing.
    void clear();

    /// Answers the primitive an item of the "primitives" section describes:
    /// {"kind": "point", "at": [x, y]}, "line" (from, to), "arc" (centre,
    /// radius, begin, end, reflected, axisAngle, ratio), "text" (at, angle,
    /// text, utf16), "polyline" (points, arcs), "triangle" (corners),
    /// "polygon" (contours, arcs), "hatchBegin" (fill, optional),
    /// "hatchEnd", "optionalBegin", "optionalEnd", or {"code": n} for a bare
    /// record; every kind takes "pen" and "sourceTag", all but the point and
    /// the brackets "lineType", the polyline, triangle, polygon and bare
    /// records "filled". Throws std::runtime_error naming place and the bad
    /// field.
    static StoredPrimitive primitiveFromJson(const nlohmann::json& item, const std::string& place);
    /// Answers the section item of primitive (primitiveFromJson gives it back).
    static nlohmann::json primitiveToJson(const StoredPrimitive& primitive);

    /// Replaces the content by the project file's "primitives" section
    /// ({"elements": [{"guid", "items"}], "symbols": [{"libraryPart",
    /// "items"}]}); throws std::runtime_error naming the bad place and leaves
    /// the content as it was.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "primitives" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;

private:
    std::map<std::string, std::vector<StoredPrimitive>> elements;
    std::map<std::int32_t, std::vector<StoredPrimitive>> symbols;
};

/// Registers the handlers of the requests this store serves.
void registerPrimitiveHandlers(RequestHandlers& handlers, HostProject& project);

}  // namespace API
