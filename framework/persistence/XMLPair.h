#pragma once

#include "foundation/SmallObject.h"
#include "persistence/XMLAssembly.h"

namespace orvanta {

class XMLArray;
class XMLUnit;

/// One map entry: a key node and a value node shipped as one element. The element is named by
/// the pair's tag, or the value's tag when the pair has none; its children are the key's
/// (or the key unit itself) followed by the value's (or the value unit itself).
class XMLPair : public XMLAssembly, public SmallObject {
public:
    /// Takes ownership of key and value (either may be null); tag and prefix may be null.
    XMLPair(ShippingPtr key, ShippingPtr value, const char* tag = nullptr, const char* prefix = nullptr);
    XMLPair(const XMLPair&) = delete;
    XMLPair& operator=(const XMLPair&) = delete;
    ~XMLPair() override;

    /// Looks for the tag in the key, then in the value; null when neither knows it.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Answers the key node (still owned by the pair), or null.
    virtual Shipping* getKey() const;
    /// Answers the value node (still owned by the pair), or null.
    virtual Shipping* getValue() const;
    /// Hands the key to the caller; the pair forgets it.
    virtual ShippingPtr releaseKey();
    /// Hands the value to the caller; the pair forgets it.
    virtual ShippingPtr releaseValue();

    /// Answers the key's child count (1 for a unit) plus the value's, fixed when the pair was made.
    std::uint64_t getChildCount() const override;
    /// Answers true.
    bool hasAttributes() const override;
    /// Answers the key's children first, then the value's; a unit is handed out through a unit proxy.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the pair's tag, else the value's.
    const char* getTag() const override;
    /// Answers the pair's prefix, else the value's.
    const char* getPrefix() const override;
    /// Resets the key and the value.
    void resetValue() override;
    /// True when both the key's and the value's finishRead are true.
    bool finishRead() override;
    bool readEmpty() override;

private:
    // The roles of a node, found once when the pair is made: a pair answers several children
    // of each entry read or written.
    struct Roles {
        XMLUnit* unit = nullptr;
        XMLAssembly* assembly = nullptr;
        XMLArray* array = nullptr;
        ShippingContainer* container = nullptr;
        // Only for the value, when the pair takes its tag or prefix from it.
        const XMLShipping* element = nullptr;
    };
    static Roles rolesOf(Shipping* node, bool named);

    const char* tag_;
    const char* prefix_;
    ShippingPtr key_;
    ShippingPtr value_;
    std::uint64_t keyCount_;
    std::uint64_t valueCount_;
    Roles keyRoles_;
    Roles valueRoles_;
};

}  // namespace orvanta
