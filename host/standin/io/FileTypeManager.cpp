/*
 * Keeps one process-wide table of file types that several FileTypeManager objects add to and
 * search. AddType stamps each entry with a fresh TypeID and its owning manager, and the destructor
 * drops only that manager's entries. Lookups by type or id, and the count, see the entries of
 * every live manager. MIME lookup is a fixed table and does not consult the registered types.
 */
#include "host/io/FileTypeManager.h"

#include <map>

namespace FTM {

namespace {

// The registered type together with the manager that added it, which the destructor uses to find
// its own entries.
struct KnownType {
    FileType type;
    const FileTypeManager* owner;
};

struct Registry {
    std::map<TypeID, KnownType> types;
    // Starts at 1 and only grows, so ids freed by a destroyed manager are not handed out again.
    TypeID next = 1;
};

Registry& registry()
{
    static Registry known;
    return known;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

FileType::FileType(const char* description, const char* extension, std::uint32_t typeCode, std::uint32_t creatorCode,
                   std::int32_t checker)
    : description_(description == nullptr ? "" : description), extension_(extension == nullptr ? "" : extension),
      typeCode_(typeCode), creatorCode_(creatorCode), checker_(checker)
{
}

// Two types match when their type codes are equal and their extensions are equal ignoring ASCII
// case, so "PNG" matches "png". Description, creator code and checker play no part.
bool FileType::Matches(const FileType& other) const
{
    if (typeCode_ != other.typeCode_ || extension_.size() != other.extension_.size())
        return false;
    for (std::size_t i = 0; i < extension_.size(); ++i) {
        if (lower(extension_[i]) != lower(other.extension_[i]))
            return false;
    }
    return true;
}

FileTypeManager::FileTypeManager(const char* name) : name_(name == nullptr ? "" : name) {}

FileTypeManager::~FileTypeManager()
{
    auto& types = registry().types;
    for (auto it = types.begin(); it != types.end();) {
        if (it->second.owner == this)
            it = types.erase(it);
        else
            ++it;
    }
}

TypeID FileTypeManager::AddType(const FileType& type, GroupID group)
{
    if (group != RootGroup)
        return UnknownType;
    Registry& known = registry();
    const TypeID id = known.next++;
    known.types.emplace(id, KnownType{type, this});
    return id;
}

TypeID FileTypeManager::SearchForType(const FileType& type)
{
    // The map is ordered by id, so the earliest registered match wins.
    for (const auto& [id, known] : registry().types) {
        if (known.type.Matches(type))
            return id;
    }
    return UnknownType;
}

TypeID FileTypeManager::SearchForMime(const char* mimeType)
{
    const std::string text = mimeType == nullptr ? "" : mimeType;
    if (text == "image/png")
        return PngType;
    if (text == "image/jpeg")
        return JpegType;
    if (text == "image/bmp")
        return BmpType;
    return UnknownType;
}

const FileType* FileTypeManager::GetType(TypeID id)
{
    const auto& types = registry().types;
    const auto found = types.find(id);
    return found == types.end() ? nullptr : &found->second.type;
}

std::int32_t FileTypeManager::GetTypeCount()
{
    return static_cast<std::int32_t>(registry().types.size());
}

}  // namespace FTM
