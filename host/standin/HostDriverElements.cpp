// The element requests of the stand-in host, answered from the open project:
// element records, headers, memos, user data, default settings, ID texts,
// neighbours, element lists and filters, links and typed relations, edits,
// pairs, and the few single-element requests.

#include "host/api/EditRecords.h"
#include "host/vectorimage/ProfileVectorImage.h"
#include "standin/HostDriver.h"
#include "standin/ElementMemoParts.h"
#include "standin/ElementParameters.h"
#include "standin/PartPlacement.h"
#include "standin/SettingsDialogScript.h"
#include "host/api/LabelRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/api/NavigatorRecords.h"
#include "host/api/PrimitiveRecords.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace API {

namespace {

// The layer attribute type and the bits of a layer's header flags that layerFlags callers test:
// hidden, locked, and outside the workspace. An element whose layer has none of these bits set
// passes all three tests.
constexpr std::uint8_t LayerType = 2;
constexpr std::uint16_t LayerHiddenFlag = 1;
constexpr std::uint16_t LayerLockedFlag = 2;
constexpr std::uint16_t LayerOutsideWorkspaceFlag = 4;

// The host object a drawing link carries; the receiver deletes it.
std::int32_t liveDrawingLinkObjects = 0;

// Counts itself up on construction and down on destruction, so countLiveDrawingLinkObjects reports
// how many link objects handed out have not been deleted yet. Copying is deleted so that the count
// only moves with real constructions and destructions.
class StandInDrawingLinkObject : public DrawingLinkObject {
public:
    StandInDrawingLinkObject() { ++liveDrawingLinkObjects; }
    ~StandInDrawingLinkObject() override { --liveDrawingLinkObjects; }
    StandInDrawingLinkObject(const StandInDrawingLinkObject&) = delete;
    StandInDrawingLinkObject& operator=(const StandInDrawingLinkObject&) = delete;
};

// The size of the block a drawing link carries at 560.
constexpr GSSize DrawingLinkBlockSize = 32;

// Fills a drawing link for a placed drawing, or returns an error with no allocation. A null
// element and an element without a drawing source both give ErrBadId, and any other type gives
// ErrBadElementType. On success the caller receives a new link object and a cleared block of
// DrawingLinkBlockSize bytes.
ErrorCode drawingLinkOf(const HostElement* element, DrawingLinkRecord& record)
{
    if (element == nullptr)
        return ErrBadId;
    if (element->record.header.typeId != PlacedDrawingType)
        return ErrBadElementType;
    if (!element->drawingSource.has_value())
        return ErrBadId;
    record.code = element->drawingSource->code;
    record.guid = element->drawingSource->view;
    record.object = new StandInDrawingLinkObject;
    record.data = BMAllocatePtr(DrawingLinkBlockSize, ALLOCATE_CLEAR, 0);
    return NoError;
}

// Copies the text's C string into a std::string and drops any trailing NUL bytes the copy carries,
// so that stored IDs concatenate and compare without stray terminators.
std::string utf8(const GS::UniString& text)
{
    std::string bytes = text.ToCStr();
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

// The angle a rotation turns by: from its begin point to its end point about its origin.
double turnOf(const EditRecord& edit)
{
    // The difference of the two point angles as seen from the origin, not normalised. For example,
    // origin (0,0), begin (1,0) and end (0,1) give atan2(1,0) - atan2(0,1) = π/2 - 0 = π/2.
    // Because there is no wrap, the result can pass ±π, which the sine and cosine callers do not
    // mind.
    return std::atan2(edit.end.y - edit.origin.y, edit.end.x - edit.origin.x) -
           std::atan2(edit.begin.y - edit.origin.y, edit.begin.x - edit.origin.x);
}

// Moves a plan point as an edit does.
void editPoint(API_Coord& point, const EditRecord& edit)
{
    // Only drag, rotate and mirror move a plan point; every other kind, elevation among them,
    // leaves it unchanged, and editRecord handles the level separately.
    switch (edit.kind) {
    case EditDrag:
        // A drag translates by end minus begin. With begin (1,1) and end (4,5), every point moves
        // by (3,4).
        point.x += edit.end.x - edit.begin.x;
        point.y += edit.end.y - edit.begin.y;
        break;
    case EditRotate: {
        const double turn = turnOf(edit);
        const double dx = point.x - edit.origin.x;
        const double dy = point.y - edit.origin.y;
        // A rotation of the offset from the origin by turn. For example, point (2,0) about origin
        // (0,0) with turn π/2 becomes (0,2).
        point.x = edit.origin.x + dx * std::cos(turn) - dy * std::sin(turn);
        point.y = edit.origin.y + dx * std::sin(turn) + dy * std::cos(turn);
        break;
    }
    case EditMirror: {
        // The mirror axis runs through begin and end. An axis of zero length has no direction, so
        // the point is left where it is.
        const double ax = edit.end.x - edit.begin.x;
        const double ay = edit.end.y - edit.begin.y;
        const double length2 = ax * ax + ay * ay;
        if (length2 <= 0.0)
            break;
        // t projects the point onto the axis, the foot is the nearest axis point, and the point is
        // reflected through that foot. With the axis from (0,0) to (1,0) and the point (3,2): t =
        // 3, the foot is (3,0), and the result is (3,-2).
        const double t = ((point.x - edit.begin.x) * ax + (point.y - edit.begin.y) * ay) / length2;
        const double footX = edit.begin.x + t * ax;
        const double footY = edit.begin.y + t * ay;
        point.x = 2.0 * footX - point.x;
        point.y = 2.0 * footY - point.y;
        break;
    }
    default:
        break;
    }
}

// Applies an edit to the placed points, angle and level of a record. The
// host moves these points of every record, whatever its type; the parts they
// leave as a new record's are let go again.
void editRecord(StoredRecord& record, const EditRecord& edit)
{
    // Location, second point, wall ends and column origin are all edited, whatever the record's
    // type. Parts that do not belong to the record's type are only made here so they can be
    // edited, and trim afterwards drops them.
    ObjectPart& object = record.object();
    for (API_Coord* point :
         {&object.location, &object.secondPoint, &record.wall().begin, &record.wall().end, &record.column().origin})
        editPoint(*point, edit);
    if (edit.kind == EditRotate)
        object.angle += turnOf(edit);
    if (edit.kind == EditMirror) {
        object.mirrored = !object.mirrored;
        // Mirroring flips the mirrored flag and reflects the angle about the axis direction. With
        // the axis along x (angle 0), an angle of 30° becomes -30°.
        object.angle = 2.0 * std::atan2(edit.end.y - edit.begin.y, edit.end.x - edit.begin.x) - object.angle;
    }
    if (edit.kind == EditElevate)
        object.level += edit.end.z - edit.begin.z;
    // Trim runs last so that the parts touched through the accessors above are let go only after
    // every point has been moved.
    record.trim();
}

}  // namespace

namespace {

// The element requests over one project; each answers a result code.
class ElementRequests {
public:
    // Holds references to the project and to its state, so each check reads the live ownership,
    // lock, filter and storey values at the time of the request.
    explicit ElementRequests(HostProject& project) : project(project), state(project.getState()) {}

