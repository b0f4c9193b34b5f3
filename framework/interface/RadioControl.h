#pragma once

#include "interface/TypedControl.h"

#include <vector>

namespace DG {
class RadioButton;
}

namespace orvanta {

/// A group of radio buttons as one control, kind 'RDIO': its value is the
/// index of the checked button (a MenuSetting with an empty text). Each
/// button index is bound to its item explicitly; unbound entries hold 0.
class RadioControl : public TypedControl<RadioControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'RDIO';

    /// A group of count buttons of the host group number, the first on
    /// firstButton's item; the others are bound later.
    RadioControl(const ControlLink& firstButton, std::int16_t count, std::int16_t group);
    RadioControl(const RadioControl& other);
    ~RadioControl() override;

    /// The link with the item id of index.
    ControlLink getLink(std::int16_t index = 0) const override;
    /// The item id of index (-1 counts as 0); -1 for other indices.
    std::int16_t getItemId(std::int16_t index = 0) const override;
    /// Whether the item is one of the bound buttons (0 and -1 never are).
    bool ownsItem(std::int16_t itemId) const override;
    /// The index of the group's checked button, -1 when none of ours.
    std::int16_t getSelected(std::int16_t from = 0) const override;
    /// For a valid index whether its button is checked.
    bool isSelected(std::int16_t index) const override;
    /// A new MenuSetting: the checked index and an empty text.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Binds the button of index to link's item (index 0: the control).
    void bind(const ControlLink& link, std::int16_t index = 0) override;
    /// Gives the button of index its item id (index 0: the control).
    void setItemId(std::int16_t itemId, std::int16_t index = 0) override;
    /// Appends or deletes entries to reach itemCount; answers true.
    bool setItemCount(std::int16_t itemCount, std::int16_t valueCount) override;
    /// Checks the button of the setting's integer.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// For valid indices sets the button's text.
    void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// For valid indices and a non-empty image sets the button's picture.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new RadioControl::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes one host button per entry.
    void attach(DG::Panel& panel) override;
    /// Drops the host buttons.
    void detach() override;

    /// For a valid entry index sets its button's value to 1 or 0.
    virtual void setChecked(bool checked, std::int16_t index);
    /// Appends count unbound entries.
    virtual bool appendItems(std::int16_t count);
    /// Removes count entries from from (cut to the end); false when negative.
    virtual bool deleteItems(std::int16_t from, std::int16_t count);
    /// Inserts count unbound entries before at; false for a negative count,
    /// a position outside 0 to the number of entries or more than
    /// MaxItemCount entries in all.
    virtual bool insertItems(std::int16_t at, std::int16_t count);

    /// Answers the host group number.
    std::int16_t getGroup() const { return group; }
    /// Answers the number of entries.
    std::int16_t getEntryCount() const { return static_cast<std::int16_t>(buttonIds.size()); }
    /// Answers the host buttons made by attach.
    const std::vector<std::shared_ptr<DG::RadioButton>>& getHostButtons() const { return hostButtons; }

    class Observer;

private:
    bool isEntry(std::int16_t index) const;

    std::int16_t group;
    std::vector<std::int16_t> buttonIds;
    std::vector<std::shared_ptr<DG::RadioButton>> hostButtons;
};

}  // namespace orvanta
