#include "runtime/Host.h"

#include "host/api/RequestRecords.h"
#include "attributes/ElementLink.h"
#include "attributes/Layer.h"
#include "host/dg/DialogTypes.h"
#include "elements/EditManager.h"
#include "runtime/Addon.h"
#include "runtime/Transaction.h"
#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "foundation/ExceptionReport.h"
#include "foundation/File.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/System.h"
#include "foundation/TracedException.h"
#include "host/gsroot/DebugOutput.h"
#include "host/gsroot/Resources.h"
#include "project/Project.h"
#include "project/User.h"

#include <chrono>
#include <thread>

namespace orvanta {

namespace {

// Per library: the add-on, the host's table and the add-on's own resources.
Addon* currentAddon = nullptr;
API::HostTable hostTable;
bool connected = false;
GSResModule ownResources = nullptr;

constexpr std::int32_t TransactionLogCapacity = 25;

// The host's file dialog, for the foundation's DataFile.
bool chooseHostFile(IO::Location& chosen, bool forSaving)
{
    API::PlaceFileRecord record;
    record.location = &chosen;
    record.existingOnly = !forSaving;
    return Host::call<Requests::PickFile>(&record) == 0 && record.chosen;
}

// The host's and the add-on's sections of the foundation's exception report.
ExceptionReportContext reportContext()
{
    Host& host = Host::get();
    ExceptionReportContext context;
    context.host = host.getApplicationInfo().toText();
    context.transactions = host.getTransactionLog().toText();
    if (Addon* addon = Host::getAddon())
        context.events = addon->getEventLog().toText();
    return context;
}

// The foundation's hooks into the runtime, installed whenever the runtime is
// linked in, before any add-on code runs.
[[maybe_unused]] const bool foundationHooksInstalled = [] {
    DataFile::setHostFileChooser(&chooseHostFile);
    setExceptionReportContext(&reportContext);
    return true;
}();

// Gives the host-owned members of a project answer back.
void release(API::ProjectInfo& info)
{
    BMKillPtr(&info.path);
}

}  // namespace

Host& Host::get()
{
    static Host host;
    return host;
}

Addon* Host::getAddon()
{
    return currentAddon;
}

void Host::setAddon(Addon* addon)
{
    currentAddon = addon;
}

void Host::connect(const API::HostTable* table)
{
    connected = table != nullptr && table->request != nullptr;
    hostTable = connected ? *table : API::HostTable();
}

bool Host::isConnected()
{
    return connected;
}

void Host::setResources(GSResModule resources)
{
    ownResources = resources;
}

GSResModule Host::getResources()
{
    return ownResources;
}

std::int32_t Host::request(std::uint32_t selector, void* parameter1, void* parameter2)
{
    if (!connected)
        return API::ErrNotConnected;
    try {
        return hostTable.request(hostTable.context, selector, parameter1, parameter2);
    } catch (...) {
        return API::ErrGeneral;
    }
}

Host::Host() : transactionLog(std::make_unique<HistoryLog>(TransactionLogCapacity)) {}

Host::~Host() = default;

Project* Host::getProject()
{
    if (project == nullptr)
        project = std::make_unique<Project>();
    return project.get();
}

Drawing* Host::getCurrentDrawing()
{
    return getProject()->getCurrentDrawing();
}

Drawing* Host::getCurrentModel()
{
    return getProject()->getCurrentWindow();
}

Drawing* Host::findDrawing(std::int32_t typeCode, const Guid& guid)
{
    return getProject()->findDrawing(typeCode, guid);
}

Navigator* Host::getNavigator()
{
    return getProject()->getNavigator();
}

Plan* Host::getPlan()
{
    return getProject()->getPlan();
}

Specification* Host::getSpecification()
{
    return getProject()->getSpecification();
}

Library* Host::getLibrary()
{
    return getProject()->getLibrary();
}

PropertyDatabase* Host::getPropertyDatabase()
{
    return getProject()->getPropertyDatabase();
}

ClassificationDatabase* Host::getClassificationDatabase()
{
    return getProject()->getClassificationDatabase();
}

bool Host::activateDrawing(Drawing* drawing)
{
    return getProject()->activateDrawing(drawing);
}

bool Host::activateModel(Drawing* model)
{
    return getProject()->activateModel(model);
}

const User* Host::getCurrentUser()
{
    if (currentUser != nullptr)
        return currentUser.get();
    Project* model = getProject();
    API::ProjectInfo info;
    std::int16_t userId = 0;
    if (call<Requests::GetProjectInfo>(&info) == API::NoError && info.shared)
        userId = info.userId;
    for (std::int32_t index = model->getUserCount() - 1; index >= 0; --index) {
        const User* user = model->getUser(index);
        if (user != nullptr && user->getId() == userId) {
            currentUser = std::make_unique<User>(*user);
            break;
        }
    }
    release(info);
    if (currentUser == nullptr)
        currentUser = std::make_unique<User>();
    return currentUser.get();
}

bool Host::isProjectOpen()
{
    API::ProjectInfo info;
    const std::int32_t result = call<Requests::GetProjectInfo>(&info);
    release(info);
    return result != NoProjectOpen;
}

Guid Host::getActiveRenovationFilter()
{
    API::GuidRecord record;
    if (call<Requests::GetRenovationFilter>(&record) != API::NoError)
        return Guid();
    return toGuid(record);
}

Guid Host::toGuid(const API::GuidRecord& record)
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (int i = 0; i < 8; ++i) {
        high = (high << 8) | record.bytes[i];
        low = (low << 8) | record.bytes[i + 8];
    }
    return Guid(GS::Guid(high, low));
}