    // Looks up only the current database. Requests that may reach any database use
    // project.findElement instead.
    HostElement* inCurrent(const GuidRecord& guid) { return project.findInCurrent(guid); }

    // A layer index with no layer attribute yields 0 flags, so the element counts as visible,
    // unlocked and inside the workspace.
    std::uint16_t layerFlags(std::int32_t layerIndex) const
    {
        const Attribute* layer = project.getAttributes().find(LayerType, layerIndex);
        return layer == nullptr ? 0 : layer->header.flags;
    }

    // Whether the current user may change the element (as the host refuses it).
    ErrorCode mayChange(const HostElement& element) const
    {
        // Ownership is checked only in a shared project, and it is checked before the layer lock,
        // so a foreign element on a locked layer answers ErrNotMine.
        if (state.shared && element.record.header.ownerUserId != state.userId)
            return ErrNotMine;
        if ((layerFlags(element.record.header.layerIndex) & LayerLockedFlag) != 0)
            return ErrLocked;
        return NoError;
    }

    // A null Guid selects the state's current renovation filter. When no stored filter matches,
    // the result is null, and passes then lets every element through the renovation test.
    const RenovationFilter* filterOf(const GuidRecord& given) const
    {
        const GuidRecord guid = isNull(given) ? state.renovationFilter : given;
        for (const RenovationFilter& filter : project.renovationFilters)
            if (filter.guid == guid)
                return &filter;
        return nullptr;
    }

    // Each set bit of flags adds one test, and the element must pass all of them; flags 0 passes
    // every element. FilterIsEditable fails on an element lock as well as on any refusal from
    // mayChange.
    bool passes(const HostElement& element, std::int32_t flags, const GuidRecord& renovationFilter) const
    {
        const ElementHeader& header = element.record.header;
        const std::uint16_t layer = layerFlags(header.layerIndex);
        if ((flags & FilterOnVisibleLayer) != 0 && (layer & LayerHiddenFlag) != 0)
            return false;
        if ((flags & FilterInMyWorkspace) != 0 && (layer & LayerOutsideWorkspaceFlag) != 0)
            return false;
        if ((flags & FilterNotLocked) != 0 && header.lockId != 0)
            return false;
        if ((flags & FilterIsEditable) != 0 && (header.lockId != 0 || mayChange(element) != NoError))
            return false;
        if ((flags & FilterOnCurrentStorey) != 0 && header.floorIndex != project.getCurrentStorey())
            return false;
        if ((flags & FilterRenovationVisible) != 0) {
            const RenovationFilter* filter = filterOf(renovationFilter);
            // Status 1 is hidden unless the filter has showExisting, status 2 unless it has
            // showNew, and status 3 unless it has showDemolished. Any other status always passes.
            if (filter != nullptr && ((header.renovationStatus == 1 && !filter->showExisting) ||
                                      (header.renovationStatus == 2 && !filter->showNew) ||
                                      (header.renovationStatus == 3 && !filter->showDemolished)))
                return false;
        }
        return true;
    }

    // The caller gives the Guid in record->header, and the whole record is then overwritten from
    // the stored element. anyDatabase chooses a project-wide search over the current database
    // alone.
    ErrorCode getElement(Element* record, bool anyDatabase)
    {
        if (record == nullptr)
            return ErrBadParameters;
        const HostElement* element =
            anyDatabase ? project.findElement(record->header.guid) : inCurrent(record->header.guid);
        if (element == nullptr)
            return ErrBadId;
        element->record.copyTo(*record);
        return NoError;
    }

