#pragma once

// A panel shown as one page of a host tab control inside a dialog: its own
// dialog resource, controls and subscribers, found by the holding dialog as
// a sub-panel so that the dialog's opening and closing reach it.

#include "interface/InterfacePanel.h"

#include <memory>

namespace DG {
class TabControl;
class TabPage;
}  // namespace DG

namespace orvanta {

/// A panel on one tab page.
class TabPanel : public InterfacePanel {
public:
    /// A panel of dialog resource resourceId, without a page yet.
    explicit TabPanel(std::int16_t resourceId);
    ~TabPanel() override;

    /// Makes the host page for tab tabIndex (from 1) of tabControl and
    /// attaches a panel observer to it.
    void createPage(const DG::TabControl& tabControl, std::int16_t tabIndex);
    /// The framework panel of the dialog that holds the page, or null.
    InterfacePanel* getParentPanel() const override;
    /// The id of the dialog that holds the page, 0 without one.
    std::int16_t getParentDialogId() const;
    /// The page's (width, height); (0, 0) without a page.
    ScreenPoint getSize(std::int32_t sizeKind) const override;
    /// Sets the page's fix point, then its size.
    void setSize(const ScreenPoint& size, std::int32_t fixPoint) override;
    /// Detaches the controls, then the panel observer from the page.
    void detachControls() override;
    /// The page, or null.
    DG::Panel* getHostPanel() const override;
    /// The page's fix point, 0 without a page.
    virtual std::int32_t getFixPoint() const;
    /// Sets the page's fix point.
    virtual void setFixPoint(std::int32_t fixPoint);
    /// Answers false.
    virtual bool tabQuery();

private:
    std::shared_ptr<DG::TabPage> page;
};

}  // namespace orvanta
