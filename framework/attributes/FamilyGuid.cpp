#include "attributes/FamilyGuid.h"

#include "api/LibraryRecords.h"
#include "environment/Host.h"

#include <regex>
#include <string>

namespace orvanta {

FamilyGuid::FamilyGuid(const Guid& guid)
{
    guid.toString(*this);
}

void FamilyGuid::extractGuids(std::vector<String>& guids) const
{
    static const char* const pattern =
        R"((\{){0,1}[0-9a-fA-F]{8}\-[0-9a-fA-F]{4}\-[0-9a-fA-F]{4}\-[0-9a-fA-F]{4}\-[0-9a-fA-F]{12}(\}){0,1})";
    const std::regex guidText(pattern, std::regex::ECMAScript);
    const std::string subject = cStr();
    for (auto match = std::sregex_iterator(subject.begin(), subject.end(), guidText); match != std::sregex_iterator();
         ++match) {
        guids.emplace_back(match->str().c_str());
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
    return Host::request('CLPS', const_cast<char*>(cStr()), const_cast<char*>(parent.cStr())) == API::NoError;
}

std::int32_t FamilyGuid::compare(const FamilyGuid& other) const
{
    const std::int32_t result = Host::request('COMP', const_cast<char*>(cStr()), const_cast<char*>(other.cStr()));
    if (result == API::NoError)
        return SameId;
    if (result == static_cast<std::int32_t>(API::ErrOlderRevision))
        return OlderRevision;
    if (result == static_cast<std::int32_t>(API::ErrNewerRevision))
        return NewerRevision;
    return NotComparable;
}

}  // namespace orvanta
