#pragma once

// An XML list element that owns its items: each item is written as a child
// element, and each child element of the item tag read becomes a new item.

#include "persistence/XMLArray.h"
#include "persistence/XMLAssemblyProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// An owning list of Items (XMLAssemblies) shipped as child elements of
/// itemTag. The proxies that ship the items carry proxyTag, or the items'
/// own tag when it is null.
template <class Item>
class XMLOwningList : public std::vector<std::unique_ptr<Item>>, public XMLArray {
public:
    /// Answers the number of items.
    std::uint64_t getChildCount() const override { return this->size(); }
    /// Answers the item at index; null for attributes or past the end.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        if (attributesOnly || index >= this->size())
            return nullptr;
        return std::make_unique<XMLAssemblyProxy>((*this)[index].get(), proxyTag);
    }
    /// The item tag appends a new empty item and reads into it; null for other tags.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        if (!(tag == itemTag))
            return nullptr;
        this->push_back(std::make_unique<Item>());
        return std::make_unique<XMLAssemblyProxy>(this->back().get(), proxyTag);
    }
    /// Deletes every item.
    void resetValue() override { std::vector<std::unique_ptr<Item>>::clear(); }

protected:
    /// An empty list reading items of itemTag (both tags constant texts).
    XMLOwningList(const char* itemTag, const char* proxyTag) : itemTag(itemTag), proxyTag(proxyTag) {}
    /// A list of clones of other's items.
    XMLOwningList(const XMLOwningList& other)
        : Shipping(other), ShippingArray(other), XMLShipping(other), std::vector<std::unique_ptr<Item>>(),
          XMLArray(other), itemTag(other.itemTag), proxyTag(other.proxyTag)
    {
        for (const auto& item : other)
            this->push_back(item->clone());
    }
    XMLOwningList& operator=(const XMLOwningList&) = delete;
    ~XMLOwningList() override = default;

private:
    const char* itemTag;
    const char* proxyTag;
};

}  // namespace orvanta
