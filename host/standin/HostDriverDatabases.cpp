// The database requests of the stand-in host, answered from the open project:
// the current database and window, database texts, new and deleted documents,
// the document lists, storeys, the selection and highlight, the view,
// teamwork reservations and lockable sets, and the project settings.

#include "standin/HostDriver.h"
#include "standin/NavigatorStore.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace API {

namespace {

// Swaps corners so that min ≤ max on each axis: {xMin 5, yMin 1, xMax 2, yMax 4} becomes {2, 1, 5,
// 4}.
API_Box ordered(const API_Box& box)
{
    return API_Box{std::min(box.xMin, box.xMax), std::min(box.yMin, box.yMax), std::max(box.xMin, box.xMax),
                   std::max(box.yMin, box.yMax)};
}

// Copies a project record out to a request's parameter, of the record's own type.
template <typename Record>
ErrorCode giveRecord(void* parameter, const Record& record)
{
    *static_cast<Record*>(parameter) = record;
    return NoError;
}

// Takes a project record from a request's parameter, of the record's own type.
template <typename Record>
ErrorCode takeRecord(Record& record, const void* parameter)
{
    // Replaces the whole project record with the caller's copy; parameter must point to this type.
    record = *static_cast<const Record*>(parameter);
    return NoError;
}

// Only these four types can be made by CreateDatabase or removed by DeleteDatabase; the other
// types only appear in the lists.
bool isDocumentType(std::int32_t typeCode)
{
    return typeCode == LayoutDatabase || typeCode == MasterLayoutDatabase || typeCode == WorksheetDatabase ||
           typeCode == DetailDatabase;
}

// The database requests over one project; each answers a result code.
class DatabaseRequests {
public:
    // Holds references only, so it is cheap to build for each request and sees later changes to
    // the project.
    explicit DatabaseRequests(HostProject& project) : project(project), state(project.getState()) {}

    // Answers null when the current database's type and Guid name no database of the project.
    HostDatabase* current()
    {
        const DatabaseInfo info = project.getCurrentDatabase();
        return project.findDatabase(info.typeCode, info.guid);
    }

    // The database of the shown window, which can differ from the current database; the pixel
    // conversions and the scale change use this one.
    HostDatabase* window() { return project.findDatabase(state.window.typeCode, state.window.guid); }

    // Fills the title, name and reference text fields and the master layout Guid for the database
    // named by info's type and Guid; ErrBadId when there is none.
    ErrorCode databaseTexts(DatabaseInfo* info)
    {
        const HostDatabase* database = project.findDatabase(info->typeCode, info->guid);
        if (database == nullptr)
            return ErrBadId;
        putTextField(info->title, database->title);
        putTextField(info->name, database->name);
        putTextField(info->reference, database->reference);
        info->masterLayoutGuid = database->masterLayout;
        return NoError;
    }

    // Writes the name and reference back and rebuilds the title from them: reference "A1" and name
    // "Plan" give "A1 Plan"; an empty reference gives "Plan". Then it calls touchStructure.
    ErrorCode changeTexts(const DatabaseInfo* info)
    {
        HostDatabase* database = project.findDatabase(info->typeCode, info->guid);
        if (database == nullptr)
            return ErrBadId;
        // The master layout is kept only for layouts. A null Guid clears it; any other Guid must
        // name an existing master layout, or nothing changes.
        if (database->typeCode == LayoutDatabase) {
            if (!isNull(info->masterLayoutGuid) &&
                project.findDatabase(MasterLayoutDatabase, info->masterLayoutGuid) == nullptr)
                return ErrBadId;
            database->masterLayout = info->masterLayoutGuid;
        }
        database->name = textOfField(info->name);
        database->reference = textOfField(info->reference);
        database->title = database->reference.empty() ? database->name : database->reference + " " + database->name;
        project.touchStructure();
        return NoError;
    }

