/*
 * Stands in for the host that add-on libraries talk to. It loads or attaches add-on modules and
 * starts them by exchanging entry tables. Each request an add-on makes is answered through a table
 * of handlers keyed by selector, while the scenario can queue actions, inject failures and read
 * back logs. Every request enters through the static request function, which does four things in
 * order: it runs one queued action for the selector, describes the arguments if logging is on,
 * answers with an injected failure or the registered handler, and logs the result. Modules are
 * kept in load order, and menu and command calls go to the first running module that installed a
 * matching handler.
 */
#include "standin/HostDriver.h"
#include "standin/SettingsDialogScript.h"

#include "standin/api/RequestParameters.h"
#include "host/gsroot/MessageLoopExecutor.h"
#include "host/io/FileSystem.h"
#include "host/uc/AttributeControl.h"

#include <algorithm>
#include <cstring>

namespace API {

namespace {

// Trailing zero bytes from the C string are dropped, so the result compares and concatenates as
// plain text; an empty text gives an empty string.
std::string utf8(const GS::UniString& text)
{
    std::string bytes = text.ToCStr();
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

// Calls into an add-on never let an exception into the host.
template <typename Call>
std::int32_t guarded(Call call, std::int32_t onException)
{
    // The call's own result passes through unchanged; any exception, of any type, becomes
    // onException instead.
    try {
        return call();
    } catch (...) {
        return onException;
    }
}

}  // namespace

// Spells the selector as four characters, most significant byte first: a selector of 0x41424344
// gives "ABCD".
std::string selectorText(Selector selector)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>((selector >> (8 * (3 - i))) & 0xFF);
    return text;
}

// Inverse of selectorText; any text not exactly four characters long gives 0.
Selector selectorFromText(const std::string& text)
{
    if (text.size() != 4)
        return 0;
    Selector selector = 0;
    // Each byte is taken as unsigned so a character above 0x7F does not sign-extend into the
    // higher bytes: "ABCD" builds up to 0x41424344.
    for (char c : text)
        selector = (selector << 8) | static_cast<unsigned char>(c);
    return selector;
}

HostDriver::HostDriver()
{
    // Every request group registers into the one handler table before the table is checked below.
    registerAddonHandlers();
    registerProjectHandlers();
    registerEnvironmentHandlers();
    registerCommandHandlers();
    registerElementHandlers();
    registerParameterHandlers();
    registerDatabaseHandlers();
    registerModuleDataHandlers();
    registerStoreHandlers();
    // Runs once all groups are in, with the full list of requests the host defines.
    handlers.checkAnswersExactly(Requests::AllRequests());
}

HostDriver::~HostDriver()
{
    // Unloads from the back, so later-loaded modules are freed first; unload erases the module,
    // which is what ends the loop.
    while (!modules.empty())
        unload(modules.back().get());
    // Runs only after every module is gone.
    closeParameterEdit();
}

AddonModule* HostDriver::load(const std::string& path, std::string* error)
{
    // On failure openLibrary is left to fill error, and no module is added.
    std::unique_ptr<AddonModule> module = AddonModule::openLibrary(path, error);
    if (module == nullptr)
        return nullptr;
    // One library holds one add-on object: a second load would make another
    // over the first one's statics.
    for (const auto& loaded : modules)
        if (loaded->sharesLibraryWith(*module)) {
            // The newly opened module is dropped here, leaving the loaded one untouched.
            if (error != nullptr)
                *error = path + ": the add-on is already loaded";
            return nullptr;
        }
    // The driver keeps ownership; the returned pointer stays valid until unload of that module.
    modules.push_back(std::move(module));
    return modules.back().get();
}

AddonModule* HostDriver::attach(const std::string& name, ImportHostTableFunction importTable,
                                ExportEntryTableFunction exportTable)
{
    // A module given as function pointers is added without the shared-library check that load
    // makes.
    modules.push_back(AddonModule::fromFunctions(name, importTable, exportTable));
    return modules.back().get();
}

bool HostDriver::start(AddonModule* module)
{
    if (module == nullptr || module->stage != AddonModule::Stage::Loaded)
        return false;
    // Hands the add-on this driver and the request entry point; a refusal leaves the module in the
    // list, marked Refused.
    if (!module->exchangeTables(this, &HostDriver::request)) {
        module->stage = AddonModule::Stage::Refused;
        return false;
    }
    const EntryTable& entries = module->getEntryTable();
    EnvironmentRecord environment;
    environment.requestKind = 1;
    // An exception from the add-on's environment check yields type 0.
    module->addonType = guarded([&] { return entries.checkEnvironment(&environment); }, 0);
    // Names are recorded even for an add-on refused just below, so they can be read back after a
    // failed start.
    module->addonName = utf8(environment.addonName);
    module->addonDescription = utf8(environment.addonDescription);
    // Only normal add-ons go on to register and initialise.
    if (module->addonType != AddonTypeNormal) {
        module->stage = AddonModule::Stage::Refused;
        return false;
    }
    // Interface registration comes before initialisation; results and exceptions of both are
    // ignored, and start still reaches Running.
    guarded([&] { return entries.registerInterface(); }, 0);
    guarded([&] { return entries.initialise(); }, 0);
    module->stage = AddonModule::Stage::Running;
    // Tasks queued while the add-on initialised are run before start returns.
    runMessageLoop();
    return true;
}

std::int32_t HostDriver::freeData(AddonModule* module)
{
    // Without a freeData entry nothing is called and the stage stays as it was.
    if (module == nullptr || module->getEntryTable().freeData == nullptr)
        return 0;
    const std::int32_t result = guarded([&] { return module->getEntryTable().freeData(); }, 0);
    // Marked Freed whatever the result, even after an exception, so unload does not call freeData
    // again.
    module->stage = AddonModule::Stage::Freed;
    return result;
}

void HostDriver::unload(AddonModule* module)
{
    auto found =
        std::find_if(modules.begin(), modules.end(), [module](const auto& held) { return held.get() == module; });
    if (found == modules.end())
        return;
    // A module already freed is not freed a second time.
    if (module->stage != AddonModule::Stage::Freed)
        freeData(module);
    // A queued task may live in the library that is about to go.
    GS::MessageLoopExecutor::DropPending();
    // Erasing destroys the module; pointers to it held by callers are no longer valid.
    modules.erase(found);
}

std::size_t HostDriver::runMessageLoop()
{
    return GS::MessageLoopExecutor::RunPending();
}

std::vector<AddonModule*> HostDriver::getModules() const
{
    std::vector<AddonModule*> list;
    for (const auto& module : modules)
        list.push_back(module.get());
    return list;
}

// module must not be null.
bool HostDriver::isRunning(const AddonModule* module) const
{
    return module->stage == AddonModule::Stage::Running;
}

ErrorCode HostDriver::chooseMenuItem(std::int32_t menuResId, std::int32_t itemIndex)
{
    // Modules are tried in load order; the first running one with a handler for the menu answers,
    // and later ones are not tried.
    for (const auto& module : modules) {
        if (!isRunning(module.get()))
            continue;
        auto handler = module->menuHandlers.find(menuResId);
        if (handler == module->menuHandlers.end())
            continue;
        MenuParameters parameters;
        parameters.menuResId = menuResId;
        parameters.itemIndex = itemIndex;
        // An exception in the add-on becomes ErrGeneral; no matching handler at all gives
        // ErrNotFound below.
        return guarded([&] { return handler->second(&parameters); }, ErrGeneral);
    }
    return ErrNotFound;
}

ErrorCode HostDriver::callCommand(std::uint32_t code, std::int32_t version,
                                  const std::vector<CommandArgument>& parameters, void* result)
{
    for (const auto& module : modules) {
        if (!isRunning(module.get()))
            continue;
        // The key is the pair of code and version, so a command registered under another version
        // does not match.
        auto handler = module->commandHandlers.find({code, version});
        if (handler == module->commandHandlers.end())
            continue;
        CommandParameterList list{parameters};
        // The third argument is always 0 here; an exception becomes ErrGeneral.
        return guarded([&] { return handler->second(&list, result, 0); }, ErrGeneral);
    }
    return ErrNotFound;
}

void HostDriver::postNotification(std::int32_t code)
{
    // Walks a copied list of pointers rather than modules itself, so a module added by a handler
    // is not notified in this pass.
    for (AddonModule* module : getModules()) {
        if (!isRunning(module) || module->notificationHandler == nullptr)
            continue;
        // The code is tested as bits of the mask: code 4 reaches only a module whose mask has that
        // bit set; handler results are ignored.
        if ((module->notificationMask & static_cast<std::uint32_t>(code)) == 0)
            continue;
        guarded([&] { return module->notificationHandler(code); }, ErrGeneral);
    }
}

void HostDriver::postNotificationDuring(Selector selector, std::int32_t code)
{
    // The notification is sent when the next request of that selector arrives, before that request
    // is answered.
    during(selector, [this, code] { postNotification(code); });
}

void HostDriver::during(Selector selector, std::function<void()> action)
{
    // Several actions may wait on one selector; each request of it runs only the earliest queued
    // one.
    pendingActions.emplace_back(selector, std::move(action));
}

void HostDriver::injectFailure(Selector selector, ErrorCode code, std::int32_t times)
{
    // Replaces any failure already set for the selector.
    failures[selector] = Failure{code, times};
}

void HostDriver::clearFailures()
{
    failures.clear();
}

void HostDriver::setHostRoot(const std::string& path)
{
    IO::FileSystem::SetHostRoot(path);
}

void HostDriver::setSpecialFolder(std::int32_t kind, const IO::Location& folder)
{
    specialFolders[kind] = folder;
}

void HostDriver::addTeamworkUser(std::int16_t userId, const std::string& loginName, const std::string& fullName,
                                 const GuidRecord& guid)
{
    project.addUser(userId, loginName, fullName, guid);
}

std::uint32_t HostDriver::getMenuItemFlags(std::int32_t menuResId, std::int16_t itemIndex) const
{
    // A pair never set answers 0.
    auto found = menuFlags.find({menuResId, itemIndex});
    return found == menuFlags.end() ? 0 : found->second;
}

std::string HostDriver::getMenuItemText(std::int32_t menuResId, std::int16_t itemIndex) const
{
    // Text an add-on set for the item wins over the resource text.
    auto set = menuTexts.find({menuResId, itemIndex});
    if (set != menuTexts.end())
        return set->second;
    for (const auto& module : modules) {
        if (module->menus.count(menuResId) == 0)
            continue;
        GS::UniString text;
        // Strings 1 and 2 name the menu and its submenu; the items follow.
        if (RSGetIndString(&text, menuResId, itemIndex + 2, module->getResources()))
            return utf8(text);
    }
    return {};
}

std::size_t HostDriver::countRequests(Selector selector) const
{
    // Counts only entries logged while logRequests was on.
    return static_cast<std::size_t>(
        std::count_if(requestLog.begin(), requestLog.end(),
                      [selector](const RequestLogEntry& entry) { return entry.selector == selector; }));
}

// Arguments come back in the order the requests were made.
std::vector<std::string> HostDriver::getRequestArguments(Selector selector) const
{
    std::vector<std::string> list;
    for (const RequestLogEntry& entry : requestLog)
        if (entry.selector == selector)
            list.push_back(entry.arguments);
    return list;
}

// Queued actions and injected failures are kept; only the logs are cleared.
void HostDriver::clearLogs()
{
    requestLog.clear();
    undoList.clear();
    reportLines.clear();
}

ErrorCode HostDriver::request(Context* context, Selector selector, void* parameter1, void* parameter2)
{
    // A request without its driver and module cannot be routed, so it is refused before anything
    // runs.
    if (context == nullptr || context->driver == nullptr || context->module == nullptr)
        return ErrBadParameters;
    HostDriver& driver = *context->driver;
    // The queued action runs first, so whatever it changes is already visible to this request's
    // answer.
    driver.runPendingActions(selector);
    // Described before answering: the answer overwrites what went in.
    std::string arguments = driver.logRequests ? describeArguments(selector, parameter1, parameter2) : std::string();
    ErrorCode result = NoError;
    // An injected failure replaces the handler entirely; the handler is not called.
    if (!driver.takeFailure(selector, &result))
        result = driver.answer(*context->module, selector, parameter1, parameter2);
    // Injected failures are logged like answered requests, with the code they returned.
    if (driver.logRequests)
        driver.requestLog.push_back(
            RequestLogEntry{context->module->getName(), selector, result, std::move(arguments)});
    return result;
}

bool HostDriver::takeFailure(Selector selector, ErrorCode* code)
{
    // times counts down only while positive: with times 2 the first two requests fail and the
    // third is answered; with 0 or less the failure never expires.
    auto found = failures.find(selector);
    if (found == failures.end())
        return false;
    *code = found->second.code;
    if (found->second.times > 0 && --found->second.times == 0)
        failures.erase(found);
    return true;
}

void HostDriver::runPendingActions(Selector selector)
{
    auto found = std::find_if(pendingActions.begin(), pendingActions.end(),
                              [selector](const auto& pending) { return pending.first == selector; });
    if (found == pendingActions.end())
        return;
    // Taken out first: the action may make requests of the same selector.
    const std::function<void()> action = std::move(found->second);
    // Erased before the call, so the action's own requests cannot run it again.
    pendingActions.erase(found);
    action();
}

void HostDriver::scriptPlaceFile(const std::string& path)
{
    // A one-time answer: the next PickFile request consumes it.
    placeFileAnswer = path;
}

ErrorCode HostDriver::answer(AddonModule& module, Selector selector, void* parameter1, void* parameter2)
{
    ErrorCode result = NoError;
    // A selector with no registered handler answers ErrNotSupported.
    return handlers.answer(module, selector, parameter1, parameter2, &result) ? result : ErrNotSupported;
}

ErrorCode HostDriver::answerMenuItem(Selector selector, void* parameter1, void* parameter2)
{
    auto* item = static_cast<MenuItemRef*>(parameter1);
    if (item == nullptr || parameter2 == nullptr)
        return ErrBadParameters;
    // The menu must have been registered by some module, running or not, or the item is unknown.
    const bool known = std::any_of(modules.begin(), modules.end(),
                                   [item](const auto& held) { return held->menus.count(item->menuResId) != 0; });
    if (!known)
        return ErrNotFound;
    const auto key = std::make_pair(item->menuResId, item->itemIndex);
    if (selector == Requests::GetMenuItemFlags::selector)
        *static_cast<std::uint32_t*>(parameter2) = menuFlags[key];
    else if (selector == Requests::SetMenuItemFlags::selector)
        menuFlags[key] = *static_cast<std::uint32_t*>(parameter2);
    else
        menuTexts[key] = utf8(*static_cast<const GS::UniString*>(parameter2));
    return NoError;
}

ErrorCode HostDriver::answerProcessValue(Selector selector, void* parameter1)
{
    auto* value = static_cast<const std::int32_t*>(parameter1);
    if (value == nullptr)
        return ErrBadParameters;
    // Set replaces the value and Increase adds to it: set to 3 and then increased by 2 gives 5;
    // the listener sees each new state.
    progress.value = selector == Requests::SetProcessValue::selector ? *value : progress.value + *value;
    if (progressListener)
        progressListener(progress);
    return NoError;
}

void HostDriver::registerStoreHandlers()
{
    // Each store is reached through an accessor called at request time, so handlers read the
    // project's store as it is then.
    LibraryStore::registerHandlers(handlers, [this]() -> LibraryStore& { return project.getLibrary(); });
    registerAttributeHandlers(handlers, [this]() -> AttributeTable& { return project.getAttributes(); });
    PropertyStore::registerHandlers(handlers, [this]() -> PropertyStore& { return project.getProperties(); });
    IfcStore::registerHandlers(handlers, [this]() -> IfcStore& { return project.getIfc(); });
    registerModel3DHandlers(handlers, project);
    registerQuantityHandlers(handlers, project);
    registerPrimitiveHandlers(handlers, project);
    registerNavigatorHandlers(handlers, project);
}

void HostDriver::registerAddonHandlers()
{
    handlers.on<Requests::RegisterMenu>([](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* registration = Requests::first<Requests::RegisterMenu>(parameter1);
        if (registration == nullptr)
            return ErrBadParameters;
        // A menu needs strings in the module's resources; registering the same id again replaces
        // the earlier record.
        if (RSGetStringCount(registration->menuResId, module.getResources()) == 0)
            return ErrNotFound;
        module.menus[registration->menuResId] = *registration;
        return NoError;
    });
    handlers.on<Requests::InstallMenuHandler>([](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* installation = Requests::first<Requests::InstallMenuHandler>(parameter1);
        if (installation == nullptr || installation->handler == nullptr)
            return ErrBadParameters;
        // A handler can only be installed for a menu this module registered first.
        if (module.menus.count(installation->menuResId) == 0)
            return ErrNotFound;
        module.menuHandlers[installation->menuResId] = installation->handler;
        return NoError;
    });
    handlers.on<Requests::RegisterCommand>([](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* registration = Requests::first<Requests::RegisterCommand>(parameter1);
        if (registration == nullptr)
            return ErrBadParameters;
        // The map value only marks the pair as registered; the handler itself is installed
        // separately below.
        module.commands[{registration->code, registration->version}] = true;
        return NoError;
    });
    handlers.on<Requests::InstallCommandHandler>([](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* installation = Requests::first<Requests::InstallCommandHandler>(parameter1);
        if (installation == nullptr || installation->handler == nullptr)
            return ErrBadParameters;
        if (module.commands.count({installation->code, installation->version}) == 0)
            return ErrNotFound;
        module.commandHandlers[{installation->code, installation->version}] = installation->handler;
        return NoError;
    });
    handlers.on<Requests::RegisterModuleDataMerge>([](AddonModule& module, void*, void*) -> ErrorCode {
        module.moduleDataRegistered = true;
        return NoError;
    });
    handlers.on<Requests::InstallModuleDataMergeHandler>([](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* installation = Requests::first<Requests::InstallModuleDataMergeHandler>(parameter1);
        if (installation == nullptr || installation->handler == nullptr)
            return ErrBadParameters;
        // A merge handler is accepted only after the module registered for merging.
        if (!module.moduleDataRegistered)
            return ErrNotFound;
        module.moduleDataHandler = installation->handler;
        return NoError;
    });
    handlers.on<Requests::InstallNotificationHandler>([](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* installation = Requests::first<Requests::InstallNotificationHandler>(parameter1);
        if (installation == nullptr)
            return ErrBadParameters;
        module.notificationHandler = installation->handler;
        // Installing a null handler also clears the mask, so postNotification skips the module.
        module.notificationMask = installation->handler == nullptr ? 0 : installation->mask;
        return NoError;
    });
}

void HostDriver::registerProjectHandlers()
{
    handlers.on<Requests::GetProjectInfo>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* info = Requests::first<Requests::GetProjectInfo>(parameter1);
        if (info == nullptr)
            return ErrBadParameters;
        if (!state.open)
            return ErrNoProject;
        info->untitled = state.untitled;
        info->shared = state.shared;
        info->userId = state.userId;
        info->online = state.online;
        // The path is copied into a zeroed block one byte longer than the text, so it ends with a
        // zero; if allocation fails the path stays null and the answer is still NoError.
        info->path = BMAllocatePtr(static_cast<GSSize>(state.path.size() + 1), ALLOCATE_CLEAR, 0);
        if (info->path != nullptr)
            std::memcpy(info->path, state.path.c_str(), state.path.size());
        return NoError;
    });
    handlers.on<Requests::GetRenovationFilter>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* guid = Requests::first<Requests::GetRenovationFilter>(parameter1);
        if (guid == nullptr)
            return ErrBadParameters;
        if (!state.open)
            return ErrNoProject;
        *guid = state.renovationFilter;
        return NoError;
    });
    handlers.on<Requests::PickFile>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::PickFile>(parameter1);
        if (record == nullptr || record->location == nullptr)
            return ErrBadParameters;
        placeFileExistingOnly = record->existingOnly;
        // An empty scripted answer means nothing was chosen; the answer is cleared either way, so
        // only one pick sees it.
        record->chosen = !placeFileAnswer.empty();
        if (record->chosen)
            *record->location = IO::Location(placeFileAnswer);
        placeFileAnswer.clear();
        return NoError;
    });
    handlers.on<Requests::GetSharingInfo>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* sharing = Requests::first<Requests::GetSharingInfo>(parameter1);
        if (sharing == nullptr)
            return ErrBadParameters;
        if (!state.open)
            return ErrNoProject;
        // Sharing details exist only for a shared project; any other open project is refused with
        // ErrNotSupported.
        if (!state.shared)
            return ErrNotSupported;
        sharing->userCount = static_cast<std::int32_t>(state.users.size());
        sharing->users = nullptr;
        // No users answers a count of 0 and a null list without allocating.
        if (state.users.empty())
            return NoError;
        const GSSize size = static_cast<GSSize>(state.users.size() * sizeof(TeamworkUser));
        sharing->users = BMAllocatePtr(size, ALLOCATE_CLEAR, 0);
        if (sharing->users == nullptr)
            return ErrGeneral;
        // The user records are copied byte for byte into the host block.
        std::memcpy(sharing->users, state.users.data(), static_cast<std::size_t>(size));
        return NoError;
    });
    handlers.on<Requests::OpenProjectFile>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* open = Requests::first<Requests::OpenProjectFile>(parameter1);
        if (open == nullptr || open->location.IsEmpty())
            return ErrBadParameters;
        state.open = true;
        state.untitled = false;
        // Only the project state changes; opening reads nothing from the file.
        state.path = open->location.GetNativePath();
        return NoError;
    });
    handlers.on<Requests::SaveProject>([this](AddonModule&, void*, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        return state.open ? NoError : ErrNoProject;
    });
    handlers.on<Requests::CloseProject>([this](AddonModule&, void*, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        if (!state.open)
            return ErrNoProject;
        state.open = false;
        return NoError;
    });
}

