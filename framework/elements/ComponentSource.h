#pragma once

// One library part as an object: a copy of the host's record of the part and
// the link that names it. The Library makes sources of the part's kind through
// its creator lists; the caller owns them. A source holds no host memory: its
// record points at the source's own copy of the file location, or at none.

#include "host/api/LibraryRecords.h"
#include "attributes/FamilyGuid.h"
#include "foundation/String.h"
#include "elements/ComponentLink.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class DataFile;
class File;

/// The base of the library-part sources.
class ComponentSource {
public:
    /// Makes a source from a host record and its link (record type, link).
    using Creator = ComponentSource* (*)(const API::LibraryPart& record, const ComponentLink& link);

    /// Answers of compareUniqueId (those of FamilyGuid::compare).
    enum UniqueIdOrder : std::int32_t {
        OlderRevision = FamilyGuid::OlderRevision,
        SameId = FamilyGuid::SameId,
        NewerRevision = FamilyGuid::NewerRevision,
        NotComparable = FamilyGuid::NotComparable
    };

    /// A copy of record (its location copied when set) and of link.
    ComponentSource(const API::LibraryPart& record, const ComponentLink& link);
    /// A cleared record of the link's kind and index whose definition is
    /// missing, and a copy of link; no location.
    explicit ComponentSource(const ComponentLink& link);
    /// The record with its own copy of the location, and the link.
    ComponentSource(const ComponentSource& other);
    ComponentSource& operator=(const ComponentSource& other) = delete;
    /// Deletes the location.
    virtual ~ComponentSource();

    /// A new copy of the same class, owned by the caller.
    virtual ComponentSource* clone() const = 0;
    /// Answers the index of the link.
    virtual std::int32_t getIndex() const;
    /// Answers the record's own unique id.
    virtual FamilyGuid getUniqueId() const;
    /// Answers the record's parent unique id.
    virtual FamilyGuid getParentUniqueId() const;
    /// Answers the host record (its location is the source's own).
    virtual const API::LibraryPart& getRecord() const;
    /// Answers whether other holds the same record values, location and
    /// content (the link is not compared): a walk writes back only sources
    /// that differ from what was read.
    virtual bool isSameAs(const ComponentSource& other) const;

    /// Answers the link.
    const ComponentLink& getLink() const { return link; }
    /// Answers the document name.
    String getName() const;
    /// Answers the file name.
    String getFileName() const;
    /// Answers the document name cut before its last ".", when it has one.
    String getBaseName() const;
    /// Asks the host whether the part derives from parent (or is it).
    bool isSubtypeOf(const FamilyGuid& parent) const;
    /// Asks the host how the own unique id compares with other: 1 the same,
    /// 0 an older, 2 a newer revision, 4 anything else.
    std::int32_t compareUniqueId(const FamilyGuid& other) const;
    /// Answers whether the definition is present and the link is valid and
    /// names a library.
    bool isValid() const;
    /// A new file at the location (owned by the caller), or null without one.
    DataFile* getFile() const;
    /// Answers the location, or null.
    const IO::Location* getLocation() const { return location.get(); }

    /// Takes a copy of link and writes its index into the record.
    void setLink(const ComponentLink& value);
    /// Sets the own unique id (at most 127 bytes kept).
    void setUniqueId(const String& text);
    /// Sets the parent unique id (at most 127 bytes kept).
    void setParentUniqueId(const String& text);
    /// Sets the document name (at most 127 characters kept).
    void setName(const String& text);
    /// Sets the file name (at most 127 characters kept).
    void setFileName(const String& text);
    /// Takes file's location (none when it has none) and its name with
    /// extension as document and file name.
    void setFile(const File& file);
    /// Sets the value the host refreshes on saving.
    void setRecordValue(std::int32_t value);
    /// Answers the third host flag byte.
    std::uint8_t getHostFlag3() const { return record.flags[2]; }
    /// Answers the fourth host flag byte.
    std::uint8_t getHostFlag4() const { return record.flags[3]; }
    /// Sets the third host flag byte.
    void setHostFlag3(std::uint8_t value) { record.flags[2] = value; }
    /// Sets the fourth host flag byte.
    void setHostFlag4(std::uint8_t value) { record.flags[3] = value; }
    /// Forgets the part: link index 0 and no library.
    void detach();

    /// Answers a source of cls for record when the record's kind is kind,
    /// else null: the body of the creators.
    template <class Cls>
    static ComponentSource* createIf(std::int32_t kind, const API::LibraryPart& record, const ComponentLink& link)
    {
        return record.typeId == kind ? new Cls(record, link) : nullptr;
    }

protected:
    /// Sets the record's location to a copy of value (none when empty).
    void setLocation(const IO::Location* value);

    API::LibraryPart record;
    std::unique_ptr<IO::Location> location;
    ComponentLink link;
};

}  // namespace orvanta
