/*
 * Makes a vector of pairings readable and writable as an XML array. Reading appends one pairing
 * for each "objectPair" child and hands out a proxy over it. Writing hands out a proxy for each
 * index below size().
 */
#include "ObjectPairingList.h"

#include "persistence/XMLAssemblyProxy.h"

namespace migration {

orvanta::ShippingPtr ObjectPairingList::getChild(const orvanta::String& tag, const orvanta::String&)
{
    if (!(tag == "objectPair"))
        return nullptr;
    // The proxy keeps the address of back(), so the pairing is appended first, and that address
    // holds only until the vector next grows.
    emplace_back();
    return std::make_unique<orvanta::XMLAssemblyProxy>(&back());
}

std::uint64_t ObjectPairingList::getChildCount() const
{
    return size();
}

orvanta::ShippingPtr ObjectPairingList::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly || index >= size())
        return nullptr;
    return std::make_unique<orvanta::XMLAssemblyProxy>(&(*this)[index]);
}

const char* ObjectPairingList::getTag() const
{
    return "pairingList";
}

void ObjectPairingList::resetValue()
{
    std::vector<ObjectPairing>::clear();
}

void ObjectPairingList::clear()
{
    std::vector<ObjectPairing>::clear();
}

}  // namespace migration
