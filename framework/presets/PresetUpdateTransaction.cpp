/*
 * Wraps the add-on library's style update in a named, undoable transaction that can start only
 * while an add-on exists.
 */
#include "presets/PresetUpdateTransaction.h"

#include "project/EditManager.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "presets/OrvantaLibrary.h"

namespace orvanta {

namespace {

constexpr std::int32_t PresetStrings = 32707;
constexpr std::int32_t UpdateStylesItem = 12;

}  // namespace

PresetUpdateTransaction::PresetUpdateTransaction()
    : Transaction(Host::get().getResourceString(PresetStrings, UpdateStylesItem))
{
}

bool PresetUpdateTransaction::canStart()
{
    return Host::getAddon() != nullptr;
}

std::int32_t PresetUpdateTransaction::run()
{
    Host::getAddon()->getLibrary().updateStyles(getEditManager(), false);
    // Finished after the update returns, whatever it did.
    getEditManager().finish(true);
    return 0;
}

}  // namespace orvanta
