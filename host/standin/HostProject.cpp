/*
 * Keeps a project model in memory: databases (views), storeys, elements with their links and
 * relations, per-database selections, teamwork users, lockable sets and the default settings of
 * each element type. Elements live in `elements`, whose iterators stay valid. `elementIndex` maps
 * a guid to the element's place, its creation order and its type. `typeIndex` keeps, per type,
 * (order, pointer) pairs sorted by order, and `linkedFrom` maps a target guid to the elements that
 * link to it; removals keep all of these in step. Database and storey changes bump
 * `structureStamp`, and the constructor always starts with a floor plan, a 3D database and storey
 * 0.
 */
#include "standin/HostProject.h"

#include "host/gsroot/Guid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>

namespace API {

namespace {

// The host's neighbour id of each element type (index = type code); 0: none.
constexpr std::int32_t NeighbourIds[] = {0,  1,  5,  6,  10, 12, 13,  14,  15,  17,  21,  27,  28,  29,  31, 32,
                                         33, 34, 38, 40, 42, 44, 46,  48,  50,  51,  53,  0,   0,   55,  77, 57,
                                         58, 88, 91, 84, 0,  97, 101, 105, 108, 110, 112, 114, 117, 122, 124};

// Returns a pointer to the first item for which `match` holds, or nullptr; the pointer is const
// when `list` is.
template <typename List, typename Match>
auto findIn(List& list, Match match) -> decltype(&*list.begin())
{
    auto found = std::find_if(list.begin(), list.end(), match);
    return found == list.end() ? nullptr : &*found;
}

// The host's label settings before the user changes them: a text label in
// 2 mm text, its style in both the text and the symbol fields.
LabelPart defaultLabelPart()
{
    LabelPart label;
    label.labelClass = TextLabelClass;
    label.contourPen = 1;
    label.textPen = 1;
    label.pen8 = 1;
    label.textFont = 1;
    label.symbolFont = 1;
    label.textSetting1 = 6;
    label.symbolSetting = 2;
    label.textSize = 2.0;
    label.symbolTextSize = 2.0;
    label.textSetting3 = 3.0;
    label.lineStyle = 1;
    label.arrow.type = 1;
    label.arrow.pen = 1;
    label.arrow.size = 0.002;
    return label;
}

// The host's settings of the drafting elements before the user changes them:
// pen 1, solid line, a 2 mm text in the default font anchored top left.
void setDefaultDrafting(std::int32_t typeId, Element& element)
{
    // Only drafting types are touched; every other type keeps the values of a default-made
    // Element.
    switch (typeId) {
    case LineType:
        element.line.pen = 1;
        element.line.lineStyle = 1;
        element.line.arrow.pen = 1;
        break;
    case PolylineType:
        element.polyline.pen = 1;
        element.polyline.lineStyle = 1;
        element.polyline.arrow.pen = 1;
        break;
    case SplineType:
        element.spline.pen = 1;
        element.spline.lineStyle = 1;
        element.spline.arrow.pen = 1;
        break;
    case TextType:
        element.text.pen = 1;
        element.text.pen1 = 1;
        element.text.pen6 = 1;
        element.text.font = 1;
        element.text.setting2 = 0;
        element.text.size = 2.0;
        element.text.setting3 = 3.0;
        break;
    case PictureType:
        element.picture.box = API_Box{0.0, 0.0, 1.0, 1.0};
        break;
    default:
        break;
    }
}

}  // namespace

bool isNull(const GuidRecord& guid)
{
    // A guid is null when it equals a default-made GuidRecord.
    return guid == GuidRecord();
}

GuidRecord makeGuid(std::uint32_t number)
{
    // Writes `number` big-endian into the last four bytes: 0x0102 gives bytes[14] = 0x01 and
    // bytes[15] = 0x02. The other bytes keep their defaults.
    GuidRecord guid;
    for (int i = 0; i < 4; ++i)
        guid.bytes[15 - i] = static_cast<std::uint8_t>(number >> (8 * i));
    return guid;
}

std::string guidText(const GuidRecord& guid)
{
    // One extra char holds the terminator written after the text.
    char text[GS::Guid::TextLength + 1];
    GS::GuidBytesToText(guid.bytes, text);
    return text;
}

bool parseGuid(const std::string& text, GuidRecord* guid)
{
    // False when `guid` is nullptr or the text does not parse.
    return guid != nullptr && GS::GuidBytesFromText(text, guid->bytes);
}

GSHandle makeGuidHandle(const std::vector<GuidRecord>& guids)
{
    // An empty list yields no handle. A failed allocation also returns nullptr, so callers must
    // check either way.
    if (guids.empty())
        return nullptr;
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(guids.size() * sizeof(GuidRecord)), ALLOCATE_CLEAR, 0);
    if (handle != nullptr)
        std::memcpy(*handle, guids.data(), guids.size() * sizeof(GuidRecord));
    return handle;
}