    // Creates a layout, master layout, worksheet or detail and writes the new Guid back into
    // info->guid. A layout's master layout is checked before anything is added, so a bad Guid
    // creates nothing.
    ErrorCode newDatabase(DatabaseInfo* info)
    {
        if (!isDocumentType(info->typeCode))
            return ErrBadParameters;
        if (info->typeCode == LayoutDatabase && !isNull(info->masterLayoutGuid) &&
            project.findDatabase(MasterLayoutDatabase, info->masterLayoutGuid) == nullptr)
            return ErrBadId;
        HostDatabase& database = project.addDatabase(info->typeCode, textOfField(info->name));
        database.reference = textOfField(info->reference);
        // Non-layout databases always get an empty master layout, whatever the request carried.
        database.masterLayout = info->typeCode == LayoutDatabase ? info->masterLayoutGuid : GuidRecord();
        info->guid = database.guid;
        if (info->typeCode == LayoutDatabase || info->typeCode == MasterLayoutDatabase)
            project.getNavigator().addLayoutItem(info->typeCode, database.guid, database.name);
        return NoError;
    }

    ErrorCode deleteDatabase(const DatabaseInfo* info)
    {
        if (!isDocumentType(info->typeCode))
            return ErrBadParameters;
        // The type code is read before the removal because the record is gone afterwards; when
        // nothing is found the requested type is used.
        const HostDatabase* database = project.findDatabase(info->typeCode, info->guid);
        const std::int32_t typeCode = database != nullptr ? database->typeCode : info->typeCode;
        if (!project.removeDatabase(info->typeCode, info->guid))
            return ErrBadId;
        // The navigator's items are removed only after the database itself is removed.
        project.getNavigator().removeDatabaseItems(typeCode, info->guid);
        return NoError;
    }

    // Fills the first, last and current storey and a new handle of storey records; ErrNotFound
    // when the project has no storeys. The first and last indices are taken from the list's front
    // and back.
    ErrorCode storeys(StoreyInfo* info)
    {
        const std::vector<HostStorey>& list = project.getStoreys();
        if (list.empty())
            return ErrNotFound;
        info->firstStorey = list.front().index;
        info->lastStorey = list.back().index;
        info->currentStorey = project.getCurrentStorey();
        // One entry more than there are storeys: the last gives the top storey's height.
        const std::size_t count = list.size() + 1;
        // With storeys 0, 1 and 2 the handle holds 4 records; the fourth has index 3 and the top
        // storey's level plus TopStoreyHeight. It gets only an index and a level.
        info->storeys = BMAllocateHandle(static_cast<GSSize>(count * sizeof(StoreyRecord)), ALLOCATE_CLEAR, 0);
        if (info->storeys == nullptr)
            return ErrGeneral;
        auto* records = reinterpret_cast<StoreyRecord*>(*info->storeys);
        for (std::size_t i = 0; i < count; ++i) {
            StoreyRecord record;
            if (i < list.size()) {
                record.index = list[i].index;
                record.storeyId = list[i].storeyId;
                record.level = list[i].level;
                record.flag = list[i].flag;
                putTextField(record.name, list[i].name);
            } else {
                record.index = static_cast<std::int16_t>(list.back().index + 1);
                record.level = list.back().level + TopStoreyHeight;
            }
            // Copies each built record into the cleared handle memory.
            std::memcpy(static_cast<void*>(&records[i]), &record, sizeof record);
        }
        return NoError;
    }

    // GetLayoutInfo copies the stored layout record out byte for byte; any other selector copies
    // the caller's record in. The stored copy then has customTexts set to null, so it never keeps
    // the caller's pointer.
    ErrorCode layoutSettings(Selector selector, void* parameter1, const GuidRecord* guid)
    {
        if (guid == nullptr)
            return ErrBadParameters;
        HostDatabase* database = project.findDatabase(LayoutDatabase, *guid);
        if (database == nullptr)
            return ErrBadId;
        if (selector == Requests::GetLayoutInfo::selector) {
            std::memcpy(parameter1, &database->layout, sizeof(LayoutInfo));
            return NoError;
        }
        std::memcpy(static_cast<void*>(&database->layout), parameter1, sizeof(LayoutInfo));
        database->layout.customTexts = nullptr;
        return NoError;
    }

