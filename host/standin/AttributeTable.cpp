/*
 * Keeps one project's attributes in a map from type code to a vector of owned entries, where slot
 * i holds index i+1 and a null slot marks a removed or skipped index. The request methods and the
 * builders all reach entries through findEntry, so out-of-range and null slots are treated alike.
 * Two counters shared by all types give each new entry a distinct Guid and each create or modify a
 * higher modification stamp. Entries free their own handles when replaced, removed or cleared.
 */
#include "standin/AttributeTable.h"

#include "standin/HostProject.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <stdexcept>

namespace API {

namespace {

// The highest attribute type code the host has.
constexpr std::uint8_t LastTypeID = 17;

}  // namespace

bool putStampId(ZoneCategoryRecord& category, const std::string& uniqueId)
{
    // For "{A}-{B}" of size 7 the joint is at 2, so the first substring is from 1 with length 1
    // and the second from 5 with length 7 - 2 - 4 = 1.
    const std::size_t joint = uniqueId.find("}-{");
    GuidRecord main;
    GuidRecord revision;
    if (uniqueId.size() < 6 || uniqueId.front() != '{' || uniqueId.back() != '}' || joint == std::string::npos ||
        !parseGuid(uniqueId.substr(1, joint - 1), &main) ||
        !parseGuid(uniqueId.substr(joint + 3, uniqueId.size() - joint - 4), &revision))
        return false;
    // Both Guids are written only after both parsed, so a failure leaves the category unchanged.
    std::memcpy(category.stampMainGuid, main.bytes, sizeof main.bytes);
    std::memcpy(category.stampRevisionGuid, revision.bytes, sizeof revision.bytes);
    return true;
}

/// One stored attribute; owns its record's texture location, its memo
/// handles and its user data.
struct AttributeTable::Entry {
    Attribute record;
    AttributeDefMemo memo;
    bool hasUserData = false;
    std::int16_t userDataVersion = 0;
    std::uint16_t userDataSign = 0;
    std::string userData;
    bool readable = true;

