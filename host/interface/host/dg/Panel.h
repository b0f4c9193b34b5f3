#pragma once

// The dialog library's panel (the base of dialogs, palettes and tab pages)
// and the observer of a panel with what it is told. A panel object owns one
// dialog of the stand-in's model from construction to destruction.

#include "host/dg/DialogItem.h"
#include "host/dg/DialogTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace DG {

class PanelObserver;

/// The notification that a panel opened.
struct PanelOpenEvent {
    std::int16_t panelId = 0;
};

/// The request to close a panel: with OK (accepted) or otherwise (Cancel,
/// the close box).
struct PanelCloseRequestEvent {
    std::int16_t panelId = 0;
    bool accepted = false;
    /// Answers whether the request closes with OK.
    bool IsAccepted() const { return accepted; }
};

/// The notification that a panel closed.
struct PanelCloseEvent {
    std::int16_t panelId = 0;
    bool accepted = false;
    /// Answers whether it closed with OK.
    bool IsAccepted() const { return accepted; }
};

/// The notification that the user resizes a panel: entered (before the
/// first change), resized (the change), exited (after the last).
struct PanelResizeEvent {
    std::int16_t panelId = 0;
    bool userResize = true;
    /// The change of the client size since the previous notification.
    std::int16_t horizontalChange = 0;
    std::int16_t verticalChange = 0;
    /// Answers whether the user resizes (not the program).
    bool IsUserResize() const { return userResize; }
    /// Answers the horizontal change.
    std::int16_t GetHorizontalChange() const { return horizontalChange; }
    /// Answers the vertical change.
    std::int16_t GetVerticalChange() const { return verticalChange; }
};

/// The notification that a registered hot key was pressed.
struct PanelHotKeyEvent {
    std::int16_t panelId = 0;
    /// The id RegisterHotKey answered.
    std::int16_t keyId = 0;
    /// Answers the hot key's id.
    std::int16_t GetKeyId() const { return keyId; }
};

/// The notification that something is dragged over or dropped on a panel.
struct PanelDropEvent {
    std::int16_t panelId = 0;
    /// Where, in screen coordinates.
    std::int16_t x = 0;
    std::int16_t y = 0;
};

/// A panel of the dialog library.
class Panel {
public:
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    /// Drops the panel's dialog from the model.
    virtual ~Panel();

    /// Answers the host dialog id, 0 when the panel could not be made.
    std::int16_t GetId() const { return id; }
    /// Answers whether the panel exists in the model.
    bool IsValid() const;
    /// Answers the item object for itemId: the latest live object made for
    /// it, or one the panel keeps; null when the panel has no such item.
    DialogItem* GetItem(std::int16_t itemId) const;
    /// Answers the number of items.
    std::int16_t GetItemCount() const;

    /// Attaches observer; attaching it twice changes nothing.
    void Attach(PanelObserver& observer);
    /// Detaches observer.
    void Detach(PanelObserver& observer);

    /// Answers the scale factor between client units and pixels (1 here
    /// unless a test sets another).
    double GetScaleFactor() const;
    /// Answers the client width in dialog units.
    std::int16_t GetClientWidth() const;
    /// Answers the client height in dialog units.
    std::int16_t GetClientHeight() const;
    /// Sets the client size; fixPoint names the corner that stays (passed
    /// as given, the stand-in keeps the top left), keepOld is ignored.
    void SetClientSize(std::int16_t width, std::int16_t height, std::int16_t fixPoint = 0, bool keepOld = false);
    /// Answers the frame width in pixels (client width scaled plus the border).
    std::int16_t GetFrameWidth() const;
    /// Answers the frame height in pixels (client height scaled plus border and title).
    std::int16_t GetFrameHeight() const;
    /// Sets the frame size in pixels; fixPoint and keepOld as for SetClientSize.
    void SetFrameSize(std::int16_t width, std::int16_t height, std::int16_t fixPoint = 0, bool keepOld = false);
    /// Gives the client minimum size.
    void GetMinClientSize(std::int16_t* width, std::int16_t* height) const;
    /// Sets the client minimum size.
    void SetMinClientSize(std::int16_t width, std::int16_t height);
    /// Gives the frame minimum size in pixels.
    void GetMinFrameSize(std::int16_t* width, std::int16_t* height) const;
    /// Sets the frame minimum size in pixels.
    void SetMinFrameSize(std::int16_t width, std::int16_t height);
    /// Asks for drag-and-drop notifications.
    void EnableDragAndDrop();
    /// Redraws the panel (nothing to see here).
    void Redraw();

    /// The border of a frame around the client area, in pixels.
    static constexpr std::int16_t FrameBorder = 8;
    /// The title bar above the client area, in pixels.
    static constexpr std::int16_t TitleHeight = 31;

protected:
    /// A panel over the dialog of the model with id (0: none).
    explicit Panel(std::int16_t id);

private:
    std::int16_t id;
    mutable std::vector<std::unique_ptr<DialogItem>> keptItems;
};

/// Told what happens to a panel; every handler does nothing unless overridden.
class PanelObserver {
public:
    PanelObserver() = default;
    PanelObserver(const PanelObserver&) = delete;
    PanelObserver& operator=(const PanelObserver&) = delete;
    /// Detaches itself from every panel.
    virtual ~PanelObserver();

    /// The panel opened (a modal dialog's run began, a palette began its event processing).
    virtual void PanelOpened(const PanelOpenEvent& /*event*/) {}
    /// The panel is asked to close; *accepted (true on entry) false keeps it open.
    virtual void PanelCloseRequested(const PanelCloseRequestEvent& /*event*/, bool* /*accepted*/) {}
    /// The panel closed.
    virtual void PanelClosed(const PanelCloseEvent& /*event*/) {}
    /// The user starts resizing the panel.
    virtual void PanelResizeEntered(const PanelResizeEvent& /*event*/) {}
    /// The panel's size changed.
    virtual void PanelResized(const PanelResizeEvent& /*event*/) {}
    /// The user ended resizing the panel.
    virtual void PanelResizeExited(const PanelResizeEvent& /*event*/) {}
    /// A registered hot key was pressed; set *processed (false on entry) when handled.
    virtual void PanelHotkeyPressed(const PanelHotKeyEvent& /*event*/, bool* /*processed*/) {}
    /// A drag entered the panel; *effect and *handled are the answer.
    virtual void PanelDragEntered(const PanelDropEvent& /*event*/, std::int16_t* /*effect*/, bool* /*handled*/) {}
    /// A drag moved over the panel.
    virtual void PanelDragOver(const PanelDropEvent& /*event*/, std::int16_t* /*effect*/, bool* /*handled*/) {}
    /// Something was dropped on the panel.
    virtual void PanelDropped(const PanelDropEvent& /*event*/, std::int16_t* /*effect*/, bool* /*handled*/) {}
};

}  // namespace DG

/// Gives the rectangle of the main monitor (the monitor of the empty
/// rectangle at the origin) in pixels: 0, 0, 1920, 1080 unless a test set
/// another (DG::Testing::SetMonitorRect).
void DGGetMonitorRect(std::int16_t* left, std::int16_t* top, std::int16_t* right, std::int16_t* bottom);
