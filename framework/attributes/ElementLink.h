#pragma once

// The reference record of a host element: its element type, its Guid, the
// neighbour (selection) identity the host gave it, and the databases that
// hold it and the view element that shows it. A link owns nothing and holds
// no pointer to host data; it is copied freely and used as a map key.
//
// A link made from a neighbour record knows only the neighbour id at first;
// its element type is asked of the host ('NTOE') the first time it is
// needed, also by operations that look read-only, and kept from then on.

#include "attributes/DatabaseLink.h"
#include "attributes/ElementType.h"
#include "attributes/FamilyGuid.h"
#include "foundation/Guid.h"

#include <cstdint>
#include <functional>

namespace API {
struct ElementHeader;
struct Neighbour;
}  // namespace API

namespace orvanta {

class Drawing;
class Library;
class Phase;
class Project;
class Specification;

/// A reference to a placed host element, or to the default element of a type.
class ElementLink {
public:
    /// The host's element type code of section elements (view elements).
    static constexpr std::uint8_t SectionElementType = 29;

    /// The empty link: no type, no Guid, sub-index 1, part 0, empty databases.
    ElementLink();
    /// The link of a host element header (type, host variation, Guid, storey);
    /// with a drawing, its database.
    ElementLink(const API::ElementHeader& header, Drawing* drawing);
    /// The link of a host element header with no database: sub-index 0, both
    /// database references empty but for the header's storey.
    explicit ElementLink(const API::ElementHeader& header);
    /// The default element of a type and host variation.
    explicit ElementLink(const element_id& type, std::int32_t hostVariation = 0);
    /// The default element of a type and host variation in a drawing (or none).
    ElementLink(const element_id& type, Drawing* drawing, std::int32_t hostVariation = 0);
    /// The link of a host neighbour record (a selection entry); the type is
    /// asked of the host at once. With a drawing, its database, and type, host
    /// variation and storey from the drawing's header of the Guid.
    explicit ElementLink(const API::Neighbour& neighbour, Drawing* drawing = nullptr);
    /// The link of an element Guid. With a drawing: the link of the element's
    /// header there, a default link (no Guid) when the host does not know the
    /// Guid; when the drawing cannot be made current, the Guid in the drawing's
    /// database with no type.
    explicit ElementLink(const Guid& guid, Drawing* drawing = nullptr);
    ElementLink(const ElementLink&) = default;
    ElementLink& operator=(const ElementLink&) = default;

    /// Takes type (variation 0), host variation, Guid and storey from a host
    /// header and forgets the neighbour identity; databases and view stay.
    ElementLink& operator=(const API::ElementHeader& header);
    /// Becomes neighbour-based on a host neighbour record: null types, no
    /// view Guid, databases empty but for their storey indices; the host
    /// variation stays.
    ElementLink& operator=(const API::Neighbour& neighbour);

    // ---- Identity ----

    /// Answers the element type, resolving it from the neighbour id first.
    element_id getElementId() const;
    /// Sets the element type.
    void setElementId(const element_id& type) { elementId = type; }
    /// Answers the host variation code.
    std::int32_t getHostVariation() const { return hostVariation; }
    /// Sets the host variation code.
    void setHostVariation(std::int32_t value) { hostVariation = value; }
    /// Answers the view element's type (null type when there is none).
    const element_id& getViewElementId() const { return viewElementId; }
    /// Sets the view element's type.
    void setViewElementId(const element_id& type) { viewElementId = type; }
    /// Answers the neighbour id; when 0 and the type is known, takes (and
    /// keeps) the type's id from the neighbour table.
    std::int32_t getNeigId() const;
    /// Sets the neighbour id (0: none; getNeigId then takes the type's).
    void setNeigId(std::int32_t value) { neighbourId = value; }
    /// Answers whether the link was made from a neighbour record.
    bool isNeighbourBased() const { return neighbourBased != 0; }
    /// Answers the element Guid (null for a default element).
    const Guid& getGuid() const { return guid; }
    /// Answers whether the element Guid is set.
    bool hasGuid() const { return guid.isValid(); }
    /// Sets the element Guid; with a drawing also its database, without one
    /// the floor plan's when the link names no database yet.
    void setGuid(const Guid& value, Drawing* drawing = nullptr);
    /// Answers the view element's Guid.
    const Guid& getViewGuid() const { return viewGuid; }
    /// Sets the view element's Guid.
    void setViewGuid(const Guid& value) { viewGuid = value; }
    /// Answers the neighbour sub-index.
    std::int32_t getSubIndex() const { return subIndex; }
    /// Sets the neighbour sub-index.
    void setSubIndex(std::int32_t value) { subIndex = value; }
    /// Answers the neighbour part value.
    std::int32_t getPart() const { return part; }
    /// Sets the neighbour part value.
    void setPart(std::int32_t value) { part = value; }
    /// Copies the neighbour flag, id, sub-index and part of other.
    void copyNeigPart(const ElementLink& other);

    // ---- Databases ----

