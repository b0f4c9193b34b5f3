/*
 * Implements the library-part id text. A regular expression pulls the Guid texts out of the
 * string; the first is the main Guid and the last is the revision. The host is asked to check
 * derivation and to compare two ids.
 */
#include "attributes/FamilyGuid.h"

#include "host/api/LibraryRecords.h"
#include "runtime/Host.h"

#include <regex>
#include <string>

namespace orvanta {

FamilyGuid::FamilyGuid(const Guid& guid)
{
    // The Guid writes its host text form into this string.
    guid.toString(*this);
}

namespace {

// A Guid text: 8-4-4-4-12 hexadecimal digits, each brace optional.
const std::regex& guidPattern()
{
    // Built once on the first call and reused by every extraction.
    static const std::regex pattern(
        R"((\{){0,1}[0-9a-fA-F]{8}\-[0-9a-fA-F]{4}\-[0-9a-fA-F]{4}\-[0-9a-fA-F]{4}\-[0-9a-fA-F]{12}(\}){0,1})",
        std::regex::ECMAScript);
    return pattern;
}

}  // namespace

void FamilyGuid::extractGuids(std::vector<String>& guids) const
{
    const std::string subject = cStr();
    for (auto match = std::sregex_iterator(subject.begin(), subject.end(), guidPattern());
         match != std::sregex_iterator(); ++match)
        guids.emplace_back(match->str().c_str());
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
    // An id holding a single Guid has no revision, so one match gives a null Guid rather than the
    // main Guid again.
    return guids.size() < 2 ? Guid() : Guid(guids.back());
}

bool FamilyGuid::isSubtypeOf(const FamilyGuid& parent) const
{
    // Any host answer other than NoError, errors included, counts as not derived.
    return Host::call<Requests::CheckLibraryPartParent>(cStr(), parent.cStr()) == API::NoError;
}

std::int32_t FamilyGuid::compare(const FamilyGuid& other) const
{
    const std::int32_t result = Host::call<Requests::CompareLibraryPartIds>(cStr(), other.cStr());
    // Only three known host answers are mapped; any other result gives NotComparable.
    if (result == API::NoError)
        return SameId;
    if (result == static_cast<std::int32_t>(API::ErrOlderRevision))
        return OlderRevision;
    if (result == static_cast<std::int32_t>(API::ErrNewerRevision))
        return NewerRevision;
    return NotComparable;
}

}  // namespace orvanta
