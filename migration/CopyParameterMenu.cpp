/*
 * Rebuilds the copy-parameter pop-up: it clears the existing entries, then adds the shown
 * parameter or "None", a separator and "Select Parameter…", and selects the first entry.
 */
#include "CopyParameterMenu.h"

#include "ConfigurationMenu.h"

#include "parameters/Parameter.h"

namespace migration {

namespace {

constexpr std::int32_t NoneText = 22;
constexpr std::int32_t SelectText = 23;

}  // namespace

CopyParameterMenu::~CopyParameterMenu() = default;

void CopyParameterMenu::setParameter(const orvanta::Parameter* parameter)
{
    // Clears the existing entries first, so a repeat call starts from an empty menu.
    setItemCount(0, getValueCount());
    if (parameter != nullptr) {
        name = parameter->getName();
        const orvanta::String& description = parameter->getDescription();
        appendItem(description.isEmpty() ? name : description, 0, Shown);
    } else {
        appendItem(migrationText(ConfigurationTexts, NoneText), 0, NoParameter);
    }
    insertSeparator(-1);
    appendItem(migrationText(ConfigurationTexts, SelectText), 0, SelectParameter);
    select(true, 0);
}

}  // namespace migration
