/*
 * Builds a tab page as a panel. The model creates the page's dialog record inside the Panel base
 * initializer, so the base receives the new id. The record is tied to the tab control's panel and
 * item id, given its tab index and marked visible. The parent and fix-point accessors read and
 * write that record by the page's own id.
 */
#include "host/dg/TabPage.h"

#include "standin/dg/DialogModel.h"

namespace DG {

namespace {

// Makes the page's dialog and ties it to the tab control's dialog.
std::int16_t makePage(const TabControl& tabControl, std::int16_t tabIndex, GSResModule module, std::int16_t resourceId,
                      GSResModule iconModule)
{
    DialogModel& model = DialogModel::get();
    // An invalid tab control is counted as a bad argument and gives id 0, so no record is made.
    if (!tabControl.IsValid()) {
        model.count(&Diagnostics::badArguments, "TabPage: the tab control is not a valid item");
        return 0;
    }
    // The page's dialog is made with an empty Guid.
    const std::int16_t id = model.createDialog(PanelType::TabPage, module, resourceId, iconModule, GS::Guid());
    // The links are filled in only if the new id can be found again.
    if (DialogModel::Record* record = model.findDialog(id)) {
        record->state.parentId = tabControl.GetPanelId();
        record->state.tabControlId = tabControl.GetId();
        record->state.tabIndex = tabIndex;
        record->state.visible = true;
    }
    return id;
}

}  // namespace

TabPage::TabPage(const TabControl& tabControl, std::int16_t tabIndex, GSResModule module, std::int16_t resourceId,
                 GSResModule iconModule)
    : Panel(makePage(tabControl, tabIndex, module, resourceId, iconModule))
{
}

TabPage::~TabPage() = default;

std::int16_t TabPage::GetParentId() const
{
    DialogModel& model = DialogModel::get();
    const DialogModel::Record* record = model.findDialog(GetId(), "TabPage::GetParentId");
    // Answers 0 when the page's record or its parent dialog no longer exists, so a removed
    // parent's id is not handed out.
    if (record == nullptr || model.findDialog(record->state.parentId) == nullptr)
        return 0;
    return record->state.parentId;
}

std::int16_t TabPage::GetFixPoint() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "TabPage::GetFixPoint");
    // 0 when no record is found for the page.
    return record == nullptr ? 0 : record->state.fixPoint;
}

void TabPage::SetFixPoint(std::int16_t fixPoint)
{
    // Does nothing when no record is found for the page.
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "TabPage::SetFixPoint"))
        record->state.fixPoint = fixPoint;
}

}  // namespace DG
