#pragma once

#include "interface/AttributeMenu.h"

namespace orvanta {

/// The host's chooser of building materials.
class BuildingMaterialMenu : public AttributeMenu {
public:
    /// The menu on link's item.
    explicit BuildingMaterialMenu(const ControlLink& link) : AttributeMenu(link) {}

    /// A copy sharing the host item.
    std::unique_ptr<DialogControl> clone() const override { return std::make_unique<BuildingMaterialMenu>(*this); }
    /// Writes value rem 255 (255 becomes 0).
    void setInt(std::int32_t value) override { writeItemValue(value % 255); }
    /// Answers 17.
    std::int16_t getAttributeType() const override { return 17; }
    /// Answers 28.
    std::int32_t getControlType() const override { return 28; }
};

}  // namespace orvanta
