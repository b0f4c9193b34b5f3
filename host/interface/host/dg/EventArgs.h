#pragma once

// Argument records of the dialog library's notifications that the program
// fills and hands on to its own event subscribers. Value-initialise them
// ("DragDropEventArg arg{};") to clear them.

#include <cstdint>

namespace DG {

/// A drag-and-drop record.
struct DragDropEventArg {
    /// 0 starting, 1 started, 2 ended, 4 entered, 5 moved, 6 left, 7 dropped.
    std::int16_t dragCode = 0;
    /// The drop effect.
    std::int16_t effect = 0;
    /// A further value the program may write.
    std::int16_t extraValue = 0;
    /// Target position relative to the panel or item.
    std::int16_t targetX = 0;
    std::int16_t targetY = 0;
    /// Lists and tree views: the insert position (a row, or a tree item) and
    /// the position relative to it.
    std::int32_t insertPosition = 0;
    std::int16_t relativePosition = 0;
    /// Whether a drag menu is asked for.
    bool dragMenu = false;
    /// Drags out of a user item: the drag format the host asks for.
    std::int32_t requestedFormat = 0;
};

/// A panel resize record.
struct ResizeEventArg {
    /// 0 resize started, 1 resized, 2 resize ended.
    std::int16_t phase = 0;
    bool userResize = false;
    std::int16_t horizontalChange = 0;
    std::int16_t verticalChange = 0;
};

/// A list header record (header items count from 1).
struct ListBoxHeaderEventArg {
    std::int16_t phase = 0;
    std::int16_t headerItem = 0;
    std::int16_t secondItem = 0;
    std::int16_t sizeChange = 0;
};

/// A mouse record of a click on a list row.
struct ListBoxItemMouseEventArg {
    std::int16_t mouseOffsetX = 0;
    std::int16_t mouseOffsetY = 0;
    /// 1 command, 2 option, 4 shift (the first held of these).
    std::int16_t modifiers = 0;
};

/// A mouse wheel record.
struct WheelEventArg {
    std::int16_t phase = 0;
    std::int16_t itemId = 0;
    std::int16_t mouseOffsetX = 0;
    std::int16_t mouseOffsetY = 0;
    std::int16_t horizontalTrack = 0;
    std::int16_t verticalTrack = 0;
    /// 1 command, 2 option, 4 shift.
    std::int16_t modifiers = 0;
};

/// A splitter drag record.
struct SplitterDragEventArg {
    std::int16_t phase = 0;
    std::int16_t position = 0;
};

}  // namespace DG
