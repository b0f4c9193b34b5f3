#pragma once

// The menu "Halden Tools" > "Migration".

#include "runtime/MenuSubscriber.h"

namespace migration {

/// The subscriber of the Migration menu (string lists 32500 and 32510): each
/// command publishes the event of its tool.
class MigrationMenu : public orvanta::MenuSubscriber {
public:
    /// The menu's string list.
    static constexpr std::int16_t MenuStrings = 32500;
    /// The prompts' string list.
    static constexpr std::uint16_t PromptStrings = 32510;
    /// The string list holding the help page's address (item 1).
    static constexpr std::int32_t HelpStrings = 32540;

    MigrationMenu();

    /// Items 1, 2, 4 and 5 publish ('MGRE','MROE'), ('MGRE','MRAE'),
    /// ('MGRE','EOME') and ('MGRE','EAME') and answer what publishing
    /// answers; item 7 opens the help page and answers false; others do
    /// nothing and answer false.
    bool handle(const orvanta::MenuEvent& event) override;
};

}  // namespace migration
