/*
 * Fills the pop-up with the sorted shown names of the registered types, pruned to an allowed set,
 * and passes an entry only while its record's type maps to the selected text; accept looks up the
 * pruned map.
 */
#include "presets/PresetTypeFilter.h"

#include "interface/PopupMenu.h"

#include <algorithm>
#include <vector>

namespace orvanta {

PresetTypeFilter::PresetTypeFilter(PopupMenu* menu, const std::set<String>* allowedTypes)
    : menu(menu), types(PresetDatabase::getTypeNames())
{
    menu->setItemCount(0, 0);
    std::vector<String> names;
    for (auto entry = types.begin(); entry != types.end();) {
        if (allowedTypes != nullptr && allowedTypes->count(entry->first) == 0) {
            // erase answers the next entry, so this branch skips the increment.
            entry = types.erase(entry);
            continue;
        }
        names.push_back(entry->second);
        ++entry;
    }
    // Nothing to choose from: no type is made current and nothing selected.
    if (types.empty())
        return;
    std::sort(names.begin(), names.end());
    for (const String& name : names) {
        menu->appendItems(1);
        menu->setText(name, static_cast<std::int16_t>(menu->getItemCount() - 1));
    }
    // The map's first entry has the smallest key, which need not be the first sorted name shown in
    // the menu.
    const auto& [firstType, firstName] = *types.begin();
    PresetDatabase::selectPart(firstType, true);
    menu->selectText(firstName, 0);
}

bool PresetTypeFilter::accept(const PresetDatabase::Entry& entry, const PresetDatabase::Entry&) const
{
    if (!entry.second)
        return false;
    const auto found = types.find(entry.second->getTypeName());
    return found != types.end() && menu->getSelectedText() == found->second;
}

}  // namespace orvanta
