#pragma once

#include <map>
#include <memory>

#include "foundation/Guid.h"

namespace orvanta {

/// Answers the shared object cached under key, made from the bare key (it
/// reads itself from the host on first use) and cached when missing; empty
/// for a null key. The project's databases share their objects this way.
template <class Object, class Key>
std::shared_ptr<Object> cachedOrNew(std::map<Guid, std::shared_ptr<Object>>& cache, const Key& key)
{
    if (!key.isValid()) {
        return nullptr;
    }
    auto& object = cache[key];
    if (!object) {
        object = std::make_shared<Object>(key);
    }
    return object;
}

}  // namespace orvanta
