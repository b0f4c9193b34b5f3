#pragma once

#include "interface/HostItemControl.h"
#include "interface/ValuelessControl.h"

namespace DG {
class Button;
}

namespace orvanta {

class Button;
extern template class HostItemControl<Button, DG::Button, ValuelessControl>;

/// A push button, kind 'BTTN'. Its click is an ActionEvent (method 0); in a
/// modal dialog the buttons of items 1 and 2 accept and cancel it.
class Button : public HostItemControl<Button, DG::Button, ValuelessControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'BTTN';

    /// A button of link (one item, one value).
    explicit Button(const ControlLink& link);
    Button(const Button& other);
    ~Button() override;

    /// For valid indices the host text of the item, else empty.
    String getText(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices the host picture of the item, else the empty image.
    Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices sets the host text of the item.
    void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// For valid indices and a non-empty image sets the host picture.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new Button::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    class Observer;
};

}  // namespace orvanta
