#include "presets/PresetEditor.h"

namespace orvanta {

void PresetEditor::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(Key);
}

bool PresetEditor::receive(const Event&)
{
    return true;
}

}  // namespace orvanta
