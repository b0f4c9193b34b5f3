#pragma once

// The observer of an open host panel. It knows its panel by serial number
// only and looks it up afresh for every notification, doing nothing when the
// panel is gone; drags, hot keys and resizes become interface events of item
// 0 sent through the panel's broadcastEvent.

#include "host/dg/Panel.h"

#include <cstdint>

namespace orvanta {

class InterfacePanel;

/// The host panel observer of a framework panel.
class InterfacePanelObserver : public DG::PanelObserver {
public:
    /// The observer of the panel of serial.
    explicit InterfacePanelObserver(std::int32_t serial) : serial(serial) {}
    ~InterfacePanelObserver() override;

    /// A DropEvent of drag code 4.
    void PanelDragEntered(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled) override;
    /// A DropEvent of drag code 5.
    void PanelDragOver(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled) override;
    /// A DropEvent of drag code 7.
    void PanelDropped(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled) override;
    /// A DialogEvent of method 11 with the hot-key id; processed when a
    /// subscriber answers non-zero.
    void PanelHotkeyPressed(const DG::PanelHotKeyEvent& event, bool* processed) override;
    /// A ResizeEvent of phase 0.
    void PanelResizeEntered(const DG::PanelResizeEvent& event) override;
    /// A ResizeEvent of phase 1.
    void PanelResized(const DG::PanelResizeEvent& event) override;
    /// A ResizeEvent of phase 2.
    void PanelResizeExited(const DG::PanelResizeEvent& event) override;

    /// Answers the panel's serial.
    std::int32_t getSerial() const { return serial; }

protected:
    /// Answers the panel, or null when it is gone.
    InterfacePanel* findPanel() const;

private:
    void drag(const DG::PanelDropEvent& event, std::int16_t dragCode, std::int16_t* effect, bool* handled);
    void resize(const DG::PanelResizeEvent& event, std::int16_t phase);

    std::int32_t serial;
};

}  // namespace orvanta