void HostDriver::registerEnvironmentHandlers()
{
    handlers.on<Requests::AreGroupsSuspended>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* suspended = Requests::first<Requests::AreGroupsSuspended>(parameter1);
        if (suspended == nullptr)
            return ErrBadParameters;
        *suspended = state.groupsSuspended;
        return NoError;
    });
    handlers.on<Requests::ToggleGroupSuspension>([this](AddonModule&, void*, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        // Each request flips the setting, so two toggles restore it.
        state.groupsSuspended = !state.groupsSuspended;
        return NoError;
    });
    handlers.on<Requests::SetToolboxItem>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* item = Requests::first<Requests::SetToolboxItem>(parameter1);
        if (item == nullptr)
            return ErrBadParameters;
        state.toolbox = *item;
        return NoError;
    });
    handlers.on<Requests::GetToolboxItem>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* item = Requests::first<Requests::GetToolboxItem>(parameter1);
        if (item == nullptr)
            return ErrBadParameters;
        *item = state.toolbox;
        return NoError;
    });
    handlers.on<Requests::OpenToolSettings>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        const auto* item = Requests::first<Requests::OpenToolSettings>(parameter1);
        // The settings dialog is played through SettingsDialogScript against the project rather
        // than shown.
        return item == nullptr ? ErrBadParameters : SettingsDialogScript::run(project, *item);
    });
    // No object settings dialog here: refused as a request the host does not know.
    handlers.on<Requests::OpenObjectSettings>([](void*, void*) -> ErrorCode { return ErrNotSupported; });
    handlers.on<Requests::CheckLayer>([](AddonModule&, void* parameter1, void*) -> ErrorCode {
        auto* check = Requests::first<Requests::CheckLayer>(parameter1);
        if (check == nullptr)
            return ErrBadParameters;
        // The layer is always reported as unanswered.
        check->answered = false;
        return NoError;
    });
    handlers.on<Requests::GetMenuItemFlags>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        return answerMenuItem(Requests::GetMenuItemFlags::selector, parameter1, parameter2);
    });
    handlers.on<Requests::SetMenuItemFlags>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        return answerMenuItem(Requests::SetMenuItemFlags::selector, parameter1, parameter2);
    });
    handlers.on<Requests::SetMenuItemText>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        return answerMenuItem(Requests::SetMenuItemText::selector, parameter1, parameter2);
    });
    handlers.on<Requests::GetApplicationInfo>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        ProjectState& state = project.getState();
        auto* info = Requests::first<Requests::GetApplicationInfo>(parameter1);
        if (info == nullptr)
            return ErrBadParameters;
        // The pointer is into the project's language string and stays valid only while that string
        // is unchanged.
        info->language = state.language.c_str();
        info->releaseNumber = state.releaseNumber;
        info->buildNumber = state.buildNumber;
        return NoError;
    });
    handlers.on<Requests::GetSpecialFolder>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        auto* kind = Requests::first<Requests::GetSpecialFolder>(parameter1);
        auto* folder = Requests::second<Requests::GetSpecialFolder>(parameter2);
        if (kind == nullptr || folder == nullptr)
            return ErrBadParameters;
        // A folder set by the scenario wins; otherwise only the application folder is looked up
        // from the file system.
        auto found = specialFolders.find(*kind);
        if (found != specialFolders.end()) {
            *folder = found->second;
            return NoError;
        }
        // The application folder lives with the other special folders under the host root.
        if (*kind == ApplicationFolderKind &&
            IO::FileSystem::GetSpecialLocation(IO::FileSystem::ApplicationFolder, folder) == IO::Ok)
            return NoError;
        return ErrNotFound;
    });
    handlers.on<Requests::SetAttributeControl>([](AddonModule&, void* parameter1, void*) -> ErrorCode {
        // Hands a user-control item to the host's attribute chooser.
        const auto* record = Requests::first<Requests::SetAttributeControl>(parameter1);
        if (record == nullptr)
            return ErrBadParameters;
        UCSetAttributeControlType(record->dialogId, record->itemId, record->controlType);
        return NoError;
    });
    handlers.on<Requests::WriteReport>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        auto* text = Requests::first<Requests::WriteReport>(parameter1);
        if (text == nullptr)
            return ErrBadParameters;
        // Lines are kept until clearLogs.
        reportLines.push_back(utf8(*text));
        return NoError;
    });
}