    // Looks only in the current database. The header's Guid is the input, and the whole header is
    // replaced on success.
    ErrorCode getHeader(ElementHeader* header)
    {
        if (header == nullptr)
            return ErrBadParameters;
        const HostElement* element = inCurrent(header->guid);
        if (element == nullptr)
            return ErrBadId;
        *header = element->record.header;
        return NoError;
    }

    // The request's mask decides which memo parts giveMemo fills, and the element's ID text is
    // passed along with them.
    ErrorCode getMemo(const ElementMemoRequest* request, ElementMemo* memo)
    {
        if (request == nullptr || memo == nullptr)
            return ErrBadParameters;
        const HostElement* element = inCurrent(request->guid);
        if (element == nullptr)
            return ErrBadId;
        giveMemo(element->memo, request->mask, element->elementId, *memo);
        return NoError;
    }

    // Hands each stored part to the decomposer in order, with its parent header, part id, record
    // and memo.
    ErrorCode decompose(const GuidRecord* guid, ElementDecomposer* decomposer)
    {
        if (guid == nullptr || decomposer == nullptr)
            return ErrBadParameters;
        const HostElement* element = inCurrent(*guid);
        if (element == nullptr)
            return ErrBadId;
        // Copies: the decomposer may change the project while it is called.
        const ElementHeader parent = element->record.header;
        const std::vector<HostElementPart> parts = element->parts;
        for (const HostElementPart& part : parts) {
            ElementMemo memo;
            // Part memos are given with mask 0 and an empty ID text.
            giveMemo(part.memo, 0, {}, memo);
            const ErrorCode answer = decomposer->generatePartElement(parent, part.id, part.record, memo);
            // Each memo is disposed right after its call, before the answer is checked, so a
            // failing decomposer does not leave it allocated. The first answer other than NoError
            // stops the loop and is returned.
            disposeElementMemo(&memo);
            if (answer != NoError)
                return answer;
        }
        return NoError;
    }

    // The stand-in connects the skylights to the roof or shell that holds them.
    ErrorCode connected(const ConnectedElementsQuery* query, GSHandle* answer)
    {
        if (query == nullptr || answer == nullptr)
            return ErrBadParameters;
        *answer = nullptr;
        if (inCurrent(query->element) == nullptr)
            return ErrBadId;
        std::string guids;
        for (const HostElement& element : project.getElements()) {
            const ElementHeader& header = element.record.header;
            if (header.typeId == query->typeId && header.typeId == SkylightType &&
                element.record.skylight().shelterGuid == query->element)
                guids.append(reinterpret_cast<const char*>(&header.guid), sizeof header.guid);
        }
        if (!guids.empty())
            *answer = handleOf(guids);
        return NoError;
    }

    // The type id must be positive, and in the floor plan or 3D window the named storey must
    // exist. Both of these databases store the element in the floor plan database, while any other
    // database stores it in itself.
    ErrorCode create(Element* record, const ElementMemo* memo)
    {
        if (record == nullptr || record->header.typeId <= 0)
            return ErrBadParameters;
        const DatabaseInfo current = project.getCurrentDatabase();
        const bool storeyBased = current.typeCode == FloorPlanDatabase || current.typeCode == Model3DDatabase;
        if (storeyBased && project.findStorey(record->header.floorIndex) == nullptr)
            return ErrBadIndex;
        // A locked layer refuses creation before anything is added.
        if ((layerFlags(record->header.layerIndex) & LayerLockedFlag) != 0)
            return ErrLocked;
        // Made before the element is added, so that a failure adds nothing.
        StoredRecord given(*record);
        // addElementTo makes an empty element with a fresh Guid and stamp. Those two are saved so
        // they survive when the caller's record replaces the stored one.
        HostElement& element = project.addElementTo(storeyBased ? FloorPlanDatabase : current.typeCode, current.guid,
                                                    record->header.typeId);
        const ElementHeader made = element.record.header;
        element.record = std::move(given);
        element.record.header.guid = made.guid;
        element.record.header.modificationStamp = made.modificationStamp;
        // The owner is the current user only in a shared project, and 0 otherwise.
        element.record.header.ownerUserId = state.shared ? state.userId : 0;
        // Elements outside the storey-based databases always get floor 0, whatever the caller
        // gave.
        if (!storeyBased)
            element.record.header.floorIndex = 0;
        if (memo != nullptr) {
            // Memo parts are taken with mask 0. The ID text comes from elemInfoString when it is
            // set.
            takeMemo(*memo, 0, element.memo);
            if (memo->elemInfoString != nullptr)
                element.elementId = utf8(*memo->elemInfoString);
        }
        element.record.header.hasMemo = !element.memo.empty();
        // The caller's header is written back, so it receives the new Guid, stamp and owner.
        record->header = element.record.header;
        return NoError;
    }

