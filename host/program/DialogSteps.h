#pragma once

// Scenario steps on the dialogs of the stand-in host.
//
//   { "do": "dialog", "menu": 32500, "item": 10, "actions": [ ... ] }
//
// chooses the menu item with the actions queued for the modal dialogs it
// opens (without "menu" the actions wait for the dialogs of later steps).
// Each modal dialog that opens plays actions from the queue, in order, until
// it closes; an alert shown meanwhile takes the next action when that is an
// "answer". Every action is an object with "do":
//
//   "expect"  "title", "items": { "<id>": { "text", "value", "selected",
//             "selectedText", "enabled", "visible", "checked", "rows" } };
//             "rows" of a list: [[cell text, ...], ...], a cell showing only
//             an icon as "#" and its resource id ("#-3")
//   "set"     "item" and "text" (an edit) or "value" (an integer edit, a
//             user control such as an attribute chooser)
//   "type"    "item", "text": typed character by character
//   "choose"  "item" and "entry" (from 1) or "text": a pop-up entry
//   "check"   "item": a radio button;  "toggle" "item": a check box or roll-down
//   "click", "doubleClick"  "item"
//   "closeBox";  "hotKey" "key" (a character or a code), "modifiers";
//   "resize" "by": [dh, dv]
//   "list-select"  "item", "rows": [row, ...] (from 1): the list's selection
//   "list-click"   "item", "row", "column" (from 1): clicks a cell of a list
//   "cell-edit"    "item", "row", "column" (from 1), "text": clicks the cell
//                  and sets the text of the editor the list shows on it
//   "tab"     "item", "tab" (from 1): clicks a tab
//   "param"   "item", "row" (from 1, as the attribute list shows its rows),
//             "value" (a number, a text, a choice's text, true or false):
//             selects the row of the attribute list on the item and enters
//             the value
//   "tree-select", "tree-click", "tree-expand", "tree-dump"  on tree views (TreeSteps.h)
//   "answer"  "button": answers the alert being shown
//   "dump"    prints the dialog
//
// A dialog left open when its actions run out is cancelled and fails the
// step, and so does an action a user could not do, an expectation that does
// not hold, and a call of the add-on that the dialog library could not
// honour (an unknown dialog or item, ...).

#include "StepContext.h"

namespace hostapp {

/// Plays step when its action is one of these steps; answers false for an
/// action it does not know (the player then tries the others). Throws
/// std::invalid_argument for a step it knows but cannot play.
bool playDialogStep(const std::string& action, const nlohmann::json& step, StepContext& context);

/// Forgets the dialog actions still queued; answers how many there were.
std::size_t dropDialogActions();

}  // namespace hostapp
