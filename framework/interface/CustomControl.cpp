/*
 * A host user control holding one 32-bit integer. Settings and texts all go through the virtual
 * getInt and setInt, so a subclass that changes how the value is read or written changes them too;
 * readItemValue and writeItemValue are the raw host value beneath. The observer turns host changes
 * into ItemEvents of the changed method.
 */
#include "interface/CustomControl.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/UserControl.h"
#include "interface/ControlObserver.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"
#include "parameters/Int32Setting.h"
#include "parameters/StringSetting.h"

namespace orvanta {

template class HostItemControl<CustomControl, DG::UserControl>;

/// Turns changes by the user into ItemEvents of method 6.
class CustomControl::Observer : public ControlObserver, public DG::UserControlObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        attachToHostItem(control, &CustomControl::hostItem, *this);
    }
    void UserControlChanged(const DG::UserControlChangeEvent& event) override
    {
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

CustomControl::CustomControl(const ControlLink& link) : HostItemControl(link, 1, 1) {}

CustomControl::CustomControl(const CustomControl& other) = default;

CustomControl::~CustomControl()
{
    hostItem.reset();
}

// Indices are ignored: the control has one value.
std::unique_ptr<Setting> CustomControl::getSetting(std::int16_t, std::int16_t) const
{
    return std::make_unique<Int32Setting>(getInt());
}

void CustomControl::setSetting(const Setting& setting, std::int16_t, std::int16_t)
{
    std::int32_t value = 0;
    setting.getInt32(value);
    // A virtual call, so with BuildingMaterialMenu a setting of 300 writes 300 rem 255, that is
    // 45.
    setInt(value);
}

std::unique_ptr<ControlObserver> CustomControl::createObserver()
{
    return std::make_unique<Observer>();
}

std::int32_t CustomControl::getInt() const
{
    return readItemValue();
}

String CustomControl::getSettingText() const
{
    String text;
    // The text comes from the Int32Setting of getInt, so a subclass's mapping shows in it.
    getSetting()->getText(text);
    return text;
}

void CustomControl::setInt(std::int32_t value)
{
    writeItemValue(value);
}

void CustomControl::setSettingText(const String& text)
{
    // The text is read back through setSetting's getInt32 and then setInt.
    setSetting(StringSetting(text));
}

std::int32_t CustomControl::readItemValue() const
{
    return DGGetItemValLong(getDialogId(), getItemId(0));
}

void CustomControl::writeItemValue(std::int32_t value)
{
    DGSetItemValLong(getDialogId(), getItemId(0), value);
}

}  // namespace orvanta