    // Checks run in a fixed order: existence, then ownership and layer lock through mayChange,
    // then the element's own lock.
    ErrorCode change(Element* record, const ElementChange* change)
    {
        if (record == nullptr)
            return ErrBadParameters;
        HostElement* element = inCurrent(record->header.guid);
        if (element == nullptr)
            return ErrBadId;
        if (const ErrorCode refused = mayChange(*element); refused != NoError)
            return refused;
        // A locked element takes only the change that unlocks it.
        if (element->record.header.lockId != 0 && record->header.lockId != 0)
            return ErrLocked;
        // A failed merge leaves the element as it was.
        element->record.merge(*record, change == nullptr ? nullptr : change->mask);
        // Memo parts are touched only when withMemo is set and a memo is given. Otherwise the
        // element keeps its memo.
        if (change != nullptr && change->withMemo && change->memo != nullptr) {
            // A change names the parts it replaces; with mask 0 it replaces none.
            if (const std::uint64_t missing = wipedParts(*change->memo, change->memoMask, element->memo);
                missing != 0) {
                std::ostringstream fault;
                fault << guidText(record->header.guid) << ": mask 0x" << std::hex << change->memoMask
                      << " wipes parts 0x" << missing << " the memo does not carry";
                project.memoMaskFaults.push_back(fault.str());
            }
            if (change->memoMask != 0)
                takeMemo(*change->memo, change->memoMask, element->memo);
            if (change->memo->elemInfoString != nullptr)
                element->elementId = utf8(*change->memo->elemInfoString);
        }
        element->record.header.hasMemo = !element->memo.empty();
        // Every successful change draws a fresh stamp from the project, even when neither the
        // merge nor the memo changed anything.
        element->record.header.modificationStamp = project.nextStamp();
        record->header = element->record.header;
        return NoError;
    }

    // A negative count, or a positive count with no Guid array, is refused. A count of 0 succeeds
    // without doing anything.
    ErrorCode remove(const GuidList* list)
    {
        if (list == nullptr || (list->count > 0 && list->guids == nullptr) || list->count < 0)
            return ErrBadParameters;
        // Every Guid is checked in a first pass before anything is removed, so one unknown or
        // refused element leaves the whole list in place.
        for (std::int32_t i = 0; i < list->count; ++i) {
            const HostElement* element = inCurrent(list->guids[i]);
            if (element == nullptr)
                return ErrBadId;
            if (const ErrorCode refused = mayChange(*element); refused != NoError)
                return refused;
        }
        for (std::int32_t i = 0; i < list->count; ++i)
            project.removeElement(list->guids[i]);
        return NoError;
    }

    // The user data of an element of the current database, or of a type's
    // default element (null Guid); null when neither exists.
    ErrorCode userDataPlace(const ElementHeader& header, std::optional<UserDataBlock>** place,
                            std::optional<UserDataBlock>* scratch, HostElement** element)
    {
        // For a type default, the value is copied into scratch, keyed by type and variation id,
        // and element stays as the caller set it (null). The caller must write scratch back for a
        // change to last.
        if (isNull(header.guid)) {
            if (header.typeId <= 0)
                return ErrBadParameters;
            auto found = project.defaultUserData.find({header.typeId, header.variationId});
            if (found != project.defaultUserData.end())
                *scratch = found->second;
            *place = scratch;
            return NoError;
        }
        *element = inCurrent(header.guid);
        if (*element == nullptr)
            return ErrBadId;
        *place = &(*element)->userData;
        return NoError;
    }

    // An element or default without user data gives ErrNoUserData. A handle that could not be made
    // gives ErrGeneral.
    ErrorCode getUserData(const ElementHeader* header, ElementUserData* data)
    {
        if (header == nullptr || data == nullptr)
            return ErrBadParameters;
        std::optional<UserDataBlock>* place = nullptr;
        std::optional<UserDataBlock> scratch;
        HostElement* element = nullptr;
        if (const ErrorCode result = userDataPlace(*header, &place, &scratch, &element); result != NoError)
            return result;
        if (!place->has_value())
            return ErrNoUserData;
        data->dataVersion = (*place)->version;
        data->platformSign = (*place)->platformSign;
        data->flags = (*place)->flags;
        data->dataHdl = handleOf((*place)->bytes);
        return data->dataHdl == nullptr ? ErrGeneral : NoError;
    }

    ErrorCode setUserData(const ElementHeader* header, const ElementUserData* data)
    {
        if (header == nullptr)
            return ErrBadParameters;
        std::optional<UserDataBlock>* place = nullptr;
        std::optional<UserDataBlock> scratch;
        HostElement* element = nullptr;
        if (const ErrorCode result = userDataPlace(*header, &place, &scratch, &element); result != NoError)
            return result;
        // Only real elements go through mayChange; type defaults may always be changed.
        if (element != nullptr)
            if (const ErrorCode refused = mayChange(*element); refused != NoError)
                return refused;
        // A null data record, or one without a handle, clears the user data rather than storing an
        // empty block.
        if (data == nullptr || data->dataHdl == nullptr) {
            place->reset();
        } else {
            UserDataBlock block;
            block.version = data->dataVersion;
            block.platformSign = data->platformSign;
            block.flags = data->flags;
            block.bytes = bytesOf(data->dataHdl);
            *place = block;
        }
        // A default's scratch copy is written back to the project, or its entry is erased once it
        // has been cleared.
        if (element == nullptr) {
            if (scratch.has_value())
                project.defaultUserData[{header->typeId, header->variationId}] = *scratch;
            else
                project.defaultUserData.erase({header->typeId, header->variationId});
        }
        return NoError;
    }

