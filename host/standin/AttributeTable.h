#pragma once

// The stand-in host's attribute database of one open project: per attribute
// type the records indexed from 1, their definition memos and their add-on
// user data; search by name, create and modify, and builders for tests.

#include "standin/RequestHandlers.h"
#include "host/api/AttributeRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace API {

/// Writes a library part's identity "{main Guid}-{revision Guid}" into a zone
/// category's stamp Guids; false (Guids unchanged) when the text is not one.
bool putStampId(ZoneCategoryRecord& category, const std::string& uniqueId);

/// The attributes of one project, by type code and index (from 1).
class AttributeTable {
public:
    AttributeTable();
    /// Frees every record's texture location, memo handle and user data.
    ~AttributeTable();
    AttributeTable(const AttributeTable&) = delete;
    AttributeTable& operator=(const AttributeTable&) = delete;

    // ---- Requests as the host answers them ----

    /// Fills record with a copy of the attribute named by its header's typeID
    /// and index (a surface's texture location copied: the caller owns it).
    /// ErrBadIndex when there is none, ErrGeneral when it is marked unreadable.
    ErrorCode read(Attribute& record) const;
    /// Sets header.index to the attribute of header.typeID named exactly
    /// header.name; ErrNotFound (index 0) when none, ErrBadParameters for type 0.
    ErrorCode search(AttributeHeader& header) const;
    /// Stores a new attribute at the next index of the record's type, with a
    /// copy of record and memo; writes the stored header (index, Guid, stamp)
    /// back into record. ErrNameUsed when a non-empty name is taken in the
    /// type, ErrBadParameters for type 0.
    ErrorCode create(Attribute& record, const AttributeDefMemo* memo);
    /// Replaces the record of the header's type and index (and its memo when
    /// given); the Guid stays, the stamp rises; writes the stored header back.
    /// ErrBadIndex when there is no such attribute, ErrNameUsed when another
    /// attribute of the type has the non-empty name.
    ErrorCode modify(Attribute& record, const AttributeDefMemo* memo);
    /// Fills memo with copies of the attribute's memo handles (owned by the
    /// caller); ErrBadIndex when there is no such attribute.
    ErrorCode readMemo(const AttributeHeader& header, AttributeDefMemo& memo) const;
    /// Fills data with the attribute's add-on user data (a new handle owned by
    /// the caller); ErrNoUserData when none was stored, ErrBadIndex when there
    /// is no such attribute.
    ErrorCode readUserData(const AttributeHeader& header, AttributeUserData& data) const;
    /// Stores a copy of the user data (a null handle stores empty data).
    ErrorCode writeUserData(const AttributeHeader& header, const AttributeUserData& data);
    /// Answers the highest index of a type (0 when it has none); for type 0
    /// the sum over the types 1 to 17.
    std::int32_t count(std::uint8_t type) const;
    /// Deletes the attribute of a type and index; its index stays inside the
    /// count and reads fail with ErrBadIndex. ErrBadIndex when there is none.
    ErrorCode remove(std::uint8_t type, std::int32_t index);

    // ---- Building and reading back (tests, project files) ----

