#pragma once

// The owner-drawn user item (kind 'RNDR'): it draws nothing itself; it turns
// the item's clicks, mouse moves, wheel turns, paints and drags into events
// for its subscribers, keeps where the mouse last was, and carries the
// drawing context its painters draw through.

#include "interface/HostItemControl.h"
#include "interface/ValuelessControl.h"

#include <memory>

namespace DG {
class UserItem;
}

namespace orvanta {

class RenderContext;

class RenderControl;
extern template class HostItemControl<RenderControl, DG::UserItem, ValuelessControl>;

/// A render control.
class RenderControl : public HostItemControl<RenderControl, DG::UserItem, ValuelessControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'RNDR';
    /// The modifier flags of the mouse record and of lastModifiers.
    static constexpr std::int32_t CommandKey = 1;
    static constexpr std::int32_t OptionKey = 2;
    static constexpr std::int32_t ShiftKey = 4;
    /// The button flags of the mouse record and of lastButtons.
    static constexpr std::int32_t LeftButton = 1;
    static constexpr std::int32_t RightButton = 2;
    static constexpr std::int32_t WheelButton = 4;

    /// A control of link (one item, one value) with a new drawing context;
    /// turns on the item's mouse-move, wheel and drag notifications.
    explicit RenderControl(const ControlLink& link);
    /// A copy sharing the drawing context and the host item.
    RenderControl(const RenderControl& other);
    ~RenderControl() override;

    /// Notes the mouse record of a click or mouse move (position, modifiers,
    /// buttons), then publishes the event; answers whether it was handled.
    bool publish(const Event& event) override;
    /// Asks the host to repaint the item.
    void redraw(std::int16_t index = 0) override;
    /// Answers the drawing context (owned by the control).
    RenderContext* getRenderContext() override;
    /// Grows the item, then repaints it.
    void growBy(const ScreenPoint& delta, std::int16_t index = 0) override;
    /// Moves and grows the item, then repaints it.
    void moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index = 0) override;
    /// Nothing.
    void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Nothing.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new RenderControl::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    /// Answers where the mouse last clicked or moved, in item pixels.
    const ScreenPoint& getLastMousePosition() const { return lastMousePosition; }
    /// Answers the modifier flags of that mouse event.
    std::int32_t getLastModifiers() const { return lastModifiers; }
    /// Answers the button flags of that mouse event.
    std::int32_t getLastButtons() const { return lastButtons; }

    class Observer;

private:
    std::shared_ptr<RenderContext> drawingContext;
    ScreenPoint lastMousePosition;
    std::int32_t lastModifiers = 0;
    std::int32_t lastButtons = 0;
};

}  // namespace orvanta