    // Type and variation are read before *record is overwritten with the stored default, which
    // replaces the whole record. The memo is optional.
    ErrorCode getDefaults(Element* record, ElementMemo* memo)
    {
        if (record == nullptr)
            return ErrBadParameters;
        if (record->header.typeId <= 0)
            return ErrBadElementType;
        const std::int32_t type = record->header.typeId;
        const std::int32_t variation = record->header.variationId;
        *record = project.getDefaultElement(type, variation);
        if (memo != nullptr)
            giveMemo(project.getDefaultMemo(type, variation), 0, {}, *memo);
        return NoError;
    }

    // getDefaultElement returns the stored default by reference, so the merge changes it in place.
    // Unlike change, the memo is taken whenever one is given, whatever withMemo says.
    ErrorCode changeDefaults(const Element* record, const ElementChange* change)
    {
        if (record == nullptr)
            return ErrBadParameters;
        if (record->header.typeId <= 0)
            return ErrBadElementType;
        Element& stored = project.getDefaultElement(record->header.typeId, record->header.variationId);
        mergeRecord(stored, *record, change == nullptr ? nullptr : change->mask);
        if (change != nullptr && change->memo != nullptr)
            takeMemo(*change->memo, change->memoMask,
                     project.getDefaultMemo(record->header.typeId, record->header.variationId));
        return NoError;
    }

    // Keeps the elements that are reachable from the current database and pass the query's filter
    // flags. A typeId of 0 walks every element, and any other value walks only that type.
    ErrorCode elementList(const ElementListQuery* query, GSHandle* answer)
    {
        if (query == nullptr || answer == nullptr)
            return ErrBadParameters;
        const DatabaseInfo current = project.getCurrentDatabase();
        std::vector<GuidRecord> guids;
        const auto take = [&](const HostElement& element) {
            if (HostProject::isReachable(element, current.typeCode, current.guid) &&
                passes(element, query->flags, query->renovationFilter))
                guids.push_back(element.record.header.guid);
        };
        if (query->typeId == 0)
            std::for_each(project.getElements().begin(), project.getElements().end(), take);
        else
            for (const HostElement* element : project.getElementsOfType(query->typeId))
                take(*element);
        *answer = makeGuidHandle(guids);
        return NoError;
    }

    // Looks in any database, unlike the element list, and answers through test->passes.
    ErrorCode filterTest(ElementFilterTest* test)
    {
        if (test == nullptr)
            return ErrBadParameters;
        const HostElement* element = project.findElement(test->guid);
        if (element == nullptr)
            return ErrBadId;
        test->passes = passes(*element, test->flags, test->renovationFilter);
        return NoError;
    }

    // inIndex counts from 1. inIndex 1 reads neighbourPoints[0], and 0 or anything past the size
    // gives ErrBadIndex.
    ErrorCode neighbourPoint(const Neighbour* neighbour, API_Coord* point)
    {
        if (neighbour == nullptr || point == nullptr)
            return ErrBadParameters;
        const HostElement* element = project.findElement(neighbour->guid);
        if (element == nullptr)
            return ErrBadId;
        if (neighbour->inIndex < 1 || neighbour->inIndex > static_cast<std::int32_t>(element->neighbourPoints.size()))
            return ErrBadIndex;
        *point = element->neighbourPoints[static_cast<std::size_t>(neighbour->inIndex - 1)];
        return NoError;
    }

    // The full text puts the element's idPrefix in front of its ID, and the short text is the ID
    // alone.
    ErrorCode idText(const GuidRecord* guid, GS::UniString* text, bool full)
    {
        if (guid == nullptr || text == nullptr)
            return ErrBadParameters;
        const HostElement* element = project.findElement(*guid);
        if (element == nullptr)
            return ErrBadId;
        *text = GS::UniString(((full ? element->idPrefix : std::string()) + element->elementId).c_str());
        return NoError;
    }

    ErrorCode libraryPartId(const ElementHeader* header, LibraryPartIdentity* identity)
    {
        if (header == nullptr || identity == nullptr)
            return ErrBadParameters;
        const HostElement* element = project.findElement(header->guid);
        if (element == nullptr)
            return ErrBadId;
        // An element with no stored library part id is treated as a type that has none.
        if (element->libraryPartId.empty())
            return ErrBadElementType;
        *identity = LibraryPartIdentity();
        // The identity is cleared first, and at most size - 1 chars are copied. std::string::copy
        // writes no terminator, so the cleared last char keeps the id NUL-terminated.
        element->libraryPartId.copy(identity->uniqueId, sizeof identity->uniqueId - 1);
        return NoError;
    }

    // Every tool first checks that each Guid is in the current database and on an unlocked layer.
    // A failure changes nothing.
    ErrorCode tool(Selector selector, const GuidList* list)
    {
        if (list == nullptr || list->count < 0 || (list->count > 0 && list->guids == nullptr))
            return ErrBadParameters;
        for (std::int32_t i = 0; i < list->count; ++i) {
            const HostElement* element = inCurrent(list->guids[i]);
            if (element == nullptr)
                return ErrBadId;
            if ((layerFlags(element->record.header.layerIndex) & LayerLockedFlag) != 0)
                return ErrLocked;
        }
        // Groups and the drawing order are not kept; locking is.
        if (selector == Requests::LockElements::selector || selector == Requests::UnlockElements::selector)
            for (std::int32_t i = 0; i < list->count; ++i)
                inCurrent(list->guids[i])->record.header.lockId = selector == Requests::LockElements::selector ? 1 : 0;
        return NoError;
    }

