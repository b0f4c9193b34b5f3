#pragma once

// A panel of the add-on's dialogs over a host dialog resource. Panels are
// registered by their host dialog id in a global registry, so that host
// dialog notifications can find the panel they belong to.

#include <cstdint>

namespace orvanta {

class DialogControl;

/// The base of dialogs and tab panels.
class InterfacePanel {
public:
    /// A panel of the host dialog dialogId, registered while the registry exists.
    explicit InterfacePanel(std::int16_t dialogId);
    /// Leaves the registry.
    virtual ~InterfacePanel();

    InterfacePanel(const InterfacePanel&) = delete;
    InterfacePanel& operator=(const InterfacePanel&) = delete;

    /// Answers the host dialog id.
    std::int16_t getDialogId() const { return dialogId; }
    /// Answers the control that owns the item, or null.
    virtual DialogControl* findControl(std::int16_t itemId) const;

    /// Makes the global panel registry (empty).
    static void createRegistry();
    /// Deletes the global panel registry; panels alive stay unregistered.
    static void deleteRegistry();
    /// Answers whether the registry exists.
    static bool hasRegistry();
    /// Answers the registered panel of a host dialog id, or null.
    static InterfacePanel* findPanel(std::int16_t dialogId);

private:
    std::int16_t dialogId;
};

}  // namespace orvanta
