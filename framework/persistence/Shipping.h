#pragma once

#include <memory>

namespace orvanta {

class String;
class Shipping;

/// Owning pointer to a node of a shipping tree; nodes are deleted through their Shipping role.
using ShippingPtr = std::unique_ptr<Shipping>;

/// What every node of a shipping tree does: enabled flag, reset to defaults and text input.
/// The naming of the node (tag and prefix) is the other role, XMLShipping.
class Shipping {
public:
    Shipping() = default;
    Shipping(const Shipping&) = default;
    Shipping& operator=(const Shipping&) = default;
    virtual ~Shipping();

    /// Stores the enabled flag; a disabled child is neither written as attribute nor as element.
    virtual void setEnabled(bool enabled);
    /// Puts the node back to its defaults (through resetValue unless a class replaces it).
    virtual void clear();
    /// Resets the bound value or the members to their defaults.
    virtual void resetValue() = 0;
    /// Called by the reader when the element has ended; false makes the read fail.
    virtual bool finishRead();
    /// Called by the reader, before finishRead, only when the element was written as an
    /// empty-element tag: a class whose attributes are required there refuses it with false.
    virtual bool readEmpty();
    /// Answers the enabled flag.
    virtual bool isEnabled() const;
    /// Takes the element's character data (references already decoded); false makes the read fail.
    virtual bool readText(const String& text) = 0;

private:
    bool enabled_ = true;
};

}  // namespace orvanta