API::GuidRecord Host::toGuidRecord(const Guid& guid)
{
    API::GuidRecord record;
    std::uint64_t high = guid.toHost().GetHigh();
    std::uint64_t low = guid.toHost().GetLow();
    for (int i = 7; i >= 0; --i) {
        record.bytes[i] = static_cast<std::uint8_t>(high & 0xFF);
        record.bytes[i + 8] = static_cast<std::uint8_t>(low & 0xFF);
        high >>= 8;
        low >>= 8;
    }
    return record;
}

bool Host::openProject(const File& file)
{
    reset();
    API::OpenProject open;
    open.kind = 1;
    open.location = file.getLocation();
    lastHostResult = call<Requests::OpenProjectFile>(&open);
    return lastHostResult == API::NoError;
}

bool Host::saveProject()
{
    lastHostResult = call<Requests::SaveProject>();
    return lastHostResult == API::NoError;
}

bool Host::closeProject()
{
    reset();
    lastHostResult = call<Requests::CloseProject>();
    return lastHostResult == API::NoError;
}

void Host::reset()
{
    transactionCounter = 0;
    activeTransaction = 0;
    lastHostResult = 0;
    currentUser.reset();
    if (project != nullptr)
        project->resetCaches();
}

namespace {

// What the undoable command's callable hands back to makeTransaction.
struct UndoableRun {
    Transaction* transaction;
    std::exception_ptr failure;
};

// Runs the transaction inside the host's undoable command. No exception may
// cross the host: it is kept and raised again once the host has answered.
// The elements the run unlocked are locked again on every path.
API::ErrorCode runUndoable(void* data)
{
    auto* run = static_cast<UndoableRun*>(data);
    std::int32_t result = API::ErrGeneral;
    try {
        result = run->transaction->run();
    } catch (...) {
        run->failure = std::current_exception();
    }
    run->transaction->getEditManager().relockElements();
    return run->failure != nullptr ? API::ErrGeneral : result;
}

// Runs a transaction directly, relocking its elements on every path.
std::int32_t runDirectly(Transaction& transaction)
{
    struct Relock {
        EditManager& manager;
        ~Relock() { manager.relockElements(); }
    } relock{transaction.getEditManager()};
    return transaction.run();
}

}  // namespace

bool Host::makeTransaction(Transaction& transaction)
{
    Addon* addon = currentAddon;
    const String& name = transaction.getName();
    transactionLog->add(name);
    if (addon != nullptr && addon->isBlocked()) {
        transactionLog->add("BLOCKED: " + name);
        debugPrint(addon->getDisplayName() + " is trying to start a transaction at the wrong time\n");
        return false;
    }
    if (!transaction.canStart()) {
        transactionLog->add("FAILED INIT: " + name);
        return true;
    }
    bool ok = true;
    bool report = false;
    std::int32_t error = 0;
    String reportText;
    if (activeTransaction == 0) {
        activeTransaction = ++transactionCounter;
        transaction.setNumber(activeTransaction);
    }
    try {
        if (transaction.getNumber() == 0 || (addon != nullptr && addon->isInDatabaseBracket())) {
            error = runDirectly(transaction);
            ok = error == 0;
        } else {
            UndoableRun run{&transaction, nullptr};
            API::UndoableCallback callback;
            callback.run = &runUndoable;
            callback.data = &run;
            GS::UniString hostName = name.toUniString();
            error = call<Requests::RunUndoableCommand>(&hostName, &callback);
            if (run.failure != nullptr)
                std::rethrow_exception(run.failure);
            ok = error == 0;
            report = error == UndoableCommandFailed;
        }
    } catch (const TracedException& exception) {
        transactionLog->add("EXCEPTION: " + name);
        reportText = exception.makeReport();
        report = true;
    } catch (...) {
        transactionLog->add("EXCEPTION: " + name);
        String message = "Host::makeTransaction (transaction \"" + name + "\" of ";
        message += addon != nullptr ? addon->getDisplayName() : String();
        message += ")";
        reportText = TracedException(String("unknown"), message).makeReport();
        report = true;
    }
    if (transaction.getNumber() == activeTransaction)
        activeTransaction = 0;
    if (report && addon != nullptr)
        addon->reportError(reportText);
    transaction.getEditManager().restoreLayers();
    transaction.getEditManager().releaseReservations();
    transaction.finished(ok && !report);
    if (!ok) {
        transactionLog->add("RUN ERROR: " + toString(error) + " in " + name);
        return false;
    }
    return !report;
}

