#pragma once

// The host's file-type manager: file types known to the host, grouped under a
// root group. A manager adds types for its lifetime; the file dialogs build
// their filters from types.

#include <cstdint>
#include <string>

namespace FTM {

using TypeID = std::int32_t;
using GroupID = std::int32_t;

/// No type.
constexpr TypeID UnknownType = -1;
/// The root group of the host's types.
constexpr GroupID RootGroup = 0;
/// The host's own image types, known without a manager (not counted among
/// the types managers add).
constexpr TypeID PngType = 1001;
constexpr TypeID JpegType = 1002;
constexpr TypeID BmpType = 1003;

class FileType {
public:
    /// A type from a description (may be null), an extension without the dot,
    /// the four-character type and creator codes and an icon or checker number
    /// (0: none).
    FileType(const char* description, const char* extension, std::uint32_t typeCode, std::uint32_t creatorCode,
             std::int32_t checker = 0);

    /// Answers the description text.
    const std::string& GetDescription() const { return description_; }
    /// Answers the extension (without the dot).
    const std::string& GetExtension() const { return extension_; }
    /// Answers the four-character type code.
    std::uint32_t GetTypeCode() const { return typeCode_; }
    /// Answers the four-character creator code.
    std::uint32_t GetCreatorCode() const { return creatorCode_; }
    /// Answers the icon or checker number.
    std::int32_t GetChecker() const { return checker_; }
    /// Answers whether both name the same kind of file: the same extension
    /// (ASCII letters compared without case) and type code.
    bool Matches(const FileType& other) const;

private:
    std::string description_;
    std::string extension_;
    std::uint32_t typeCode_;
    std::uint32_t creatorCode_;
    std::int32_t checker_;
};

class FileTypeManager {
public:
    /// A manager of a name; its types stay known until it is destroyed.
    explicit FileTypeManager(const char* name);
    /// Removes the types that this manager added.
    ~FileTypeManager();
    FileTypeManager(const FileTypeManager&) = delete;
    FileTypeManager& operator=(const FileTypeManager&) = delete;

    /// Adds a type to a group (only RootGroup exists) and answers its id;
    /// UnknownType for another group.
    TypeID AddType(const FileType& type, GroupID group = RootGroup);
    /// Answers the name the manager was made with.
    const std::string& GetName() const { return name_; }

    /// Answers the id of a known type matching type, or UnknownType.
    static TypeID SearchForType(const FileType& type);
    /// Answers the host's type for a MIME type text ("image/png",
    /// "image/jpeg", "image/bmp"), or UnknownType.
    static TypeID SearchForMime(const char* mimeType);
    /// Answers the type of an id, or null when none is known.
    static const FileType* GetType(TypeID id);
    /// Answers how many types are known.
    static std::int32_t GetTypeCount();

private:
    std::string name_;
};

}  // namespace FTM
