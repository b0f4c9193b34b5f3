#pragma once

#include "interface/TypedControl.h"

namespace DG {
class IconItem;
}

namespace orvanta {

/// A clickable picture, kind 'ICON', without a value: a click is an
/// ActionEvent of method 0, a double click one of method 5.
class Icon : public TypedControl<Icon> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'ICON';

    /// An icon of link (one item, one value).
    explicit Icon(const ControlLink& link);
    Icon(const Icon& other);
    ~Icon() override;

    /// Null: an icon has no value.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices the item's picture; else the empty image.
    Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Nothing.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// For valid indices and a non-empty image sets the item's picture.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new Icon::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host icon item.
    void attach(DG::Panel& panel) override;
    /// Drops the host icon item.
    void detach() override;

    /// Answers the host icon item, or null.
    DG::IconItem* getHostItem() const { return hostItem.get(); }

    class Observer;

private:
    std::shared_ptr<DG::IconItem> hostItem;
};

}  // namespace orvanta
