/*
 * Reads, walks, stores and deletes host attributes of every type, turning each host record into an
 * Attribute through registered creator functions. getAttribute fetches one record by type and
 * index and hands it to the creators, the add-on's list first, then the framework's. seek builds
 * forward and backward walks on top of getAttribute, moving across types when no filter fixes one,
 * and the iteration traits route loading and storing back through these methods. The creator lists
 * are process-wide, made by initCreators and the first addCreator, and dropped by clearCreators.
 */
#include "project/Specification.h"

#include "host/api/AttributeRecords.h"
#include "attributes/Attribute.h"
#include "attributes/City.h"
#include "attributes/Colour.h"
#include "attributes/Pen.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace orvanta {

namespace {

using CreatorList = std::multimap<attribute_id, Specification::Creator>;

// The framework's own list (made at framework start) and the add-on's list
// (made by the first addCreator); the add-on's is searched first.
std::optional<CreatorList> frameworkCreators;
// Every Specification shares both lists. createAttribute skips a list whose optional is empty.
std::optional<CreatorList> addonCreators;

// The highest host attribute type code.
constexpr attribute_id LastAttributeType = 17;

// The index the host is asked for: a composite's negative index names the
// composite of its absolute value, taken in 32 bits; 0 (no attribute) when
// that no longer fits the host's 16-bit index.
std::int16_t hostIndex(const AttributeLink& link)
{
    std::int32_t index = link.getIndex();
    // A negative index of any other type stays negative, and getAttribute rejects it.
    if (link.getType() == AttributeType::Composite && index < 0)
        index = -index;
    // Example: a composite at -5 asks for 5. An index of 40000 gives 0, which getAttribute rejects
    // without a request.
    return index > std::numeric_limits<std::int16_t>::max() ? 0 : static_cast<std::int16_t>(index);
}

// The type after type in an untyped walk: 1 to 17, then 0 (the end).
attribute_id nextType(attribute_id type)
{
    // Example: 16 gives 17, and 17 gives 0, which ends a forward walk over all types.
    return type < LastAttributeType ? static_cast<attribute_id>(type + 1) : AttributeType::None;
}

// The squared distance of two colours over red, green and blue.
double colourDistance(const Colour& first, const Colour& second)
{
    const double red = first.red - second.red;
    const double green = first.green - second.green;
    const double blue = first.blue - second.blue;
    return std::sqrt(red * red + green * green + blue * blue);
}

Attribute* runCreators(const CreatorList& list, const API::Attribute& record, const AttributeLink& link)
{
    // equal_range yields the creators of the record's type in insertion order. The first that
    // answers non-null makes the attribute, and later ones are not called.
    auto [first, last] = list.equal_range(record.header.typeID);
    for (auto entry = first; entry != last; ++entry) {
        if (Attribute* made = entry->second(record, link))
            return made;
    }
    return nullptr;
}

}  // namespace

Specification::Filter::Filter(attribute_id type, bool cacheCount, bool thirdSwitch)
    : type(type), cacheCount(cacheCount), thirdSwitch(thirdSwitch)
{
}

Specification::Filter::~Filter() = default;

Specification::Filter* Specification::Filter::clone() const
{
    return new Filter(*this);
}

bool Specification::Filter::accept(const Attribute&) const
{
    return true;
}

Specification::Specification(Project* project, std::int32_t value) : project(project), value(value) {}

Specification::~Specification() = default;

void Specification::reset() {}

String Specification::getTypeName() const
{
    return String("Specification");
}

AttributeTablePort* AttributeTablePort::of(Specification* specification)
{
    return specification;
}

std::unique_ptr<Attribute> Specification::readAttribute(const AttributeLink& link)
{
    return getAttribute(link);
}

