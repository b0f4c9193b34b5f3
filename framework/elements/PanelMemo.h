#pragma once

// The panels of a curtain wall as a memo part (memo field of CurtainWallPanel).

#include "elements/CurtainWallPanel.h"
#include "elements/MemberMemo.h"

namespace orvanta {

/// The panel part.
class PanelMemo : public MemberMemo<CurtainWallPanel> {
public:
    /// Loads the part and answers the number of panels.
    std::uint32_t getPanelCount() { return countMembers(); }
    /// Loads the part and answers the panel at index (null when it cannot be
    /// loaded). Throws "out_of_range" "PanelMemo::getPanel" past the count.
    CurtainWallPanel* getPanel(std::uint32_t index) { return memberAt(index); }
};

}  // namespace orvanta
