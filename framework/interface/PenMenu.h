#pragma once

#include "interface/AttributeMenu.h"

namespace orvanta {

/// The host's chooser of pens.
class PenMenu : public AttributeMenu {
public:
    /// The menu on link's item.
    explicit PenMenu(const ControlLink& link) : AttributeMenu(link) {}

    /// A copy sharing the host item.
    std::unique_ptr<DialogControl> clone() const override { return std::make_unique<PenMenu>(*this); }
    /// Writes value rem 255 (255 becomes 0).
    void setInt(std::int32_t value) override { writeItemValue(value % 255); }
    /// Answers 1.
    std::int16_t getAttributeType() const override { return 1; }
    /// Answers 0.
    std::int32_t getControlType() const override { return 0; }
};

}  // namespace orvanta
