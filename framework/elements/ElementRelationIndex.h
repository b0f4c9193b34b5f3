#pragma once

// Which elements the host relates to each zone (room), filed both ways: per
// zone and element-type filter the related elements, and per element the
// zones it belongs to. The Project owns one and deletes it whenever it
// forgets its host caches, so it lives at most for one host event.

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "attributes/ElementType.h"
#include "foundation/Containers.h"
#include "attributes/ElementLinkList.h"

#include <memory>

namespace orvanta {

class Drawing;

/// The zone relations of the floor plan, asked of the host zone by zone.
class ElementRelationIndex {
public:
    /// The host element type of zones.
    static constexpr std::uint8_t ZoneType = static_cast<std::uint8_t>(API::ZoneType);
    /// The room each new list reserves.
    static constexpr std::size_t ListCapacity = 50;

    /// Related elements by the type filter a zone was asked with.
    using FilterMap = Map<element_id, ElementLinkList>;
    /// The zones' answers by zone link.
    using ZoneTable = Map<ElementLink, FilterMap>;
    /// The zones of each related element.
    using ElementTable = Map<ElementLink, ElementLinkList>;

    /// An empty index: nothing asked yet.
    ElementRelationIndex();
    /// Releases both tables.
    ~ElementRelationIndex();
    ElementRelationIndex(const ElementRelationIndex&) = delete;
    ElementRelationIndex& operator=(const ElementRelationIndex&) = delete;

    /// Answers the zones link's element is related to, in the order the zones
    /// were asked, or null. When the element is not filed yet, every zone of
    /// the Plan is asked first (the host's current drawing is restored). The
    /// list stays owned by the index.
    const ElementLinkList* getRelated(const ElementLink& link);
    /// Asks the host which elements of filter's type (the null type: all)
    /// are related to zone and files them, the elements read in database
    /// (may be null). Does nothing for a zone without Guid or one already
    /// asked with that filter; a host error files nothing.
    void addZone(const ElementLink& zone, Drawing* database, const element_id& filter);

    /// Answers the per-zone table, null before the first host answer.
    const ZoneTable* getZoneRelations() const { return zoneRelations.get(); }
    /// Answers the per-element table, null before the first host answer.
    const ElementTable* getElementZones() const { return elementZones.get(); }

private:
    std::unique_ptr<ZoneTable> zoneRelations;
    std::unique_ptr<ElementTable> elementZones;
};

}  // namespace orvanta
