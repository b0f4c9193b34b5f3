/*
 * Gives an InterfacePanel a host tab page. createPage builds the page from the panel's dialog
 * resource, takes the page's id as the panel's dialog id, and attaches a new panel observer keyed
 * by the panel's serial. Until createPage runs, queries answer zero or null and setters do
 * nothing. detachControls undoes the observer attachment after the base class has detached the
 * controls.
 */
#include "interface/TabPanel.h"

#include "host/dg/TabPage.h"
#include "runtime/Host.h"
#include "interface/InterfacePanelObserver.h"

namespace orvanta {

TabPanel::TabPanel(std::int16_t resourceId) : InterfacePanel(resourceId, true) {}

TabPanel::~TabPanel()
{
    page.reset();
}

void TabPanel::createPage(const DG::TabControl& tabControl, std::int16_t tabIndex)
{
    const GSResModule resources = Host::getResources();
    page = std::make_shared<DG::TabPage>(tabControl, tabIndex, resources, getResourceId(), resources);
    setDialogId(page->GetId());
    auto observer = std::make_shared<InterfacePanelObserver>(getSerial());
    // The observer is stored on the panel so that detachControls can later detach this same object
    // from the page.
    setObserver(observer);
    page->Attach(*observer);
}

std::int16_t TabPanel::getParentDialogId() const
{
    return page == nullptr ? 0 : page->GetParentId();
}

InterfacePanel* TabPanel::getParentPanel() const
{
    const std::int16_t parent = getParentDialogId();
    // A parent id of 0 means no page, so the answer is null without a lookup.
    return parent == 0 ? nullptr : InterfacePanel::findPanel(parent);
}

ScreenPoint TabPanel::getSize(std::int32_t) const
{
    return page == nullptr ? ScreenPoint() : ScreenPoint(page->GetWidth(), page->GetHeight());
}

void TabPanel::setSize(const ScreenPoint& size, std::int32_t fixPoint)
{
    if (page == nullptr)
        return;
    setFixPoint(fixPoint);
    page->SetSize(size.x, size.y);
}

void TabPanel::detachControls()
{
    InterfacePanel::detachControls();
    if (page != nullptr && getObserver() != nullptr) {
        page->Detach(*getObserver());
        // Clearing the observer makes a second detachControls skip the page detach.
        setObserver(nullptr);
    }
}

DG::Panel* TabPanel::getHostPanel() const
{
    return page.get();
}

std::int32_t TabPanel::getFixPoint() const
{
    return page == nullptr ? 0 : page->GetFixPoint();
}

void TabPanel::setFixPoint(std::int32_t fixPoint)
{
    // The fix point is narrowed to 16 bits for the host.
    if (page != nullptr)
        page->SetFixPoint(static_cast<std::int16_t>(fixPoint));
}

bool TabPanel::tabQuery()
{
    return false;
}

}  // namespace orvanta