std::unique_ptr<Attribute> Specification::getAttribute(const AttributeLink& link, const Filter* filter)
{
    if (link.getType() == AttributeType::None)
        return nullptr;
    const std::int16_t index = hostIndex(link);
    // A zero, negative or out-of-range index answers null without a host request.
    if (index <= 0)
        return nullptr;
    // A filter typed 0 accepts any type. A typed filter rejects other types before the host is
    // asked.
    if (filter != nullptr && filter->getType() != 0 && filter->getType() != link.getType())
        return nullptr;
    API::Attribute record;
    API::clearAttribute(record);
    record.header.typeID = link.getType();
    record.header.index = index;
    if (Host::call<Requests::GetAttribute>(&record) != API::NoError) {
        // The record is released on both the failing and the succeeding path.
        API::disposeAttributeRecord(record);
        return nullptr;
    }
    // The new attribute's link carries the index sent to the host (a composite's absolute value)
    // and this specification, not the caller's link.
    std::unique_ptr<Attribute> made = createAttribute(record, AttributeLink(index, link.getType(), this));
    API::disposeAttributeRecord(record);
    // The filter sees only attributes a creator made. A rejection drops the attribute and answers
    // null.
    if (made != nullptr && filter != nullptr && !filter->accept(*made))
        return nullptr;
    return made;
}

std::unique_ptr<Attribute> Specification::createAttribute(const API::Attribute& record, const AttributeLink& link)
{
    Attribute* made = nullptr;
    // Add-on creators are asked first, so for the same type they win over the framework's.
    if (addonCreators)
        made = runCreators(*addonCreators, record, link);
    if (made == nullptr && frameworkCreators)
        made = runCreators(*frameworkCreators, record, link);
    return std::unique_ptr<Attribute>(made);
}

API::AttributeDefMemo* Specification::loadAttributeRecord(const AttributeLink& link)
{
    API::AttributeHeader header = link.getAttrHead();
    header.index = hostIndex(link);
    auto memo = std::make_unique<API::AttributeDefMemo>();
    lastError = Host::call<Requests::GetAttributeDefMemo>(&header, memo.get());
    if (lastError != API::NoError) {
        API::disposeAttributeDefMemo(memo.get());
        return nullptr;
    }
    // On success the caller owns the memo and releases it through disposeMemo. On failure its
    // contents are disposed here and the unique_ptr deletes it.
    return memo.release();
}

void Specification::disposeMemo(API::AttributeDefMemo* memo)
{
    if (memo == nullptr)
        return;
    API::disposeAttributeDefMemo(memo);
    delete memo;
}

bool Specification::storeAttribute(Attribute& attribute)
{
    // The memo is released through disposeMemo on every return.
    std::unique_ptr<API::AttributeDefMemo, void (*)(API::AttributeDefMemo*)> memo(attribute.makeHostMemo(),
                                                                                  &Specification::disposeMemo);
    AttributeRecordPtr record(attribute.makeHostRecord());
    if (record == nullptr) {
        // Kinds that are not host attributes cannot be stored.
        lastError = API::ErrBadIndex;
        return false;
    }
    // A linked attribute whose record could not be read must not be stored
    // as a new one beside it.
    if (record->header.index == 0 && attribute.getLink().getIndex() != 0) {
        lastError = API::ErrBadIndex;
        return false;
    }
    // Example: a record at index 4 whose link belongs to another specification is created here as
    // new rather than changing this one's index 4. Index 0 always creates.
    const bool change = record->header.index != 0 && attribute.getLink().getSpecification() == this;
    lastError = change ? Host::call<Requests::ModifyAttribute>(record.get(), memo.get())
                       : Host::call<Requests::CreateAttribute>(record.get(), memo.get());
    if (lastError != API::NoError)
        return false;
    // The host's header, including any index assigned on create, is copied back, and the link then
    // points into this specification.
    attribute.editHostRecord().header = record->header;
    attribute.setLink(AttributeLink(static_cast<std::int16_t>(record->header.index), attribute.getTypeCode(), this));
    return true;
}

std::int32_t Specification::getCount(attribute_id type)
{
    if (type == AttributeType::None) {
        // Type 0 sums the counts of types 1 to 17 by recursion.
        std::int32_t total = 0;
        for (attribute_id each = 1; each <= LastAttributeType; ++each)
            total += getCount(each);
        return total;
    }
    API::AttributeHeader header;
    std::memset(&header, 0, sizeof header);
    header.typeID = type;
    std::int32_t count = 0;
    // A failed count is treated as no attributes of that type.
    if (Host::call<Requests::CountAttributes>(&header, &count) != API::NoError)
        return 0;
    return static_cast<std::uint16_t>(count);
}

