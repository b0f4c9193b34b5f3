#pragma once

// What the controls over one host item of their own class do alike: make
// the item at the first item id on attach, drop it on detach, and hand it to
// their observers.

#include "interface/TypedControl.h"

#include <memory>

namespace orvanta {

/// A control of class Self (see TypedControl) over one host item of class
/// HostItem. Making the item needs HostItem complete, so each Self's header
/// declares the instantiation extern and its source, which includes the host
/// item's header, instantiates it.
template <class Self, class HostItem, class Base = DialogControl>
class HostItemControl : public TypedControl<Self, Base> {
public:
    /// Makes the host item over the first item id on panel.
    void attach(DG::Panel& panel) override;
    /// Drops the host item.
    void detach() override;

    /// Answers the host item, or null.
    HostItem* getHostItem() const { return hostItem.get(); }

protected:
    using TypedControl<Self, Base>::TypedControl;

    /// The host item while attached; copies share it.
    std::shared_ptr<HostItem> hostItem;
};

template <class Self, class HostItem, class Base>
void HostItemControl<Self, HostItem, Base>::attach(DG::Panel& panel)
{
    hostItem = std::make_shared<HostItem>(panel, this->getItemId(0));
}

template <class Self, class HostItem, class Base>
void HostItemControl<Self, HostItem, Base>::detach()
{
    hostItem.reset();
}

}  // namespace orvanta
