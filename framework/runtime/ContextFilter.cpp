/*
 * Lets a package store see only the packages whose code maps to this filter's scope. The map is
 * held by reference, so it must outlive the filter.
 */
#include "runtime/ContextFilter.h"

namespace orvanta {

ContextFilter::ContextFilter(std::int32_t scope, const std::map<std::uint32_t, std::int32_t>& scopes)
    : scope(scope), scopes(scopes)
{
}

ContextFilter::~ContextFilter() = default;

bool ContextFilter::accept(const Package& package) const
{
    auto found = scopes.find(package.getCode());
    // A code missing from the map is rejected.
    return found != scopes.end() && found->second == scope;
}

}  // namespace orvanta