std::int32_t Specification::findCity(double longitude, double latitude)
{
    const std::int32_t count = getCount(AttributeType::City);
    // Answers the first index whose city lies within one degree on both coordinates, or 0 when
    // none does.
    for (std::int16_t index = 1; index <= count; ++index) {
        std::unique_ptr<Attribute> found = getAttribute(AttributeLink(index, AttributeType::City, this));
        const auto* city = dynamic_cast<const City*>(found.get());
        if (city != nullptr && std::fabs(city->getLongitude() - longitude) <= 1.0 &&
            std::fabs(city->getLatitude() - latitude) <= 1.0)
            return index;
    }
    return 0;
}

std::unique_ptr<Attribute> Specification::seek(AttributeLink& link, bool forward, Filter* filter)
{
    // A typed filter keeps the walk inside its type. Otherwise the walk starts at the link's type
    // and may cross into others.
    const bool typed = filter != nullptr && filter->getType() != AttributeType::None;
    attribute_id type = typed ? filter->getType() : link.getType();
    std::int32_t count = 0;
    if (forward) {
        // Only forward walks need a count, since backward ones stop at index 1. A cached count
        // above 0 saves the count request.
        const bool cached = filter != nullptr && filter->cachesCount() && filter->getCachedCount() > 0;
        count = cached ? filter->getCachedCount() : getCount(type);
    }
    // Indices beyond the host's 16-bit index end a type.
    constexpr std::int32_t LastIndex = std::numeric_limits<std::int16_t>::max();
    std::int32_t index = link.getIndex();
    for (;;) {
        if (forward) {
            ++index;
            // Past a type's end, an untyped walk moves to the next type at index 1 and skips empty
            // types. A typed walk, or a walk passing type 17, ends.
            while (index > count || index > LastIndex) {
                if (type == AttributeType::None || typed)
                    return nullptr;
                type = nextType(type);
                index = 1;
                count = type == AttributeType::None ? 0 : getCount(type);
            }
        } else {
            --index;
            // Backward, an untyped walk drops to the previous type's last index, capped at
            // LastIndex. Reaching type 0 ends the walk.
            while (index < 1) {
                if (type == AttributeType::None || typed)
                    return nullptr;
                type = static_cast<attribute_id>(type - 1);
                index = type == AttributeType::None ? 0 : std::min(getCount(type), LastIndex);
            }
        }
        if (type == AttributeType::None)
            return nullptr;
        link = AttributeLink(static_cast<std::int16_t>(index), type, this);
        // An index the host or the filter refuses is skipped and the walk goes on. link always
        // holds the position last tried.
        if (std::unique_ptr<Attribute> found = getAttribute(link, filter)) {
            // A forward hit leaves the count in the filter for the next step; a backward hit
            // clears it.
            if (filter != nullptr)
                filter->setCachedCount(forward ? count : 0);
            return found;
        }
    }
}

Specification::iterator Specification::begin(bool writeBack, Filter& filter)
{
    const attribute_id type = filter.getType() != AttributeType::None ? filter.getType() : attribute_id(1);
    // Starting at index 0 makes seek's first step land on index 1.
    AttributeLink link(std::int16_t(0), type, this);
    std::unique_ptr<Attribute> first = seek(link, true, &filter);
    return iterator(std::move(first), filter, writeBack);
}

Specification::reverse_iterator Specification::rbegin(Filter& filter)
{
    const attribute_id type = filter.getType() != AttributeType::None ? filter.getType() : LastAttributeType;
    // Starting one above the count makes the first backward step land on the last index: with 10
    // attributes the walk starts at 11 and tries 10 first.
    const std::int32_t above = std::min(getCount(type) + 1, std::int32_t(std::numeric_limits<std::int16_t>::max()));
    AttributeLink link(static_cast<std::int16_t>(above), type, this);
    std::unique_ptr<Attribute> last = seek(link, false, &filter);
    return reverse_iterator(std::move(last), filter);
}