    // parameter1 is read as a Guid for the two list requests, as a TypedRelationCreation or a
    // TypedRelationRecord for the typed-relation requests, and as an ElementLinkRecord for every
    // other selector.
    ErrorCode links(Selector selector, void* parameter1, void* parameter2)
    {
        if (parameter1 == nullptr)
            return ErrBadParameters;
        if (selector == Requests::GetElementLinks::selector || selector == Requests::GetTypedRelations::selector) {
            auto* answer = static_cast<GSHandle*>(parameter2);
            const HostElement* element = project.findElement(*static_cast<const GuidRecord*>(parameter1));
            if (answer == nullptr)
                return ErrBadParameters;
            if (element == nullptr)
                return ErrBadId;
            std::vector<GuidRecord> guids;
            // Links answer their target Guids, and typed relations answer their second Guids, both
            // in stored order.
            if (selector == Requests::GetElementLinks::selector)
                for (const ElementLinkRecord& link : element->links)
                    guids.push_back(link.to);
            else
                for (const TypedRelationRecord& relation : element->relations)
                    guids.push_back(relation.second);
            *answer = makeGuidHandle(guids);
            return NoError;
        }
        if (selector == Requests::CreateTypedRelation::selector) {
            const auto* creation = static_cast<const TypedRelationCreation*>(parameter1);
            if (creation->elements.count < 0 || (creation->elements.count > 0 && creation->elements.guids == nullptr))
                return ErrBadParameters;
            if (project.findElement(creation->target) == nullptr)
                return ErrBadId;
            // Every element is checked before any relation is added, so a bad Guid adds no
            // relations.
            for (std::int32_t i = 0; i < creation->elements.count; ++i)
                if (project.findElement(creation->elements.guids[i]) == nullptr)
                    return ErrBadId;
            for (std::int32_t i = 0; i < creation->elements.count; ++i)
                project.addRelation(creation->elements.guids[i], creation->target, creation->typeCode);
            return NoError;
        }
        if (selector == Requests::GetTypedRelationType::selector) {
            auto* pair = static_cast<TypedRelationRecord*>(parameter1);
            const HostElement* element = project.findElement(pair->first);
            if (element == nullptr || project.findElement(pair->second) == nullptr)
                return ErrBadId;
            // When several relations point at the same second element, the last one's type wins.
            // With no match, typeCode is left as the caller gave it.
            for (const TypedRelationRecord& relation : element->relations)
                if (relation.second == pair->second)
                    pair->typeCode = relation.typeCode;
            return NoError;
        }
        auto* link = static_cast<ElementLinkRecord*>(parameter1);
        HostElement* from = project.findElement(link->from);
        if (from == nullptr || project.findElement(link->to) == nullptr)
            return ErrBadId;
        // An addLink that reports failure is answered as ErrBadId.
        if (selector == Requests::CreateElementLink::selector)
            return project.addLink(link->from, link->to, link->flags, link->value) ? NoError : ErrBadId;
        // The first stored link to the same target is the one read or removed.
        auto held = std::find_if(from->links.begin(), from->links.end(),
                                 [link](const ElementLinkRecord& entry) { return entry.to == link->to; });
        if (held == from->links.end())
            return ErrNotFound;
        if (selector == Requests::RemoveElementLink::selector) {
            from->links.erase(held);
        } else {
            // Reading link values copies the stored flags and value back into the caller's record.
            link->flags = held->flags;
            link->value = held->value;
        }
        return NoError;
    }

    ErrorCode edit(const NeighbourList* list, const EditRecord* edit)
    {
        if (list == nullptr || edit == nullptr || list->count < 0 || (list->count > 0 && list->items == nullptr))
            return ErrBadParameters;
        // Accepts kinds from EditDrag through EditElevate.
        if (edit->kind < EditDrag || edit->kind > EditElevate)
            return ErrBadParameters;
        // The host carries out edits of the 3D window in the floor plan.
        if (project.getCurrentDatabase().typeCode == Model3DDatabase)
            return ErrBadDatabase;
        std::vector<HostElement*> edited;
        for (std::int32_t i = 0; i < list->count; ++i) {
            HostElement* element = inCurrent(list->items[i].guid);
            // A section element is edited through its parent, looked up in any database. A missing
            // parent gives ErrBadId.
            if (element != nullptr && element->record.header.typeId == SectionElementType)
                element = project.findElement(std::as_const(element->record).sectionElement().parentGuid);
            if (element == nullptr)
                return ErrBadId;
            if (const ErrorCode refused = mayChange(*element); refused != NoError)
                return refused;
            // An element lock refuses the edit here, which change would let through only to
            // unlock.
            if (element->record.header.lockId != 0)
                return ErrLocked;
            edited.push_back(element);
        }
        // All elements are checked before any is moved, so a refusal leaves every element as it
        // was. Each edited element gets its own fresh stamp.
        for (HostElement* element : edited) {
            editRecord(element->record, *edit);
            element->record.header.modificationStamp = project.nextStamp();
        }
        return NoError;
    }

