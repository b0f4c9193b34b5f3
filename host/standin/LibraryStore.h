#pragma once

// The stand-in host's loaded library: library parts numbered from 1 with
// their kinds, names, flags, owners, identities ("{main Guid}-{revision
// Guid}"), parent identities, default parameters and sections, the loaded
// library folders, and the identifiers 'GLUI' answers. A part's 'PARD'
// section is its parameters and sizes, held as JSON text.

#include "host/api/LibraryRecords.h"
#include "host/api/RequestRecords.h"
#include "standin/RequestHandlers.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace API {

class HostProject;

/// One default parameter of a stored part.
struct StoredParameter {
    std::uint32_t type = ParRealType;
    std::string name;
    std::string description;
    std::int16_t flags = 0;
    /// Columns of a grid; 0 for a single value.
    std::int32_t columns = 0;
    /// The values of the number types (row order).
    std::vector<double> numbers;
    /// The values of the text type (row order).
    std::vector<std::string> texts;
};

/// One loaded library part.
struct StoredPart {
    std::int32_t kind = LibObjectKind;
    std::string documentName;
    std::string fileName;
    /// The part's file; empty: none.
    std::string location;
    bool missingDefinition = false;
    std::uint8_t flag3 = 0;
    std::uint8_t flag4 = 0;
    std::uint32_t ownerId = 0;
    std::int32_t recordValue = 0;
    std::string uniqueId;
    std::string parentId;
    bool fixedSize = false;
    /// Byte 2 of the part's detail record.
    std::uint8_t detailFlag2 = 0;
    double a = 1.0;
    double b = 1.0;
    std::vector<StoredParameter> parameters;
    /// Section code to content; text sections hold UTF-8 text.
    std::map<std::uint32_t, std::string> sections;
    /// Sections the part lists without content.
    std::vector<std::uint32_t> missingSections;
};

/// One loaded library.
struct StoredLibrary {
    std::string path;
    std::string name;
};

/// Library data of the open project.
class LibraryStore {
public:
    LibraryStore();
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    /// Appends a part and answers its index (from 1).
    std::int32_t addPart(const StoredPart& part);
    /// Appends the six standard parent parts (door, label, lamp, property,
    /// window, zone stamp, of those kinds) and answers the first one's index.
    std::int32_t addStandardParents();
    /// Answers the part of index (from 1), or null.
    StoredPart* findPart(std::int32_t index);
    const StoredPart* findPart(std::int32_t index) const;
    /// Answers the number of parts.
    std::int32_t getPartCount() const { return static_cast<std::int32_t>(parts.size()); }
    /// Removes every part, library and identifier.
    void clear();

    /// The loaded libraries, in order; change freely.
    std::vector<StoredLibrary>& getLibraries() { return libraries; }
    const std::vector<StoredLibrary>& getLibraries() const { return libraries; }
    /// Sets the position of the embedded library among the libraries (-1: none).
    void setEmbeddedIndex(std::int32_t value) { embeddedIndex = value; }
    /// Answers the position of the embedded library (-1: none).
    std::int32_t getEmbeddedIndex() const { return embeddedIndex; }
    /// Keeps a unique id under a 16-bit identifier for 'GLUI'.
    void setHostId(std::int16_t hostId, const std::string& uniqueId) { hostIds[hostId] = uniqueId; }
    /// Answers whether 'LPCR' replaces a part of the same file ('OWLP').
    bool isOverwriting() const { return overwriting; }

    /// Answers whether own is other or derives from it through the parts'
    /// parent ids (ids compare by their main Guid).
    bool isSubtype(const std::string& own, const std::string& other) const;

    /// Replaces the content by the project file's "library" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "library" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;

    /// Registers the library requests' handlers (see LibraryRecords.h).
    static void registerHandlers(RequestHandlers& handlers, std::function<LibraryStore&()> find);

private:
    ErrorCode search(LibraryPart& record) const;
    ErrorCode create(LibraryPart& record);
    void fillRecord(const StoredPart& part, std::int32_t index, LibraryPart& record) const;
    /// The first part whose id has main, or null.
    const StoredPart* findByMain(std::string_view main) const;
    /// Drops the index of main ids after parts were taken away or replaced.
    void forgetMainIndex()
    {
        mainIndex.clear();
        indexedParts = 0;
    }

    static void registerPartHandlers(StoreHandlers<LibraryStore>& handlers);
    static void registerIdentityHandlers(StoreHandlers<LibraryStore>& handlers);
    static void registerSectionHandlers(StoreHandlers<LibraryStore>& handlers);
    static void registerLibraryHandlers(StoreHandlers<LibraryStore>& handlers);

    std::vector<StoredPart> parts;
    /// Hashes a text as its view, so that a view is looked up as it is.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    /// Where the first part of each main id is, over the first indexedParts
    /// parts; forgotten whenever a part is removed or replaced.
    mutable std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> mainIndex;
    mutable std::size_t indexedParts = 0;
    std::vector<StoredLibrary> libraries;
    std::int32_t embeddedIndex = -1;
    std::map<std::int16_t, std::string> hostIds;
    bool overwriting = false;
};

/// The 'PARD' content of parameters and sizes (JSON text).
std::string parameterSectionText(const std::vector<StoredParameter>& parameters, double a, double b);
/// Reads parameters and sizes from 'PARD' content; false when it is not one.
bool readParameterSection(const std::string& text, std::vector<StoredParameter>& parameters, double& a, double& b);
/// The stored form of a parameter handle; false for a record it cannot keep.
bool storedParameters(GSHandle handle, std::vector<StoredParameter>& parameters);
/// A new parameter handle of stored parameters (grids in handles of their own).
GSHandle parameterHandle(const std::vector<StoredParameter>& parameters);

}  // namespace API
