/*
 * Implements the location-based behaviour that folders and files share. Names, extensions, paths,
 * URLs, renaming and comparison all ask the subclass for its IO::Location and turn the host's
 * answer into String. Host failures become empty texts or false, and rename records the host's
 * code in status.
 */
#include "foundation/File.h"

#include "host/io/FileSystem.h"
#include "host/io/Name.h"

#include <string>

namespace orvanta {

namespace {

// Appends the separator to a folder's text when it does not end with one.
String asFolderText(const std::string& text, char separator)
{
    String result(text.c_str());
    // An empty text stays empty, so it never becomes a lone separator; "/data/logs" gives
    // "/data/logs/".
    if (!text.empty() && text.back() != separator)
        result += String(1, separator);
    return result;
}

}  // namespace

File::~File() = default;

String File::getName(bool withoutExtension) const
{
    IO::Location location = getLocation();
    IO::Name name;
    if (location.GetLastLocalName(&name) != IO::Ok)
        return String();
    // A last name of "rfs" stands for the entry above it, so a location ending in "Tools/rfs"
    // answers "Tools".
    if (name == IO::Name("rfs")) {
        if (location.DeleteLastLocalName() != IO::Ok || location.GetLastLocalName(&name) != IO::Ok)
            return String();
    }
    if (withoutExtension)
        name.DeleteExtension();
    return String(name);
}

String File::getExtension() const
{
    IO::Name name;
    if (getLocation().GetLastLocalName(&name) != IO::Ok)
        return String();
    return String(name.GetExtension());
}

String File::getExtraText() const
{
    return String();
}

String File::getPath() const
{
    std::string path;
    if (getLocation().ToPath(&path) != IO::Ok)
        return String();
    // isFolder is virtual, so a Directory's path ends with the separator and a file's does not.
    // isSamePath compares these texts exactly as made here.
    return isFolder() ? asFolderText(path, getSeparator()) : String(path.c_str());
}

String File::getURL() const
{
    std::string url;
    if (getLocation().ToURL(&url) != IO::Ok)
        return String();
    return isFolder() ? asFolderText(url, '/') : String(url.c_str());
}

std::int32_t File::getStatus() const
{
    return status;
}

bool File::rename(const String& newName)
{
    status = IO::FileSystem::Rename(getLocation(), std::string(newName.cStr()), IO::FileSystem::Fail);
    return status == IO::Ok;
}

void File::setPath(const String& path)
{
    setLocation(IO::Location(path.cStr()));
}

bool File::operator==(const File& other) const
{
    std::string url;
    std::string otherUrl;
    getLocation().ToURL(&url);
    other.getLocation().ToURL(&otherUrl);
    // Only the URL texts are compared, so entries of different classes at one location count as
    // equal.
    return String(url.c_str()) == String(otherUrl.c_str());
}

bool File::isSamePath(const File& other) const
{
    return getPath() == other.getPath();
}

void File::grantUsersFullAccess() const {}

}  // namespace orvanta