    // Answers the current database's selection. With onlyEditable set, entries whose element is
    // missing or not editable are left out of both the count and the items.
    ErrorCode selection(SelectionInfo* info, GSPtr* items)
    {
        const HostDatabase* database = current();
        if (database == nullptr)
            return ErrBadId;
        std::vector<Neighbour> chosen;
        for (const Neighbour& item : database->selection.items) {
            const HostElement* element = project.findElement(item.guid);
            if (info->onlyEditable && (element == nullptr || !isEditable(*element)))
                continue;
            chosen.push_back(item);
        }
        // The kind reads SelectionEmpty only when no items are kept and there is no marquee; a
        // marquee alone keeps the stored kind.
        info->kind = chosen.empty() && database->selection.marquee.empty() ? SelectionEmpty : database->selection.kind;
        info->count = static_cast<std::int32_t>(chosen.size());
        info->marqueeCoords = nullptr;
        const std::vector<API_Coord>& marquee = database->selection.marquee;
        // The marquee is copied into a new handle, and info->marqueeCoords stays null when there
        // is no marquee.
        if (!marquee.empty()) {
            info->marqueeCoords =
                BMAllocateHandle(static_cast<GSSize>(marquee.size() * sizeof(API_Coord)), ALLOCATE_CLEAR, 0);
            if (info->marqueeCoords != nullptr)
                std::memcpy(*info->marqueeCoords, marquee.data(), marquee.size() * sizeof(API_Coord));
        }
        // The items go into a pointer block only when the caller asks for them, and stay null when
        // none were chosen.
        if (items != nullptr) {
            *items = nullptr;
            if (!chosen.empty()) {
                *items = BMAllocatePtr(static_cast<GSSize>(chosen.size() * sizeof(Neighbour)), ALLOCATE_CLEAR, 0);
                if (*items == nullptr)
                    return ErrGeneral;
                std::memcpy(*items, chosen.data(), chosen.size() * sizeof(Neighbour));
            }
        }
        return NoError;
    }

    ErrorCode changeSelection(const SelectionChange* change)
    {
        HostDatabase* database = current();
        if (database == nullptr)
            return ErrBadId;
        if (change->count < 0 || (change->count > 0 && change->items == nullptr))
            return ErrBadParameters;
        // Entries the host cannot select here are passed over; the request
        // fails only when none of them could be taken.
        const DatabaseInfo info = project.getCurrentDatabase();
        std::vector<Neighbour> taken;
        for (std::int32_t i = 0; i < change->count; ++i) {
            const HostElement* element = project.findElement(change->items[i].guid);
            if (element != nullptr && HostProject::isReachable(*element, info.typeCode, info.guid))
                taken.push_back(change->items[i]);
        }
        if (taken.empty() && change->count > 0)
            return ErrBadId;
        SelectionState& selection = database->selection;
        // When removing, an entry with the same Guid is deleted. When adding, an entry with the
        // same Guid is replaced and a new one is appended. A neighbour id of 0 is filled in from
        // the element's type.
        for (Neighbour item : taken) {
            auto held = std::find_if(selection.items.begin(), selection.items.end(),
                                     [&item](const Neighbour& entry) { return entry.guid == item.guid; });
            if (!change->add) {
                if (held != selection.items.end())
                    selection.items.erase(held);
                continue;
            }
            if (item.neighbourId == 0)
                item.neighbourId = HostProject::neighbourIdOf(project.findElement(item.guid)->record.header.typeId);
            if (held == selection.items.end())
                selection.items.push_back(item);
            else
                *held = item;
        }
        // A selection left empty is reset whole, marquee and kind included. Adding to an empty
        // selection makes its kind SelectionElements.
        if (selection.items.empty())
            selection = SelectionState();
        else if (selection.kind == SelectionEmpty)
            selection.kind = SelectionElements;
        return NoError;
    }

    // A null table clears the highlight. Every Guid is checked before anything changes, so one
    // unknown Guid leaves the previous highlight in place. A null option counts as false.
    ErrorCode highlight(const HighlightTable* table, const bool* option)
    {
        if (table == nullptr) {
            project.highlight.clear();
            return NoError;
        }
        if (table->count < 0 || (table->count > 0 && table->entries == nullptr))
            return ErrBadParameters;
        for (std::int32_t i = 0; i < table->count; ++i)
            if (project.findElement(table->entries[i].guid) == nullptr)
                return ErrBadId;
        project.highlight.assign(table->entries, table->entries + table->count);
        project.highlightOption = option != nullptr && *option;
        return NoError;
    }

