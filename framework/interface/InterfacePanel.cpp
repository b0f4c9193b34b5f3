#include "interface/InterfacePanel.h"

#include <map>
#include <memory>

namespace orvanta {

namespace {

std::unique_ptr<std::multimap<std::int16_t, InterfacePanel*>>& registry()
{
    static std::unique_ptr<std::multimap<std::int16_t, InterfacePanel*>> panels;
    return panels;
}

}  // namespace

InterfacePanel::InterfacePanel(std::int16_t dialogId) : dialogId(dialogId)
{
    if (registry() != nullptr)
        registry()->emplace(dialogId, this);
}

InterfacePanel::~InterfacePanel()
{
    if (registry() == nullptr)
        return;
    auto range = registry()->equal_range(dialogId);
    for (auto entry = range.first; entry != range.second; ++entry)
        if (entry->second == this) {
            registry()->erase(entry);
            break;
        }
}

DialogControl* InterfacePanel::findControl(std::int16_t) const
{
    return nullptr;
}

void InterfacePanel::createRegistry()
{
    registry() = std::make_unique<std::multimap<std::int16_t, InterfacePanel*>>();
}

void InterfacePanel::deleteRegistry()
{
    registry().reset();
}

bool InterfacePanel::hasRegistry()
{
    return registry() != nullptr;
}

InterfacePanel* InterfacePanel::findPanel(std::int16_t dialogId)
{
    if (registry() == nullptr)
        return nullptr;
    auto found = registry()->find(dialogId);
    return found == registry()->end() ? nullptr : found->second;
}

}  // namespace orvanta