std::string textOfField(const GS::uchar_t* field, std::size_t size)
{
    // Reads `size - 1` units, so `size` must be at least 1. Zero padding in the field becomes
    // trailing '\0' bytes, which the loop strips.
    std::string bytes = GS::UniString(field, static_cast<GS::USize>(size - 1)).ToCStr();
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

bool putTextField(GS::uchar_t* field, std::size_t size, const std::string& text)
{
    const GS::UniString unicode(text.c_str());
    // Copies at most `size - 1` units, so the last unit is always zero. For example, "hello" into
    // a field of size 4 copies 3 units and returns false.
    const std::size_t units = std::min<std::size_t>(unicode.GetLength(), size - 1);
    std::fill(field, field + size, GS::uchar_t(0));
    std::copy(unicode.ToUStr(), unicode.ToUStr() + units, field);
    return units == unicode.GetLength();
}

HostProject::HostProject()
    : attributes(std::make_unique<AttributeTable>()), properties(std::make_unique<PropertyStore>()),
      library(std::make_unique<LibraryStore>()), ifc(std::make_unique<IfcStore>()),
      model3D(std::make_unique<Model3DStore>()), quantities(std::make_unique<QuantityStore>()),
      primitives(std::make_unique<PrimitiveStore>()), navigator(std::make_unique<NavigatorStore>())
{
    // Filled in place: GCC 12 at -O3 takes the copy of a filled local for a
    // read of uninitialized bytes.
    const std::pair<std::int32_t, const char*> fixed[] = {{FloorPlanDatabase, "Floor Plan"}, {Model3DDatabase, "3D"}};
    // The floor plan is made first and the 3D database second. Neither gets a guid, because both
    // are always found by type alone.
    for (const auto& [typeCode, name] : fixed) {
        HostDatabase& database = databases.emplace_back();
        database.typeCode = typeCode;
        database.name = name;
        database.title = name;
    }
    // Goes through addStorey, so a new project already has a nonzero `structureStamp` and a storey
    // id.
    addStorey(0, 0.0, "Ground Floor");
}

HostProject::~HostProject() = default;
HostProject::HostProject(HostProject&&) noexcept = default;
HostProject& HostProject::operator=(HostProject&&) noexcept = default;

// ---- Databases ----

HostDatabase& HostProject::addDatabase(std::int32_t typeCode, const std::string& name, const GuidRecord& guid)
{
    // There is only one database of each model type, so an existing one is always returned for
    // those types. Other types reuse an existing database only for a non-null guid that matches; a
    // null guid always makes a new database.
    if (HostDatabase* existing = findDatabase(typeCode, guid);
        existing != nullptr && (typeCode == FloorPlanDatabase || typeCode == Model3DDatabase || !isNull(guid)))
        return *existing;
    HostDatabase database;
    database.typeCode = typeCode;
    // A null guid gets a counted one from newGuid, which never hands out a guid already used by a
    // database.
    database.guid = isNull(guid) ? newGuid() : guid;
    database.name = name;
    database.title = name;
    databases.push_back(database);
    ++structureStamp;
    return databases.back();
}

HostDatabase* HostProject::findDatabase(std::int32_t typeCode, const GuidRecord& guid)
{
    return const_cast<HostDatabase*>(std::as_const(*this).findDatabase(typeCode, guid));
}

const HostDatabase* HostProject::findDatabase(std::int32_t typeCode, const GuidRecord& guid) const
{
    // Model databases match on type alone and ignore the guid. Layout and master layout count as
    // one type, so a layout request with a master layout's guid finds that master layout.
    const bool byType = typeCode == FloorPlanDatabase || typeCode == Model3DDatabase;
    const auto isLayout = [](std::int32_t type) { return type == LayoutDatabase || type == MasterLayoutDatabase; };
    return findIn(databases, [&](const HostDatabase& database) {
        const bool sameType = database.typeCode == typeCode || (isLayout(typeCode) && isLayout(database.typeCode));
        return sameType && (byType || database.guid == guid);
    });
}

bool HostProject::removeDatabase(std::int32_t typeCode, const GuidRecord& guid)
{
    if (typeCode == FloorPlanDatabase || typeCode == Model3DDatabase)
        return false;
    const HostDatabase* database = findDatabase(typeCode, guid);
    if (database == nullptr)
        return false;
    // Takes the held type so that a master layout removed through a layout request also takes its
    // own elements with it.
    typeCode = database->typeCode;
    databases.remove_if([database](const HostDatabase& held) { return &held == database; });
    // The index entry is dropped only when it points at this very element, so an entry that the
    // guid now shares with another element stays.
    elements.remove_if([&](const HostElement& element) {
        const bool removed = element.databaseType == typeCode && element.databaseGuid == guid;
        if (const IndexEntry* indexed = elementIndex.find(element.record.header.guid);
            removed && indexed != nullptr && &*indexed->place == &element) {
            unlistType(*indexed);
            elementIndex.erase(element.record.header.guid);
        }
        return removed;
    });
    // A current database or window that was removed falls back to the floor plan.
    if (current.typeCode == typeCode && current.guid == guid)
        current = makeDatabaseInfo(FloorPlanDatabase);
    if (state.window.typeCode == typeCode && state.window.guid == guid)
        state.window = makeDatabaseInfo(FloorPlanDatabase);
    ++structureStamp;
    return true;
}

std::vector<GuidRecord> HostProject::getDatabaseGuids(std::int32_t typeCode) const
{
    std::vector<GuidRecord> list;
    // Matches the exact type only: unlike findDatabase, layouts and master layouts are not merged
    // here.
    for (const HostDatabase& database : databases)
        if (database.typeCode == typeCode)
            list.push_back(database.guid);
    return list;
}

bool HostProject::setCurrentDatabase(std::int32_t typeCode, const GuidRecord& guid)
{
    const HostDatabase* database = findDatabase(typeCode, guid);
    if (database == nullptr)
        return false;
    // Stores the held type and guid, not the requested ones, so a model request with any guid
    // records the database's own guid.
    current = makeDatabaseInfo(database->typeCode, database->guid);
    return true;
}

bool HostProject::setCurrentWindow(std::int32_t typeCode, const GuidRecord& guid)
{
    const HostDatabase* database = findDatabase(typeCode, guid);
    if (database == nullptr)
        return false;
    state.window = makeDatabaseInfo(database->typeCode, database->guid);
    return true;
}

// ---- Storeys ----

HostStorey& HostProject::addStorey(std::int16_t index, double level, const std::string& name, std::int16_t storeyId)
{
    // `storeys` stays sorted by index. lower_bound gives either the storey with that index, which
    // is then updated in place, or the slot for a new one.
    auto place = std::lower_bound(storeys.begin(), storeys.end(), index,
                                  [](const HostStorey& storey, std::int16_t wanted) { return storey.index < wanted; });
    if (place == storeys.end() || place->index != index) {
        HostStorey storey;
        storey.index = index;
        place = storeys.insert(place, storey);
    }
    // Bumped even when an existing storey is rewritten with the same values.
    ++structureStamp;
    if (storeyId == 0) {
        std::int16_t highest = 0;
        for (const HostStorey& storey : storeys)
            highest = std::max(highest, storey.storeyId);
        // An id of 0 keeps the storey's own id if it has one, or else takes one above the highest
        // in use. With ids 1 and 3, a new storey gets 4.
        storeyId = place->storeyId != 0 ? place->storeyId : static_cast<std::int16_t>(highest + 1);
    }
    place->storeyId = storeyId;
    place->level = level;
    place->name = name;
    return *place;
}

const HostStorey* HostProject::findStorey(std::int16_t index) const
{
    return findIn(storeys, [index](const HostStorey& storey) { return storey.index == index; });
}

bool HostProject::setCurrentStorey(std::int16_t index)
{
    // Only an index that addStorey has made can become current.
    if (findStorey(index) == nullptr)
        return false;
    currentStorey = index;
    return true;
}

// ---- Elements ----

HostElement& HostProject::addElement(std::int32_t typeId, std::int16_t floorIndex, std::int32_t layerIndex,
                                     const GuidRecord& guid)
{
    // Always lands in the floor plan. The given floor and layer then replace the layer 1 that
    // addElementTo sets.
    HostElement& element = addElementTo(FloorPlanDatabase, {}, typeId, guid);
    element.record.header.floorIndex = floorIndex;
    element.record.header.layerIndex = layerIndex;
    return element;
}

HostElement& HostProject::addElementTo(std::int32_t databaseType, const GuidRecord& databaseGuid, std::int32_t typeId,
                                       const GuidRecord& guid)
{
    // Resolves the layout/master layout alias to the held type; an unknown database leaves the
    // type as given.
    if (const HostDatabase* database = findDatabase(databaseType, databaseGuid); database != nullptr)
        databaseType = database->typeCode;
    // A null guid, or one already held by an element, is replaced by a fresh guid, so callers must
    // read the guid back from the header.
    const GuidRecord given = isNull(guid) || findElement(guid) != nullptr ? newGuid() : guid;
    // Made in its place: the list keeps it there.
    HostElement& element = elements.emplace_back();
    element.databaseType = databaseType;
    // Model elements store a null database guid, because isReachable matches them by type alone.
    element.databaseGuid =
        databaseType == FloorPlanDatabase || databaseType == Model3DDatabase ? GuidRecord() : databaseGuid;
    element.record.header.typeId = typeId;
    element.record.header.guid = given;
    element.record.header.layerIndex = 1;
    element.record.header.modificationStamp = nextStamp();
    // `elementOrder` only grows, so appending keeps each type list sorted by order, which the
    // binary searches in unlistType and setElementType rely on.
    const IndexEntry entry{std::prev(elements.end()), ++elementOrder, typeId};
    elementIndex.assign(element.record.header.guid, entry);
    typeIndex[typeId].items.emplace_back(entry.order, &element);
    return element;
}

HostElement& HostProject::addSectionElement(std::int32_t databaseType, const GuidRecord& databaseGuid,
                                            const GuidRecord& modelElement, const GuidRecord& guid)
{
    // The model element's type, variation and layer are copied only if it exists now. Otherwise
    // only the parent guid is set, and the layer stays 1.
    HostElement& element = addElementTo(databaseType, databaseGuid, SectionElementType, guid);
    element.record.sectionElement().parentGuid = modelElement;
    if (const HostElement* shown = findElement(modelElement); shown != nullptr) {
        element.record.sectionElement().parentTypeId = shown->record.header.typeId;
        element.record.sectionElement().parentVariationId = shown->record.header.variationId;
        element.record.header.layerIndex = shown->record.header.layerIndex;
    }
    return element;
}

PlacedGeometry PlacedGeometry::of(const ObjectPart& object)
{
    // Copies the placement fields only; the rest of the object is left out.
    PlacedGeometry geometry;
    geometry.libraryPartIndex = object.libraryPartIndex;
    geometry.location = object.location;
    geometry.angle = object.angle;
    geometry.sizeA = object.sizeA;
    geometry.sizeB = object.sizeB;
    geometry.mirrored = object.mirrored;
    geometry.fixedSize = object.fixedSize;
    return geometry;
}

HostElement* HostProject::findElement(const GuidRecord& guid)
{
    return const_cast<HostElement*>(std::as_const(*this).findElement(guid));
}

const HostElement* HostProject::findElement(const GuidRecord& guid) const
{
    const IndexEntry* found = elementIndex.find(guid);
    // The held element must still carry the guid. An element whose header guid was changed in
    // place no longer answers to its old guid.
    if (found == nullptr || found->place->record.header.guid != guid)
        return nullptr;
    return &*found->place;
}

std::vector<const HostElement*> HostProject::getElementsOfType(std::int32_t typeId) const
{
    std::vector<const HostElement*> list;
    const auto bucket = typeIndex.find(typeId);
    if (bucket == typeIndex.end())
        return list;
    // `removed` counts the nulled entries still in the list, so the reserve covers exactly the
    // live ones.
    list.reserve(bucket->second.items.size() - bucket->second.removed);
    for (const auto& [order, element] : bucket->second.items)
        if (element != nullptr && element->record.header.typeId == typeId)
            list.push_back(element);
    return list;
}

bool HostProject::setElementType(const GuidRecord& guid, std::int32_t typeId)
{
    IndexEntry* indexed = elementIndex.find(guid);
    if (indexed == nullptr || indexed->place->record.header.guid != guid)
        return false;
    IndexEntry& entry = *indexed;
    // Leaves the old type's list first, then goes back into the new one at its creation order
    // rather than at the end. A type list therefore always lists elements oldest first.
    unlistType(entry);
    entry.typeId = typeId;
    HostElement& element = *entry.place;
    element.record.header.typeId = typeId;
    auto& items = typeIndex[typeId].items;
    const auto place = std::lower_bound(items.begin(), items.end(), entry.order,
                                        [](const auto& item, std::uint64_t order) { return item.first < order; });
    items.emplace(place, entry.order, &element);
    return true;
}

void HostProject::unlistType(const IndexEntry& entry)
{
    const auto bucket = typeIndex.find(entry.typeId);
    if (bucket == typeIndex.end())
        return;
    TypeList& list = bucket->second;
    // Binary search by order. A miss, or an entry that is already nulled, leaves the list
    // unchanged.
    const auto item = std::lower_bound(list.items.begin(), list.items.end(), entry.order,
                                       [](const auto& held, std::uint64_t order) { return held.first < order; });
    if (item == list.items.end() || item->first != entry.order || item->second == nullptr)
        return;
    item->second = nullptr;
    // Dropped in bulk, so that removing many costs no more than one pass.
    if (++list.removed * 2 > list.items.size()) {
        std::erase_if(list.items, [](const auto& held) { return held.second == nullptr; });
        list.removed = 0;
    }
    // An empty list is dropped, so find() on typeIndex never yields an empty bucket.
    if (list.items.empty())
        typeIndex.erase(bucket);
}

HostElement* HostProject::findInCurrent(const GuidRecord& guid)
{
    return const_cast<HostElement*>(std::as_const(*this).findInCurrent(guid));
}

const HostElement* HostProject::findInCurrent(const GuidRecord& guid) const
{
    // The current database is read in place: it is a record of 1,624 bytes.
    const HostElement* element = findElement(guid);
    // Uses isReachable, so any model element counts as being in either model database.
    return element != nullptr && isReachable(*element, current.typeCode, current.guid) ? element : nullptr;
}

HostElement* HostProject::findElementById(const std::string& id)
{
    // Linear scan by the string id; the first match wins.
    return findIn(elements, [&id](const HostElement& element) { return element.elementId == id; });
}

bool HostProject::removeElement(const GuidRecord& guid)
{
    const IndexEntry* indexed = elementIndex.find(guid);
    if (indexed == nullptr || indexed->place->record.header.guid != guid)
        return false;
    // The iterator is copied before the index entry is erased, because `indexed` points into the
    // index.
    const auto place = indexed->place;
    unlistType(*indexed);
    elementIndex.erase(guid);
    const auto forget = [this, &guid](const GuidRecord& target) {
        const auto sources = linkedFrom.find(target);
        if (sources != linkedFrom.end()) {
            std::erase(sources->second, guid);
            if (sources->second.empty())
                linkedFrom.erase(sources);
        }
    };
    // Removes this element from the source lists of everything it links or relates to, so that
    // later removal of those targets does not look for it.
    for (const ElementLinkRecord& link : place->links)
        forget(link.to);
    for (const TypedRelationRecord& relation : place->relations)
        forget(relation.second);
    elements.erase(place);
    // The element leaves the selection of every database. A selection left without items resets to
    // a default SelectionState, marquee included.
    for (HostDatabase& database : databases) {
        std::erase_if(database.selection.items, [&guid](const Neighbour& item) { return item.guid == guid; });
        if (database.selection.items.empty())
            database.selection = SelectionState();
    }
    std::erase_if(highlight, [&guid](const HighlightEntry& entry) { return entry.guid == guid; });
    // Each element that links or relates to this one drops those records. The lookups still work
    // because only this element's index entry is gone.
    if (const auto sources = linkedFrom.find(guid); sources != linkedFrom.end()) {
        for (const GuidRecord& from : sources->second)
            if (HostElement* element = findElement(from); element != nullptr) {
                std::erase_if(element->links, [&guid](const ElementLinkRecord& link) { return link.to == guid; });
                std::erase_if(element->relations,
                              [&guid](const TypedRelationRecord& relation) { return relation.second == guid; });
            }
        linkedFrom.erase(sources);
    }
    return true;
}

bool HostProject::isReachable(const HostElement& element, std::int32_t databaseType, const GuidRecord& databaseGuid)
{
    // Model elements are reachable from both model databases. All others need the exact type and
    // guid they were added with.
    const auto isModel = [](std::int32_t type) { return type == FloorPlanDatabase || type == Model3DDatabase; };
    if (isModel(element.databaseType))
        return isModel(databaseType);
    return element.databaseType == databaseType && element.databaseGuid == databaseGuid;
}

std::vector<GuidRecord> HostProject::getElementGuids(std::int32_t databaseType, const GuidRecord& databaseGuid) const
{
    std::vector<GuidRecord> list;
    for (const HostElement& element : elements)
        if (isReachable(element, databaseType, databaseGuid))
            list.push_back(element.record.header.guid);
    return list;
}

Element& HostProject::getDefaultElement(std::int32_t typeId, std::int32_t variationId)
{
    // Each (type, variation) pair is made once. Later calls return the same stored Element, so
    // edits made through the reference persist.
    auto [entry, made] = defaultElements.try_emplace({typeId, variationId});
    if (made) {
        entry->second.header.typeId = typeId;
        entry->second.header.variationId = variationId;
        entry->second.header.layerIndex = 1;
        // Labels get the label defaults first; setDefaultDrafting then leaves them unchanged,
        // since it only handles drafting types.
        if (typeId == LabelType)
            entry->second.label = defaultLabelPart();
        setDefaultDrafting(typeId, entry->second);
    }
    return entry->second;
}

MemoParts& HostProject::getDefaultMemo(std::int32_t typeId, std::int32_t variationId)
{
    // operator[] makes a default MemoParts for a pair the first time it is asked for.
    return defaultMemos[{typeId, variationId}];
}

bool HostProject::addLink(const GuidRecord& from, const GuidRecord& to, std::uint32_t flags, std::int32_t value)
{
    HostElement* source = findElement(from);
    // Both ends must exist. Calling again for the same pair updates flags and value instead of
    // adding a second link.
    if (source == nullptr || findElement(to) == nullptr)
        return false;
    ElementLinkRecord* link = findIn(source->links, [&to](const ElementLinkRecord& held) { return held.to == to; });
    if (link == nullptr) {
        ElementLinkRecord made;
        made.from = from;
        made.to = to;
        source->links.push_back(made);
        // Noted only when the link is new, so that removing the target can find this source.
        noteLinkFrom(to, from);
        link = &source->links.back();
    }
    link->flags = flags;
    link->value = value;
    return true;
}

// A link removed by a request leaves its entry behind; making it again must
// not list its source twice, or the list grows with every remake.
void HostProject::noteLinkFrom(const GuidRecord& target, const GuidRecord& from)
{
    std::vector<GuidRecord>& sources = linkedFrom[target];
    // A linear check, so a source appears at most once per target.
    if (std::find(sources.begin(), sources.end(), from) == sources.end())
        sources.push_back(from);
}

bool HostProject::addRelation(const GuidRecord& first, const GuidRecord& second, std::uint32_t typeCode)
{
    HostElement* one = findElement(first);
    HostElement* other = findElement(second);
    // An element cannot relate to itself.
    if (one == nullptr || other == nullptr || one == other)
        return false;
    // Run for both ends, so each element holds a record pointing at the other with the same type
    // code. An existing record only gets its type code updated.
    const auto relate = [this, typeCode](HostElement& from, const GuidRecord& to) {
        TypedRelationRecord* held =
            findIn(from.relations, [&to](const TypedRelationRecord& relation) { return relation.second == to; });
        if (held == nullptr) {
            TypedRelationRecord made;
            made.first = from.record.header.guid;
            made.second = to;
            from.relations.push_back(made);
            // Each end is recorded as a source of the other, so removing either element clears the
            // record held by the other.
            noteLinkFrom(to, made.first);
            held = &from.relations.back();
        }
        held->typeCode = typeCode;
    };
    relate(*one, second);
    relate(*other, first);
    return true;
}

std::int32_t HostProject::neighbourIdOf(std::int32_t typeId)
{
    // Type codes outside the table give 0. Type 2, for example, gives 5.
    if (typeId < 0 || typeId >= static_cast<std::int32_t>(std::size(NeighbourIds)))
        return 0;
    return NeighbourIds[typeId];
}

std::int32_t HostProject::typeOfNeighbourId(std::int32_t neighbourId)
{
    // 0 is refused up front because several types map to it. For any other id, the lowest type
    // code holding it is returned.
    if (neighbourId == 0)
        return 0;
    for (std::size_t type = 0; type < std::size(NeighbourIds); ++type)
        if (NeighbourIds[type] == neighbourId)
            return static_cast<std::int32_t>(type);
    return 0;
}

// ---- Selection ----

void HostProject::select(std::int32_t databaseType, const GuidRecord& databaseGuid,
                         const std::vector<GuidRecord>& guids, std::int32_t kind, const std::vector<API_Coord>& marquee)
{
    HostDatabase* database = findDatabase(databaseType, databaseGuid);
    // An unknown database leaves every selection as it was.
    if (database == nullptr)
        return;
    SelectionState selection;
    for (const GuidRecord& guid : guids) {
        const HostElement* element = findElement(guid);
        Neighbour item;
        item.guid = guid;
        // Guids with no element are still listed, with neighbour id 0.
        item.neighbourId = element == nullptr ? 0 : neighbourIdOf(element->record.header.typeId);
        selection.items.push_back(item);
    }
    // Marquee kinds keep their kind and points even with no items. Other kinds become Empty or
    // Elements depending on the items, and any marquee given is dropped.
    const bool marqueeKind = kind >= SelectionMarqueePolygon && kind <= SelectionMarqueeRotatedBox;
    selection.kind = marqueeKind ? kind : selection.items.empty() ? SelectionEmpty : SelectionElements;
    if (marqueeKind)
        selection.marquee = marquee;
    database->selection = selection;
}

SelectionState HostProject::getSelection(std::int32_t databaseType, const GuidRecord& databaseGuid) const
{
    const HostDatabase* database = findDatabase(databaseType, databaseGuid);
    // An unknown database reads as a default, empty selection.
    return database == nullptr ? SelectionState() : database->selection;
}

std::vector<GuidRecord> HostProject::getSelectedGuids(std::int32_t databaseType, const GuidRecord& databaseGuid) const
{
    std::vector<GuidRecord> list;
    for (const Neighbour& item : getSelection(databaseType, databaseGuid).items)
        list.push_back(item.guid);
    return list;
}

// ---- Teamwork ----

void HostProject::addUser(std::int16_t userId, const std::string& loginName, const std::string& fullName,
                          const GuidRecord& guid)
{
    TeamworkUser user;
    user.guid = guid;
    user.userId = userId;
    // Copies at most one char less than the field size, cutting longer names.
    loginName.copy(user.loginName, sizeof user.loginName - 1);
    fullName.copy(user.fullName, sizeof user.fullName - 1);
    state.users.push_back(user);
}

LockableSet& HostProject::addLockableSet(const std::string& name, const GuidRecord& guid)
{
    // Looked up by name: an existing set is returned as is, even when `guid` differs from its own.
    if (LockableSet* existing = findLockableSet(name); existing != nullptr)
        return *existing;
    LockableSet set;
    set.name = name;
    set.guid = isNull(guid) ? newGuid() : guid;
    lockableSets.push_back(set);
    return lockableSets.back();
}

LockableSet* HostProject::findLockableSet(const std::string& name)
{
    return findIn(lockableSets, [&name](const LockableSet& set) { return set.name == name; });
}

LockableSet* HostProject::findLockableSet(const GuidRecord& guid)
{
    return findIn(lockableSets, [&guid](const LockableSet& set) { return set.guid == guid; });
}

// ---- Identities ----

GuidRecord HostProject::newGuid()
{
    // Counted rather than random, so that a saved project reads the same each time.
    for (;;) {
        // The counter never reuses a number within a project. The loop also skips any guid already
        // held by an element, a database or a lockable set.
        GuidRecord guid = makeGuid(++guidCounter);
        // Every guid that newGuid makes has the same first byte.
        guid.bytes[0] = 0x4E;
        const bool used = findElement(guid) != nullptr ||
                          std::any_of(databases.begin(), databases.end(),
                                      [&guid](const HostDatabase& database) { return database.guid == guid; }) ||
                          std::any_of(lockableSets.begin(), lockableSets.end(),
                                      [&guid](const LockableSet& set) { return set.guid == guid; });
        if (!used)
            return guid;
    }
}

}  // namespace API