    // Zooms to the union of the boxes of the selected elements that have one: boxes {0,0,2,2} and
    // {1,-1,3,1} give {0,-1,3,2}. When no selected element has a box, the zoom stays as it was and
    // the request still succeeds.
    ErrorCode zoomToSelection(HostDatabase& database)
    {
        bool found = false;
        API_Box box;
        for (const Neighbour& item : database.selection.items) {
            const HostElement* element = project.findElement(item.guid);
            if (element == nullptr || !element->box.has_value())
                continue;
            const API_Box part = ordered(*element->box);
            box = found ? API_Box{std::min(box.xMin, part.xMin), std::min(box.yMin, part.yMin),
                                  std::max(box.xMax, part.xMax), std::max(box.yMax, part.yMax)}
                        : part;
            found = true;
        }
        if (found)
            database.view.zoom = box;
        return NoError;
    }

    // Pixels count from the zoom's top-left corner, with v growing downward. With zoom xMin 10,
    // yMax 20 and pixel size 0.5, pixel (4,6) gives (12,17). A pixel size that is not positive, or
    // is NaN, answers ErrGeneral.
    ErrorCode modelOfPixel(const PixelPoint* pixel, API_Coord* point)
    {
        const HostDatabase* database = window();
        if (database == nullptr)
            return ErrBadId;
        const ViewState& view = database->view;
        if (!(view.pixelSize > 0.0))
            return ErrGeneral;
        point->x = view.zoom.xMin + pixel->h * view.pixelSize;
        point->y = view.zoom.yMax - pixel->v * view.pixelSize;
        return NoError;
    }

    // The inverse of modelOfPixel, rounded to whole pixels: (12,17) gives h = (12−10)/0.5 = 4 and
    // v = (20−17)/0.5 = 6. Results outside the 16-bit range answer ErrBadParameters and leave
    // pixel unchanged.
    ErrorCode pixelOfModel(const API_Coord* point, PixelPoint* pixel)
    {
        const HostDatabase* database = window();
        if (database == nullptr)
            return ErrBadId;
        const ViewState& view = database->view;
        if (!(view.pixelSize > 0.0))
            return ErrGeneral;
        const double h = std::round((point->x - view.zoom.xMin) / view.pixelSize);
        const double v = std::round((view.zoom.yMax - point->y) / view.pixelSize);
        constexpr double lowest = std::numeric_limits<std::int16_t>::min();
        constexpr double highest = std::numeric_limits<std::int16_t>::max();
        if (!(h >= lowest && h <= highest && v >= lowest && v <= highest))
            return ErrBadParameters;
        pixel->h = static_cast<std::int16_t>(h);
        pixel->v = static_cast<std::int16_t>(v);
        return NoError;
    }

    // A project that is not shared answers ErrNotSupported; a shared one that is offline answers
    // ErrNotConnected.
    ErrorCode teamworkReady() const
    {
        if (!state.shared)
            return ErrNotSupported;
        return state.online ? NoError : ErrNotConnected;
    }

    // In a shared project only elements owned by the current user are editable; in an unshared one
    // every element is.
    bool isEditable(const HostElement& element) const
    {
        return !state.shared || element.record.header.ownerUserId == state.userId;
    }

    // Every Guid is checked first, so an unknown one changes no owner. Reserving takes free
    // elements and the user's own; elements another user owns go into the conflicts handle.
    // Releasing clears only the user's own elements.
    ErrorCode reserve(const GuidList* list, GSHandle* conflicts, bool release)
    {
        if (const ErrorCode ready = teamworkReady(); ready != NoError)
            return ready;
        if (list->count < 0 || (list->count > 0 && list->guids == nullptr))
            return ErrBadParameters;
        for (std::int32_t i = 0; i < list->count; ++i)
            if (project.findElement(list->guids[i]) == nullptr)
                return ErrBadId;
        std::vector<GuidRecord> held;
        for (std::int32_t i = 0; i < list->count; ++i) {
            ElementHeader& header = project.findElement(list->guids[i])->record.header;
            if (release) {
                if (header.ownerUserId == state.userId)
                    header.ownerUserId = 0;
            } else if (header.ownerUserId == 0 || header.ownerUserId == state.userId) {
                header.ownerUserId = state.userId;
            } else {
                held.push_back(list->guids[i]);
            }
        }
        if (conflicts != nullptr)
            *conflicts = makeGuidHandle(held);
        return NoError;
    }

