/*
 * Deep-copies a list of links: each entry is cloned, null entries stay null, and the caller owns
 * the new list.
 */
#include "attributes/AttrRefList.h"

#include <memory>

namespace orvanta {

AttrRefList* AttrRefList::clone() const
{
    auto copy = std::make_unique<AttrRefList>();
    copy->reserve(size());
    for (const AttributeLink* link : *this)
        copy->push_back(link != nullptr ? link->clone() : nullptr);
    return copy.release();
}

}  // namespace orvanta
