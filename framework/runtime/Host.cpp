/*
 * Implements the Host requests for groups, menus, application info, resources, folders, windows,
 * reports and debug output. Each one sends a typed request through HostTransport::call and maps a
 * failed result to a default answer. While the library loads, it also installs two hooks into the
 * foundation: the host's file dialog for DataFile, and a provider of the host, transaction and
 * event-log texts for exception reports. Resource lookups read the add-on's own module, which is
 * set through HostTransport.
 */
#include "runtime/Host.h"

#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "foundation/ExceptionReport.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/System.h"
#include "host/api/RequestRecords.h"
#include "host/dg/DialogTypes.h"
#include "host/gsroot/DebugOutput.h"
#include "host/gsroot/Resources.h"
#include "runtime/Addon.h"

#include <chrono>
#include <thread>

namespace orvanta {

namespace {

// The host's file dialog, for the foundation's DataFile.
bool chooseHostFile(IO::Location& chosen, bool forSaving)
{
    API::PlaceFileRecord record;
    record.location = &chosen;
    // Only an open asks for an existing file; a save may name a new one.
    record.existingOnly = !forSaving;
    // A pick needs both a zero result and the record marked chosen; the record points at chosen,
    // so the picked location ends up there.
    return Host::call<Requests::PickFile>(&record) == 0 && record.chosen;
}

// The host's and the add-on's sections of the foundation's exception report.
ExceptionReportContext reportContext()
{
    Host& host = Host::get();
    ExceptionReportContext context;
    context.host = host.getApplicationInfo().toText();
    context.transactions = host.getTransactionLog().toText();
    // The events section stays empty while no add-on object is set, as before its factory runs or
    // after free data.
    if (Addon* addon = Host::getAddon())
        context.events = addon->getEventLog().toText();
    return context;
}

// The foundation's hooks into the runtime, installed whenever the runtime is
// linked in, before any add-on code runs.
[[maybe_unused]] const bool foundationHooksInstalled = [] {
    // Running this lambda as a namespace-scope initialiser installs both hooks during the
    // library's static initialisation.
    DataFile::setHostFileChooser(&chooseHostFile);
    setExceptionReportContext(&reportContext);
    return true;
}();

}  // namespace

bool Host::areGroupsActive()
{
    bool suspended = false;
    // If the request fails, suspended stays false, so a failure reads as groups active.
    call<Requests::AreGroupsSuspended>(&suspended);
    return !suspended;
}

bool Host::setGroupsActive(bool active)
{
    // The host offers only a toggle, so it is sent only when the state differs; sending it
    // otherwise would flip the groups into the unwanted state.
    if (areGroupsActive() == active)
        return true;
    return call<Requests::ToggleGroupSuspension>() == API::NoError;
}

namespace {

// Sets or clears one flag bit of a menu item, asking the host only for a change.
void setMenuItemFlag(std::int32_t menu, std::int16_t item, std::uint32_t bit, bool set)
{
    API::MenuItemRef reference;
    reference.menuResId = menu;
    reference.itemIndex = item;
    std::uint32_t flags = 0;
    // When the flags can't be read, nothing is changed.
    if (Host::call<Requests::GetMenuItemFlags>(&reference, &flags) != API::NoError)
        return;
    // An unchanged flag costs no second request; for example, set true with the bit already on
    // returns here.
    if (((flags & bit) != 0) == set)
        return;
    // For example, flags 0b0101 with bit 0b0100 and set false give 0b0001.
    flags = set ? (flags | bit) : (flags & ~bit);
    Host::call<Requests::SetMenuItemFlags>(&reference, &flags);
}

}  // namespace

void Host::setMenuItemEnabled(std::int32_t menu, std::int16_t item, bool enabled)
{
    // Enabling clears the disabled bit, so the flag is passed inverted.
    setMenuItemFlag(menu, item, API::MenuItemDisabled, !enabled);
}

void Host::setMenuItemChecked(std::int32_t menu, std::int16_t item, bool checked)
{
    setMenuItemFlag(menu, item, API::MenuItemChecked, checked);
}

void Host::setMenuItemText(std::int32_t menu, std::int16_t item, const String& text)
{
    API::MenuItemRef reference;
    reference.menuResId = menu;
    reference.itemIndex = item;
    GS::UniString hostText = text.toUniString();
    call<Requests::SetMenuItemText>(&reference, &hostText);
}

VersionRecord Host::getApplicationInfo()
{
    // These defaults stand when the host can't answer; only the language, release number and build
    // number come from the host.
    VersionRecord record("ARCHICAD", 24, "INT");
    API::ApplicationInfo info;
    if (call<Requests::GetApplicationInfo>(&info) == API::NoError) {
        record.detail = String(info.language);
        record.minor = info.releaseNumber;
        record.build = toString(info.buildNumber);
    }
    return record;
}

String Host::getLanguage()
{
    API::ApplicationInfo info;
    // A failed request falls back to "INT", the same default getApplicationInfo uses.
    if (call<Requests::GetApplicationInfo>(&info) != API::NoError)
        return String("INT");
    return String(info.language);
}

String Host::getResourceString(std::int32_t list, std::int32_t index)
{
    GS::UniString text;
    // A missing list or item makes the lookup answer false, which gives an empty string.
    if (!RSGetIndString(&text, list, index, getResources()))
        return String();
    return String(text);
}

GSPtr Host::loadResource(std::uint32_t type, std::int32_t id)
{
    const GS::ResourceEntry* entry = RSFindResource(type, id, getResources());
    if (entry == nullptr || entry->size == 0)
        return nullptr;
    // The caller gets its own copy, separate from the resource module's memory, and must dispose
    // it.
    GSPtr copy = allocatePtr(static_cast<std::int32_t>(entry->size));
    copyMemory(copy, entry->data, static_cast<std::int32_t>(entry->size));
    return copy;
}

bool Host::readAddonIdentity(std::int32_t id, std::uint32_t& developerId, std::uint32_t& localId)
{
    const GS::ResourceEntry* entry = RSFindResource(GS::IdentityResourceType, id, getResources());
    // Fewer than 8 bytes can't hold the two 4-byte ids.
    if (entry == nullptr || entry->size < 8)
        return false;
    // The ids are copied byte for byte in the machine's byte order: the developer id from bytes
    // 0-3, the local id from bytes 4-7.
    copyMemory(&developerId, entry->data, 4);
    copyMemory(&localId, entry->data + 4, 4);
    return true;
}

std::unique_ptr<Directory> Host::getApplicationFolder()
{
    std::int32_t kind = API::ApplicationFolderKind;
    IO::Location location;
    if (call<Requests::GetSpecialFolder>(&kind, &location) != API::NoError)
        return nullptr;
    return std::make_unique<Directory>(location);
}

std::unique_ptr<Directory> Host::getAddOnsFolder()
{
    // This is the same lookup as getApplicationFolder; the sub-folder name is only appended to the
    // path, never checked or created.
    std::int32_t kind = API::ApplicationFolderKind;
    IO::Location location;
    if (call<Requests::GetSpecialFolder>(&kind, &location) != API::NoError)
        return nullptr;
    location.AppendToLocal("Add-Ons");
    return std::make_unique<Directory>(location);
}

Win::HWND Host::getActiveWindow()
{
    return DGGetActiveWindow();
}

Win::HWND Host::findMainWindow()
{
    return findWindowByTitle(String("ARCHICAD"));
}

void Host::writeReport(const String& text)
{
    GS::UniString hostText = text.toUniString();
    call<Requests::WriteReport>(&hostText);
}

void Host::debugPrint(const String& text)
{
    // Passing the text through "%s" keeps any percent signs in it from being read as format
    // directives.
    DBPrintf("%s", text.cStr());
}

void Host::sleep(std::int32_t milliseconds)
{
    // A zero or negative wait returns at once.
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace orvanta
