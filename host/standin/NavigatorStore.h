#pragma once

// The stand-in host's project navigator: the roots of the project map, the
// view map, the layout book and the publisher sets, each with a tree of items
// below it, and the settings of saved views. The project map is made from the
// open project (one floor plan item per storey, then the other drawing
// databases and the 3D model) in the order the project states, and made
// again whenever the project's databases or storeys change; the other maps
// are built freely. Items are found by Guid and 'SNVI' by its search key,
// never by a scan.

#include "standin/RequestHandlers.h"
#include "host/api/AttributeRecords.h"
#include "host/api/NavigatorRecords.h"
#include "host/api/RequestRecords.h"
#include "host/gsroot/Array.h"

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace API {

class HostProject;

/// The settings of a saved view ('GNVI').
struct StoredViewSettings {
    /// A 3x4 matrix, row by row.
    double transformation[12] = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
    std::string layerCombination;
    bool ownLayers = false;
    /// Given as a handle; none: a null handle.
    std::vector<LayerStatusItem> layerStatus;
    std::int32_t integerSetting = 0;
    double pair[2] = {0.0, 0.0};
    /// The entries of the list block, each with data of its own.
    std::int32_t listEntries = 2;
};

/// One item of the navigator.
struct NavigatorEntry {
    GuidRecord guid;
    /// The parent item; the map root's Guid for a top-level item.
    GuidRecord parent;
    std::int32_t map = 0;
    std::int32_t itemType = 0;
    std::string name;
    std::string identifier;
    /// The database the item opens (type 0: none).
    std::int32_t databaseType = 0;
    GuidRecord databaseGuid;
    std::int16_t storey = 0;
    std::vector<GuidRecord> children;
    /// The settings of a saved view; none: 'GNVI' fails.
    std::optional<StoredViewSettings> settings;
};

/// The root of one map (or publisher set).
struct NavigatorRoot {
    std::int32_t map = 0;
    std::string name;
    GuidRecord setGuid;
    GuidRecord rootGuid;
    std::vector<GuidRecord> children;
};

/// One publishing of a publisher set ('PUBL').
struct Publication {
    /// The set's root Guid.
    GuidRecord set;
    /// The folder's path; empty when none was given.
    std::string folder;
    std::vector<GuidRecord> targets;
};

/// The navigator of the open project.
class NavigatorStore {
public:
    /// The item type of the folders the host makes in the project map.
    static constexpr std::int32_t HostFolderType = 1;

    /// Maps 1 ("Project Map"), 2 ("View Map") and 4 ("Layout Book"), no
    /// publisher set, the project map in the default order.
    NavigatorStore();
    ~NavigatorStore();
    NavigatorStore(const NavigatorStore&) = delete;
    NavigatorStore& operator=(const NavigatorStore&) = delete;

    /// Answers the root of map 1, 2, 3 or 4, or null when the host lacks it.
    NavigatorRoot* findRoot(std::int32_t map);
    /// Adds (or renames) the root of map 1 to 4; answers it.
    NavigatorRoot& addRoot(std::int32_t map, const std::string& name);
    /// Removes the root of a map with its items.
    void removeRoot(std::int32_t map);
    /// Adds a publisher set; answers it.
    NavigatorRoot& addPublisherSet(const std::string& name);
    /// Answers the publisher sets in order.
    const std::vector<NavigatorRoot>& getPublisherSets() const { return publisherSets; }

    /// Adds an item of map below parent (null: at the top of the map; the
    /// root of a publisher set: below it) after its other children; answers it.
    NavigatorEntry& addItem(std::int32_t map, const GuidRecord& parent, std::int32_t itemType, const std::string& name);
    /// Adds a saved view of a database (floor plan: on storey) to the view map.
    NavigatorEntry& addView(const GuidRecord& parent, std::int32_t itemType, const std::string& name,
                            std::int32_t databaseType, const GuidRecord& databaseGuid, std::int16_t storey = 0);
    /// Answers the item of a Guid, or null.
    NavigatorEntry* findItem(const GuidRecord& guid);
    const NavigatorEntry* findItem(const GuidRecord& guid) const;
    /// Answers the number of items of every map.
    std::size_t countItems() const { return items.size(); }
    /// Call after changing an item's map, type or database: the search key.
    void reindex();

    /// Whether 'GNPI' answers a top-level item's map root (true) or fails.
    bool rootIsParent = true;
    /// The Guid text of the last view the host opened ('GOVW').
    std::string openedView;
    /// What 'PUBL' published, in order.
    std::vector<Publication> publications;

    // ---- The layout map follows the layout databases ----

    /// Adds a layout (item type 14) or master layout (15) item for a new
    /// layout database at the top of the layout map.
    void addLayoutItem(std::int32_t databaseType, const GuidRecord& databaseGuid, const std::string& name);
    /// Removes the items (with what is below them) of every map but the
    /// project map that show a deleted database.
    void removeDatabaseItems(std::int32_t databaseType, const GuidRecord& databaseGuid);

    // ---- The project map ----

    /// The order of the project map: kinds ("floorPlan", "section", "detail",
    /// "3d", "elevation", "interiorElevation", "worksheet", "document3D") and
    /// folders ({"folder": name, "items": [...]}). Null: the default order.
    void setProjectMapOrder(const nlohmann::json& order);
    /// Answers the stated order (null when none was stated).
    const nlohmann::json& getProjectMapOrder() const;
    /// Makes the project map again from project when its databases or
    /// storeys changed since it was made.
    void refreshProjectMap(const HostProject& project);
    /// Answers the project map's item of a database (floor plan: of a
    /// storey), or null.
    const NavigatorEntry* findProjectItem(std::int32_t databaseType, const GuidRecord& databaseGuid,
                                          std::int16_t storey = 0) const;

    /// Replaces the content by the project file's "navigator" section
    /// ({"projectMap": order}); throws std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the "navigator" section (null when there is nothing to keep).
    nlohmann::json save() const;

    // ---- Requests ----

    /// Answers the set record of a map, or of publisher set index.
    ErrorCode getSet(NavigatorSet& record, const std::int32_t* index) const;
    /// Answers the record of an item (or a root).
    ErrorCode getItem(const GuidRecord& guid, NavigatorItem& record) const;
    /// Answers a handle of the records of the children of the item or root
    /// of query's Guid in query's map.
    ErrorCode getChildren(const NavigatorItem& query, GSHandle& records) const;
    /// Answers the record of an item's parent.
    ErrorCode getParent(const GuidRecord& guid, NavigatorItem& record) const;
    /// Answers a handle of the records of the items that show query's database.
    ErrorCode search(const NavigatorItem& query, GSHandle& records) const;
    /// Fills the settings of a saved view, with host blocks the caller frees.
    ErrorCode getViewSettings(const NavigatorItem& view, ViewSettings& settings) const;
    /// Moves an item under position's parent, after its previous item or first.
    ErrorCode moveItem(const GuidRecord& guid, const NavigatorPosition& position);
    /// Creates the view-map folder or view a record describes and fills it.
    ErrorCode createItem(const HostProject& project, NavigatorItem& record, const NavigatorCreation* creation);
    /// Writes the item of a record (with a view's settings) and fills it.
    ErrorCode changeItem(const HostProject& project, NavigatorItem& record, const ViewSettings* settings);
    /// Creates a layout subset named as subset under parent.
    ErrorCode createSubSet(const SubSet& subset, const GuidRecord& parent);
    /// Publishes targets of the set of record's root Guid.
    ErrorCode publish(const PublishRecord& record, const GS::Array<GuidRecord>& targets);

private:
    using SearchKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, GuidRecord, std::int16_t>;

    GuidRecord nextGuid();
    const NavigatorRoot* rootOf(const GuidRecord& guid) const;
    NavigatorRoot* rootOf(const GuidRecord& guid);
    std::vector<GuidRecord>* childListOf(const GuidRecord& parent);
    const std::vector<GuidRecord>* childListOf(const GuidRecord& parent) const;
    static SearchKey searchKeyOf(const NavigatorEntry& entry);
    NavigatorItem recordOf(const NavigatorEntry& entry) const;
    void removeTree(const GuidRecord& guid);
    NavigatorEntry& insertItem(NavigatorEntry entry, std::vector<GuidRecord>& siblings);
    void indexItem(const NavigatorEntry& entry);
    void unindexItem(const NavigatorEntry& entry);
    void detach(const NavigatorEntry& entry);
    std::int32_t mapOf(const GuidRecord& guid) const;
    static bool refusesSettings(const HostProject& project, const ViewSettings& settings);
    static StoredViewSettings storedSettings(const ViewSettings& settings);
    void buildProjectMap(const HostProject& project);
    void placeKinds(const HostProject& project, const nlohmann::json& order, const GuidRecord& parent,
                    const std::string& place);
    NavigatorEntry& addProjectItem(const GuidRecord& parent, const std::string& key, std::int32_t itemType,
                                   const std::string& name);

    std::map<std::int32_t, NavigatorRoot> roots;
    std::vector<NavigatorRoot> publisherSets;
    std::map<GuidRecord, NavigatorEntry> items;
    std::map<SearchKey, std::vector<GuidRecord>> searchIndex;
    std::uint32_t guidCounter = 0;
    // The project map: its stated order, the stamp of the project it was
    // made from, and the Guids its items keep across rebuilds.
    std::unique_ptr<nlohmann::json> projectMapOrder;
    std::uint64_t builtStamp = 0;
    bool built = false;
    std::map<std::string, GuidRecord> projectKeys;
};

/// Registers the handlers of the requests this store serves.
void registerNavigatorHandlers(RequestHandlers& handlers, HostProject& project);

}  // namespace API