    // The record starts cleared, so a name copied in later without its terminator still ends in
    // zero bytes.
    Entry() { clearAttribute(record); }
    ~Entry()
    {
        disposeAttributeRecord(record);
        disposeAttributeDefMemo(&memo);
    }
    // Copies are deleted because each entry disposes its record and memo handles; two owners would
    // free them twice.
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
};

AttributeTable::AttributeTable() = default;

AttributeTable::~AttributeTable() = default;

const AttributeTable::Entry* AttributeTable::findEntry(std::uint8_t type, std::int32_t index) const
{
    auto list = types.find(type);
    if (list == types.end() || index < 1 || index > static_cast<std::int32_t>(list->second.size()))
        return nullptr;
    // A slot reset by remove or left empty by put answers null here, like an index out of range.
    return list->second[static_cast<std::size_t>(index - 1)].get();
}

AttributeTable::Entry* AttributeTable::findEntry(std::uint8_t type, std::int32_t index)
{
    // The non-const lookup reuses the const one and casts away constness, which is sound because
    // this object itself is not const.
    return const_cast<Entry*>(static_cast<const AttributeTable*>(this)->findEntry(type, index));
}

bool AttributeTable::isNameTaken(std::uint8_t type, const char* name, std::int32_t except) const
{
    // An empty name never clashes, so any number of unnamed attributes may share a type.
    if (name[0] == '\0')
        return false;
    auto list = types.find(type);
    if (list == types.end())
        return false;
    std::int32_t index = 0;
    for (const auto& entry : list->second) {
        ++index;
        // except skips the attribute being modified so it may keep its own name; 0 skips none, as
        // indices start at 1.
        if (entry && index != except && strncmp(entry->record.header.name, name, AttributeNameBytes) == 0)
            return true;
    }
    return false;
}

void AttributeTable::stampNew(Entry& entry, std::uint8_t type, std::int32_t index)
{
    AttributeHeader& header = entry.record.header;
    header.typeID = type;
    header.index = index;
    ++guidCounter;
    std::memset(header.guid, 0, sizeof header.guid);
    // The counter's bytes fill the start of the Guid and the type code sits in byte 8, so Guids
    // differ within a table even across types.
    std::memcpy(header.guid, &guidCounter, sizeof guidCounter);
    header.guid[8] = type;
    header.guid[15] = 0xA7;
    header.modificationStamp = ++stamp;
}

ErrorCode AttributeTable::read(Attribute& record) const
{
    // The lookup uses only typeID and index from the caller's header; the rest of record is
    // overwritten by the copy.
    const Entry* entry = findEntry(record.header.typeID, record.header.index);
    if (entry == nullptr)
        return ErrBadIndex;
    if (!entry->readable)
        return ErrGeneral;
    copyAttribute(record, entry->record);
    return NoError;
}

ErrorCode AttributeTable::search(AttributeHeader& header) const
{
    if (header.typeID == 0)
        return ErrBadParameters;
    auto list = types.find(header.typeID);
    if (list != types.end()) {
        std::int32_t index = 0;
        for (const auto& entry : list->second) {
            ++index;
            // Null slots are skipped and the first match in index order wins.
            if (entry && strncmp(entry->record.header.name, header.name, AttributeNameBytes) == 0) {
                header.index = index;
                return NoError;
            }
        }
    }
    header.index = 0;
    return ErrNotFound;
}

ErrorCode AttributeTable::create(Attribute& record, const AttributeDefMemo* memo)
{
    const std::uint8_t type = record.header.typeID;
    if (type == 0)
        return ErrBadParameters;
    // The name is checked before the type's list is touched, so a refused create adds nothing.
    if (isNameTaken(type, record.header.name, 0))
        return ErrNameUsed;
    EntryList& list = types[type];
    auto entry = std::make_unique<Entry>();
    copyAttribute(entry->record, record);
    if (memo != nullptr)
        copyAttributeDefMemo(entry->memo, *memo);
    // The new index is the list's size plus one, which counts removed slots, so a removed index is
    // never reused: with slots 1 to 3 and 2 removed the next is 4.
    stampNew(*entry, type, static_cast<std::int32_t>(list.size()) + 1);
    record.header = entry->record.header;
    list.push_back(std::move(entry));
    return NoError;
}

ErrorCode AttributeTable::modify(Attribute& record, const AttributeDefMemo* memo)
{
    const std::uint8_t type = record.header.typeID;
    const std::int32_t index = record.header.index;
    Entry* entry = findEntry(type, index);
    if (entry == nullptr)
        return ErrBadIndex;
    if (isNameTaken(type, record.header.name, index))
        return ErrNameUsed;
    // The old header is kept because the caller's record replaces it whole; only its Guid is
    // restored, while name and other header fields come from the caller.
    const AttributeHeader kept = entry->record.header;
    // The old record is disposed before the copy so its texture location is freed rather than
    // leaked.
    disposeAttributeRecord(entry->record);
    copyAttribute(entry->record, record);
    AttributeHeader& header = entry->record.header;
    std::memcpy(header.guid, kept.guid, sizeof header.guid);
    header.modificationStamp = ++stamp;
    // Without a memo the stored one stays as it was.
    if (memo != nullptr) {
        disposeAttributeDefMemo(&entry->memo);
        copyAttributeDefMemo(entry->memo, *memo);
    }
    record.header = header;
    return NoError;
}

ErrorCode AttributeTable::readMemo(const AttributeHeader& header, AttributeDefMemo& memo) const
{
    const Entry* entry = findEntry(header.typeID, header.index);
    if (entry == nullptr)
        return ErrBadIndex;
    if (!entry->readable)
        return ErrGeneral;
    copyAttributeDefMemo(memo, entry->memo);
    return NoError;
}

ErrorCode AttributeTable::readUserData(const AttributeHeader& header, AttributeUserData& data) const
{
    const Entry* entry = findEntry(header.typeID, header.index);
    if (entry == nullptr)
        return ErrBadIndex;
    // data is reset first, so an attribute without user data answers an empty record.
    data = AttributeUserData();
    if (!entry->hasUserData)
        return ErrNoUserData;
    data.dataVersion = entry->userDataVersion;
    data.platformSign = entry->userDataSign;
    // A handle is allocated even for empty data; the copy is skipped then, since there are no
    // bytes.
    data.dataHandle = BMAllocateHandle(static_cast<GSSize>(entry->userData.size()), 0, 0);
    if (data.dataHandle == nullptr)
        return ErrGeneral;
    if (!entry->userData.empty())
        std::memcpy(*data.dataHandle, entry->userData.data(), entry->userData.size());
    return NoError;
}

ErrorCode AttributeTable::writeUserData(const AttributeHeader& header, const AttributeUserData& data)
{
    Entry* entry = findEntry(header.typeID, header.index);
    if (entry == nullptr)
        return ErrBadIndex;
    const GSSize size = BMGetHandleSize(data.dataHandle);
    // With a size of zero the handle is never dereferenced and the empty literal supplies the zero
    // bytes.
    entry->userData.assign(size > 0 ? *data.dataHandle : "", static_cast<std::size_t>(size));
    entry->userDataVersion = data.dataVersion;
    entry->userDataSign = data.platformSign;
    entry->hasUserData = true;
    return NoError;
}

std::int32_t AttributeTable::count(std::uint8_t type) const
{
    if (type == 0) {
        std::int32_t total = 0;
        // Type 0 sums the counts of types 1 to 17; each count is the highest index, including
        // removed slots, not the number of live attributes.
        for (std::uint8_t each = 1; each <= LastTypeID; ++each)
            total += count(each);
        return total;
    }
    auto list = types.find(type);
    return list == types.end() ? 0 : static_cast<std::int32_t>(list->second.size());
}

ErrorCode AttributeTable::remove(std::uint8_t type, std::int32_t index)
{
    if (findEntry(type, index) == nullptr)
        return ErrBadIndex;
    // Only the slot is emptied, not erased, so later indices keep their numbers; the entry's
    // destructor frees its handles.
    types[type][static_cast<std::size_t>(index - 1)].reset();
    return NoError;
}

Attribute& AttributeTable::add(std::uint8_t type, const std::string& name)
{
    // The next index follows the highest one: a type with three slots gets index 4.
    return put(type, count(type) + 1, name);
}

Attribute& AttributeTable::put(std::uint8_t type, std::int32_t index, const std::string& name)
{
    // The name must leave room for a terminating zero in its field, hence the limit of one byte
    // less than AttributeNameBytes.
    if (type == 0 || index < 1)
        throw std::invalid_argument("attribute type 0 or index below 1");
    if (name.size() >= static_cast<std::size_t>(AttributeNameBytes))
        throw std::invalid_argument("attribute name longer than 255 bytes: " + name);
    EntryList& list = types[type];
    // Growing the list fills the indices in between with null slots, which read as missing.
    if (list.size() < static_cast<std::size_t>(index))
        list.resize(static_cast<std::size_t>(index));
    auto entry = std::make_unique<Entry>();
    stampNew(*entry, type, index);
    std::memcpy(entry->record.header.name, name.data(), name.size());
    // Assigning over an existing slot replaces that attribute, its old entry freeing its handles.
    list[static_cast<std::size_t>(index - 1)] = std::move(entry);
    return list[static_cast<std::size_t>(index - 1)]->record;
}

std::int32_t AttributeTable::addPen(const std::string& name, ColourRecord colour, double width)
{
    Attribute& record = add(1, name);
    record.pen.rgb = colour;
    record.pen.width = width;
    return record.header.index;
}

std::int32_t AttributeTable::addFill(const std::string& name, std::int32_t kind, const std::uint8_t (&pattern)[8])
{
    Attribute& record = add(4, name);
    record.fill.subType = kind;
    std::memcpy(record.fill.bitPattern, pattern, sizeof pattern);
    return record.header.index;
}

std::int32_t AttributeTable::addSurface(const std::string& name, ColourRecord colour)
{
    Attribute& record = add(6, name);
    record.surface.surfaceRGB = colour;
    return record.header.index;
}

std::int32_t AttributeTable::addZoneCategory(const std::string& name, const std::string& code, const std::string& stamp,
                                             ColourRecord colour)
{
    const auto copyText = [](auto& field, const std::string& text, const char* what) {
        if (!putTextField(field, text))
            throw std::invalid_argument(std::string("the zone category's ") + what + " is too long");
    };
    // The texts are copied into a scratch record first so that a too-long code or stamp name
    // throws before add stores an attribute.
    ZoneCategoryRecord fields{};
    copyText(fields.categoryCode, code, "code");
    copyText(fields.stampName, stamp, "stamp name");
    Attribute& record = add(9, name);
    std::copy(std::begin(fields.categoryCode), std::end(fields.categoryCode), record.zoneCategory.categoryCode);
    std::copy(std::begin(fields.stampName), std::end(fields.stampName), record.zoneCategory.stampName);
    record.zoneCategory.rgb = colour;
    return record.header.index;
}

std::int32_t AttributeTable::addBuildingMaterial(const std::string& name, std::int32_t cutFill, std::int16_t cutFillPen,
                                                 std::int16_t cutFillBackgroundPen, std::int32_t surface)
{
    Attribute& record = add(17, name);
    record.buildingMaterial.cutFill = cutFill;
    record.buildingMaterial.cutFillPen = cutFillPen;
    record.buildingMaterial.cutFillBackgroundPen = cutFillBackgroundPen;
    record.buildingMaterial.cutSurface = surface;
    return record.header.index;
}

std::int32_t AttributeTable::addComposite(const std::string& name, const std::vector<CompositeSkinItem>& skins,
                                          const std::vector<CompositeLineItem>& lines)
{
    Attribute& record = add(5, name);
    double total = 0.0;
    // The total is the plain sum of the skins' thicknesses: skins of 0.1 and 0.25 give 0.35.
    for (const CompositeSkinItem& skin : skins)
        total += skin.thickness;
    record.composite.totalThickness = total;
    record.composite.skinCount = static_cast<std::int16_t>(skins.size());
    const std::int32_t index = record.header.index;
    AttributeDefMemo memo;
    // The memo handles take the raw bytes of the item vectors; an empty vector leaves its handle
    // unset.
    if (!skins.empty())
        BMPtrToHandle(reinterpret_cast<GSConstPtr>(skins.data()), &memo.cwall_compItems,
                      static_cast<GSSize>(skins.size() * sizeof(CompositeSkinItem)));
    if (!lines.empty())
        BMPtrToHandle(reinterpret_cast<GSConstPtr>(lines.data()), &memo.cwall_compLItems,
                      static_cast<GSSize>(lines.size() * sizeof(CompositeLineItem)));
    setMemo(5, index, memo);
    // setMemo stores copies, so the local memo's handles are disposed here.
    disposeAttributeDefMemo(&memo);
    return index;
}

const Attribute* AttributeTable::find(std::uint8_t type, std::int32_t index) const
{
    const Entry* entry = findEntry(type, index);
    return entry == nullptr ? nullptr : &entry->record;
}

Attribute* AttributeTable::edit(std::uint8_t type, std::int32_t index)
{
    Entry* entry = findEntry(type, index);
    return entry == nullptr ? nullptr : &entry->record;
}

const AttributeDefMemo* AttributeTable::findMemo(std::uint8_t type, std::int32_t index) const
{
    const Entry* entry = findEntry(type, index);
    return entry == nullptr ? nullptr : &entry->memo;
}

bool AttributeTable::setMemo(std::uint8_t type, std::int32_t index, const AttributeDefMemo& memo)
{
    Entry* entry = findEntry(type, index);
    if (entry == nullptr)
        return false;
    AttributeDefMemo copy;
    // The copy is made before the old memo is disposed so that passing the entry's own memo, as
    // findMemo answers it, does not read freed handles.
    copyAttributeDefMemo(copy, memo);
    disposeAttributeDefMemo(&entry->memo);
    entry->memo = copy;
    return true;
}

bool AttributeTable::findUserData(std::uint8_t type, std::int32_t index, std::int16_t* version,
                                  std::uint16_t* platformSign, std::string* bytes) const
{
    const Entry* entry = findEntry(type, index);
    if (entry == nullptr || !entry->hasUserData)
        return false;
    // Each out-pointer is optional; a null one is skipped.
    if (version != nullptr)
        *version = entry->userDataVersion;
    if (platformSign != nullptr)
        *platformSign = entry->userDataSign;
    if (bytes != nullptr)
        *bytes = entry->userData;
    return true;
}

bool AttributeTable::setUserData(std::uint8_t type, std::int32_t index, std::int16_t version,
                                 std::uint16_t platformSign, const std::string& bytes)
{
    Entry* entry = findEntry(type, index);
    if (entry == nullptr)
        return false;
    entry->hasUserData = true;
    entry->userDataVersion = version;
    entry->userDataSign = platformSign;
    entry->userData = bytes;
    return true;
}

bool AttributeTable::setReadable(std::uint8_t type, std::int32_t index, bool readable)
{
    Entry* entry = findEntry(type, index);
    if (entry == nullptr)
        return false;
    // This flag is checked by read and readMemo only; user data stays readable.
    entry->readable = readable;
    return true;
}

bool AttributeTable::isReadable(std::uint8_t type, std::int32_t index) const
{
    const Entry* entry = findEntry(type, index);
    return entry != nullptr && entry->readable;
}

std::vector<std::uint8_t> AttributeTable::getTypes() const
{
    std::vector<std::uint8_t> result;
    // The map keeps type codes ascending; a type whose slots were all removed still has a
    // non-empty list and is reported.
    for (const auto& [type, list] : types)
        if (!list.empty())
            result.push_back(type);
    return result;
}

void AttributeTable::clear()
{
    // Destroying the entries frees their handles; the Guid and stamp counters keep running, so
    // attributes added afterwards get new values.
    types.clear();
}

}  // namespace API
