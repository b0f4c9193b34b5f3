#pragma once

#include "interface/HostItemControl.h"

namespace UC {
class RollDown;
}

namespace orvanta {

class Rolldown;
extern template class HostItemControl<Rolldown, UC::RollDown>;

/// A collapsible section header over the host's roll-down, kind 'RLDN': its
/// value is its open state; a toggle by the user is an ItemEvent (method 6).
class Rolldown : public HostItemControl<Rolldown, UC::RollDown> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'RLDN';

    /// A roll-down of link (one item, one value).
    explicit Rolldown(const ControlLink& link);
    Rolldown(const Rolldown& other);
    ~Rolldown() override;

    /// Answers whether it is open (any index).
    bool isSelected(std::int16_t index) const override;
    /// For valid indices a new BooleanSetting of the open state; else null.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices the roll-down's icon; else the empty image.
    Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Sets the roll-down's font flags.
    void setFont(std::int32_t flags) override;
    /// For valid indices opens it when the setting's integer is not 0.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// For valid indices and a non-empty image sets the roll-down's icon.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new Rolldown::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    /// Answers the width of the icon field.
    virtual std::int16_t getIconFieldWidth() const;
    /// Answers whether style bit 1 is set.
    virtual bool isStyle1Set() const;
    /// Answers the title.
    virtual String getTitle() const;
    /// Answers whether style bit 2 is clear.
    virtual bool isStyle2Clear() const;
    /// Answers whether style bit 4 is clear.
    virtual bool isStyle4Clear() const;
    /// Sets the width of the icon field.
    virtual void setIconFieldWidth(std::int16_t width);
    /// Sets the title.
    virtual void setTitle(const String& text);
    /// Sets (true) or clears style bit 1.
    virtual void setStyle1(bool flag);
    /// Clears (true) or sets style bit 2.
    virtual void setStyle2Clear(bool flag);
    /// For a valid index opens (true) or closes it.
    virtual void setOpen(bool open, std::int16_t index = 0);
    /// Sets (true) or clears style bit 4.
    virtual void setStyle4(bool flag);

    class Observer;

private:
    std::int16_t readStyle() const;
    void changeStyle(std::int16_t bit, bool set);
};

}  // namespace orvanta