    /// Adds an attribute of a type with a name at the next index, its kind's
    /// fields zero; answers the stored record to fill in (valid until the
    /// type gets another attribute).
    Attribute& add(std::uint8_t type, const std::string& name);
    /// Adds (or replaces) an attribute of a type with a name at an index from
    /// 1; indices in between stay empty. Answers the stored record to fill in.
    /// Throws std::invalid_argument for type 0, an index below 1 or a name of
    /// 256 bytes or more.
    Attribute& put(std::uint8_t type, std::int32_t index, const std::string& name);
    /// Adds a pen; answers its index.
    std::int32_t addPen(const std::string& name, ColourRecord colour, double width);
    /// Adds a fill of a kind and bit pattern; answers its index.
    std::int32_t addFill(const std::string& name, std::int32_t kind, const std::uint8_t (&pattern)[8]);
    /// Adds a surface of a colour; answers its index.
    std::int32_t addSurface(const std::string& name, ColourRecord colour);
    /// Adds a building material; answers its index.
    std::int32_t addBuildingMaterial(const std::string& name, std::int32_t cutFill, std::int16_t cutFillPen,
                                     std::int16_t cutFillBackgroundPen, std::int32_t surface);
    /// Adds a zone category of a code, a stamp part name and a colour; answers
    /// its index. Throws std::invalid_argument for a code or stamp name that
    /// does not fit its field.
    std::int32_t addZoneCategory(const std::string& name, const std::string& code, const std::string& stamp,
                                 ColourRecord colour);
    /// Adds a composite of skins and lines (their memo) whose total thickness
    /// is the sum of the skins'; answers its index.
    std::int32_t addComposite(const std::string& name, const std::vector<CompositeSkinItem>& skins,
                              const std::vector<CompositeLineItem>& lines);

    /// Answers the stored record, or null when there is none.
    const Attribute* find(std::uint8_t type, std::int32_t index) const;
    /// Answers the stored record for changing, or null when there is none.
    Attribute* edit(std::uint8_t type, std::int32_t index);
    /// Answers the stored memo, or null when there is no such attribute.
    const AttributeDefMemo* findMemo(std::uint8_t type, std::int32_t index) const;
    /// Replaces the stored memo by copies of memo's handles; false when there
    /// is no such attribute.
    bool setMemo(std::uint8_t type, std::int32_t index, const AttributeDefMemo& memo);
    /// Answers whether user data is stored, and its version, sign and bytes.
    bool findUserData(std::uint8_t type, std::int32_t index, std::int16_t* version, std::uint16_t* platformSign,
                      std::string* bytes) const;
    /// Stores user data directly.
    bool setUserData(std::uint8_t type, std::int32_t index, std::int16_t version, std::uint16_t platformSign,
                     const std::string& bytes);
    /// Makes reads of an existing attribute fail (ErrGeneral) or work again.
    bool setReadable(std::uint8_t type, std::int32_t index, bool readable);
    /// Answers whether an existing attribute can be read (false when there is none).
    bool isReadable(std::uint8_t type, std::int32_t index) const;
    /// Answers the type codes that hold attributes, ascending.
    std::vector<std::uint8_t> getTypes() const;
    /// Removes every attribute.
    void clear();

private:
    struct Entry;
    using EntryList = std::vector<std::unique_ptr<Entry>>;

    const Entry* findEntry(std::uint8_t type, std::int32_t index) const;
    Entry* findEntry(std::uint8_t type, std::int32_t index);
    bool isNameTaken(std::uint8_t type, const char* name, std::int32_t except) const;
    void stampNew(Entry& entry, std::uint8_t type, std::int32_t index);

    std::map<std::uint8_t, EntryList> types;
    std::uint64_t stamp = 0;
    std::uint64_t guidCounter = 0;
};

/// Registers the attribute requests' handlers, told the table by find.
void registerAttributeHandlers(RequestHandlers& handlers, std::function<AttributeTable&()> find);

/// Answers the "attributes" section of a project file: an array of attribute
/// objects, each with "type", "index", "name", "flags", its kind's fields
/// (composites with "skins" and "lines", layer combinations with "layers"),
/// and "userData" ("version", "platform", "hex") when it has some.
nlohmann::json attributesToJson(const AttributeTable& table);
/// Adds the attributes of an "attributes" section to table, each at its
/// "index" (missing indices in between are left empty; "unreadable": true
/// makes reads of it fail). Missing fields are zero (a pen's width 0.1). Throws
/// std::invalid_argument naming the bad entry when the section is not an
/// array of such objects.
void attributesFromJson(const nlohmann::json& section, AttributeTable& table);

}  // namespace API
