#pragma once

// The host's attribute chooser in a dialog: a user-control item handed to
// the host, which shows its pop-up of one attribute type; the item's integer
// is the chosen attribute's index in the form of the menu's kind.

#include "attributes/AttributeLink.h"
#include "interface/CustomControl.h"

namespace orvanta {

/// The base of the attribute menus.
class AttributeMenu : public CustomControl {
public:
    /// The menu on link's item.
    explicit AttributeMenu(const ControlLink& link);
    AttributeMenu(const AttributeMenu& other) = default;
    ~AttributeMenu() override;

    /// Publishes the event; when it is the dialog's opening (method 1) then
    /// hands the item to the host. Answers the publish result.
    bool publish(const Event& event) override;
    /// Sets the index of a link of the menu's attribute type; others are ignored.
    virtual void setAttribute(const AttributeLink& link);
    /// Answers the chosen attribute (the current project's).
    virtual AttributeLink getAttribute() const;
    /// Hands the item to the host as its attribute pop-up ('SUCC').
    virtual void attachToHost();
    /// Answers the attribute type code.
    virtual std::int16_t getAttributeType() const = 0;
    /// Answers the host user-control type.
    virtual std::int32_t getControlType() const = 0;
};

}  // namespace orvanta
