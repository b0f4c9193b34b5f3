#pragma once

// The stand-in host's element quantities (per-type blocks and composite
// entries) and the zone room relations. The host computes quantities; here
// they are stored per element by value name and answered for the values a
// request's mask asks for.

#include "standin/RequestHandlers.h"
#include "host/api/PolygonRecords.h"
#include "host/api/RelationRecords.h"
#include "host/api/RequestRecords.h"
#include "host/api/ZoneRecords.h"

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace API {

class HostProject;

/// The quantities of one part of a FreeForm element.
struct StoredPartQuantities {
    std::int32_t id = 0;
    /// Values of the FreeForm block by name.
    std::map<std::string, double> values;
};

/// The quantities stored for one element.
struct StoredQuantities {
    /// Values by name ("volume", "value17" ...); the request answers those of
    /// the element type's block.
    std::map<std::string, double> values;
    /// One entry per skin of a composite structure.
    std::vector<CompositeQuantity> composites;
    /// The parts of a FreeForm element.
    std::vector<StoredPartQuantities> parts;
};

/// The plan relation data of a wall, beam or beam segment: its plan polygon
/// (coordinates behind a leading entry, contour ends from a leading 0, arcs)
/// and, for walls, the five connection lists of WallRelation.
struct PlanRelation {
    std::vector<API_Coord> coords;
    std::vector<std::int32_t> pends;
    std::vector<PolyArc> arcs;
    std::vector<WallConnection> connections[5];
};

/// Quantity data of the open project.
class QuantityStore {
public:
    QuantityStore() = default;
    QuantityStore(const QuantityStore&) = delete;
    QuantityStore& operator=(const QuantityStore&) = delete;

    // ---- Building (tests and project files) ----

    /// Answers the quantities of an element for setting (made empty on first use).
    StoredQuantities& quantitiesOf(const GuidRecord& element) { return quantities[element]; }
    /// Stores one value of an element; throws std::invalid_argument for a
    /// name that no quantity block has.
    void setValue(const GuidRecord& element, const std::string& name, double value);
    /// Appends a composite skin to an element's quantities.
    void addSkin(const GuidRecord& element, double volume, double area, std::int16_t buildMatIndex);
    /// Answers the room relations of a zone for setting (made empty on first use).
    RoomRelation& relationsOf(const GuidRecord& zone) { return relations[zone]; }
    /// Answers the plan relation data of a wall, beam or beam segment for
    /// setting (made empty on first use).
    PlanRelation& planRelationOf(const GuidRecord& element) { return planRelations[element]; }
    /// Answers the plan relation data of an element, or null.
    const PlanRelation* findPlanRelation(const GuidRecord& element) const;
    /// Removes every quantity and relation.
    void clear();

    // ---- Reading ----

    /// Answers the quantities of an element, or null.
    const StoredQuantities* findQuantities(const GuidRecord& element) const;
    /// Answers the room relations of a zone, or null.
    const RoomRelation* findRelations(const GuidRecord& zone) const;
    /// Answers the zones whose room relations list element, in Guid order.
    std::vector<GuidRecord> zonesListing(const GuidRecord& element) const;
    /// Answers whether a quantity block has a value of that name.
    static bool isValueName(const std::string& name);
    /// Answers the value names of an element type's block in record order
    /// (empty for a type without quantities).
    static std::vector<std::string> valueNamesOf(std::int32_t typeId);

    // ---- Files ----

    /// Replaces the content by the project file's "quantities" section; throws
    /// std::invalid_argument naming the bad place (the content stays as it was).
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "quantities" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;

private:
    std::map<GuidRecord, StoredQuantities> quantities;
    std::map<GuidRecord, RoomRelation> relations;
    std::map<GuidRecord, PlanRelation> planRelations;
};

/// Registers the handlers of the requests this store serves.
void registerQuantityHandlers(RequestHandlers& handlers, HostProject& project);

}  // namespace API
