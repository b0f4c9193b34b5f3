#pragma once

// The project open in the stand-in host: its databases with their selection
// and view, the storeys and the highlight; its elements by Guid with their records,
// memos, user data, ID texts, links and relations; its attributes; teamwork;
// and the project settings. Tests build one in code, the host program loads
// one from a project file (JSON) and saves it back; the host's requests read
// and change it (HostDriver). Databases, elements and lockable sets are kept
// in lists, so a reference to one stays valid until it is removed.

#include "standin/AttributeTable.h"
#include "standin/GuidTable.h"
#include "host/api/ElementRecords.h"
#include "standin/IfcStore.h"
#include "standin/LibraryStore.h"
#include "standin/MemoParts.h"
#include "standin/Model3DStore.h"
#include "standin/NavigatorStore.h"
#include "standin/PrimitiveStore.h"
#include "standin/PropertyStore.h"
#include "standin/QuantityStore.h"
#include "standin/StoredRecord.h"
#include "host/api/RequestRecords.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace API {

/// Answers whether every byte is zero.
bool isNull(const GuidRecord& guid);
/// Answers a Guid record whose last four bytes hold number (big-endian): a
/// short, readable Guid for tests and sample projects.
GuidRecord makeGuid(std::uint32_t number);
/// Answers the text form (36 upper-case hexadecimal digits in groups 8-4-4-4-12).
std::string guidText(const GuidRecord& guid);
/// Reads a text form into guid; answers false (guid unchanged) when it is none.
bool parseGuid(const std::string& text, GuidRecord* guid);

/// Answers a new handle holding the Guids (16 bytes each); null for none.
GSHandle makeGuidHandle(const std::vector<GuidRecord>& guids);
/// Answers a UTF-16 text field of size units as UTF-8: up to its NUL, at most
/// its first size - 1 units.
std::string textOfField(const GS::uchar_t* field, std::size_t size);
/// Writes a UTF-8 text into a UTF-16 field of size units and a NUL, cut to
/// size - 1 units; answers false when it had to be cut.
bool putTextField(GS::uchar_t* field, std::size_t size, const std::string& text);

template <std::size_t N>
std::string textOfField(const GS::uchar_t (&field)[N])
{
    return textOfField(field, N);
}

template <std::size_t N>
bool putTextField(GS::uchar_t (&field)[N], const std::string& text)
{
    return putTextField(field, N, text);
}

/// Answers a database information record of a type code and Guid.
inline DatabaseInfo makeDatabaseInfo(std::int32_t typeCode, const GuidRecord& guid = {})
{
    DatabaseInfo info;
    info.typeCode = typeCode;
    info.guid = guid;
    return info;
}

/// The host's project and environment as the requests report them.
struct ProjectState {
    bool open = true;
    bool untitled = false;
    bool shared = false;
    /// A shared project is connected to its server.
    bool online = true;
    /// The current teamwork user.
    std::int16_t userId = 0;
    std::string path = "Project.pln";
    bool groupsSuspended = false;
    ToolboxItem toolbox;
    /// The active renovation filter ('GARF').
    GuidRecord renovationFilter;
    std::string language = "INT";
    std::int16_t releaseNumber = 0;
    std::int32_t buildNumber = 3001;
    /// The teamwork users ('SHAR'), answered only while the project is shared.
    std::vector<TeamworkUser> users;
    /// The database shown in the current window ('GWIN'); type 0: no window.
    DatabaseInfo window = makeDatabaseInfo(1);
};

/// Add-on user data as the host keeps it.
struct UserDataBlock {
    std::int16_t version = 1;
    std::uint16_t platformSign = 0x5757;
    std::uint32_t flags = 0;
    std::string bytes;

    bool operator==(const UserDataBlock& other) const = default;
};

/// What a window shows of its database.
struct ViewState {
    /// The box the window shows ('GZOM').
    API_Box zoom = {0.0, 0.0, 20.0, 15.0};
    /// The extent of the drawing ('GEX2').
    API_Box extent = {0.0, 0.0, 20.0, 15.0};
    double scale = 100.0;
    /// The view's rotation (radians).
    double rotation = 0.0;
    /// Model length of one pixel; 0 while the window has no size.
    double pixelSize = 0.02;
    /// Counts of the redraw and rebuild requests, and the last rebuild value.
    std::int32_t redraws = 0;
    std::int32_t rebuilds = 0;
    std::int32_t rebuildValue = 0;
};

/// The selection of one database.
struct SelectionState {
    std::int32_t kind = SelectionEmpty;
    std::vector<Neighbour> items;
    /// The marquee's corners, for the marquee kinds.
    std::vector<API_Coord> marquee;
};