    // GetLockableSet finds a set by the C string in parameter1 and answers its Guid.
    // CheckLockableRight finds it by right->set. The other selectors take the set's Guid in
    // parameter1.
    ErrorCode lockable(Selector selector, void* parameter1, void* parameter2)
    {
        if (const ErrorCode ready = teamworkReady(); ready != NoError)
            return ready;
        if (selector == Requests::GetLockableSet::selector) {
            auto* guid = static_cast<GuidRecord*>(parameter2);
            if (guid == nullptr)
                return ErrBadParameters;
            const LockableSet* set = project.findLockableSet(std::string(static_cast<const char*>(parameter1)));
            if (set == nullptr)
                return ErrNotFound;
            *guid = set->guid;
            return NoError;
        }
        if (selector == Requests::CheckLockableRight::selector) {
            auto* right = static_cast<LockableRight*>(parameter1);
            const LockableSet* set = project.findLockableSet(right->set);
            if (set == nullptr)
                return ErrBadId;
            right->granted = set->rightsGranted;
            return NoError;
        }
        LockableSet* set = project.findLockableSet(*static_cast<const GuidRecord*>(parameter1));
        if (set == nullptr)
            return ErrBadId;
        if (selector == Requests::GetLockableStatus::selector) {
            auto* status = static_cast<std::int32_t*>(parameter2);
            if (status == nullptr)
                return ErrBadParameters;
            *status = set->holder == 0 ? 1 : set->holder == state.userId ? 2 : 3;
            return NoError;
        }
        // Reserving and releasing both fail with ErrNotMine while another user holds the set, or
        // when rights are not granted.
        if (set->holder != 0 && set->holder != state.userId)
            return ErrNotMine;
        if (!set->rightsGranted)
            return ErrNotMine;
        // Any selector other than ReserveLockable reaches here only as ReleaseLockable, which
        // clears the holder.
        set->holder = selector == Requests::ReserveLockable::selector ? state.userId : 0;
        return NoError;
    }

private:
    HostProject& project;
    ProjectState& state;
};

// Requests without parameters, and those whose first parameter may be null.
bool mayGoBare(Selector selector)
{
    // These pass the first-parameter check below; their handlers either ignore parameter1 or treat
    // null as a case of its own.
    return selector == Requests::DeselectAll::selector || selector == Requests::ZoomToSelection::selector ||
           selector == Requests::RedrawDatabase::selector || selector == Requests::RebuildDatabase::selector ||
           selector == Requests::HighlightElements::selector || selector == Requests::ZoomTo::selector ||
           selector == Requests::GetZoom::selector;
}

// Database requests answer only with a project open, and only a few without a first parameter.
class DatabaseHandlers : public ContextHandlers<DatabaseRequests> {
public:
    // Runs before each database handler. A missing first parameter is refused with
    // ErrBadParameters before the project is checked, then ErrNoProject is answered while no
    // project is open. The factory builds the DatabaseRequests over project.
    DatabaseHandlers(RequestHandlers& handlers, HostProject& project)
        : ContextHandlers<DatabaseRequests>(
              handlers,
              [&project](Selector selector, void* parameter1) {
                  if (!mayGoBare(selector) && parameter1 == nullptr)
                      return ErrBadParameters;
                  return project.getState().open ? NoError : ErrNoProject;
              },
              [&project] { return DatabaseRequests(project); })
    {
    }
};

// A document list request: the Guids of the databases of one type.
DatabaseHandlers::Handler listOf(HostProject& project, std::int32_t typeCode)
{
    // The answer is set to null first, so a failure never leaves an old handle. No database of the
    // type answers ErrNotFound; a failed allocation answers ErrGeneral.
    return [&project, typeCode](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        auto* answer = static_cast<GSHandle*>(parameter1);
        *answer = nullptr;
        const std::vector<GuidRecord> guids = project.getDatabaseGuids(typeCode);
        if (guids.empty())
            return ErrNotFound;
        *answer = makeGuidHandle(guids);
        return *answer == nullptr ? ErrGeneral : NoError;
    };
}

// The document lists and the database type each lists.
void registerDocumentLists(DatabaseHandlers& databases, HostProject& project)
{
    // Each list request answers the Guids of one database type; ListDetails lists details only,
    // and so on.
    databases.on<Requests::ListLayouts>(listOf(project, LayoutDatabase));
    databases.on<Requests::ListMasterLayouts>(listOf(project, MasterLayoutDatabase));
    databases.on<Requests::ListDetails>(listOf(project, DetailDatabase));
    databases.on<Requests::List3DDocuments>(listOf(project, Document3DDatabase));
    databases.on<Requests::ListElevations>(listOf(project, ElevationDatabase));
    databases.on<Requests::ListInteriorElevations>(listOf(project, InteriorElevationDatabase));
    databases.on<Requests::ListSections>(listOf(project, SectionDatabase));
    databases.on<Requests::ListWorksheets>(listOf(project, WorksheetDatabase));
}

// The current database and window, the databases, storeys, layouts and the 3D projection.
void registerDatabaseWindows(DatabaseHandlers& databases, HostProject& project)
{
    // Only the type code and Guid are written; the other fields of info are left as the caller set
    // them.
    databases.on<Requests::GetCurrentDatabase>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        auto* info = Requests::first<Requests::GetCurrentDatabase>(parameter1);
        const DatabaseInfo current = project.getCurrentDatabase();
        info->typeCode = current.typeCode;
        info->guid = current.guid;
        return NoError;
    });
    databases.on<Requests::ChangeCurrentDatabase>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        const auto* info = Requests::first<Requests::ChangeCurrentDatabase>(parameter1);
        return project.setCurrentDatabase(info->typeCode, info->guid) ? NoError : ErrBadId;
    });
    databases.on<Requests::GetCurrentWindow>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        ErrorCode result = NoError;
        auto* info = Requests::first<Requests::GetCurrentWindow>(parameter1);
        // A window type code of 0 stands for no open window, and the caller's record is then left
        // untouched.
        result = state.window.typeCode == 0 ? ErrNotFound : NoError;
        if (result == NoError)
            *info = state.window;
        return result;
    });
    databases.on<Requests::ChangeCurrentWindow>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        const auto* info = Requests::first<Requests::ChangeCurrentWindow>(parameter1);
        // Type codes of 0 or below are refused before any lookup.
        if (info->typeCode <= 0)
            return ErrBadParameters;
        // Showing a database's window makes it the current database too.
        result = project.setCurrentWindow(info->typeCode, info->guid) ? NoError : ErrBadId;
        if (result == NoError)
            project.setCurrentDatabase(info->typeCode, info->guid);
        return result;
    });
    databases.on<Requests::GetDatabaseInfo>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        return requests.databaseTexts(Requests::first<Requests::GetDatabaseInfo>(parameter1));
    });
    databases.on<Requests::ChangeDatabaseInfo>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        return requests.changeTexts(Requests::first<Requests::ChangeDatabaseInfo>(parameter1));
    });
    databases.on<Requests::CreateDatabase>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        return requests.newDatabase(Requests::first<Requests::CreateDatabase>(parameter1));
    });
    databases.on<Requests::DeleteDatabase>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        return requests.deleteDatabase(Requests::first<Requests::DeleteDatabase>(parameter1));
    });
    databases.on<Requests::GetStoreys>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        return requests.storeys(Requests::first<Requests::GetStoreys>(parameter1));
    });
    databases.on<Requests::ChangeStorey>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        const auto* change = Requests::first<Requests::ChangeStorey>(parameter1);
        // The change record is kept only when the storey index exists.
        result = project.setCurrentStorey(change->index) ? NoError : ErrBadIndex;
        if (result == NoError)
            project.lastStoreyChange = *change;
        return result;
    });
    // One handler serves both selectors; the second parameter is the layout's Guid.
    databases.onEach<Requests::GetLayoutInfo, Requests::ChangeLayoutInfo>(
        [](Selector selector, DatabaseRequests& requests, void* parameter1, void* parameter2) -> ErrorCode {
            return requests.layoutSettings(selector, parameter1, static_cast<const GuidRecord*>(parameter2));
        });
    // The 3D projection record is copied whole in both directions.
    databases.on<Requests::Get3DProjection>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        return giveRecord(parameter1, project.projection);
    });
    databases.on<Requests::Change3DProjection>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        return takeRecord(project.projection, parameter1);
    });
}

