/*
 * Keeps the links of the elements noted as unlocked during preparation. finish empties that list
 * through relockElements, then calls restoreLayers and releaseReservations in that order.
 */
#include "elements/EditManager.h"

namespace orvanta {

EditManager::EditManager(bool prepareLayers, bool reserve)
    : prepareLayers(prepareLayers), reserve(reserve)
{
}

EditManager::~EditManager() = default;

void EditManager::noteUnlocked(const ElementLink& element)
{
    unlocked.push_back(element);
}

void EditManager::relockElements()
{
    unlocked.clear();
}

void EditManager::restoreLayers() {}

void EditManager::releaseReservations() {}

void EditManager::finish(bool)
{
    relockElements();
    restoreLayers();
    releaseReservations();
}

}  // namespace orvanta