/// One database of the project.
struct HostDatabase {
    std::int32_t typeCode = 0;
    /// Null for the floor plan and the 3D window, which the type names alone.
    GuidRecord guid;
    std::string name;
    std::string title;
    std::string reference;
    /// The master layout of a layout.
    GuidRecord masterLayout;
    SelectionState selection;
    ViewState view;
    /// The settings of a layout or master layout ('GLAY'/'CLAY'); its host
    /// table stays null.
    LayoutInfo layout;
};

/// One storey of the floor plan.
struct HostStorey {
    std::int16_t index = 0;
    std::int16_t storeyId = 0;
    double level = 0.0;
    std::string name;
    bool flag = false;
};

/// One part the host makes of an element when it decomposes it ('DCMP'):
/// a plane of a multi-plane roof.
struct HostElementPart {
    PartIdentifier id;
    Element record;
    /// Memo parts by field name, as HostElement::memo.
    MemoParts memo;
};

/// Where a placed drawing comes from ('GDLN'): the host's link code and the
/// navigator item of the source view.
struct DrawingSource {
    std::int32_t code = 0;
    GuidRecord view;
};

/// What a placed object's plan box is made of: its part, location, angle,
/// sizes and mirroring.
struct PlacedGeometry {
    std::int32_t libraryPartIndex = 0;
    API_Coord location;
    double angle = 0.0;
    double sizeA = 0.0;
    double sizeB = 0.0;
    bool mirrored = false;
    bool fixedSize = false;

    /// The geometry of an object or lamp record.
    static PlacedGeometry of(const ObjectPart& object);
    bool operator==(const PlacedGeometry& other) const
    {
        return libraryPartIndex == other.libraryPartIndex && location.x == other.location.x &&
               location.y == other.location.y && angle == other.angle && sizeA == other.sizeA && sizeB == other.sizeB &&
               mirrored == other.mirrored && fixedSize == other.fixedSize;
    }
};

/// One element of the project.
struct HostElement {
    /// Header and parts; header.guid is the element's key.
    StoredRecord record;
    /// The database that holds the element (floor plan elements are also
    /// reached from the 3D window).
    std::int32_t databaseType = FloorPlanDatabase;
    GuidRecord databaseGuid;
    /// Memo parts by field name (ElementMemo's names), packed.
    MemoParts memo;
    /// The ID ('GEIS'); 'GCIS' answers idPrefix followed by it.
    std::string elementId;
    std::string idPrefix;
    std::optional<UserDataBlock> userData;
    /// The points 'NTOC' answers, from index 1.
    std::vector<API_Coord> neighbourPoints;
    /// The plan box 'CABO' answers; none: the request fails.
    std::optional<API_Box> box;
    /// For an object or lamp, the geometry box was given for: once the
    /// element is moved, turned, resized or switched to another part, its
    /// plan box follows its geometry instead.
    std::optional<PlacedGeometry> boxGeometry;
    /// The library-part unique id 'GELU' answers; empty: the request fails.
    std::string libraryPartId;
    /// The name the element keeps for its library part, which 'GULN' answers
    /// when the part is not loaded; empty: the request fails then.
    std::string libraryPartName;
    /// The element's links to others (from is this element).
    std::vector<ElementLinkRecord> links;
    /// Typed relations (first is this element).
    std::vector<TypedRelationRecord> relations;
    /// The add-on observes the element.
    bool observed = false;
    /// The elements paired with this one ('PAIR'/'UPAR').
    std::vector<GuidRecord> pairs;
    /// The parts 'DCMP' hands out, in order.
    std::vector<HostElementPart> parts;
    /// The source of a placed drawing; none: 'GDLN' fails.
    std::optional<DrawingSource> drawingSource;
};

/// A lockable set of teamwork (e.g. "LayerSettingsDialog").
struct LockableSet {
    std::string name;
    GuidRecord guid;
    /// The user who holds it; 0 when free.
    std::int16_t holder = 0;
    /// The current user has the rights to reserve and release it.
    bool rightsGranted = true;
};

/// A renovation filter: which renovation statuses (1 existing, 2 new, 3
/// demolished) it shows.
struct RenovationFilter {
    GuidRecord guid;
    std::string name;
    bool showExisting = true;
    bool showNew = true;
    bool showDemolished = true;
};

/// The open project of the stand-in host.
class HostProject {
public:
    /// A project with the floor plan (one storey, index 0, "Ground Floor") and
    /// the 3D window, both current; no elements.
    HostProject();
    ~HostProject();
    HostProject(HostProject&&) noexcept;
    HostProject& operator=(HostProject&&) noexcept;

