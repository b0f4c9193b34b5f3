/*
 * Ships a key and a value, each a unit or a container, as the children of one element, key
 * children first. rolesOf looks each node up once at construction and caches its XML roles;
 * getChild and makeChild route through these, and the child counts are fixed at the same time.
 * When no tag or prefix is given, the value's own is used. releaseKey and releaseValue hand a node
 * out and clear its roles, while the counts stay as computed.
 */
#include "persistence/XMLPair.h"

#include "foundation/String.h"
#include "persistence/XMLArray.h"
#include "persistence/XMLUnit.h"
#include "persistence/XMLUnitProxy.h"
#include "persistence/ShippingRole.h"

namespace orvanta {

namespace {

// A null text compares as empty.
bool sameText(const char* text, const String& other)
{
    return other == (text != nullptr ? text : "");
}

}  // namespace

XMLPair::Roles XMLPair::rolesOf(Shipping* node, bool named)
{
    Roles roles;
    if (node == nullptr)
        return roles;
    // Only the roles the pair asks for: a unit is never looked into as an assembly or array.
    roles.unit = shippingRole<XMLUnit>(node);
    if (roles.unit == nullptr) {
        roles.assembly = shippingRole<XMLAssembly>(node);
        if (roles.assembly == nullptr)
            roles.array = shippingRole<XMLArray>(node);
    }
    // The container role is looked up for every node, unit or not, for counting and for makeChild.
    roles.container = shippingRole<ShippingContainer>(node);
    // The element role is needed only when the pair lacks its own tag or prefix, for the fallbacks
    // in getTag and getPrefix.
    if (named)
        roles.element = shippingRole<const XMLShipping>(node);
    return roles;
}

XMLPair::XMLPair(ShippingPtr key, ShippingPtr value, const char* tag, const char* prefix)
    : tag_(tag), prefix_(prefix), key_(std::move(key)), value_(std::move(value)), keyRoles_(rolesOf(key_.get(), false)),
      valueRoles_(rolesOf(value_.get(), tag_ == nullptr || prefix_ == nullptr))
{
    // A missing key adds no children, but a missing value still counts as one. A container counts
    // its own children, and any other node counts as one: a unit key with a three-child container
    // value gives 1 + 3 = 4.
    keyCount_ = !key_ ? 0 : keyRoles_.container != nullptr ? keyRoles_.container->getChildCount() : 1;
    valueCount_ = !value_ ? 1 : valueRoles_.container != nullptr ? valueRoles_.container->getChildCount() : 1;
}

XMLPair::~XMLPair() = default;

ShippingPtr XMLPair::getChild(const String& tag, const String& prefix)
{
    // The key is a unit as a rule: its tag alone tells whether the child is the key.
    for (const Roles* roles : {&keyRoles_, &valueRoles_}) {
        if (XMLUnit* unit = roles->unit) {
            const char* unitPrefix = unit->getPrefix();
            const bool prefixMatches = unitPrefix == nullptr || *unitPrefix == '\0' || sameText(unitPrefix, prefix);
            if (sameText(unit->getTag(), tag) && prefixMatches)
                return std::make_unique<XMLUnitProxy>(unit);
            continue;
        }
        // The assembly or array is asked for the child; the first non-null answer is returned.
        ShippingPtr child;
        if (roles->assembly != nullptr)
            child = roles->assembly->getChild(tag, prefix);
        else if (roles->array != nullptr)
            child = roles->array->getChild(tag, prefix);
        if (child)
            return child;
    }
    return nullptr;
}

Shipping* XMLPair::getKey() const
{
    return key_.get();
}

Shipping* XMLPair::getValue() const
{
    return value_.get();
}

ShippingPtr XMLPair::releaseKey()
{
    // Clearing the roles keeps getChild and makeChild from reaching the released key; keyCount_
    // keeps its value.
    keyRoles_ = Roles();
    return std::move(key_);
}

ShippingPtr XMLPair::releaseValue()
{
    valueRoles_ = Roles();
    return std::move(value_);
}

std::uint64_t XMLPair::getChildCount() const
{
    return keyCount_ + valueCount_;
}

bool XMLPair::hasAttributes() const
{
    return true;
}

ShippingPtr XMLPair::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Indexes below keyCount_ go to the key, and the rest go to the value shifted down: with
    // keyCount_ 1, index 3 becomes the value's child 2.
    const bool ofKey = index < keyCount_;
    const Roles& roles = ofKey ? keyRoles_ : valueRoles_;
    const std::uint64_t childIndex = ofKey ? index : index - keyCount_;
    if (roles.container != nullptr)
        return roles.container->makeChild(childIndex, attributesOnly);
    if (roles.unit != nullptr)
        return std::make_unique<XMLUnitProxy>(roles.unit);
    // A node that is neither a container nor a unit yields no child.
    return nullptr;
}

const char* XMLPair::getTag() const
{
    if (tag_ != nullptr)
        return tag_;
    return valueRoles_.element != nullptr ? valueRoles_.element->getTag() : nullptr;
}

const char* XMLPair::getPrefix() const
{
    if (prefix_ != nullptr)
        return prefix_;
    return valueRoles_.element != nullptr ? valueRoles_.element->getPrefix() : nullptr;
}

void XMLPair::resetValue()
{
    if (key_)
        key_->resetValue();
    if (value_)
        value_->resetValue();
}

bool XMLPair::readEmpty()
{
    // Both parts are called even when the first refuses, and a missing part counts as done.
    bool keyDone = !key_ || key_->readEmpty();
    bool valueDone = !value_ || value_->readEmpty();
    return keyDone && valueDone;
}

bool XMLPair::finishRead()
{
    bool keyDone = !key_ || key_->finishRead();
    bool valueDone = !value_ || value_->finishRead();
    return keyDone && valueDone;
}

}  // namespace orvanta