    /// Answers the reference of the database holding the element (with its storey).
    const DatabaseLink& getDatabaseLink() const { return database; }
    /// Answers the reference of the view database.
    const DatabaseLink& getViewDatabaseLink() const { return viewDatabase; }
    /// Sets the storey index of the element's database reference.
    void setStoreyIndex(std::int16_t index) { database.setIndex(index); }
    /// Takes type and Guid of the drawing's database (type 0 and null Guid
    /// for none); the storey index stays.
    void setDatabase(Drawing* drawing);
    /// Takes the drawing's whole database reference (empty for none) as the
    /// view database.
    void setViewDatabase(Drawing* drawing);
    /// Answers the Drawing of the element's database in the current project,
    /// or null. Not owned.
    Drawing* getDatabase() const;
    /// Answers the Drawing of the view database in the current project, or null.
    Drawing* getViewDatabase() const;
    /// Answers the current project, or null.
    Project* getProject() const;
    /// Answers the current project's library, or null.
    Library* getLibrary() const;
    /// Answers the current project's attribute specification, or null.
    Specification* getSpecification() const;

    // ---- Host records ----

    /// Answers a zero-filled host header naming the element (with viewElement
    /// and a known section view: the section element) and its floor index.
    API::ElementHeader getElemHead(bool viewElement = false) const;
    /// Writes the resolved type, host variation and Guid into header; with
    /// withStorey and a storey, also the floor index.
    void fillElemHead(API::ElementHeader& header, bool withStorey) const;
    /// Answers the host neighbour record naming the element: the section
    /// element with viewElement and a known section view; with fromType the
    /// neighbour id of the element type; else the link's own neighbour id.
    API::Neighbour getNeig(bool viewElement, bool fromType) const;
    /// The same as getNeig(true, false).
    API::Neighbour getNeig() const;

    // ---- Reads of the element's current host header ----

    /// Answers the element's layer index; 32767 when the header cannot be read.
    std::int32_t getLayerIndex() const;
    /// Answers the modification stamp; 0 when the header cannot be read.
    std::uint64_t getModificationStamp() const;
    /// Answers the renovation status as a Phase; the empty Phase when the
    /// header cannot be read.
    Phase getPhase() const;
    /// Answers the hotlink Guid; null when the header cannot be read.
    Guid getHotlinkGuid() const;
    /// Answers the id of the teamwork user holding the element; 0 when the
    /// header cannot be read.
    std::int16_t getOwnerUserId() const;
    /// Answers whether the element is locked; false when the header cannot be read.
    bool isLocked() const;
    /// Answers the library-part unique id of the element ('GELU'); empty when
    /// the host does not answer one.
    FamilyGuid getFamilyGuid() const;

    // ---- Comparison ----

    /// Equality: by Guid when other has one (and unequal when only this has
    /// one); else by neighbour id and sub-index for two neighbour-based links,
    /// by matching types otherwise; then the view and the databases.
    bool operator==(const ElementLink& other) const;
    /// Order by element type (matching order), then by Guid. Not a strict
    /// weak order; containers use ElementLinkOrder.
    bool operator<(const ElementLink& other) const;
    /// The mirror of operator<.
    bool operator>(const ElementLink& other) const;

    /// Answers the neighbour id of a host element type code, 0 when the type
    /// has none.
    static std::int32_t neighbourIdOf(std::uint8_t type);

private:
    friend struct ElementLinkOrder;

    bool needsResolving() const;
    void resolve() const;
    bool readHead(API::ElementHeader& header) const;

    mutable std::uint8_t neighbourBased = 0;
    mutable element_id elementId;
    std::int32_t hostVariation = 0;
    element_id viewElementId;
    mutable std::int32_t neighbourId = 0;
    Guid guid;
    Guid viewGuid;
    std::int32_t subIndex = 1;
    std::int32_t part = 0;
    DatabaseLink database;
    DatabaseLink viewDatabase;
};

/// The key order of containers of element links: the resolved element types
/// (type, variation) lexicographically, then the Guids.
struct ElementLinkOrder {
    /// Answers whether a orders before b (resolving both types first).
    bool operator()(const ElementLink& a, const ElementLink& b) const;
};

/// Answers the entry of an ordered map keyed by element links that equals
/// link (see ElementLink::operator==), or end: the exact key, else the first
/// entry of link's type that equals it.
template <class Container>
auto findMatching(Container& container, const ElementLink& link) -> decltype(container.begin())
{
    auto exact = container.find(link);
    if (exact != container.end() && exact->first == link)
        return exact;
    const std::uint8_t type = link.getElementId().type;
    for (auto entry = container.lower_bound(ElementLink(element_id(type, 0)));
         entry != container.end() && entry->first.getElementId().type == type; ++entry) {
        if (entry->first == link)
            return entry;
    }
    return container.end();
}

}  // namespace orvanta

/// Ordered containers of element links take the sound key order.
template <>
struct std::less<orvanta::ElementLink> : orvanta::ElementLinkOrder {
};
