/*
 * Implements the base of text-valued controls. The single value is the host text of item 0,
 * offered as a StringSetting and written back from a setting's text. Invalid index pairs give null
 * or are ignored.
 */
#include "interface/SingleText.h"

#include "host/dg/ItemFunctions.h"
#include "parameters/StringSetting.h"

namespace orvanta {

SingleText::SingleText(const ControlLink& link, std::int16_t itemCount, std::int16_t valueCount)
    : DialogControl(link, itemCount, valueCount)
{
}

SingleText::~SingleText() = default;

std::unique_ptr<Setting> SingleText::getSetting(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return nullptr;
    return std::make_unique<StringSetting>(getItemText());
}

void SingleText::setSetting(const Setting& setting, std::int16_t index, std::int16_t valueIndex)
{
    if (!isValidIndex(index, valueIndex))
        return;
    // Starts empty, so if getText leaves it untouched, the item's text is cleared.
    String text;
    setting.getText(text);
    setItemText(text);
}

String SingleText::getItemText() const
{
    return String(DGGetItemText(getDialogId(), getItemId(0)));
}

void SingleText::setItemText(const String& text)
{
    DGSetItemText(getDialogId(), getItemId(0), text.toUniString());
}

}  // namespace orvanta
