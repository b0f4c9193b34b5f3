#pragma once

#include "persistence/PackageStore.h"

#include <cstdint>
#include <map>

namespace orvanta {

/// Shows a store only the packages registered in one preference scope.
class ContextFilter : public PackageStore::Filter {
public:
    /// A filter of scope over the add-on's scope map (not owned).
    ContextFilter(std::int32_t scope, const std::map<std::uint32_t, std::int32_t>& scopes);
    ~ContextFilter() override;

    /// Answers whether the package's code stands in the scope map with exactly the scope.
    bool accept(const Package& package) const override;

private:
    std::int32_t scope;
    const std::map<std::uint32_t, std::int32_t>& scopes;
};

}  // namespace orvanta