    // Both elements must exist before the same-element check, so a pair of one unknown Guid with
    // itself gives ErrBadId rather than ErrBadParameters.
    ErrorCode pair(const ElementPair* pair, bool add)
    {
        if (pair == nullptr)
            return ErrBadParameters;
        HostElement* first = project.findElement(pair->first);
        if (first == nullptr || project.findElement(pair->second) == nullptr)
            return ErrBadId;
        if (pair->first == pair->second)
            return ErrBadParameters;
        auto held = std::find(first->pairs.begin(), first->pairs.end(), pair->second);
        // Pairs are kept only in the first element's list. Adding a pair that already exists
        // succeeds without a duplicate, while removing one that is absent gives ErrNotFound.
        if (add) {
            if (held == first->pairs.end())
                first->pairs.push_back(pair->second);
            return NoError;
        }
        if (held == first->pairs.end())
            return ErrNotFound;
        first->pairs.erase(held);
        return NoError;
    }

    // These requests change nothing. They only answer whether the element is in the current
    // database.
    ErrorCode inCurrentOnly(const ElementHeader* header)
    {
        if (header == nullptr)
            return ErrBadParameters;
        return inCurrent(header->guid) == nullptr ? ErrBadId : NoError;
    }

    // A record that names no library part (index 0) gives ErrBadElementType.
    ErrorCode libraryPartName(const GuidRecord* guid, GS::UniString* name)
    {
        if (guid == nullptr || name == nullptr)
            return ErrBadParameters;
        const HostElement* element = project.findElement(*guid);
        if (element == nullptr)
            return ErrBadId;
        const std::int32_t index = libraryPartOf(element->record);
        if (index == 0)
            return ErrBadElementType;
        const StoredPart* part = project.getLibrary().findPart(index);
        // The library part's document name is preferred, and the element's stored name is used
        // when the library lacks the part. With neither, the answer is ErrNotFound.
        if (part == nullptr && element->libraryPartName.empty())
            return ErrNotFound;
        *name = GS::UniString(part != nullptr ? part->documentName.c_str() : element->libraryPartName.c_str());
        return NoError;
    }

private:
    HostProject& project;
    ProjectState& state;
};

// Element requests answer only with a project open.
class ElementHandlers : public ContextHandlers<ElementRequests> {
public:
    // Gives ContextHandlers a guard that answers ErrNoProject unless the project's state is open,
    // and a factory that builds the ElementRequests the handler lambdas receive.
    ElementHandlers(RequestHandlers& handlers, HostProject& project)
        : ContextHandlers<ElementRequests>(
              handlers, [&project](Selector, void*) { return project.getState().open ? NoError : ErrNoProject; },
              [&project] { return ElementRequests(project); })
    {
    }
};

void registerElementLists(ElementHandlers& elements)
{
    using namespace Requests;
    elements.on<ListElements>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.elementList(first<ListElements>(parameter1), second<ListElements>(parameter2));
    });
    elements.on<TestElementFilter>([](ElementRequests& requests, void* parameter1, void*) {
        return requests.filterTest(first<TestElementFilter>(parameter1));
    });
    elements.on<EditElements>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.edit(first<EditElements>(parameter1), second<EditElements>(parameter2));
    });
    // One handler serves both requests, and the selector tells pairing from unpairing.
    elements.onEach<PairElements, UnpairElements>(
        [](Selector selector, ElementRequests& requests, void* parameter1, void*) {
            return requests.pair(static_cast<const ElementPair*>(parameter1), selector == PairElements::selector);
        });
    // These three requests only confirm that the header's element is in the current database.
    elements.onEach<ElementRequestRPAS, ElementRequestDRWE, RedrawElement>(
        [](Selector, ElementRequests& requests, void* parameter1, void*) {
            return requests.inCurrentOnly(static_cast<const ElementHeader*>(parameter1));
        });
    // Every link and typed-relation request goes to links, which branches on the selector.
    elements.onEach<GetElementLinks, GetElementLinkValues, RemoveElementLink, CreateElementLink, GetTypedRelations,
                    GetTypedRelationType, CreateTypedRelation>(
        [](Selector selector, ElementRequests& requests, void* parameter1, void* parameter2) {
            return requests.links(selector, parameter1, parameter2);
        });
    // The element tools: lock, unlock, group, ungroup and the drawing order.
    elements.onEach<LockElements, UnlockElements, GroupElements, UngroupElements, BringToFront, BringForward,
                    SendToBack, SendBackward>(
        [](Selector selector, ElementRequests& requests, void* parameter1, void*) {
            return requests.tool(selector, static_cast<const GuidList*>(parameter1));
        });
}

