#pragma once

// The menu "Halden Tools" > "Shortcut".

#include "runtime/MenuSubscriber.h"

namespace shortcut {

/// The subscriber of the Shortcut menu (string lists 32500 and 32510).
class ShortcutMenu : public orvanta::MenuSubscriber {
public:
    /// The address of the add-on's help page.
    static constexpr const char* HelpAddress = "https://www.haldentools.com/support/shortcut";

    ShortcutMenu();

    /// Item 1 publishes ('SCPR','RIPE') and answers what publishing answers;
    /// item 3 opens the help page; others do nothing. Only item 1 can answer true.
    bool handle(const orvanta::MenuEvent& event) override;
};

}  // namespace shortcut
