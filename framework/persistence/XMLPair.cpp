#include "persistence/XMLPair.h"

#include "foundation/String.h"
#include "persistence/XMLArray.h"
#include "persistence/XMLUnit.h"
#include "persistence/XMLUnitProxy.h"
#include "persistence/ShippingRole.h"

namespace orvanta {

namespace {

std::uint64_t countOf(const Shipping* node, std::uint64_t absent)
{
    if (node == nullptr)
        return absent;
    if (auto container = shippingRole<const ShippingContainer>(node))
        return container->getChildCount();
    return 1;
}

ShippingPtr childOf(Shipping* node, std::uint64_t index, bool attributesOnly)
{
    if (node == nullptr)
        return nullptr;
    if (auto container = shippingRole<ShippingContainer>(node))
        return container->makeChild(index, attributesOnly);
    if (auto unit = shippingRole<XMLUnit>(node))
        return std::make_unique<XMLUnitProxy>(unit);
    return nullptr;
}

bool sameText(const char* text, const String& other)
{
    return other == (text != nullptr ? text : "");
}

ShippingPtr lookUp(Shipping* node, const String& tag, const String& prefix)
{
    if (node == nullptr)
        return nullptr;
    if (auto unit = shippingRole<XMLUnit>(node)) {
        const char* unitPrefix = unit->getPrefix();
        bool prefixMatches = unitPrefix == nullptr || *unitPrefix == '\0' || sameText(unitPrefix, prefix);
        if (sameText(unit->getTag(), tag) && prefixMatches)
            return std::make_unique<XMLUnitProxy>(unit);
        return nullptr;
    }
    if (auto assembly = shippingRole<XMLAssembly>(node))
        return assembly->getChild(tag, prefix);
    if (auto array = shippingRole<XMLArray>(node))
        return array->getChild(tag, prefix);
    return nullptr;
}

}  // namespace

XMLPair::XMLPair(ShippingPtr key, ShippingPtr value, const char* tag, const char* prefix)
    : tag_(tag), prefix_(prefix), key_(std::move(key)), value_(std::move(value)), keyCount_(countOf(key_.get(), 0)),
      valueCount_(countOf(value_.get(), 1))
{
}

XMLPair::~XMLPair() = default;

ShippingPtr XMLPair::getChild(const String& tag, const String& prefix)
{
    if (ShippingPtr child = lookUp(key_.get(), tag, prefix))
        return child;
    return lookUp(value_.get(), tag, prefix);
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
    return std::move(key_);
}

ShippingPtr XMLPair::releaseValue()
{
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
    if (index < keyCount_)
        return childOf(key_.get(), index, attributesOnly);
    return childOf(value_.get(), index - keyCount_, attributesOnly);
}

const char* XMLPair::getTag() const
{
    if (tag_ != nullptr)
        return tag_;
    auto value = shippingRole<const XMLShipping>(value_.get());
    return value != nullptr ? value->getTag() : nullptr;
}

const char* XMLPair::getPrefix() const
{
    if (prefix_ != nullptr)
        return prefix_;
    auto value = shippingRole<const XMLShipping>(value_.get());
    return value != nullptr ? value->getPrefix() : nullptr;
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