std::int32_t Specification::findNearestPen(const Colour& colour, double width)
{
    // The typed filter caches its count, so the walk counts pens once and reuses that count on
    // every later step.
    Filter pens(AttributeType::Pen, true, false);
    // Pen 1 is the answer when the walk yields no pen.
    std::int32_t nearest = 1;
    std::optional<std::pair<double, double>> best;
    for (const_iterator walk(begin(false, pens)); !walk.isEnd(); walk.moveForward(true)) {
        const auto* pen = dynamic_cast<const Pen*>(&walk.getReference());
        if (pen == nullptr)
            continue;
        // Pair comparison weighs colour distance first and uses the width difference only on equal
        // distances.
        const std::pair<double, double> key(colourDistance(pen->getColour(), colour), pen->getWidth() - width);
        // An equal key keeps the pen seen last.
        if (!best || key <= *best) {
            best = key;
            nearest = pen->getLink().getIndex();
        }
    }
    return nearest;
}

bool Specification::deleteAttribute(const AttributeLink& link)
{
    API::AttributeHeader header = link.getAttrHead();
    return Host::call<Requests::DeleteAttribute>(&header) == API::NoError;
}

bool Specification::deleteAttributes(const Vector<AttributeLink>& links)
{
    // Grouped by type, ascending; each group in list order.
    std::map<attribute_id, std::vector<std::int32_t>> groups;
    // Null entries in links are skipped.
    for (const AttributeLink* link : links) {
        if (link != nullptr)
            groups[link->getType()].push_back(link->getIndexRecord());
    }
    bool allDeleted = true;
    for (const auto& [type, indices] : groups) {
        API::AttributeHeader header;
        std::memset(&header, 0, sizeof header);
        header.typeID = type;
        const auto count = static_cast<std::int32_t>(indices.size());
        // Each type gets one block of 32-bit entries and one host request.
        GSPtr block = allocatePtr(count * static_cast<std::int32_t>(sizeof(std::int32_t)));
        auto* entries = reinterpret_cast<std::int32_t*>(block);
        // The host takes the list last index first.
        std::copy(indices.rbegin(), indices.rend(), entries);
        const bool deleted = Host::call<Requests::DeleteAttributes>(&header, entries) == API::NoError;
        disposePtr(block);
        // Every group is tried even after a failure. The answer is true only when all succeeded.
        allDeleted = allDeleted && deleted;
    }
    return allDeleted;
}

using SpecificationTraits = IterationTraits<Specification, Attribute, AttributeLink, Specification::Filter>;

Attribute* SpecificationTraits::load(Specification& owner, const AttributeLink& link, Specification::Filter* filter)
{
    // The iterator takes ownership of the filtered attribute as a raw pointer.
    return owner.getAttribute(link, filter).release();
}

Attribute* SpecificationTraits::seekNext(Specification& owner, const AttributeLink& link, Specification::Filter& filter)
{
    // Copied because seek moves the link it is given.
    AttributeLink next(link);
    return owner.seek(next, true, &filter).release();
}

void SpecificationTraits::store(Specification& owner, Attribute& attribute)
{
    // The store result is dropped; the host's reason stays in lastError.
    owner.storeAttribute(attribute);
}

void Specification::initCreators()
{
    // emplace replaces any earlier framework list with a new empty one.
    frameworkCreators.emplace();
}

void Specification::clearCreators()
{
    // With both lists gone, createAttribute makes nothing until creators are registered again.
    frameworkCreators.reset();
    addonCreators.reset();
}

bool Specification::hasCreators()
{
    // Only the framework's list counts, so add-on creators alone answer false.
    return frameworkCreators.has_value();
}

void Specification::addCreator(attribute_id type, Creator creator)
{
    if (!addonCreators)
        addonCreators.emplace();
    // A multimap keeps equal keys in insertion order.
    addonCreators->emplace(type, creator);
}

}  // namespace orvanta
