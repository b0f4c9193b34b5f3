/*
 * Keeps one object configuration as a user data record plus a pairing list held by shared pointer,
 * so copies made by clone see the same list. makeChild and getChild pass the record's own children
 * to UserDataRecord and expose the list as one extra child through an array proxy. findPairing,
 * removePairing and makePairing match pairings by original name and act on the first match.
 */
#include "ObjectConfiguration.h"

#include "persistence/XMLArrayProxy.h"

#include <algorithm>

namespace migration {

namespace {

// Children 0 to 2 belong to the record and the list is child 3, so getChildCount answers 4.
constexpr std::uint64_t pairingsChild = 3;

}  // namespace

ObjectConfiguration::ObjectConfiguration(const orvanta::String& name) : UserDataRecord(name) {}

std::unique_ptr<orvanta::UserDataRecord> ObjectConfiguration::clone() const
{
    return std::make_unique<ObjectConfiguration>(*this);
}

const char* ObjectConfiguration::getTag() const
{
    return "objectConfiguration";
}

std::uint64_t ObjectConfiguration::getChildCount() const
{
    return pairingsChild + 1;
}

orvanta::ShippingPtr ObjectConfiguration::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index < pairingsChild)
        return UserDataRecord::makeChild(index, attributesOnly);
    // Writing skips the list when only attributes are asked for or when it is null or empty; any
    // higher index answers null.
    if (index == pairingsChild && !attributesOnly && pairings && !pairings->empty())
        return std::make_unique<orvanta::XMLArrayProxy>(pairings.get());
    return nullptr;
}

orvanta::ShippingPtr ObjectConfiguration::getChild(const orvanta::String& tag, const orvanta::String& prefix)
{
    if (tag == "pairingList") {
        // Reading creates the list first so the proxy has a target to fill.
        if (!pairings)
            pairings = std::make_shared<ObjectPairingList>();
        return std::make_unique<orvanta::XMLArrayProxy>(pairings.get());
    }
    return UserDataRecord::getChild(tag, prefix);
}

void ObjectConfiguration::resetValue()
{
    pairings.reset();
    UserDataRecord::resetValue();
}

ObjectPairing* ObjectConfiguration::findPairing(const orvanta::String& name) const
{
    if (!pairings)
        return nullptr;
    auto found = std::find_if(pairings->begin(), pairings->end(),
                              [&](const ObjectPairing& pairing) { return pairing.getOriginalName() == name; });
    return found == pairings->end() ? nullptr : &*found;
}

void ObjectConfiguration::removePairing(const orvanta::String& name)
{
    if (ObjectPairing* pairing = findPairing(name))
        pairings->erase(pairings->begin() + (pairing - pairings->data()));
}

ObjectPairing& ObjectConfiguration::makePairing(const orvanta::String& name, const orvanta::ComponentLink& link)
{
    if (!pairings)
        pairings = std::make_shared<ObjectPairingList>();
    ObjectPairing* pairing = findPairing(name);
    if (pairing == nullptr) {
        pairings->emplace_back();
        pairing = &pairings->back();
        pairing->setOriginalName(name);
    }
    pairing->setReplacement(link);
    return *pairing;
}

}  // namespace migration