    // ---- Project state and settings ----

    /// The state the environment requests report; change it freely.
    ProjectState& getState() { return state; }
    const ProjectState& getState() const { return state; }
    /// The project notes ('GPRN'): field n (from 1) at index n - 1.
    std::vector<std::string> notes = std::vector<std::string>(ProjectNotes::FieldCount);
    /// The place ('GPLA'/'CPLA').
    PlaceInfo place;
    /// The working units ('GPRF').
    WorkingUnits units;
    /// The 3D window's projection ('GP3D'/'CP3D').
    API_3DProjectionInfo projection;
    /// The current layer combination ('GCLC'); 0: none.
    std::int32_t currentLayerCombination = 0;
    /// The renovation filters; the active one is getState().renovationFilter.
    std::vector<RenovationFilter> renovationFilters;

    // ---- Databases ----

    /// Adds a database and answers it; a null guid gets a new one. The floor
    /// plan, the 3D window and a database whose Guid is listed already are
    /// answered as they are.
    HostDatabase& addDatabase(std::int32_t typeCode, const std::string& name, const GuidRecord& guid = {});
    /// Answers the database (floor plan and 3D window by type alone; a layout's
    /// type code also finds a master layout and the other way round), or null.
    HostDatabase* findDatabase(std::int32_t typeCode, const GuidRecord& guid);
    const HostDatabase* findDatabase(std::int32_t typeCode, const GuidRecord& guid) const;
    /// Removes a database with its elements; the floor plan and the 3D window
    /// stay. Answers whether one was removed.
    bool removeDatabase(std::int32_t typeCode, const GuidRecord& guid);
    /// Answers the databases in the order they were added.
    const std::list<HostDatabase>& getDatabases() const { return databases; }
    /// Answers the Guids of the databases of a type, in the order they were added.
    std::vector<GuidRecord> getDatabaseGuids(std::int32_t typeCode) const;
    /// Makes a database current ('GDAT'); answers false when it does not exist.
    bool setCurrentDatabase(std::int32_t typeCode, const GuidRecord& guid = {});
    /// Answers the current database's type code and Guid.
    DatabaseInfo getCurrentDatabase() const { return current; }
    /// Shows a database in the current window ('GWIN'); false when it does not exist.
    bool setCurrentWindow(std::int32_t typeCode, const GuidRecord& guid = {});
    /// Answers the current window's database (type 0: no window).
    const DatabaseInfo& getCurrentWindow() const { return state.window; }

    // ---- Storeys ----

    /// Adds a storey of the floor plan, or replaces the one of that index;
    /// storeyId 0 gets the next free id. Answers it.
    HostStorey& addStorey(std::int16_t index, double level, const std::string& name, std::int16_t storeyId = 0);
    /// Answers the storeys, lowest index first.
    const std::vector<HostStorey>& getStoreys() const { return storeys; }
    /// Answers the storey of an index, or null.
    const HostStorey* findStorey(std::int16_t index) const;
    /// Removes every storey (a project file lists its own).
    void clearStoreys()
    {
        storeys.clear();
        ++structureStamp;
    }
    /// Makes a storey current; false when there is none of that index.
    bool setCurrentStorey(std::int16_t index);
    std::int16_t getCurrentStorey() const { return currentStorey; }
    /// The last storey change the host took ('CSTO'), flag byte included.
    StoreyChange lastStoreyChange;

    // ---- Elements ----

