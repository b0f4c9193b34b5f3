/*
 * Registers its single event key and, when that event arrives, runs the Styles dialog and reports
 * the event handled.
 */
#include "presets/PresetEditor.h"

#include "presets/PresetDialog.h"

namespace orvanta {

void PresetEditor::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(Key);
}

bool PresetEditor::receive(const Event&)
{
    PresetDialog dialog;
    dialog.open(true);
    return true;
}

}  // namespace orvanta
