#pragma once

// A panel of a curtain wall: its pens, three overridable surfaces and
// building material, a record text and code, and the zones on its sides.

#include "elements/CurtainWallMember.h"
#include "foundation/String.h"
#include "foundation/Guid.h"

namespace orvanta {

class CurtainWallPanel;
/// The member base of panels.
using CurtainWallPanelBase =
    CurtainWallMaterialMember<CurtainWallPanel, API::CWPanelPart, &API::Element::cwPanel, API::CurtainWallPanelType>;

/// A curtain-wall panel.
class CurtainWallPanel : public CurtainWallPanelBase {
public:
    /// The host element type of panels.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CurtainWallPanelType);
    /// The memo field's mask bit.
    static constexpr std::uint64_t MemoBit = API::MemoCWallPanels;
    /// The text of a member part's index failure.
    static constexpr const char* IndexFailure = "PanelMemo::getPanel";
    /// Answers the memo field of the panel array.
    static GSHandle recordsOf(const MemoStore& store);
    /// Answers the place of the panel array in store.
    static GSHandle* slotOf(MemoStore& store);

    /// A panel with the host's defaults.
    CurtainWallPanel();
    /// The panel of an array entry of a curtain wall in database.
    CurtainWallPanel(const Record& entry, Drawing* database);
    /// The panel of link holding a copy of record's panel part.
    CurtainWallPanel(const API::Element& record, const ElementLink& link);
    /// Copies the element and the record.
    CurtainWallPanel(const CurtainWallPanel& other);
    CurtainWallPanel& operator=(const CurtainWallPanel&) = delete;
    ~CurtainWallPanel() override;

    /// Roles 2, 3 and 5 to 7 (one surface): the own surface when in force,
    /// else the building material's, as for every other role.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 2, 3 and 5 to 7 write their surface with the override mark.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Answers the host's surface area; 0 when the host fails.
    double getSurfaceArea() const override;

    /// Answers the zone on the first side; an empty link when the host
    /// cannot tell.
    virtual ElementLink getFirstZone() const;
    /// Answers the zone on the second side; an empty link when the host
    /// cannot tell.
    virtual ElementLink getSecondZone() const;
    /// Answers the record value.
    virtual double getRecordValue() const;

    /// Answers the record code.
    std::int32_t getRecordCode() const;
    /// Answers the record Guid.
    Guid getRecordGuid() const;
    /// Answers the record text (at most 256 characters).
    String getRecordText() const;
};

}  // namespace orvanta
