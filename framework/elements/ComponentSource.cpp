/*
 * Wraps a host library-part record together with the ComponentLink it was found by, keeping its
 * own copy of the record's file location. Setters write into the record's fixed-size text and
 * unique-id fields, zero-filling them first. isValid needs the record's first flag cleared and a
 * link with both an index and a library, so a source built from a link alone is not valid.
 */
#include "elements/ComponentSource.h"

#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "foundation/File.h"

#include <cstring>

namespace orvanta {

namespace {

// The record's own unique-id fields keep at most 127 bytes and a NUL.
void writeId(char (&field)[128], const String& text)
{
    // Zeroing first leaves a NUL after the copy, which getLength caps at 127 bytes; for example, a
    // 200-byte text keeps its first 127.
    std::memset(field, 0, sizeof(field));
    text.copyTo(field, text.getLength(static_cast<std::int32_t>(sizeof(field)) - 1));
}

void writeName(GS::uchar_t (&field)[256], const String& text)
{
    // The field is zero-filled before a UTF-16 copy bounded by 256 units.
    std::memset(field, 0, sizeof(field));
    text.copyToUTF16(field, 256);
}

}  // namespace

ComponentSource::ComponentSource(const API::LibraryPart& record, const ComponentLink& link) : record(record), link(link)
{
    setLocation(record.location);
}

ComponentSource::ComponentSource(const ComponentLink& link) : link(link)
{
    // Only the kind and index come from the link; setting flags[0] to 1 makes isValid answer false
    // for this source.
    record.typeId = link.kind;
    record.index = link.index;
    record.flags[0] = 1;
}

ComponentSource::ComponentSource(const ComponentSource& other) : record(other.record), link(other.link)
{
    // The location is copied through setLocation, so this copy's record points at its own location
    // and not the other's.
    setLocation(other.location.get());
}

ComponentSource::~ComponentSource() = default;

void ComponentSource::setLocation(const IO::Location* value)
{
    // The record never points at a location someone else owns.
    location.reset(value != nullptr && !value->IsEmpty() ? new IO::Location(*value) : nullptr);
    // An empty location is stored as none, and record.location then becomes null as well.
    record.location = location.get();
}

std::int32_t ComponentSource::getIndex() const
{
    return link.index;
}

FamilyGuid ComponentSource::getUniqueId() const
{
    return FamilyGuid(String::ofField(record.ownUniqueId));
}

FamilyGuid ComponentSource::getParentUniqueId() const
{
    return FamilyGuid(String::ofField(record.parentUniqueId));
}

const API::LibraryPart& ComponentSource::getRecord() const
{
    return record;
}

bool ComponentSource::isSameAs(const ComponentSource& other) const
{
    const API::LibraryPart& theirs = other.record;
    // Locations compare by value, and two absent locations count as equal; the link's library is
    // not compared, only the record's fields.
    const bool sameLocation =
        (location == nullptr) == (other.location == nullptr) && (location == nullptr || *location == *other.location);
    return record.typeId == theirs.typeId && record.index == theirs.index &&
           std::memcmp(record.documentName, theirs.documentName, sizeof(record.documentName)) == 0 &&
           std::memcmp(record.fileName, theirs.fileName, sizeof(record.fileName)) == 0 &&
           std::memcmp(record.flags, theirs.flags, sizeof(record.flags)) == 0 && record.ownerId == theirs.ownerId &&
           record.recordValue == theirs.recordValue &&
           std::memcmp(record.ownUniqueId, theirs.ownUniqueId, sizeof(record.ownUniqueId)) == 0 &&
           std::memcmp(record.parentUniqueId, theirs.parentUniqueId, sizeof(record.parentUniqueId)) == 0 &&
           sameLocation;
}

String ComponentSource::getName() const
{
    return String::ofField(record.documentName);
}

String ComponentSource::getFileName() const
{
    return String::ofField(record.fileName);
}

String ComponentSource::getBaseName() const
{
    // Strips from the last dot of the document name: "Chair.gsm" gives "Chair", "a.b.c" gives
    // "a.b", and a name without a dot comes back unchanged.
    const String name = getName();
    const std::string text = name.cStr();
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? name : String(text.substr(0, dot).c_str());
}

bool ComponentSource::isSubtypeOf(const FamilyGuid& parent) const
{
    return getUniqueId().isSubtypeOf(parent);
}

std::int32_t ComponentSource::compareUniqueId(const FamilyGuid& other) const
{
    return getUniqueId().compare(other);
}

bool ComponentSource::isValid() const
{
    return record.flags[0] == 0 && link.isValid() && link.library != nullptr;
}

DataFile* ComponentSource::getFile() const
{
    // This answers null when the source has no location.
    return location != nullptr ? new DataFile(*location) : nullptr;
}

void ComponentSource::setLink(const ComponentLink& value)
{
    link = value;
    // Only the index is mirrored into the record; record.typeId keeps its value.
    record.index = value.index;
}

void ComponentSource::setUniqueId(const String& text)
{
    writeId(record.ownUniqueId, text);
}

void ComponentSource::setParentUniqueId(const String& text)
{
    writeId(record.parentUniqueId, text);
}

void ComponentSource::setName(const String& text)
{
    writeName(record.documentName, text);
}

void ComponentSource::setFileName(const String& text)
{
    writeName(record.fileName, text);
}

void ComponentSource::setFile(const File& file)
{
    const IO::Location place = file.getLocation();
    setLocation(&place);
    const String name = file.getName();
    // The file's name becomes both the document name and the file name.
    setName(name);
    setFileName(name);
}

void ComponentSource::setRecordValue(std::int32_t value)
{
    record.recordValue = value;
}

void ComponentSource::detach()
{
    // Only the link is cleared, which makes isValid false; the record keeps its index and texts.
    link.index = 0;
    link.library = nullptr;
}

}  // namespace orvanta
