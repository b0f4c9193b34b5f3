/*
 * The process-wide host facade. It makes the project on first use and forwards drawing, library
 * and database lookups to it. It wraps host requests for opening, saving and closing projects, and
 * runs transactions either directly or inside the host's undoable command. Counters, the last host
 * result and the cached current user are shared state, cleared by reset before a project is opened
 * or closed. Each transaction is logged by name, with extra entries for blocking, failed starts,
 * exceptions and run errors.
 */
#include "runtime/Host.h"

#include "attributes/ElementLink.h"
#include "attributes/Layer.h"
#include "project/EditManager.h"
#include "foundation/File.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "host/api/RequestRecords.h"
#include "project/Project.h"
#include "project/PropertyDatabase.h"
#include "project/Transaction.h"
#include "runtime/User.h"
#include "runtime/Addon.h"

namespace orvanta {

namespace {

constexpr std::int32_t TransactionLogCapacity = 25;

// Gives the host-owned members of a project answer back.
void release(API::ProjectInfo& info)
{
    BMKillPtr(&info.path);
}

}  // namespace

Host& Host::get()
{
    // A function-local static, so the single instance is built on first call.
    static Host host;
    return host;
}

Host::Host() : transactionLog(std::make_unique<HistoryLog>(TransactionLogCapacity)) {}

Host::~Host() = default;

Project* Host::getProject()
{
    // The project is made lazily, so every getter below that goes through getProject never sees
    // null.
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

PlanPort* Host::getPlanPort()
{
    return getPlan();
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

PackageStore& Host::getProjectStore()
{
    return getProject()->getPackageStore();
}

PackageStore* Host::findProjectStore() const
{
    // Unlike getProjectStore, this never makes the project; it answers null when none exists yet.
    return project != nullptr ? &project->getPackageStore() : nullptr;
}

void Host::resetPropertyDatabase()
{
    if (PropertyDatabase* properties = getProject()->getPropertyDatabase())
        properties->reset();
}

bool Host::activateDrawing(Drawing* drawing)
{
    return getProject()->activateDrawing(drawing);
}

bool Host::activateModel(Drawing* model)
{
    return getProject()->activateModel(model);
}

// The answer is cached until reset. A user id is taken from the host only when the project is
// shared, otherwise it stays 0. Users are searched from the last index down, so among equal ids
// the highest index wins. When no user matches, a default User is cached.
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
    // The host-owned parts of info are given back on every path, whether or not the request
    // succeeded.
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
    // Only the NoProjectOpen answer counts as closed; any other result, errors included, reports
    // an open project.
    return result != NoProjectOpen;
}

Guid Host::getActiveRenovationFilter()
{
    API::GuidRecord record;
    if (call<Requests::GetRenovationFilter>(&record) != API::NoError)
        return Guid();
    return toGuid(record);
}

bool Host::openProject(const File& file)
{
    // Clears counters, user and project caches before the host opens the file, so nothing from the
    // previous project survives.
    reset();
    API::OpenProject open;
    // open.kind is set to 1.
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
    // Zeroing both transaction counters means the next transaction is numbered 1 again.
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
    // The host calls this with the UndoableRun that makeTransaction put on its stack. An exception
    // is stored in the UndoableRun rather than thrown, and it turns the answer into ErrGeneral.
    auto* run = static_cast<UndoableRun*>(data);
    std::int32_t result = API::ErrGeneral;
    try {
        result = run->transaction->run();
    } catch (...) {
        run->failure = std::current_exception();
    }
    // Relocking runs after the try, so it happens whether run returned or threw.
    run->transaction->getEditManager().relockElements();
    return run->failure != nullptr ? API::ErrGeneral : result;
}

// Runs a transaction directly, relocking its elements on every path.
std::int32_t runDirectly(Transaction& transaction)
{
    // A scope guard: its destructor relocks the elements even when run throws, and the exception
    // still reaches makeTransaction's catch blocks.
    struct Relock {
        EditManager& manager;
        ~Relock() { manager.relockElements(); }
    } relock{transaction.getEditManager()};
    return transaction.run();
}

}  // namespace

// Answers false when the addon is blocked, the run returns an error, or a report was raised.
// Answers true when the transaction cannot start, and in that case it is not run. Only the
// outermost call numbers its transaction. For example, with the counter at 0 the first transaction
// gets 1; a transaction started while 1 is active gets no number here. A transaction with number
// 0, or one started inside a database bracket, runs directly, and every other one runs through the
// host's undoable command.
bool Host::makeTransaction(Transaction& transaction)
{
    Addon* addon = getAddon();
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
        // Number 0 marks a transaction that was not given the active number, so it runs in place
        // rather than opening a second undoable command.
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
            // The exception kept by runUndoable is raised only now, after the host has answered,
            // so it reaches the catch blocks below.
            if (run.failure != nullptr)
                std::rethrow_exception(run.failure);
            ok = error == 0;
            // The host's UndoableCommandFailed code is reported to the addon as well as counted as
            // a failure.
            report = error == UndoableCommandFailed;
        }
    } catch (const TracedException& exception) {
        transactionLog->add("EXCEPTION: " + name);
        reportText = exception.makeReport();
        report = true;
    } catch (...) {
        transactionLog->add("EXCEPTION: " + name);
        // An exception without its own report gets one built from the transaction and addon names.
        String message = "Host::makeTransaction (transaction \"" + name + "\" of ";
        message += addon != nullptr ? addon->getDisplayName() : String();
        message += ")";
        reportText = TracedException(String("unknown"), message).makeReport();
        report = true;
    }
    // Only the transaction that took the active number clears it, so a nested one leaves the outer
    // transaction active.
    if (transaction.getNumber() == activeTransaction)
        activeTransaction = 0;
    if (report && addon != nullptr)
        addon->reportError(reportText);
    // Layers, reservations and the finished notice follow on every path, including exceptions.
    // finished gets true only when the run succeeded and nothing was reported.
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
    const Addon* addon = getAddon();
    return addon == nullptr || !addon->isBlocked();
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
    // The host's type id is cut to 8 bits to form the element_id; the variation is taken as it is.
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
    // A successful request is not enough: the host must also set answered before the layer is
    // changed.
    if (call<Requests::CheckLayer>(&check) != API::NoError || !check.answered)
        return false;
    // The layer keeps its link but takes the index the host answered.
    layer = Layer(layer.getLink(), check.answerLayerIndex);
    return true;
}

}  // namespace orvanta