// The selection and the view of the current database.
void registerDatabaseViews(DatabaseHandlers& databases)
{
    databases.on<Requests::GetSelection>(
        [](DatabaseRequests& requests, void* parameter1, void* parameter2) -> ErrorCode {
            return requests.selection(Requests::first<Requests::GetSelection>(parameter1),
                                      Requests::second<Requests::GetSelection>(parameter2));
        });
    databases.on<Requests::ChangeSelection>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        return requests.changeSelection(Requests::first<Requests::ChangeSelection>(parameter1));
    });
    // Resets the whole selection state, marquee and kind included.
    databases.on<Requests::DeselectAll>([](DatabaseRequests& requests, void*, void*) -> ErrorCode {
        HostDatabase* currentDatabase = requests.current();
        ErrorCode result = currentDatabase == nullptr ? ErrBadId : NoError;
        if (result == NoError)
            currentDatabase->selection = SelectionState();
        return result;
    });
    databases.on<Requests::HighlightElements>(
        [](DatabaseRequests& requests, void* parameter1, void* parameter2) -> ErrorCode {
            return requests.highlight(Requests::first<Requests::HighlightElements>(parameter1),
                                      Requests::second<Requests::HighlightElements>(parameter2));
        });
    // A null box zooms to the drawing's extent; a given box is normalised first, so its corners
    // may come in either order.
    databases.on<Requests::ZoomTo>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        HostDatabase* currentDatabase = requests.current();
        ErrorCode result = currentDatabase == nullptr ? ErrBadId : NoError;
        if (result == NoError)
            currentDatabase->view.zoom = parameter1 == nullptr
                                             ? currentDatabase->view.extent
                                             : ordered(*Requests::first<Requests::ZoomTo>(parameter1));
        return result;
    });
    databases.on<Requests::ZoomToSelection>([](DatabaseRequests& requests, void*, void*) -> ErrorCode {
        HostDatabase* currentDatabase = requests.current();
        return currentDatabase == nullptr ? ErrBadId : requests.zoomToSelection(*currentDatabase);
    });
    // Either output may be null, but not both. The matrix is a rotation by view.rotation in
    // radians: at π/2, tmx[0] = 0, tmx[1] = −1, tmx[4] = 1 and tmx[5] = 0. Its other entries keep
    // their value-initialised state.
    databases.on<Requests::GetZoom>([](DatabaseRequests& requests, void* parameter1, void* parameter2) -> ErrorCode {
        HostDatabase* currentDatabase = requests.current();
        ErrorCode result = currentDatabase == nullptr                       ? ErrBadId
                           : parameter1 == nullptr && parameter2 == nullptr ? ErrBadParameters
                                                                            : NoError;
        if (result == NoError && parameter1 != nullptr)
            *Requests::first<Requests::GetZoom>(parameter1) = currentDatabase->view.zoom;
        if (result == NoError && parameter2 != nullptr) {
            const double angle = currentDatabase->view.rotation;
            API_Tranmat& transformation = *Requests::second<Requests::GetZoom>(parameter2);
            transformation = API_Tranmat();
            transformation.tmx[0] = std::cos(angle);
            transformation.tmx[1] = -std::sin(angle);
            transformation.tmx[4] = std::sin(angle);
            transformation.tmx[5] = std::cos(angle);
        }
        return result;
    });
    databases.on<Requests::GetDrawingExtent>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        HostDatabase* currentDatabase = requests.current();
        ErrorCode result = currentDatabase == nullptr ? ErrBadId : NoError;
        if (result == NoError)
            *Requests::first<Requests::GetDrawingExtent>(parameter1) = currentDatabase->view.extent;
        return result;
    });
    databases.on<Requests::GetDrawingScale>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        HostDatabase* currentDatabase = requests.current();
        ErrorCode result = currentDatabase == nullptr ? ErrBadId : NoError;
        if (result == NoError)
            *Requests::first<Requests::GetDrawingScale>(parameter1) = currentDatabase->view.scale;
        return result;
    });
    // Changes the scale of the window's database, while GetDrawingScale reads the current
    // database's. Scales of 0, below 0 or NaN answer ErrBadParameters.
    databases.on<Requests::ChangeDrawingScale>([](DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        const double scale = *Requests::first<Requests::ChangeDrawingScale>(parameter1);
        HostDatabase* shown = requests.window();
        result = shown == nullptr ? ErrBadId : !(scale > 0.0) ? ErrBadParameters : NoError;
        if (result == NoError)
            shown->view.scale = scale;
        return result;
    });
    databases.on<Requests::PixelToCoordinate>([](DatabaseRequests& requests, void* parameter1,
                                                 void* parameter2) -> ErrorCode {
        return parameter2 == nullptr ? ErrBadParameters
                                     : requests.modelOfPixel(Requests::first<Requests::PixelToCoordinate>(parameter1),
                                                             Requests::second<Requests::PixelToCoordinate>(parameter2));
    });
    databases.on<Requests::CoordinateToPixel>([](DatabaseRequests& requests, void* parameter1,
                                                 void* parameter2) -> ErrorCode {
        return parameter2 == nullptr ? ErrBadParameters
                                     : requests.pixelOfModel(Requests::first<Requests::CoordinateToPixel>(parameter1),
                                                             Requests::second<Requests::CoordinateToPixel>(parameter2));
    });
    // Redraw counts in redraws, and both rebuild selectors count in rebuilds. Rebuild also stores
    // the 32-bit value from parameter1; it is not in mayGoBare, so that parameter is required.
    databases.onEach<Requests::RedrawDatabase, Requests::RebuildDatabase, Requests::Rebuild>(
        [](Selector selector, DatabaseRequests& requests, void* parameter1, void*) -> ErrorCode {
            HostDatabase* currentDatabase = requests.current();
            ErrorCode result = currentDatabase == nullptr ? ErrBadId : NoError;
            if (result == NoError && selector == Requests::RedrawDatabase::selector)
                ++currentDatabase->view.redraws;
            if (result == NoError && selector != Requests::RedrawDatabase::selector)
                ++currentDatabase->view.rebuilds;
            if (result == NoError && selector == Requests::Rebuild::selector)
                currentDatabase->view.rebuildValue = *static_cast<const std::int32_t*>(parameter1);
            return result;
        });
}

