#pragma once

#include <cstdint>

#include "foundation/String.h"
#include "foundation/SmallObject.h"
#include "persistence/Shipping.h"

namespace orvanta {

/// The common part of the container proxies: a child element that ships another container of
/// the XML kind Base (XMLAssembly, XMLArray or XMLMap) without owning it. Reading, writing and
/// resetting go to the target; the enabled flag is the proxy's own; its tag and prefix, when
/// given, replace the target's.
template <class Base>
class XMLContainerProxy : public Base, public SmallObject {
public:
    /// Proxies target (not owned); null tag or prefix means the target's own.
    explicit XMLContainerProxy(Base* target, const char* tag = nullptr, const char* prefix = nullptr)
        : target_(target), tag_(tag), prefix_(prefix)
    {
    }

    /// Answers the shipped object.
    Base* getTarget() const { return target_; }

    /// Forwarded to the target.
    ShippingPtr getChild(const String& tag, const String& prefix) override { return target_->getChild(tag, prefix); }
    /// Forwarded to the target.
    std::uint64_t getChildCount() const override { return target_->getChildCount(); }
    /// Forwarded to the target.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        return target_->makeChild(index, attributesOnly);
    }
    /// Answers true: the proxy writes whatever attributes the target hands out.
    bool hasAttributes() const override { return true; }
    /// Answers false.
    bool stopWriting() override { return false; }
    /// Forwarded to the target.
    void resetValue() override { target_->resetValue(); }
    /// Forwarded to the target.
    bool finishRead() override { return target_->finishRead(); }
    /// Forwarded to the target.
    bool readEmpty() override { return target_->readEmpty(); }
    /// Forwarded to the target.
    bool readText(const String& text) override { return target_->readText(text); }
    /// Answers the proxy's tag, else the target's.
    const char* getTag() const override { return tag_ != nullptr ? tag_ : target_->getTag(); }
    /// Answers the proxy's prefix, else the target's.
    const char* getPrefix() const override { return prefix_ != nullptr ? prefix_ : target_->getPrefix(); }
    /// Stores the proxy's tag.
    void setTag(const char* tag) override { tag_ = tag; }

protected:
    Base* target_;

private:
    const char* tag_;
    const char* prefix_;
};

}  // namespace orvanta
