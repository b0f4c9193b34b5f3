/*
 * Drives attribute lists the way a user would, for tests. reachableList and reachableRow gate each
 * action: the list must be registered and enabled in a reachable dialog, its list box item must be
 * visible and enabled, and the row and any group it belongs to must also be visible and enabled.
 * SelectRow selects through the item and tells the list box's observers only when the selection
 * pattern actually changed. EditRow selects first, looks everything up again, enters the value,
 * and notifies the row's observers only when its description changed. FindList, GetRows and
 * DumpRows read without any reachability check.
 */
#include "standin/vbal/Testing.h"

#include "standin/dg/DialogModel.h"
#include "host/dg/ListBox.h"
#include "host/vbal/AttributeList.h"
#include "host/vbal/AttributeListItems.h"

#include <sstream>

namespace VBAL {

namespace {

// The list over the item when a user can reach it (and the list box), else null.
APIAttributeList* reachableList(std::int16_t dialId, std::int16_t itemId)
{
    DG::DialogModel& model = DG::DialogModel::get();
    APIAttributeList* list = FindAttributeList(dialId, itemId);
    // A disabled list, or a dialog the model cannot reach, is refused before the dialog item is
    // even looked up.
    if (list == nullptr || !list->GetStatus() || !model.isReachable(dialId))
        return nullptr;
    const DG::ItemState* item = model.findItem(dialId, itemId, nullptr);
    return item != nullptr && item->visible && item->enabled ? list : nullptr;
}

// The row (from 1) of the list when a user can reach it, else null.
APIAttributeListItem* reachableRow(APIAttributeList& list, std::int16_t row)
{
    // GetRows compacts and flattens the list. With 3 rows, a row of 0 or 4 answers null.
    const std::vector<APIAttributeListItem*> rows = list.GetRows();
    if (row < 1 || row > static_cast<std::int16_t>(rows.size()))
        return nullptr;
    APIAttributeListItem* item = rows[static_cast<std::size_t>(row - 1)];
    const APIAttributeListGroupItem* group = item->GetGroup();
    // A member of a hidden or disabled group is unreachable even when the member itself is visible
    // and enabled.
    if (!item->IsVisible() || !item->GetStatus() || (group != nullptr && (!group->IsVisible() || !group->GetStatus())))
        return nullptr;
    return item;
}

std::vector<bool> selectionOf(const APIAttributeList& list)
{
    // One flag per row, in display order. Comparing two snapshots detects any change, including
    // rows added or removed.
    std::vector<bool> selection;
    for (const APIAttributeListItem* row : list.GetRows())
        selection.push_back(row->IsSelected());
    return selection;
}

}  // namespace

const APIAttributeList* Testing::FindList(std::int16_t dialId, std::int16_t itemId)
{
    return FindAttributeList(dialId, itemId);
}

std::vector<const APIAttributeListItem*> Testing::GetRows(std::int16_t dialId, std::int16_t itemId)
{
    std::vector<const APIAttributeListItem*> rows;
    if (const APIAttributeList* list = FindAttributeList(dialId, itemId))
        for (const APIAttributeListItem* row : list->GetRows())
            rows.push_back(row);
    return rows;
}

bool Testing::SelectRow(std::int16_t dialId, std::int16_t itemId, std::int16_t row)
{
    APIAttributeList* list = reachableList(dialId, itemId);
    APIAttributeListItem* item = list != nullptr ? reachableRow(*list, row) : nullptr;
    if (item == nullptr)
        return false;
    // Clicking a row that is already the only selected row leaves the snapshot equal, so no event
    // is sent, yet SelectRow still answers true.
    const std::vector<bool> before = selectionOf(*list);
    item->Select(false);
    if (selectionOf(*list) != before) {
        // The event names the list box item itself.
        const DG::ListBoxSelectionEvent event{DG::Item{dialId, itemId}};
        DG::DialogModel::get().notifyItem<DG::ListBoxObserver>(
            dialId, itemId, [&](DG::ListBoxObserver& observer) { observer.ListBoxSelectionChanged(event); });
    }
    return true;
}

bool Testing::EditRow(std::int16_t dialId, std::int16_t itemId, std::int16_t row, const std::string& value)
{
    if (!SelectRow(dialId, itemId, row))
        return false;
    // The selection's observers may have changed the list: look again.
    APIAttributeList* list = reachableList(dialId, itemId);
    APIAttributeListItem* item = list != nullptr ? reachableRow(*list, row) : nullptr;
    // A group row has no value to enter, so it is refused.
    if (item == nullptr || dynamic_cast<APIAttributeListGroupItem*>(item) != nullptr)
        return false;
    // A change is detected by comparing descriptions before and after, so an accepted entry that
    // leaves the description the same notifies no one.
    const std::string before = item->DescribeValue();
    if (!item->EnterValue(value))
        return false;
    if (item->DescribeValue() != before)
        item->NotifyChange();
    return true;
}

std::string Testing::DumpRows(std::int16_t dialId, std::int16_t itemId, const std::string& indent)
{
    const APIAttributeList* list = FindAttributeList(dialId, itemId);
    if (list == nullptr)
        return std::string();
    std::ostringstream out;
    const std::vector<APIAttributeListItem*> rows = list->GetRows();
    // The heading line reads, for example, attribute list 3 rows, refreshed 0. The words no update
    // and disabled are added only when they apply.
    out << indent << "attribute list " << rows.size() << " rows" << (list->IsUpdateEnabled() ? "" : ", no update")
        << (list->GetStatus() ? "" : ", disabled") << ", refreshed " << list->GetFullRefreshCount() << "\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const APIAttributeListItem& row = *rows[i];
        // A selected row is marked with *, and a group member gets extra indentation after its
        // number.
        out << indent << "  " << (i + 1) << (row.IsSelected() ? " *" : "  ")
            << (row.GetGroup() != nullptr ? "   " : " ") << row.GetKindName() << " \"" << row.GetName().ToCStr()
            << "\"";
        const std::string value = row.DescribeValue();
        if (!value.empty())
            out << " = " << value;
        if (!row.GetIcon().IsEmpty())
            out << " " << row.GetIcon().Describe();
        if (!row.GetStatus())
            out << " disabled";
        if (!row.IsVisible())
            out << " hidden";
        // User data is printed only when it is nonzero.
        if (row.GetUserData() != 0)
            out << " data " << row.GetUserData();
        out << "\n";
    }
    return out.str();
}

}  // namespace VBAL