bool Host::canStartTransactions() const
{
    return currentAddon == nullptr || !currentAddon->isBlocked();
}

bool Host::areGroupsActive()
{
    bool suspended = false;
    call<Requests::AreGroupsSuspended>(&suspended);
    return !suspended;
}

bool Host::setGroupsActive(bool active)
{
    if (areGroupsActive() == active)
        return true;
    return call<Requests::ToggleGroupSuspension>() == API::NoError;
}

bool Host::setToolboxItem(const ElementLink& link)
{
    API::ToolboxItem item;
    item.typeId = link.getElementId().type;
    item.variationId = link.getHostVariation();
    return call<Requests::SetToolboxItem>(&item) == API::NoError;
}

std::unique_ptr<ElementLink> Host::getToolboxItem()
{
    API::ToolboxItem item;
    if (call<Requests::GetToolboxItem>(&item) != API::NoError)
        return nullptr;
    return std::make_unique<ElementLink>(element_id(static_cast<std::uint8_t>(item.typeId)), item.variationId);
}

bool Host::openElementSettings(const ElementLink& link)
{
    API::ToolboxItem item;
    item.typeId = link.getElementId().type;
    item.variationId = link.getHostVariation();
    return call<Requests::OpenToolSettings>(&item) == API::NoError;
}

bool Host::checkLayer(const ElementLink& link, Layer& layer)
{
    API::LayerCheck check;
    check.layerIndex = layer.getIndex();
    check.typeId = link.getElementId().type;
    if (call<Requests::CheckLayer>(&check) != API::NoError || !check.answered)
        return false;
    layer = Layer(layer.getLink(), check.answerLayerIndex);
    return true;
}

namespace {

// Sets or clears one flag bit of a menu item, asking the host only for a change.
void setMenuItemFlag(std::int32_t menu, std::int16_t item, std::uint32_t bit, bool set)
{
    API::MenuItemRef reference;
    reference.menuResId = menu;
    reference.itemIndex = item;
    std::uint32_t flags = 0;
    if (Host::call<Requests::GetMenuItemFlags>(&reference, &flags) != API::NoError)
        return;
    if (((flags & bit) != 0) == set)
        return;
    flags = set ? (flags | bit) : (flags & ~bit);
    Host::call<Requests::SetMenuItemFlags>(&reference, &flags);
}

}  // namespace

void Host::setMenuItemEnabled(std::int32_t menu, std::int16_t item, bool enabled)
{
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
    if (call<Requests::GetApplicationInfo>(&info) != API::NoError)
        return String("INT");
    return String(info.language);
}

String Host::getResourceString(std::int32_t list, std::int32_t index)
{
    GS::UniString text;
    if (!RSGetIndString(&text, list, index, ownResources))
        return String();
    return String(text);
}

GSPtr Host::loadResource(std::uint32_t type, std::int32_t id)
{
    const GS::ResourceEntry* entry = RSFindResource(type, id, ownResources);
    if (entry == nullptr || entry->size == 0)
        return nullptr;
    GSPtr copy = allocatePtr(static_cast<std::int32_t>(entry->size));
    copyMemory(copy, entry->data, static_cast<std::int32_t>(entry->size));
    return copy;
}

bool Host::readAddonIdentity(std::int32_t id, std::uint32_t& developerId, std::uint32_t& localId)
{
    const GS::ResourceEntry* entry = RSFindResource(GS::IdentityResourceType, id, ownResources);
    if (entry == nullptr || entry->size < 8)
        return false;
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
    DBPrintf("%s", text.cStr());
}

void Host::sleep(std::int32_t milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace orvanta
