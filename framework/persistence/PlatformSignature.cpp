/*
 * Ships a host kind and a 16-bit version as the two attribute-only children of one element.
 * childTags gives each child index its tag, getChild maps a tag back to that index, and makeChild
 * hands the member's address to a proxy. A zero value disables its proxy, which leaves that
 * attribute out. Equality and ordering look only at host kind and version, never at the tag.
 */
#include "persistence/PlatformSignature.h"

#include <array>

#include "foundation/Formatting.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLUnitProxy.h"

namespace orvanta {

namespace {

constexpr std::array<const char*, 2> childTags = {"host", "version"};

}  // namespace

PlatformSignature::PlatformSignature(const HostType& host, std::int16_t version, const char* tag)
    : host_(host), version_(version), tag_(tag)
{
    // Sets the host's attribute flag; clone goes through this constructor too, so its copies get
    // the flag as well.
    host_.setAttribute(true);
}

PlatformSignature::PlatformSignature(const PlatformSignature& other)
    : Shipping(other), ShippingAssembly(other), XMLShipping(other), XMLAssembly(other), host_(other.host_),
      version_(other.version_), tag_(other.tag_)
{
}

PlatformSignature& PlatformSignature::operator=(const PlatformSignature& other)
{
    if (this != &other) {
        Shipping::operator=(other);
        host_ = other.host_;
        version_ = other.version_;
        tag_ = other.tag_;
    }
    return *this;
}

ShippingPtr PlatformSignature::getChild(const String& tag, const String&)
{
    for (std::size_t index = 0; index < childTags.size(); ++index) {
        // The tag's position in childTags is the child index, and the lookup always asks for
        // attributes, since makeChild answers nothing otherwise.
        if (tag == childTags[index])
            return makeChild(index, true);
    }
    return nullptr;
}

std::unique_ptr<PlatformSignature> PlatformSignature::clone() const
{
    // The new host is built from the kind alone, so it carries only what HostType(kind) and this
    // constructor give it.
    return std::make_unique<PlatformSignature>(HostType(host_.getKind()), version_, tag_);
}

bool PlatformSignature::matches(const PlatformSignature& other) const
{
    return host_.getKind() == other.host_.getKind() && version_ == other.version_;
}

String PlatformSignature::getText() const
{
    String text = host_.getText();
    text += " ";
    text += toString(static_cast<short>(version_));
    return text;
}

bool PlatformSignature::operator<(const PlatformSignature& other) const
{
    // Host kind decides first: kind 1 with version 30 sorts before kind 2 with version 10.
    if (host_.getKind() != other.host_.getKind())
        return host_.getKind() < other.host_.getKind();
    return version_ < other.version_;
}

const HostType& PlatformSignature::getHost() const
{
    return host_;
}

std::int16_t PlatformSignature::getVersion() const
{
    return version_;
}

const char* PlatformSignature::getTag() const
{
    return tag_ != nullptr ? tag_ : "signature";
}

std::uint64_t PlatformSignature::getChildCount() const
{
    return childTags.size();
}

ShippingPtr PlatformSignature::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Both children exist only in the attribute pass.
    if (!attributesOnly)
        return nullptr;
    if (index == 0) {
        auto host = std::make_unique<XMLUnitProxy>(&host_);
        // Kind 0 disables the proxy, so a reset signature writes no host attribute.
        host->setEnabled(host_.getKind() != 0);
        return host;
    }
    if (index == 1) {
        auto version = std::make_unique<XMLTypeProxy<std::int16_t>>(&version_, childTags[1], true);
        version->setEnabled(version_ != 0);
        return version;
    }
    return nullptr;
}

void PlatformSignature::resetValue()
{
    host_.setKind(0);
    version_ = 0;
}

}  // namespace orvanta
