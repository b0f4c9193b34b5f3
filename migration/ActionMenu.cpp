/*
 * Builds the action pop-up from a fixed table. Each action has one text index for single-valued
 * parameters and one for arrays, both taken from string list ActionTexts; an index of 0 leaves the
 * action out.
 */
#include "ActionMenu.h"

#include "ConfigurationMenu.h"
#include "ParameterMigration.h"

#include <array>

namespace migration {

namespace {

// The actions' texts.
constexpr std::int32_t ActionTexts = 32529;

struct ActionEntry {
    ParameterMigration::Action action;
    std::int32_t singleText;  // 0: not offered
    std::int32_t arrayText;   // 0: not offered
};

using Action = ParameterMigration::Action;

constexpr std::array<ActionEntry, 6> Actions{{{Action::keepDefault, 1, 1},
                                              {Action::copyMatching, 2, 2},
                                              {Action::copyParameter, 3, 0},
                                              {Action::copySources, 0, 4},
                                              {Action::applyValue, 5, 5},
                                              {Action::applyCalculation, 6, 7}}};

}  // namespace

void ActionMenu::fill(bool isArray)
{
    setItemCount(0, getValueCount());
    for (const ActionEntry& entry : Actions) {
        // Items keep the table's order and carry the action's enum value as user data;
        // applyCalculation shows text 6 for single values and text 7 for arrays.
        const std::int32_t text = isArray ? entry.arrayText : entry.singleText;
        if (text != 0)
            appendItem(migrationText(ActionTexts, text), 0, static_cast<std::int64_t>(entry.action));
    }
}

}  // namespace migration
