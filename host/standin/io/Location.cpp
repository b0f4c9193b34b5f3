/*
 * Location holds a path string that the constructors normalise into an absolute form with no
 * empty, "." or ".." names and no trailing separator. An empty string stands for an empty
 * location, which most operations reject with ErrEmptyLocation. The editing methods keep the
 * normal form by accepting only single valid names and by cutting at the last separator. ToURL
 * percent-encodes the path, and ErrorFromErrno maps POSIX error codes to the ErrCode values used
 * by the io code.
 */
#include "host/io/Location.h"

#include "host/io/Name.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace IO {

namespace {

// Whether text is a path normalise leaves as it is: absolute, and each name
// between separators neither empty, "." nor "..".
bool isNormal(const std::string& text)
{
    if (text.empty() || text.front() != Location::Separator)
        return false;
    if (text.size() == 1)
        return true;
    std::size_t start = 1;
    // Using <= lets the last name, the one after the final separator, be checked too; a trailing
    // separator shows up as an empty name and fails the check.
    while (start <= text.size()) {
        std::size_t end = text.find(Location::Separator, start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t length = end - start;
        if (length == 0 || (text[start] == '.' && (length == 1 || (length == 2 && text[start + 1] == '.'))))
            return false;
        start = end + 1;
    }
    return true;
}

// Collapses repeated separators, "." and ".." and removes a trailing separator.
std::string normalise(const std::string& text)
{
    // The host hands out stored paths, already normal, on every part request.
    if (isNormal(text))
        return text;
    std::string absolute = text;
    if (absolute.empty())
        return absolute;
    // Relative paths are joined to the current directory; if getcwd fails they are taken as
    // relative to the root.
    if (absolute.front() != Location::Separator) {
        std::vector<char> buffer(4096);
        if (::getcwd(buffer.data(), buffer.size()) != nullptr)
            absolute = std::string(buffer.data()) + Location::Separator + absolute;
        else
            absolute = Location::Separator + absolute;
    }
    std::vector<std::string> names;
    std::size_t start = 0;
    // For "a/./b/../c" with current directory "/home/x", the names become home, x, a and c, giving
    // "/home/x/a/c". A ".." at the root is dropped, so "/.." gives "/".
    while (start <= absolute.size()) {
        std::size_t end = absolute.find(Location::Separator, start);
        if (end == std::string::npos)
            end = absolute.size();
        std::string name = absolute.substr(start, end - start);
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto& name : names)
        result += Location::Separator + name;
    // An empty result means no names were left, which is the root.
    return result.empty() ? std::string(1, Location::Separator) : result;
}

}  // namespace

Location::Location(const char* path) : path_(normalise(path == nullptr ? std::string() : std::string(path))) {}

Location::Location(const std::string& path) : path_(normalise(path)) {}

bool Location::IsValidLocalName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find(Separator) == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool Location::IsAncestorOf(const Location& other) const
{
    const std::string& path = other.path_;
    // A location counts as its own ancestor, and an empty location is the ancestor of nothing.
    if (path_.empty() || path.size() < path_.size() || path.compare(0, path_.size(), path_) != 0)
        return false;
    // "/a/b" holds "/a/b/c" but not "/a/bc".
    return path.size() == path_.size() || path_.back() == Separator || path[path_.size()] == Separator;
}

ErrCode Location::GetLastLocalName(std::string* name) const
{
    if (path_.empty())
        return ErrEmptyLocation;
    // The root has no last name.
    if (path_.size() == 1)
        return ErrBadName;
    if (name != nullptr)
        *name = path_.substr(path_.rfind(Separator) + 1);
    return Ok;
}

ErrCode Location::GetLastLocalName(Name* name) const
{
    std::string text;
    const ErrCode result = GetLastLocalName(&text);
    if (result == Ok && name != nullptr)
        *name = Name(text.c_str());
    return result;
}

ErrCode Location::AppendToLocal(const Name& name)
{
    return AppendToLocal(std::string(name.ToString().ToCStr().c_str()));
}

ErrCode Location::DeleteLastLocalName()
{
    if (path_.empty())
        return ErrEmptyLocation;
    if (path_.size() == 1)
        return ErrBadName;
    const std::size_t cut = path_.rfind(Separator);
    // Removing the only name, as in "/a", leaves the root "/".
    path_ = cut == 0 ? std::string(1, Separator) : path_.substr(0, cut);
    return Ok;
}

ErrCode Location::AppendToLocal(const std::string& name)
{
    if (path_.empty())
        return ErrEmptyLocation;
    if (!IsValidLocalName(name))
        return ErrBadName;
    // At the root the separator is already there, so appending "b" to "/" gives "/b".
    if (path_.size() > 1)
        path_ += Separator;
    path_ += name;
    return Ok;
}

ErrCode Location::ToPath(std::string* path) const
{
    if (path_.empty())
        return ErrEmptyLocation;
    if (path != nullptr)
        *path = path_;
    return Ok;
}

ErrCode Location::ToURL(std::string* url) const
{
    if (path_.empty())
        return ErrEmptyLocation;
    std::string text = "file://";
    for (const unsigned char byte : path_) {
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
                           byte == '/';
        if (plain) {
            text += static_cast<char>(byte);
        } else {
            // Room for "%", two hex digits and the terminator.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            text += escaped;
        }
    }
    if (url != nullptr)
        *url = text;
    return Ok;
}

ErrCode ErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return Ok;
    case ENOENT:
        return ErrNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrAccessDenied;
    case EEXIST:
        return ErrAlreadyExists;
    case ENOTDIR:
        return ErrNotAFolder;
    case EISDIR:
        return ErrNotAFile;
    case ENOTEMPTY:
        return ErrNotEmpty;
    // Both an over-long path and an invalid argument are reported as a bad name; unlisted codes
    // become ErrGeneral.
    case ENAMETOOLONG:
    case EINVAL:
        return ErrBadName;
    default:
        return ErrGeneral;
    }
}

}  // namespace IO
