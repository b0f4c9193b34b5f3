#pragma once

#include "interface/TypedControl.h"

namespace DG {
class Button;
}

namespace orvanta {

/// A push button, kind 'BTTN'. Its click is an ActionEvent (method 0); in a
/// modal dialog the buttons of items 1 and 2 accept and cancel it.
class Button : public TypedControl<Button> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'BTTN';

    /// A button of link (one item, one value).
    explicit Button(const ControlLink& link);
    Button(const Button& other);
    ~Button() override;

    /// Null: a button has no value.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Nothing.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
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
    /// Makes the host button.
    void attach(DG::Panel& panel) override;
    /// Drops the host button.
    void detach() override;

    /// Answers the host button, or null.
    DG::Button* getHostItem() const { return hostItem.get(); }

    class Observer;

private:
    std::shared_ptr<DG::Button> hostItem;
};

}  // namespace orvanta
