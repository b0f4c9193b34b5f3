/*
 * A check box over host items whose integer is 0 or not: reads turn it into a boolean, writes
 * store 1 or 0, and the observer turns host toggles into ItemEvents of the changed method. Every
 * access to an item checks the index first, so an invalid one reads false or null and writes
 * nothing.
 */
#include "interface/CheckboxControl.h"

#include "host/dg/CheckBox.h"
#include "host/dg/ItemFunctions.h"
#include "interface/ControlObserver.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"
#include "parameters/BooleanSetting.h"

namespace orvanta {

// Instantiated here once for the extern declaration in the header.
template class HostItemControl<CheckboxControl, DG::CheckBox, SingleText>;

/// Turns toggles into ItemEvents of method 6.
class CheckboxControl::Observer : public ControlObserver, public DG::CheckItemObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        attachToHostItem(control, &CheckboxControl::hostItem, *this);
    }
    void CheckItemChanged(const DG::CheckItemChangeEvent& event) override
    {
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

CheckboxControl::CheckboxControl(const ControlLink& link) : HostItemControl(link, 1, 1) {}

CheckboxControl::CheckboxControl(const CheckboxControl& other) = default;

CheckboxControl::~CheckboxControl()
{
    hostItem.reset();
}

bool CheckboxControl::isSelected(std::int16_t index) const
{
    // Any non-zero host value counts as checked; isValidIndex runs first, so getItemId never sees
    // an invalid index.
    return isValidIndex(index, 0) && DGGetItemValLong(getDialogId(), getItemId(index)) != 0;
}

std::unique_ptr<Setting> CheckboxControl::getSetting(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return nullptr;
    return std::make_unique<BooleanSetting>(DGGetItemValLong(getDialogId(), getItemId(index)) != 0);
}

void CheckboxControl::setSetting(const Setting& setting, std::int16_t index, std::int16_t valueIndex)
{
    if (!isValidIndex(index, valueIndex))
        return;
    // value starts at 0, so a setting that leaves it unwritten unchecks the box.
    std::int32_t value = 0;
    setting.getInt32(value);
    // setChecked repeats the index check, with value index 0.
    setChecked(value != 0, index);
}

std::unique_ptr<ControlObserver> CheckboxControl::createObserver()
{
    return std::make_unique<Observer>();
}

void CheckboxControl::setChecked(bool checked, std::int16_t index)
{
    if (isValidIndex(index, 0))
        DGSetItemValLong(getDialogId(), getItemId(index), checked ? 1 : 0);
}

}  // namespace orvanta
