#pragma once

#include "attributes/Colour.h"
#include "interface/SingleText.h"

namespace DG {
class DialogItem;
}

namespace orvanta {

/// A label, kind 'STTX'. A click is an ActionEvent of method 0, a double
/// click one of method 5.
class StaticText : public SingleText {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'STTX';
    /// Alignments.
    static constexpr std::int32_t Left = 0;
    static constexpr std::int32_t Centre = 0x100;
    static constexpr std::int32_t Right = 0x200;

    /// A text of link with an alignment (one item, one value).
    explicit StaticText(const ControlLink& link, std::int32_t alignment = Left);
    StaticText(const StaticText& other);
    ~StaticText() override;

    /// A copy sharing the host item.
    std::unique_ptr<DialogControl> clone() const override;
    /// The font mapping of DialogControl, then the style's colour.
    void setTextStyle(const TextStyle& style, std::int16_t index = -1) override;
    /// Answers 'STTX'.
    std::uint32_t getKind() const override;
    /// A new StaticText::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host text of the alignment; none for another alignment.
    void attach(DG::Panel& panel) override;
    /// Drops the host text.
    void detach() override;
    /// For valid indices sets the host text colour.
    virtual void setTextColour(const Colour& colour, std::int16_t index = 0, std::int16_t valueIndex = 0);
    /// For valid indices sets the host background colour.
    virtual void setBackgroundColour(const Colour& colour, std::int16_t index = 0, std::int16_t valueIndex = 0);

    /// Answers the alignment.
    std::int32_t getAlignment() const { return alignment; }
    /// Answers the host item, or null.
    DG::DialogItem* getHostItem() const { return hostItem.get(); }

    class Observer;

private:
    std::int32_t alignment;
    std::shared_ptr<DG::DialogItem> hostItem;
};

}  // namespace orvanta
