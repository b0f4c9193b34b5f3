/*
 * Keeps a zone category's host record, read lazily, together with a link to its stamp library part
 * and that part's parameter values. Each value accessor first calls ensureRecord, which copies the
 * record from the link's Specification on first use or falls back to a zeroed record. The stamp
 * link is rebuilt from the record's stamp name at that read, and again whenever setStampName
 * writes a new name. setStampName also copies the part's Guids into the record and loads the
 * part's defaults into the parameters. loadPart fills the parameters from the host's stored memo,
 * else from makeStampDefaults.
 */
#include "elements/ZoneCategory.h"

#include "attributes/AttributeType.h"
#include "attributes/FamilyGuid.h"
#include "elements/AttributeMemoStore.h"
#include "runtime/Host.h"
#include "foundation/Guid.h"
#include "elements/ComponentSource.h"
#include "project/Library.h"
#include "project/Project.h"
#include "project/Specification.h"

#include <cmath>
#include <cstring>

namespace orvanta {

namespace {

// Character budget handed to copyToUTF16 for the record's category code and stamp name fields.
constexpr std::int32_t textBudget = 256;
constexpr std::int32_t stampKind = ComponentLink::ZoneStampKind;

// Answers the host's current Specification, which may be null; callers check it.
Specification* currentSpecification()
{
    return Host::get().getSpecification();
}

Library* libraryOf(const Specification* specification)
{
    // Null when either the Specification or its Project is missing, so callers get no Library
    // rather than a crash.
    if (specification == nullptr || specification->getProject() == nullptr)
        return nullptr;
    return specification->getProject()->getLibrary();
}

/// One 8-bit channel of a stored 0..1 value, truncated; values outside the
/// range (or not a number) are clamped rather than wrapped.
std::uint32_t channelOf(double value)
{
    // For example 0.5 scales to 127.5 and truncates to 127, and 1.2 gives 306, which clamps to
    // 255. A NaN fails the comparison below and gives 0.
    const double scaled = std::trunc(value * 255.0);
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? 255u : static_cast<std::uint32_t>(scaled);
}

}  // namespace

Attribute* ZoneCategory::create(const API::Attribute& source, const AttributeLink& link)
{
    // Checks the header type before copying, so a record of another type yields no object.
    if (source.header.typeID != AttributeType::ZoneCategory)
        return nullptr;
    return new ZoneCategory(source, link);
}

ZoneCategory::ZoneCategory() : Attribute(AttributeLink(), AttributeType::ZoneCategory)
{
    // A zeroed record is held from the start, so ensureRecord never looks this category up through
    // the empty link.
    clearRecord();
    setLink(AttributeLink());
}

// Only the link is built here; the record is fetched by ensureRecord on first use.
ZoneCategory::ZoneCategory(std::int32_t index)
    : Attribute(AttributeLink(index, AttributeType::ZoneCategory, currentSpecification()), AttributeType::ZoneCategory)
{
}

ZoneCategory::ZoneCategory(const AttributeLink& link) : Attribute(link, AttributeType::ZoneCategory) {}

ZoneCategory::ZoneCategory(const String& name)
    : Attribute(AttributeLink(name, AttributeType::ZoneCategory), AttributeType::ZoneCategory)
{
    // An empty name, or a name the link resolved to an existing category, keeps the lazy lookup.
    // Otherwise the object is detached from the link and carries the name in a fresh record.
    if (name.isEmpty() || isValid())
        return;
    clearRecord();
    setLink(AttributeLink());
    copyAttributeName(name, record->header.name, sizeof record->header.name);
}

ZoneCategory::ZoneCategory(const API::Attribute& source, const AttributeLink& link)
    : Attribute(link, AttributeType::ZoneCategory), record(copyRecord(source))
{
}

ZoneCategory::ZoneCategory(const ZoneCategory& other)
    : Attribute(other), ParameterMemo(other), record(other.record != nullptr ? copyRecord(*other.record) : nullptr),
      stamp(other.stamp)
{
}

ZoneCategory& ZoneCategory::operator=(const ZoneCategory& other)
{
    if (this != &other) {
        Attribute::operator=(other);
        // The parameters belong to the stamp the record names: they travel
        // with the record, as in a copy.
        ParameterMemo::operator=(other);
        record = other.record != nullptr ? copyRecord(*other.record) : nullptr;
        stamp = other.stamp;
    }
    return *this;
}

ZoneCategory::~ZoneCategory() = default;

ZoneCategory* ZoneCategory::clone() const
{
    return new ZoneCategory(*this);
}

attribute_id ZoneCategory::getTypeCode() const
{
    return AttributeType::ZoneCategory;
}

API::Attribute* ZoneCategory::makeHostRecord() const
{
    // Reads the record first, so a category that has never been read still yields a full copy; the
    // released copy belongs to the caller.
    ensureRecord();
    return copyRecord(*record).release();
}

API::AttributeDefMemo* ZoneCategory::makeHostMemo() const
{
    AttributeMemoStore store;
    // The parameters are written into the store's memo. If that fails, the caller gets null.
    if (!ParameterMemo::storeTo(store))
        return nullptr;
    // The store is marked borrowed before it goes out of scope, and its memo is then handed to the
    // caller.
    store.setBorrowed(true);
    return store.getMemo();
}

const API::Attribute& ZoneCategory::getHostRecord() const
{
    ensureRecord();
    return *record;
}

API::Attribute& ZoneCategory::editHostRecord()
{
    ensureRecord();
    return *record;
}

void ZoneCategory::ensureRecord() const
{
    // Const, but fills the mutable record and stamp. If the Specification answers nothing or a
    // non-ZoneCategory attribute, a zeroed record results and the stamp keeps its previous value.
    if (record != nullptr)
        return;
    if (Specification* specification = getLink().getSpecification()) {
        std::unique_ptr<Attribute> found = specification->getAttribute(getLink());
        if (const auto* same = dynamic_cast<const ZoneCategory*>(found.get())) {
            // The found category's getHostRecord runs its own ensureRecord. The stamp is then
            // resolved by the stored name in that Specification's Library.
            record = copyRecord(same->getHostRecord());
            stamp = ComponentLink(String::ofField(record->zoneCategory.stampName), stampKind, libraryOf(specification));
            return;
        }
    }
    const_cast<ZoneCategory*>(this)->clearRecord();
}

void ZoneCategory::clearRecord()
{
    record = makeEmptyRecord();
}

void ZoneCategory::loadPart(std::uint64_t mask, ElementMemoStore*&)
{
    // The record comes first because makeStampDefaults relies on the stamp link that reading it
    // sets. A stored memo takes priority over the part defaults. When a stored memo exists but the
    // mask lacks MemoMask, nothing is loaded.
    ensureRecord();
    std::unique_ptr<AttributeMemoStore> store;
    if (Specification* specification = getLink().getSpecification()) {
        if (API::AttributeDefMemo* memo = specification->loadAttributeRecord(getLink()))
            store = std::make_unique<AttributeMemoStore>(memo);
    }
    if (store == nullptr) {
        if ((mask & MemoMask) == 0)
            return;
        API::AttributeDefMemo* defaults = makeStampDefaults();
        if (defaults == nullptr) {
            // No stamp to take defaults from: loaded, without parameters.
            ParameterList::clear();
            setLoaded(true);
            return;
        }
        store = std::make_unique<AttributeMemoStore>(defaults);
    }
    if ((mask & MemoMask) != 0)
        loadFrom(*store);
}

std::uint32_t ZoneCategory::getColour() const
{
    ensureRecord();
    const API::ColourRecord& rgb = record->zoneCategory.rgb;
    // For example, red 1.0, green 0.5 and blue 0.0 give 255, 127 and 0, packed as 0xFF7F00.
    return channelOf(rgb.red) << 16 | channelOf(rgb.green) << 8 | channelOf(rgb.blue);
}

void ZoneCategory::setColour(std::uint32_t colour)
{
    ensureRecord();
    API::ColourRecord& rgb = record->zoneCategory.rgb;
    // Each byte is divided by 255: 0xFF7F00 stores red 1.0, green 127/255 (about 0.498) and blue
    // 0.0.
    rgb.red = static_cast<double>(colour >> 16 & 0xFFu) / 255.0;
    rgb.green = static_cast<double>(colour >> 8 & 0xFFu) / 255.0;
    rgb.blue = static_cast<double>(colour & 0xFFu) / 255.0;
}

String ZoneCategory::getCategoryCode() const
{
    ensureRecord();
    return String::ofField(record->zoneCategory.categoryCode);
}

void ZoneCategory::setCategoryCode(const String& code)
{
    ensureRecord();
    code.copyToUTF16(record->zoneCategory.categoryCode, textBudget);
}

String ZoneCategory::getStampName() const
{
    ensureRecord();
    return String::ofField(record->zoneCategory.stampName);
}

void ZoneCategory::setStampName(const String& name)
{
    ensureRecord();
    name.copyToUTF16(record->zoneCategory.stampName, textBudget);
    // The link is built from the name read back out of the field, so a name cut to the budget is
    // what gets looked up. The link's Specification comes first, and the current one is used when
    // the link has none.
    Specification* specification = getLink().getSpecification();
    if (specification == nullptr)
        specification = currentSpecification();
    stamp = specification != nullptr
                ? ComponentLink(String::ofField(record->zoneCategory.stampName), stampKind, libraryOf(specification))
                : ComponentLink();
    if (stamp.isValid() && stamp.getLibrary() != nullptr) {
        std::unique_ptr<ComponentSource> source(stamp.getLibrary()->getSource(stamp));
        const FamilyGuid uniqueId = source != nullptr ? source->getUniqueId() : FamilyGuid();
        // The Guids are written only when the part is found with a valid main Guid; otherwise the
        // previous ones stay in the record.
        if (const Guid main = uniqueId.getMainGuid(); main.isValid()) {
            const API::GuidRecord mainRecord = Host::toGuidRecord(main);
            const API::GuidRecord revisionRecord = Host::toGuidRecord(uniqueId.getRevisionGuid());
            std::memcpy(record->zoneCategory.stampMainGuid, mainRecord.bytes, sizeof mainRecord.bytes);
            std::memcpy(record->zoneCategory.stampRevisionGuid, revisionRecord.bytes, sizeof revisionRecord.bytes);
        }
    }
    // Must run after the stamp is set, because makeStampDefaults reads the stamp.
    AttributeMemoStore defaults(makeStampDefaults());
    loadFrom(defaults);
}

API::AttributeDefMemo* ZoneCategory::makeStampDefaults() const
{
    Library* library = stamp.getLibrary();
    if (library == nullptr)
        return nullptr;
    // Receives a count from the Library that is not used here.
    std::int32_t furtherCount = 0;
    GSHandle parameters = library->getParameters(stamp, &furtherCount, nullptr, nullptr);
    if (parameters == nullptr)
        return nullptr;
    // The new memo carries the Library's parameter handle as its params.
    auto* memo = new API::AttributeDefMemo();
    memo->params = parameters;
    return memo;
}

}  // namespace orvanta