    /// Adds an element of typeId to the floor plan on a storey and a layer; a
    /// null guid gets a new one. Answers it for further setting.
    HostElement& addElement(std::int32_t typeId, std::int16_t floorIndex = 0, std::int32_t layerIndex = 1,
                            const GuidRecord& guid = {});
    /// Adds an element to another database.
    HostElement& addElementTo(std::int32_t databaseType, const GuidRecord& databaseGuid, std::int32_t typeId,
                              const GuidRecord& guid = {});
    /// Adds a section element to a section-like database: it shows the given
    /// model element there. Answers it.
    HostElement& addSectionElement(std::int32_t databaseType, const GuidRecord& databaseGuid,
                                   const GuidRecord& modelElement, const GuidRecord& guid = {});
    /// Answers the element of a Guid, or null.
    HostElement* findElement(const GuidRecord& guid);
    const HostElement* findElement(const GuidRecord& guid) const;
    /// Answers the element of a Guid when the current database reaches it, or null.
    HostElement* findInCurrent(const GuidRecord& guid);
    const HostElement* findInCurrent(const GuidRecord& guid) const;
    /// Answers the first element whose ID ('GEIS') is id, or null.
    HostElement* findElementById(const std::string& id);
    /// Removes an element (and its entries in selections and highlights).
    bool removeElement(const GuidRecord& guid);
    /// Answers the Guids of a database's elements in the order they were added.
    std::vector<GuidRecord> getElementGuids(std::int32_t databaseType, const GuidRecord& databaseGuid = {}) const;
    /// Answers every element in the order they were added.
    const std::list<HostElement>& getElements() const { return elements; }
    /// Answers the elements of a type in the order they were added; its cost is
    /// the number of them, not the size of the project.
    std::vector<const HostElement*> getElementsOfType(std::int32_t typeId) const;
    /// Changes an element's type; the type index follows. Answers false for an
    /// unknown Guid.
    bool setElementType(const GuidRecord& guid, std::int32_t typeId);
    /// Answers whether an element of a database is reached from a database
    /// (the floor plan's also from the 3D window and the other way round).
    static bool isReachable(const HostElement& element, std::int32_t databaseType, const GuidRecord& databaseGuid);

    /// The default element record of a type ('GDEF'/'CDEF'), made from zero
    /// on first use.
    Element& getDefaultElement(std::int32_t typeId, std::int32_t variationId = 0);
    /// The default memo parts of a type.
    MemoParts& getDefaultMemo(std::int32_t typeId, std::int32_t variationId = 0);
    /// The user data of a type's default element; none: no entry.
    std::map<std::pair<std::int32_t, std::int32_t>, UserDataBlock> defaultUserData;

    /// Adds a link from one element to another (or changes its values).
    bool addLink(const GuidRecord& from, const GuidRecord& to, std::uint32_t flags, std::int32_t value = 0);
    /// Relates two elements with a type code, in both directions.
    bool addRelation(const GuidRecord& first, const GuidRecord& second, std::uint32_t typeCode);

    /// Answers the neighbour id of an element type (0 for the types without one).
    static std::int32_t neighbourIdOf(std::int32_t typeId);
    /// Answers the element type of a neighbour id (0 for none).
    static std::int32_t typeOfNeighbourId(std::int32_t neighbourId);

    // ---- Selection and highlight ----

    /// Selects elements in a database as whole elements (replacing what was
    /// selected), as the user does; a marquee kind comes with its corners.
    /// The Guids are taken as they are; an unknown database does nothing.
    void select(std::int32_t databaseType, const GuidRecord& databaseGuid, const std::vector<GuidRecord>& guids,
                std::int32_t kind = SelectionElements, const std::vector<API_Coord>& marquee = {});
    /// Answers the selection of a database (empty for an unknown one).
    SelectionState getSelection(std::int32_t databaseType, const GuidRecord& databaseGuid = {}) const;
    /// Answers the Guids selected in a database, in selection order.
    std::vector<GuidRecord> getSelectedGuids(std::int32_t databaseType, const GuidRecord& databaseGuid = {}) const;
    /// The highlighted elements with their colours ('HGEL').
    std::vector<HighlightEntry> highlight;
    /// The option of the last highlight request.
    bool highlightOption = false;
    /// One text per stored memo change whose mask named parts the element
    /// held and the memo did not carry (the host wipes them); the test
    /// fixtures fail on any.
    std::vector<std::string> memoMaskFaults;

    // ---- Attributes ----

    /// The attributes by type and index; build them freely.
    AttributeTable& getAttributes() { return *attributes; }
    const AttributeTable& getAttributes() const { return *attributes; }
    /// The property definitions and values; build them freely.
    PropertyStore& getProperties() { return *properties; }
    const PropertyStore& getProperties() const { return *properties; }
    /// The loaded library; build it freely.
    LibraryStore& getLibrary() { return *library; }
    const LibraryStore& getLibrary() const { return *library; }
    /// The IFC data of elements; build it freely.
    IfcStore& getIfc() { return *ifc; }
    const IfcStore& getIfc() const { return *ifc; }
    /// The 3D components of elements and the 3D window's objects; build them freely.
    Model3DStore& getModel3D() { return *model3D; }
    const Model3DStore& getModel3D() const { return *model3D; }
    /// The element quantities and zone relations; build them freely.
    QuantityStore& getQuantities() { return *quantities; }
    const QuantityStore& getQuantities() const { return *quantities; }
    /// The project navigator; build its maps freely (the project map is
    /// made from the databases and storeys).
    NavigatorStore& getNavigator() { return *navigator; }
    const NavigatorStore& getNavigator() const { return *navigator; }
    /// Answers a stamp that changes whenever a database or storey is added,
    /// renamed or removed.
    std::uint64_t getStructureStamp() const { return structureStamp; }
    /// Notes a change of the databases or storeys made behind the project's back.
    void touchStructure() { ++structureStamp; }
    /// The stored 2D primitives of elements; build them freely.
    PrimitiveStore& getPrimitives() { return *primitives; }
    const PrimitiveStore& getPrimitives() const { return *primitives; }

