#pragma once

#include "interface/HostItemControl.h"
#include "interface/ValuelessControl.h"

namespace DG {
class IconItem;
}

namespace orvanta {

class Icon;
extern template class HostItemControl<Icon, DG::IconItem, ValuelessControl>;

/// A clickable picture, kind 'ICON', without a value: a click is an
/// ActionEvent of method 0, a double click one of method 5.
class Icon : public HostItemControl<Icon, DG::IconItem, ValuelessControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'ICON';

    /// An icon of link (one item, one value).
    explicit Icon(const ControlLink& link);
    Icon(const Icon& other);
    ~Icon() override;

    /// For valid indices the item's picture; else the empty image.
    Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices and a non-empty image sets the item's picture.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new Icon::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    class Observer;
};

}  // namespace orvanta
