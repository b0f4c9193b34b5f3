#pragma once

#include "interface/AttributeMenu.h"

namespace orvanta {

/// The host's chooser of composites (its host item holds the negative index).
class CompositeMenu : public AttributeMenu {
public:
    /// The menu on link's item.
    explicit CompositeMenu(const ControlLink& link) : AttributeMenu(link) {}

    /// A copy sharing the host item.
    std::unique_ptr<DialogControl> clone() const override { return std::make_unique<CompositeMenu>(*this); }
    /// The negative of the item's integer.
    std::int32_t getInt() const override { return -readItemValue(); }
    /// Writes (-value) rem 255.
    void setInt(std::int32_t value) override { writeItemValue((-value) % 255); }
    /// Answers 5.
    std::int16_t getAttributeType() const override { return 5; }
    /// Answers 15.
    std::int32_t getControlType() const override { return 15; }
};

}  // namespace orvanta