    // ---- Teamwork ----

    /// Adds a teamwork user (texts cut to fit their records).
    void addUser(std::int16_t userId, const std::string& loginName, const std::string& fullName,
                 const GuidRecord& guid = {});
    /// Adds a lockable set; a null guid gets a new one. Answers it.
    LockableSet& addLockableSet(const std::string& name, const GuidRecord& guid = {});
    /// Answers the lockable set of a name or Guid, or null.
    LockableSet* findLockableSet(const std::string& name);
    LockableSet* findLockableSet(const GuidRecord& guid);
    const std::list<LockableSet>& getLockableSets() const { return lockableSets; }

    // ---- Files ----

    /// Answers the database type code of a project file's name for it
    /// ("floorPlan", "section", "3d", "layout" ...); 0 for an unknown name.
    static std::int32_t databaseTypeOf(const std::string& name);
    /// Answers the project file's name of a database type code ("" for none).
    static std::string databaseTypeName(std::int32_t typeCode);

    /// Replaces this project by the one in a JSON text; answers false with a
    /// message naming the bad place (the project stays as it was).
    bool loadText(const std::string& text, std::string* error);
    /// Answers the project as JSON text.
    std::string saveText() const;
    /// Loads a project file; false with a message naming the file and the bad
    /// place on failure (the project stays as it was). Library folders and
    /// part files named by relative paths are those beside the file.
    bool loadFile(const std::string& path, std::string* error);
    /// Saves the project into a file; false with a message on failure.
    bool saveFile(const std::string& path, std::string* error) const;

    /// Answers a new Guid, unused in this project.
    GuidRecord newGuid();
    /// Answers the next modification stamp.
    std::uint64_t nextStamp() { return ++stamp; }

private:
    ProjectState state;
    std::list<HostDatabase> databases;
    DatabaseInfo current = makeDatabaseInfo(FloorPlanDatabase);
    std::vector<HostStorey> storeys;
    std::int16_t currentStorey = 0;
    std::list<HostElement> elements;
    /// Where an element is held, its place in the project's order and the
    /// type it is indexed under.
    struct IndexEntry {
        std::list<HostElement>::iterator place;
        std::uint64_t order = 0;
        std::int32_t typeId = 0;
    };
    /// The elements of one type by order; removed ones stay as null until
    /// they outnumber the held ones.
    struct TypeList {
        std::vector<std::pair<std::uint64_t, HostElement*>> items;
        std::size_t removed = 0;
    };
    /// Every element of elements by its Guid, so that requests find an
    /// element without walking the project.
    GuidTable<IndexEntry> elementIndex;
    /// Every element of elements by its type, in the project's order.
    std::unordered_map<std::int32_t, TypeList> typeIndex;
    std::uint64_t elementOrder = 0;
    /// The elements that link or relate to an element, by its Guid: removing
    /// it drops their links to it without walking the project. An entry may
    /// outlive its link; it is checked when used.
    std::unordered_map<GuidRecord, std::vector<GuidRecord>, GuidRecordHash> linkedFrom;
    /// Takes an element out of the type index.
    void unlistType(const IndexEntry& entry);
    /// Lists from among the elements linking or relating to target, once.
    void noteLinkFrom(const GuidRecord& target, const GuidRecord& from);
    std::map<std::pair<std::int32_t, std::int32_t>, Element> defaultElements;
    std::map<std::pair<std::int32_t, std::int32_t>, MemoParts> defaultMemos;
    std::unique_ptr<AttributeTable> attributes;
    std::unique_ptr<PropertyStore> properties;
    std::unique_ptr<LibraryStore> library;
    std::unique_ptr<IfcStore> ifc;
    std::unique_ptr<Model3DStore> model3D;
    std::unique_ptr<QuantityStore> quantities;
    std::unique_ptr<PrimitiveStore> primitives;
    std::unique_ptr<NavigatorStore> navigator;
    std::uint64_t structureStamp = 0;
    std::list<LockableSet> lockableSets;
    std::uint32_t guidCounter = 0;
    std::uint64_t stamp = 0;
};

}  // namespace API