// Adds the requests answered straight from the project, then the list, edit and link requests
// through registerElementLists.
void registerElementQueries(ElementHandlers& elements, HostProject& project)
{
    using namespace Requests;
    elements.on<ObserveElement>([&project](ElementRequests&, void* parameter1, void* parameter2) {
        const auto* guid = first<ObserveElement>(parameter1);
        const auto* attach = second<ObserveElement>(parameter2);
        HostElement* element = guid == nullptr ? nullptr : project.findElement(*guid);
        // Asking for the state the element already has fails: ErrAlreadyObserved when attaching,
        // ErrNotObserved when detaching. Only a real change is stored. The lookup searches any
        // database.
        const ErrorCode result = guid == nullptr || attach == nullptr ? ErrBadParameters
                                 : element == nullptr                 ? ErrBadId
                                 : element->observed == *attach       ? (*attach ? ErrAlreadyObserved : ErrNotObserved)
                                                                      : NoError;
        if (result == NoError)
            element->observed = *attach;
        return result;
    });
    // A success hands the caller a new link object, which raises the live count until it is
    // deleted.
    elements.on<GetDrawingLink>([&project](ElementRequests&, void* parameter1, void* parameter2) {
        const auto* guid = first<GetDrawingLink>(parameter1);
        auto* record = second<GetDrawingLink>(parameter2);
        return guid == nullptr || record == nullptr ? ErrBadParameters
                                                    : drawingLinkOf(project.findElement(*guid), *record);
    });
    elements.on<GetElementBox>([&project](ElementRequests& requests, void* parameter1, void* parameter2) {
        const auto* header = first<GetElementBox>(parameter1);
        auto* box = second<GetElementBox>(parameter2);
        const HostElement* element = header == nullptr ? nullptr : requests.inCurrent(header->guid);
        // The box is sought only for an element of the current database. When planBoxOf yields
        // nothing, the answer is ErrGeneral and box is left untouched.
        const std::optional<API_Box> planBox = element == nullptr ? std::nullopt : planBoxOf(project, *element);
        const ErrorCode result = header == nullptr || box == nullptr ? ErrBadParameters
                                 : element == nullptr                ? ErrBadId
                                 : !planBox.has_value()              ? ErrGeneral
                                                                     : NoError;
        if (result == NoError)
            *box = *planBox;
        return result;
    });
    elements.onEach<GetElementFullId, GetElementId>(
        [](Selector selector, ElementRequests& requests, void* parameter1, void* parameter2) {
            return requests.idText(static_cast<const GuidRecord*>(parameter1), static_cast<GS::UniString*>(parameter2),
                                   selector == GetElementFullId::selector);
        });
    elements.on<GetNeighbourType>([](ElementRequests&, void* parameter1, void* parameter2) {
        const auto* neighbourId = first<GetNeighbourType>(parameter1);
        auto* type = second<GetNeighbourType>(parameter2);
        // The type is worked out from the neighbour id alone, and 0 means it is unknown. The
        // variation id answered is always 0.
        const std::int32_t typeId = neighbourId == nullptr ? 0 : HostProject::typeOfNeighbourId(*neighbourId);
        const ErrorCode result = neighbourId == nullptr || type == nullptr ? ErrBadParameters
                                 : typeId == 0                             ? ErrBadId
                                                                           : NoError;
        if (result == NoError) {
            type->typeId = typeId;
            type->variationId = 0;
        }
        return result;
    });
    elements.on<GetNeighbourPoint>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.neighbourPoint(first<GetNeighbourPoint>(parameter1), second<GetNeighbourPoint>(parameter2));
    });
    elements.on<GetElementPartIdentity>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.libraryPartId(first<GetElementPartIdentity>(parameter1),
                                      second<GetElementPartIdentity>(parameter2));
    });
    elements.on<GetElementPartName>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.libraryPartName(first<GetElementPartName>(parameter1), second<GetElementPartName>(parameter2));
    });
    registerElementLists(elements);
}

}  // namespace

// Goes up with each drawing link handed out and down with each link object deleted, so a nonzero
// value means that many objects are still alive.
std::int32_t HostDriver::countLiveDrawingLinkObjects()
{
    return liveDrawingLinkObjects;
}

// Registers the record, memo, create, change, delete, user data and default requests here;
// registerElementQueries adds the rest. All of them share the guard against a closed project.
void HostDriver::registerElementHandlers()
{
    using namespace Requests;
    ElementHandlers elements(handlers, project);
    elements.onEach<GetElementAnyDatabase, GetElement>(
        [](Selector selector, ElementRequests& requests, void* parameter1, void*) {
            return requests.getElement(static_cast<Element*>(parameter1), selector == GetElementAnyDatabase::selector);
        });
    elements.on<GetElementHeader>([](ElementRequests& requests, void* parameter1, void*) {
        return requests.getHeader(first<GetElementHeader>(parameter1));
    });
    elements.on<GetElementMemo>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.getMemo(first<GetElementMemo>(parameter1), second<GetElementMemo>(parameter2));
    });
    elements.on<DecomposeElement>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.decompose(first<DecomposeElement>(parameter1), second<DecomposeElement>(parameter2));
    });
    elements.on<GetConnectedElements>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.connected(first<GetConnectedElements>(parameter1), second<GetConnectedElements>(parameter2));
    });
    elements.on<CreateElement>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.create(first<CreateElement>(parameter1), second<CreateElement>(parameter2));
    });
    elements.on<ChangeElement>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.change(first<ChangeElement>(parameter1), second<ChangeElement>(parameter2));
    });
    elements.on<DeleteElements>([](ElementRequests& requests, void* parameter1, void*) {
        return requests.remove(first<DeleteElements>(parameter1));
    });
    elements.on<GetElementUserData>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.getUserData(first<GetElementUserData>(parameter1), second<GetElementUserData>(parameter2));
    });
    elements.on<SetElementUserData>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.setUserData(first<SetElementUserData>(parameter1), second<SetElementUserData>(parameter2));
    });
    elements.on<GetDefaultElement>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.getDefaults(first<GetDefaultElement>(parameter1), second<GetDefaultElement>(parameter2));
    });
    elements.on<ChangeDefaultElement>([](ElementRequests& requests, void* parameter1, void* parameter2) {
        return requests.changeDefaults(first<ChangeDefaultElement>(parameter1),
                                       second<ChangeDefaultElement>(parameter2));
    });
    registerElementQueries(elements, project);
}

}  // namespace API