void HostDriver::registerCommandHandlers()
{
    handlers.on<Requests::RunUndoableCommand>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        auto* name = Requests::first<Requests::RunUndoableCommand>(parameter1);
        auto* callback = Requests::second<Requests::RunUndoableCommand>(parameter2);
        if (name == nullptr || callback == nullptr || callback->run == nullptr)
            return ErrBadParameters;
        // One undo step at a time: a command cannot open another inside it.
        if (undoDepth > 0)
            return ErrNotSupported;
        ++undoDepth;
        // An exception in the command becomes ErrUndoableCommandFailed, and the depth is restored
        // either way.
        const ErrorCode result = guarded([&] { return callback->run(callback->data); }, ErrUndoableCommandFailed);
        --undoDepth;
        // Only commands that succeed are added to the undo list, by their name.
        if (result == NoError)
            undoList.push_back(utf8(*name));
        return result;
    });
    // Process window.
    handlers.on<Requests::OpenProcessWindow>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        auto* title = Requests::first<Requests::OpenProcessWindow>(parameter1);
        auto* phases = Requests::second<Requests::OpenProcessWindow>(parameter2);
        if (title == nullptr || phases == nullptr)
            return ErrBadParameters;
        // Opening starts from a fresh state, dropping any phase and value of an earlier window.
        progress = ProgressState();
        progress.open = true;
        progress.title = utf8(*title);
        progress.phases = *phases;
        if (progressListener)
            progressListener(progress);
        return NoError;
    });
    handlers.on<Requests::SetProcessPhase>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        auto* text = Requests::first<Requests::SetProcessPhase>(parameter1);
        auto* maximum = Requests::second<Requests::SetProcessPhase>(parameter2);
        if (text == nullptr || maximum == nullptr)
            return ErrBadParameters;
        progress.phaseText = utf8(*text);
        progress.maximum = *maximum;
        // Each new phase starts its value from 0 against the new maximum.
        progress.value = 0;
        if (progressListener)
            progressListener(progress);
        return NoError;
    });
    handlers.on<Requests::SetProcessValue>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        return answerProcessValue(Requests::SetProcessValue::selector, parameter1);
    });
    handlers.on<Requests::IncreaseProcessValue>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        return answerProcessValue(Requests::IncreaseProcessValue::selector, parameter1);
    });
    // The process is never reported as cancelled.
    handlers.on<Requests::CheckProcessCancelled>([](AddonModule&, void*, void*) -> ErrorCode { return NoError; });
    handlers.on<Requests::CloseProcessWindow>([this](AddonModule&, void*, void*) -> ErrorCode {
        // Closing keeps title, phase and value; only the open flag changes.
        progress.open = false;
        if (progressListener)
            progressListener(progress);
        return NoError;
    });
    // Identifiers.
    handlers.on<Requests::GuidToCompactText>([](AddonModule&, void*, void*) -> ErrorCode {
        // This host has no compact identifier form.
        return ErrNotAvailable;
    });
    handlers.on<Requests::CompactTextToGuid>([](AddonModule&, void*, void*) -> ErrorCode {
        // This host has no compact identifier form.
        return ErrNotAvailable;
    });
}

}  // namespace API
