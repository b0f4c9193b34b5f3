#include "attributes/FamilyGuid.h"

#include "host/api/LibraryRecords.h"
#include "environment/Host.h"

#include <iterator>
#include <string>
#include <string_view>

namespace orvanta {

FamilyGuid::FamilyGuid(const Guid& guid)
{
    guid.toString(*this);
}

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Answers the length of the bare Guid text (8-4-4-4-12 hex digits) at text, or 0.
std::size_t bareGuidLength(std::string_view text)
{
    static constexpr std::size_t groups[] = {8, 4, 4, 4, 12};
    std::size_t at = 0;
    for (std::size_t group = 0; group < std::size(groups); ++group) {
        if (group > 0) {
            if (at >= text.size() || text[at] != '-')
                return 0;
            ++at;
        }
        for (std::size_t digit = 0; digit < groups[group]; ++digit, ++at) {
            if (at >= text.size() || !isHexDigit(text[at]))
                return 0;
        }
    }
    return at;
}

}  // namespace

void FamilyGuid::extractGuids(std::vector<String>& guids) const
{
    // Every Guid text from left to right, each with its braces where it has them.
    const std::string_view subject = cStr();
    std::size_t at = 0;
    while (at < subject.size()) {
        std::size_t begin = at;
        std::size_t length = 0;
        if (subject[at] == '{' && (length = bareGuidLength(subject.substr(at + 1))) > 0)
            length += 1;
        else
            length = bareGuidLength(subject.substr(at));
        if (length == 0) {
            ++at;
            continue;
        }
        if (begin + length < subject.size() && subject[begin + length] == '}')
            ++length;
        guids.emplace_back(std::string(subject.substr(begin, length)).c_str());
        at = begin + length;
    }
}

Guid FamilyGuid::getMainGuid() const
{
    std::vector<String> guids;
    extractGuids(guids);
    return guids.empty() ? Guid() : Guid(guids.front());
}

Guid FamilyGuid::getRevisionGuid() const
{
    std::vector<String> guids;
    extractGuids(guids);
    return guids.size() < 2 ? Guid() : Guid(guids.back());
}

bool FamilyGuid::isSubtypeOf(const FamilyGuid& parent) const
{
    return Host::call<Requests::CheckLibraryPartParent>(cStr(), parent.cStr()) == API::NoError;
}

std::int32_t FamilyGuid::compare(const FamilyGuid& other) const
{
    const std::int32_t result = Host::call<Requests::CompareLibraryPartIds>(cStr(), other.cStr());
    if (result == API::NoError)
        return SameId;
    if (result == static_cast<std::int32_t>(API::ErrOlderRevision))
        return OlderRevision;
    if (result == static_cast<std::int32_t>(API::ErrNewerRevision))
        return NewerRevision;
    return NotComparable;
}

}  // namespace orvanta
