/*
 * Plays the dialog actions whose kind begins with "tree-" on the tree view item of a dialog
 * through the tree-view testing calls. It answers false for other kinds so the caller can try its
 * other handlers. For select, click and expand, done receives the result of the call.
 */
#include "TreeSteps.h"

#include "host/dg/TreeView.h"
#include "standin/dg/TreeViewTesting.h"

#include <vector>

namespace hostapp {

using nlohmann::json;

bool playTreeAction(std::int16_t dialId, const std::string& kind, const json& action, std::ostream& out, bool& done)
{
    // This tests for the prefix at position 0 only.
    if (kind.rfind("tree-", 0) != 0)
        return false;
    const auto item = action.at("item").get<std::int16_t>();
    // Each text is turned into a tree item by a lookup over the item texts.
    const auto find = [&](const json& text) {
        return DG::TreeViewTesting::FindItemByText(dialId, item, text.get<std::string>());
    };
    const auto modifiers = action.value("modifiers", std::int16_t{0});
    if (kind == "tree-select") {
        std::vector<std::int32_t> items;
        for (const json& text : action.at("texts"))
            items.push_back(find(text));
        done = DG::TreeViewTesting::SelectItems(dialId, item, items);
    } else if (kind == "tree-click") {
        done = DG::TreeViewTesting::ClickItem(dialId, item, find(action.at("text")), modifiers);
    } else if (kind == "tree-expand") {
        done = DG::TreeViewTesting::ExpandItem(dialId, item, find(action.at("text")), action.value("expand", true),
                                               modifiers);
    } else if (kind == "tree-dump") {
        // A dump only prints and leaves done as it was.
        out << DG::TreeViewTesting::Dump(dialId, item);
    } else {
        // An unknown "tree-" kind is left to the caller.
        return false;
    }
    return true;
}

}  // namespace hostapp