// Teamwork reservations and the project's own records.
void registerDatabaseRecords(DatabaseHandlers& databases, HostProject& project)
{
    // The second parameter receives the conflicts handle and may be null.
    databases.onEach<Requests::ReserveElements, Requests::ReleaseElements>(
        [](Selector selector, DatabaseRequests& requests, void* parameter1, void* parameter2) -> ErrorCode {
            return requests.reserve(static_cast<const GuidList*>(parameter1), static_cast<GSHandle*>(parameter2),
                                    selector == Requests::ReleaseElements::selector);
        });
    databases.onEach<Requests::GetLockableSet, Requests::CheckLockableRight, Requests::GetLockableStatus,
                     Requests::ReserveLockable, Requests::ReleaseLockable>(
        [](Selector selector, DatabaseRequests& requests, void* parameter1, void* parameter2) -> ErrorCode {
            return requests.lockable(selector, parameter1, parameter2);
        });
    // The fields are reset first. At most FieldCount notes are copied, each cut to one byte less
    // than its field, so the cleared last byte ends the text.
    databases.on<Requests::GetProjectNotes>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        auto* notes = Requests::first<Requests::GetProjectNotes>(parameter1);
        *notes = ProjectNotes();
        for (std::size_t i = 0; i < project.notes.size() && i < ProjectNotes::FieldCount; ++i)
            project.notes[i].copy(notes->fields[i], sizeof notes->fields[i] - 1);
        return NoError;
    });
    databases.on<Requests::GetPlaceInfo>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        return giveRecord(parameter1, project.place);
    });
    databases.on<Requests::ChangePlaceInfo>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        return takeRecord(project.place, parameter1);
    });
    databases.on<Requests::GetWorkingUnits>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        return giveRecord(parameter1, project.units);
    });
    // A layer combination of 0 stands for none and answers ErrNotFound.
    databases.on<Requests::GetLayerCombination>([&project](DatabaseRequests&, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = project.currentLayerCombination == 0 ? ErrNotFound : NoError;
        if (result == NoError)
            *Requests::first<Requests::GetLayerCombination>(parameter1) = project.currentLayerCombination;
        return result;
    });
}

}  // namespace

// The DatabaseHandlers object lives only during registration. The handlers it registers hold
// references to this driver's project member.
void HostDriver::registerDatabaseHandlers()
{
    DatabaseHandlers databases(handlers, project);
    registerDocumentLists(databases, project);
    registerDatabaseWindows(databases, project);
    registerDatabaseViews(databases);
    registerDatabaseRecords(databases, project);
}

}  // namespace API
