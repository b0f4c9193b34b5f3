/*
 * Stores and reads an attribute control type on a user-control item in the shared dialog model.
 * When findItem returns no item, the setter returns false and the getter returns -1.
 */
#include "host/uc/AttributeControl.h"

#include "standin/dg/DialogModel.h"

bool UCSetAttributeControlType(std::int16_t dialId, std::int16_t itemId, std::int32_t controlType)
{
    DG::ItemState* item =
        DG::DialogModel::get().findItem(dialId, itemId, {DG::ItemType::UserControl}, "'SUCC' request");
    if (item == nullptr)
        return false;
    item->attributeControlType = controlType;
    return true;
}

std::int32_t UCGetAttributeControlType(std::int16_t dialId, std::int16_t itemId)
{
    const DG::ItemState* item =
        DG::DialogModel::get().findItem(dialId, itemId, {DG::ItemType::UserControl}, "UCGetAttributeControlType");
    return item == nullptr ? -1 : item->attributeControlType;
}
