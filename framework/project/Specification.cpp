#include "project/Specification.h"

#include "api/AttributeRecords.h"
#include "attributes/Attribute.h"
#include "attributes/City.h"
#include "environment/Host.h"

#include <cmath>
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
std::optional<CreatorList> addonCreators;

// The highest host attribute type code.
constexpr attribute_id LastAttributeType = 17;

// The index the host is asked for: a composite's negative index names the
// composite of its absolute value.
std::int16_t hostIndex(const AttributeLink& link)
{
    const std::int16_t index = link.getIndex();
    if (link.getType() == AttributeType::Composite && index < 0)
        return static_cast<std::int16_t>(-index);
    return index;
}

Attribute* runCreators(const CreatorList& list, const API::Attribute& record, const AttributeLink& link)
{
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

Specification::Specification(Project* project, std::int32_t value) : project(project), value(value)
{
}

Specification::~Specification() = default;

void Specification::reset()
{
}

String Specification::getTypeName() const
{
    return String("Specification");
}

std::unique_ptr<Attribute> Specification::getAttribute(const AttributeLink& link, const Filter* filter)
{
    if (link.getType() == AttributeType::None)
        return nullptr;
    const std::int16_t index = hostIndex(link);
    if (index <= 0)
        return nullptr;
    if (filter != nullptr && filter->getType() != 0 && filter->getType() != link.getType())
        return nullptr;
    API::Attribute record;
    API::clearAttribute(record);
    record.header.typeID = link.getType();
    record.header.index = index;
    if (Host::call<Requests::GetAttribute>(&record) != API::NoError) {
        API::disposeAttributeRecord(record);
        return nullptr;
    }
    std::unique_ptr<Attribute> made = createAttribute(record, AttributeLink(index, link.getType(), this));
    API::disposeAttributeRecord(record);
    if (made != nullptr && filter != nullptr && !filter->accept(*made))
        return nullptr;
    return made;
}

std::unique_ptr<Attribute> Specification::createAttribute(const API::Attribute& record, const AttributeLink& link)
{
    Attribute* made = nullptr;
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
    const bool change = record->header.index != 0 && attribute.getLink().getSpecification() == this;
    lastError = change ? Host::call<Requests::ModifyAttribute>(record.get(), memo.get())
                       : Host::call<Requests::CreateAttribute>(record.get(), memo.get());
    if (lastError != API::NoError)
        return false;
    attribute.editHostRecord().header = record->header;
    attribute.setLink(AttributeLink(static_cast<std::int16_t>(record->header.index), attribute.getTypeCode(), this));
    return true;
}

std::int32_t Specification::getCount(attribute_id type)
{
    if (type == AttributeType::None) {
        std::int32_t total = 0;
        for (attribute_id each = 1; each <= LastAttributeType; ++each)
            total += getCount(each);
        return total;
    }
    API::AttributeHeader header;
    std::memset(&header, 0, sizeof header);
    header.typeID = type;
    std::int32_t count = 0;
    if (Host::call<Requests::CountAttributes>(&header, &count) != API::NoError)
        return 0;
    return static_cast<std::uint16_t>(count);
}

std::int32_t Specification::findCity(double longitude, double latitude)
{
    const std::int32_t count = getCount(AttributeType::City);
    for (std::int16_t index = 1; index <= count; ++index) {
        std::unique_ptr<Attribute> found = getAttribute(AttributeLink(index, AttributeType::City, this));
        const auto* city = dynamic_cast<const City*>(found.get());
        if (city != nullptr && std::fabs(city->getLongitude() - longitude) <= 1.0 &&
            std::fabs(city->getLatitude() - latitude) <= 1.0)
            return index;
    }
    return 0;
}

void Specification::initCreators()
{
    frameworkCreators.emplace();
}

void Specification::clearCreators()
{
    frameworkCreators.reset();
    addonCreators.reset();
}

bool Specification::hasCreators()
{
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
