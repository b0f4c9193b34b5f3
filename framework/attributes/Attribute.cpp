/*
 * Implements what all attribute objects share. The link naming the attribute lives here, while
 * each kind supplies the host record through getHostRecord and editHostRecord, which the flag,
 * name and validity accessors go through. Kinds that keep a copy of the record call
 * loadHostRecord: it asks the link's Specification for the stored attribute and falls back to an
 * empty record with the kind's type code. User data is fetched from the host by a header built
 * from the link. Records are owned through AttributeRecordPtr, whose deleter has the host dispose
 * of what a record owns before deleting it.
 */
#include "attributes/Attribute.h"

#include "host/api/AttributeRecords.h"
#include "attributes/AttributeTablePort.h"
#include "runtime/Host.h"
#include "foundation/MemoryBlock.h"

#include <cstring>
#include <typeinfo>

namespace orvanta {

namespace {

// The platform signature that getUserData maps to 1; any other signature maps to 2.
constexpr std::uint16_t MacPlatformSign = 0x4D4D;

}  // namespace

void AttributeRecordDeleter::operator()(API::Attribute* record) const
{
    if (record == nullptr)
        return;
    API::disposeAttributeRecord(*record);
    delete record;
}

Attribute::Attribute(const AttributeLink& link, attribute_id type) : link(link)
{
    // The given type replaces whatever type link carried, so the object holds the kind's code even
    // when built from a link of another type.
    this->link.setType(type);
}

Attribute::Attribute(const Attribute& other) = default;

Attribute& Attribute::operator=(const Attribute& other)
{
    link = other.link;
    return *this;
}

Attribute::~Attribute() = default;

bool Attribute::isValid() const
{
    // Both the host record and the link must name a stored attribute; in kinds that keep a copy,
    // getHostRecord may load the record here.
    return getHostRecord().header.index != 0 && link.getType() != 0 && link.getIndex() != 0;
}

const AttributeLink& Attribute::getLink() const
{
    return link;
}

std::int32_t Attribute::getIndex() const
{
    // Going through uint16 keeps the upper half 0: index -1 (bits 0xFFFF) answers 65535, not -1.
    return static_cast<std::uint16_t>(link.getIndex());
}

std::uint16_t Attribute::getFlags() const
{
    return getHostRecord().header.flags;
}

String Attribute::getName() const
{
    const API::AttributeHeader& header = getHostRecord().header;
    return String::ofField(header.name);
}

std::unique_ptr<MemoryBlock> Attribute::getUserData(std::int16_t& version, std::int16_t& platform) const
{
    if (!isValid())
        return nullptr;
    API::AttributeHeader header = link.getAttrHead();
    API::AttributeUserData data;
    const API::ErrorCode result = Host::call<Requests::GetAttributeUserData>(&header, &data);
    // ErrNoUserData still yields an empty block, so only other host errors answer null.
    if (result != API::NoError && result != API::ErrNoUserData) {
        version = 0;
        platform = 0;
        return nullptr;
    }
    auto block = std::make_unique<MemoryBlock>();
    if (data.dataHandle != nullptr)
        block->adopt(data.dataHandle);
    version = data.dataVersion;
    platform = data.platformSign == MacPlatformSign ? 1 : 2;
    return block;
}

void Attribute::setLink(const AttributeLink& other)
{
    link = other;
    // The kind's code overrides other's type, so assigning a link of another type cannot change
    // the object's kind.
    link.setType(getTypeCode());
}

void Attribute::resetLink()
{
    link.setIndex(0);
    link.setSpecification(nullptr);
}

void Attribute::setFlags(std::uint16_t flags)
{
    editHostRecord().header.flags = flags;
}

void Attribute::setName(const String& name)
{
    API::AttributeHeader& header = editHostRecord().header;
    // Clearing the whole field first means no bytes of a longer earlier name remain after the new
    // terminating NUL.
    std::memset(header.name, 0, sizeof header.name);
    copyAttributeName(name, header.name, sizeof header.name);
}

void Attribute::drawPreview(NewDisplay::NativeContext&, const ScreenPoint&) const {}

bool Attribute::operator<(const Attribute& other) const
{
    // Both sides compare as signed 16-bit, so index 65535 counts as -1 and orders before index 1.
    return static_cast<std::int16_t>(getIndex()) < static_cast<std::int16_t>(other.getIndex());
}

bool Attribute::operator==(const Attribute& other) const
{
    return static_cast<std::int16_t>(getIndex()) == static_cast<std::int16_t>(other.getIndex());
}

AttributeRecordPtr Attribute::loadHostRecord() const
{
    AttributeTablePort* table = AttributeTablePort::of(link.getSpecification());
    if (table != nullptr) {
        const std::unique_ptr<Attribute> found = table->readAttribute(link);
        const Attribute* held = found.get();
        // Only a read attribute of the same dynamic type is used; a different kind answered for
        // this link falls through to an empty record.
        if (held != nullptr && typeid(*held) == typeid(*this))
            return copyRecord(found->getHostRecord());
    }
    AttributeRecordPtr record = makeEmptyRecord();
    // Without a Specification nothing can be stored there: the object becomes
    // a new, unsaved attribute. A linked one that cannot be read keeps its
    // link and stays invalid, so that storing it cannot make a second one.
    if (table == nullptr)
        const_cast<Attribute*>(this)->setLink(AttributeLink());
    return record;
}

AttributeRecordPtr Attribute::makeEmptyRecord() const
{
    auto record = AttributeRecordPtr(new API::Attribute);
    API::clearAttribute(*record);
    record->header.typeID = getTypeCode();
    return record;
}

AttributeRecordPtr Attribute::copyRecord(const API::Attribute& record)
{
    auto copy = AttributeRecordPtr(new API::Attribute);
    API::clearAttribute(*copy);
    API::copyAttribute(*copy, record);
    return copy;
}

}  // namespace orvanta
