#pragma once

#include "persistence/XMLTypeProxy.h"

namespace orvanta {

/// The key unit of a map entry: a unit that owns its key value and ships it with the text rules
/// of XMLTypeProxy (by default as the attribute "key").
template <typename K>
class XMLUnitKey : public XMLTypeProxy<K> {
public:
    /// A key unit holding key, named tag.
    explicit XMLUnitKey(const K& key = K(), const char* tag = "key", bool attribute = true)
        : XMLTypeProxy<K>(&key_, tag, attribute), key_(key)
    {
    }

    /// Answers the key value.
    const K& getKey() const { return key_; }

private:
    K key_;
};

}  // namespace orvanta
