/*
 * Runs an add-on's start-up phases over its subscribers and is the entry of every host callback:
 * publishExternalEvent counts nesting, resets the host at the outermost call and publishes;
 * publish logs each event, wraps host events between the add-on's own steps and passes unhandled
 * others to add-ons sharing the supervisor record. Preferences live in three scopes: 0 in the
 * project's module data, 1 and 2 in user files through userStore, with projectTypes and scopeMap
 * listing each scope's codes. Loads and saves go through a temporary store of copies; the
 * unreadable flags, savedText and fileSeen stop a failed read or conflicting save from being
 * written over, keeping changes aside in a dated file.
 */
#include "runtime/Addon.h"

#include "host/api/ModuleDataRecords.h"
#include "runtime/AddonModuleSub.h"
#include "runtime/AddonPrefs.h"
#include "runtime/AddonProjectSub.h"
#include "runtime/ContextFilter.h"
#include "runtime/ModuleEvent.h"
#include "runtime/PreferenceFiles.h"
#include "runtime/SupervisorRecord.h"
#include "runtime/DatabaseEvent.h"
#include "runtime/ErrorAlert.h"
#include "runtime/WarnAlert.h"
#include "runtime/Host.h"
#include "runtime/LaunchProcessor.h"
#include "runtime/ProjectEvent.h"
#include "foundation/DataFile.h"
#include "foundation/DateTime.h"
#include "foundation/Directory.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "foundation/System.h"
#include "foundation/TextUtilities.h"
#include "foundation/TracedException.h"
#include "host/gsroot/MessageLoopExecutor.h"
#include "persistence/PackageStore.h"

#include <algorithm>

namespace orvanta {

namespace {

// Resource string list of the framework's messages, indexed by the items below; callers replace $1
// with the display name, $2 with a path and $3 with the path of a kept-aside copy.
constexpr std::int32_t FrameworkStrings = 32700;
constexpr std::int32_t VersionWordItem = 21;
constexpr std::int32_t BuildWordItem = 22;
constexpr std::int32_t NoReportItem = 29;
constexpr std::int32_t ReportSavedItem = 30;
constexpr std::int32_t UnreadablePreferencesItem = 35;
constexpr std::int32_t NotSavedKeptAsideItem = 36;
constexpr std::int32_t UnreadableKeptAsideItem = 37;
constexpr std::int32_t PreferencesLostItem = 38;
constexpr std::int32_t ChangedKeptAsideItem = 39;
// Sizes handed to toUniString for the environment record's name and description fields.
constexpr std::int32_t NameBudget = 256;
constexpr std::int32_t DescriptionBudget = 1024;
constexpr const char* StoreName = "frameworkPreferenceStore";

bool isUserScope(std::int32_t scope)
{
    // Scope 0 is the project; any value other than 0, 1 or 2 matches none of the preference
    // branches.
    return scope == 1 || scope == 2;
}

// Answers the "Orvanta Tools" folder under the host's report folder (made
// when missing), or null.
std::unique_ptr<Directory> getToolsFolder()
{
    std::unique_ptr<Directory> reports(System::getReportFolder());
    if (reports == nullptr)
        return nullptr;
    std::unique_ptr<Directory> tools(reports->getSubfolder("Orvanta Tools"));
    if (tools == nullptr || !tools->exists())
        return nullptr;
    return tools;
}

// Writes text into a new report file in the "Orvanta Tools" folder under the
// host's report folder; answers the file's path, or empty when nothing was
// written. A name already taken gets a counter, so a second report in the
// same second never overwrites or mixes with the first.
String writeReportFile(const String& displayName, const String& text)
{
    std::unique_ptr<Directory> tools = getToolsFolder();
    if (tools == nullptr)
        return String();
    // An empty name is treated as failure and the report is dropped.
    const String name = unusedDatedName(*tools, displayName, ".txt");
    if (name.isEmpty())
        return String();
    DataFile file(*tools, name, 3, 1);
    if (!file.exists() || !file.writeText(text))
        return String();
    file.close();
    return file.getPath();
}

// Writes store as a preference document under a new dated name in folder;
// answers its path, or empty when nothing was written. Another session that
// keeps its preferences aside in the same second may take the name first:
// this one takes the next.
String writeAside(const Directory& folder, const String& stem, PackageStore& store)
{
    // Up to ten tries: any result other than Written or Failed means the name was taken before the
    // write, so a fresh name is chosen; Failed stops at once.
    for (std::int32_t attempt = 0; attempt < 10; ++attempt) {
        const String name = unusedDatedName(folder, stem, ".xml");
        const PreferenceWrite written =
            name.isEmpty() ? PreferenceWrite::Failed : writeNewDocumentFile(folder, name, store);
        if (written == PreferenceWrite::Written)
            return folder.getPath() + name;
        if (written == PreferenceWrite::Failed)
            break;
    }
    return String();
}

}  // namespace

Addon::Addon() : eventLog(std::make_unique<HistoryLog>(EventLogCapacity))
{
    // The record is owned here until nothing else can fail, so a failed start leaks nothing.
    auto record = std::make_unique<SupervisorRecord>(this);
    supervisorLink = makeSupervisorLink();
    subscribe(supervisorLink.get());
    // A package stored with publishing asked tells the add-on's subscribers.
    setPackageAnnouncer([this](std::uint32_t code) { publish(Event(EventKey{code, 0}, this)); });
    // ownRecord tells the destructor to delete the record rather than only detach from it.
    supervisor = record.release();
    ownRecord = true;
}

Addon::Addon(std::uint32_t developerId, std::uint32_t localId)
    : eventLog(std::make_unique<HistoryLog>(EventLogCapacity))
{
    setPackageAnnouncer([this](std::uint32_t code) { publish(Event(EventKey{code, 0}, this)); });
    API::AddonCommandCall call;
    call.developerId = developerId;
    call.localId = localId;
    call.code = 'GSUP';
    call.version = 1;
    // The called add-on writes its record pointer into supervisor through result.
    call.result = &supervisor;
    // A failed call or a null answer leaves this add-on with a record of its own; otherwise it
    // joins the other add-on's record, which it does not own.
    if (Host::call<Requests::CallAddonCommand>(&call) != API::NoError || supervisor == nullptr) {
        supervisor = new SupervisorRecord(this);
        ownRecord = true;
    } else {
        ownRecord = false;
        supervisor->addAddon(this);
    }
}

Addon::~Addon()
{
    // The announcer's lambda captures this; it is replaced by an empty one before the stores below
    // are emptied.
    setPackageAnnouncer(PackageAnnouncer());
    // User-scope packages may hold registries of their own; they let go before they are deleted.
    if (userStore != nullptr)
        userStore->closePackages();
    // The project-scope packages are this add-on's; they go with it. A destructor makes no
    // project just to empty it.
    if (PackageStore* store = Host::get().findProjectStore())
        store->deleteAll();
    if (supervisorLink != nullptr)
        unsubscribe(supervisorLink.get());
    // An owned record is deleted; a shared one only forgets this add-on and lives on with its
    // owner.
    if (ownRecord)
        delete supervisor;
    else if (supervisor != nullptr)
        supervisor->removeAddon(this);
}

std::int32_t Addon::checkEnvironment(const String& name, const String& description, API::EnvironmentRecord* environment)
{
    // A missing record or any request other than kind 1 answers 0 without filling fields or
    // running the subscribers' check.
    if (environment == nullptr || environment->requestKind != 1)
        return 0;
    name.toUniString(environment->addonName, NameBudget);
    Host& host = Host::get();
    // The description reads "<version word> 1.03 (<build word> 16)", a newline, then the caller's
    // description, for version "1.03" and build "16".
    String text = host.getResourceString(FrameworkStrings, VersionWordItem);
    text += " ";
    text += getVersion();
    text += " (";
    text += host.getResourceString(FrameworkStrings, BuildWordItem);
    text += " ";
    text += getBuild();
    text += ")\n";
    text += description;
    text.toUniString(environment->addonDescription, DescriptionBudget);
    // A refusal by any subscriber answers 0, else the add-on type.
    return Publisher::checkEnvironment() ? getAddonType() : 0;
}

bool Addon::registerInterface()
{
    // The module bridge registers before the subscribers' own register phase runs.
    AddonModuleSub moduleBridge;
    moduleBridge.registerInterface();
    return Publisher::registerInterface();
}

bool Addon::initialise()
{
    AddonProjectSub projectBridge;
    projectBridge.initialise();
    AddonModuleSub moduleBridge;
    moduleBridge.initialise();
    const bool result = Publisher::initialise();
    // User files are read only when the initialise phase succeeded and some code is registered in
    // scope 1 or 2; scope 2 is read before scope 1.
    bool hasUserScopes = false;
    for (const auto& entry : scopeMap)
        hasUserScopes = hasUserScopes || isUserScope(entry.second);
    if (result && hasUserScopes) {
        loadPreferences(2);
        loadPreferences(1);
    }
    try {
        GS::MessageLoopExecutor executor;
        // The launch processor goes to the host's message loop and runs after initialise has
        // returned.
        executor.Execute(std::make_shared<LaunchProcessor>());
    } catch (...) {
        // The launch step is a courtesy: failing to post it must not stop start-up.
    }
    return result;
}

bool Addon::publish(const Event& event)
{
    // Every event is logged first. A host event goes to the subscribers only when
    // handleProjectEvent did not handle it, then to afterHostEvent, and answers false so no caller
    // treats it as consumed.
    logEvent(event);
    if (const auto* hostEvent = dynamic_cast<const HostEvent*>(&event)) {
        if (!handleProjectEvent(*hostEvent))
            Publisher::publish(event);
        afterHostEvent(*hostEvent);
        return false;
    }
    // Other events go to the subscribers and, when none handled them, to the other add-ons on the
    // supervisor record, skipping this one.
    if (Publisher::publish(event))
        return true;
    return supervisor != nullptr && supervisor->publishToOthers(event, this);
}

void Addon::launch() {}

void Addon::resetHost()
{
    Host::get().reset();
}

void Addon::preferencesLoaded() {}

void Addon::reportError(const String& text)
{
    Host& host = Host::get();
    String message;
    // With text, the report is written and its path replaces $2; with no text or no file written,
    // the no-report message is used instead.
    if (!text.isEmpty()) {
        const String path = writeReportFile(getDisplayName(), text);
        if (!path.isEmpty()) {
            message = host.getResourceString(FrameworkStrings, ReportSavedItem);
            message.replaceAll("$2", path);
        }
    }
    if (message.isEmpty())
        message = host.getResourceString(FrameworkStrings, NoReportItem);
    message.replaceAll("$1", getDisplayName());
    ErrorAlert(String()).show(message);
}

PlatformSignature Addon::getPlatformSignature() const
{
    return PlatformSignature(HostType(1), 24);
}

std::int32_t Addon::getAddonType() const
{
    return 2;
}

bool Addon::usesExtraRegistration() const
{
    return false;
}

bool Addon::usesPresets() const
{
    return false;
}

bool Addon::usesZoomImages() const
{
    return false;
}

bool Addon::keepsProjectVersion() const
{
    return false;
}

bool Addon::handleProjectEvent(const HostEvent& event)
{
    // Only project events of the host class are handled; the step always answers false, so the
    // subscribers receive them too.
    if (event.getKey().eventClass != HostEventClass || dynamic_cast<const ProjectEvent*>(&event) == nullptr)
        return false;
    switch (event.getHostCode()) {
    // Host codes 4 and 0x10000 read scope 0 from the module data and then install the library
    // extras.
    case 4:
    case 0x10000:
        loadPreferences(0);
        installLibraryExtras();
        break;
    // Code 1 installs the library extras only.
    case 1:
        installLibraryExtras();
        break;
    // Code 32 resets the project store; code 64 replaces the supervisor record with a new owned
    // one.
    case 32:
        getProjectStore().reset(true);
        break;
    case 64:
        renewSupervisorRecord();
        break;
    // Code 0x200000 rereads the library configuration only for an add-on that uses presets.
    case 0x200000:
        if (usesPresets())
            loadLibrary();
        break;
    case 0x4000000:
        // The project's property definitions changed: read them again on next use.
        Host::get().resetPropertyDatabase();
        break;
    default:
        break;
    }
    return false;
}

void Addon::afterHostEvent(const HostEvent& event)
{
    if (event.getKey().eventClass != HostEventClass)
        return;
    const std::uint32_t kind = event.getKey().code;
    const std::int32_t code = event.getHostCode();
    // Runs after the subscribers, so saves see what they changed: project code 8 or 0x8000 saves
    // scope 0, code 64 saves both user scopes, and module code 1 takes in a merge.
    if (kind == 'PRJT' && (code == 8 || code == 0x8000)) {
        savePreferences(0);
    } else if (kind == 'PRJT' && code == 64) {
        savePreferences(1);
        savePreferences(2);
    } else if (kind == 'MDAT' && code == 1) {
        if (const auto* module = dynamic_cast<const ModuleEvent*>(&event))
            receiveModuleData(*module);
    }
}

void Addon::registerPackage(const Package& package, std::int32_t scope)
{
    if (scope == 0) {
        // The code joins projectTypes so collectPackages and applyPackages visit it.
        projectTypes.push_back(package.getCode());
        supervisor->setPackage(package);
        getProjectStore().setPackage(package, true);
    } else if (isUserScope(scope)) {
        // scopeMap holds one scope per code: a code registered again in the other user scope moves
        // to it; the user store is made on the first such registration.
        scopeMap[package.getCode()] = scope;
        if (userStore == nullptr)
            userStore = std::make_unique<PackageStore>(StoreName);
        userStore->setPackage(package, false);
    }
}

void Addon::addPackage(const Package& package, std::int32_t scope, bool publish)
{
    if (scope == 0) {
        // A code is listed once however often it is added.
        if (!hasPackageType(package.getCode(), false))
            projectTypes.push_back(package.getCode());
        getProjectStore().setPackage(package, publish);
    } else if (isUserScope(scope)) {
        scopeMap[package.getCode()] = scope;
        if (userStore == nullptr)
            userStore = std::make_unique<PackageStore>(StoreName);
        userStore->setPackage(package, publish);
    }
}

bool Addon::hasPackageType(std::uint32_t code, bool inScopeMap) const
{
    if (inScopeMap)
        return scopeMap.count(code) != 0;
    return std::find(projectTypes.begin(), projectTypes.end(), code) != projectTypes.end();
}

Package* Addon::getPackage(std::uint32_t code, std::int32_t scope) const
{
    if (userStore == nullptr)
        return nullptr;
    // A code registered in scope 1 is not found when asked for scope 2, though both scopes share
    // the one user store.
    auto found = scopeMap.find(code);
    if (found == scopeMap.end() || found->second != scope)
        return nullptr;
    return userStore->getPackage(code);
}

PackageStore& Addon::getProjectStore()
{
    return Host::get().getProjectStore();
}

Package* Addon::getProjectPackage(std::uint32_t code) const
{
    return Host::get().getProjectStore().getPackage(code);
}

void Addon::collectPackages(PackageStore& store, std::int32_t scope, bool emptyCopies)
{
    // Codes without a package are skipped; each found one goes into store as a copy, or as an
    // empty clone with emptyCopies.
    auto take = [&store, emptyCopies](const Package* package) {
        if (package != nullptr)
            store.adoptPackage(emptyCopies ? package->cloneEmpty() : package->copy(), false);
    };
    if (scope == 0) {
        // Makes the 'ADNP' package first, when the add-on keeps the project version, so it is
        // collected too.
        ensureAddonPrefs();
        for (std::uint32_t code : projectTypes)
            take(getProjectPackage(code));
    } else if (userStore != nullptr) {
        // Only codes mapped to the asked scope are taken, since the user store holds both user
        // scopes.
        for (const auto& [code, codeScope] : scopeMap) {
            if (codeScope == scope)
                take(userStore->getPackage(code));
        }
    }
}

void Addon::applyPackages(const PackageStore& store, std::int32_t scope)
{
    if (scope == 0) {
        // Only codes this add-on registered are taken from store; any other package in it is
        // ignored, and each is set without announcement.
        for (std::uint32_t code : projectTypes) {
            if (const Package* package = store.getPackage(code))
                getProjectStore().setPackage(*package, false);
        }
        ensureAddonPrefs();
        // The project's version is checked once per read that is taken in.
        if (auto* prefs = dynamic_cast<AddonPrefs*>(getProjectPackage('ADNP'));
            prefs != nullptr && prefs->takeReadMark())
            prefs->checkProjectVersion();
    } else if (userStore != nullptr) {
        for (const auto& [code, codeScope] : scopeMap) {
            const Package* package = store.getPackage(code);
            if (codeScope == scope && package != nullptr)
                userStore->setPackage(*package, false);
        }
    }
    // Runs for every scope, after the packages are in place.
    preferencesLoaded();
}

void Addon::loadPreferences(std::int32_t scope)
{
    PackageStore store(StoreName);
    // The store starts with copies of the scope's current packages for the read to go into.
    collectPackages(store, scope, false);
    if (scope == 0) {
        // No module data (or a host that cannot give it) reads as an empty
        // block, which resets the project-scope packages.
        MemoryBlock block;
        std::int32_t version = 0;
        std::int32_t platform = 0;
        readModuleData(block, version, platform);
        // A block that does not load returns before anything is applied: the project packages keep
        // their values, and savePreferences writes no module data until a load succeeds.
        if (!store.loadFromMemoryBlock(block, false)) {
            warnUnreadable(0, "The project's module data");
            return;
        }
    } else if (isUserScope(scope)) {
        std::unique_ptr<Directory> folder = getPreferenceFolder(scope, false);
        fileSeen[scope] = PreferenceFileState();
        // A missing folder is no error: nothing is read and the current packages are applied again
        // as they are.
        if (folder != nullptr &&
            readPreferenceFile(*folder, getPreferenceFileName(), store, fileSeen[scope]) == PreferenceRead::Failed) {
            const String path = folder->getPath() + getPreferenceFileName();
            warnUnreadable(scope, "The preference file " + path);
            // What the session starts from, so that a save can tell whether the user changed anything.
            savedText[scope] = getPreferenceText(scope);
            String message = Host::get().getResourceString(FrameworkStrings, UnreadablePreferencesItem);
            message.replaceAll("$1", getDisplayName());
            message.replaceAll("$2", path);
            WarnAlert().show(message);
            return;
        }
    }
    // A successful read clears the flag, so the scope may be saved again.
    if (scope >= 0 && scope <= 2)
        unreadable[scope] = false;
    applyPackages(store, scope);
    // The base keepPreferencesAside compares with: the scope as its file now holds it.
    if (isUserScope(scope))
        savedText[scope] = getPreferenceText(scope);
}

void Addon::savePreferences(std::int32_t scope)
{
    if (scope >= 0 && scope <= 2 && unreadable[scope]) {
        Host::get().debugPrint(getDisplayName() + ": preferences of scope " + toString(scope) +
                               " not saved: they did not read, and what is stored is kept\n");
        // Nothing goes over the file that did not read; what the user changed goes beside it.
        if (isUserScope(scope))
            keepPreferencesAside(scope, UnreadableKeptAsideItem);
        return;
    }
    PackageStore store(StoreName);
    collectPackages(store, scope, false);
    if (scope == 0) {
        if (!writeModuleData(store))
            Host::get().debugPrint(getDisplayName() + ": the project's module data could not be written\n");
        return;
    }
    // Scopes other than 0, 1 and 2 save nothing.
    if (!isUserScope(scope))
        return;
    store.setFilter(std::make_unique<ContextFilter>(scope, scopeMap));
    bool savable = false;
    // The file is written only when at least one code of this scope reports its package savable.
    for (const auto& [code, codeScope] : scopeMap)
        savable = savable || (codeScope == scope && store.isSavable(code));
    const String name = getPreferenceFileName();
    // With nothing savable the file is removed; fileSeen is cleared when that worked or there is
    // no folder, and savedText takes the current text so no keep-aside follows.
    if (!savable) {
        std::unique_ptr<Directory> folder = getPreferenceFolder(scope, false);
        if (folder == nullptr || removePreferenceFile(*folder, name))
            fileSeen[scope] = PreferenceFileState();
        savedText[scope] = getPreferenceText(scope);
        return;
    }
    std::unique_ptr<Directory> folder = getPreferenceFolder(scope, true);
    const PreferenceWrite written =
        folder == nullptr ? PreferenceWrite::Failed : writePreferenceFile(*folder, name, store, fileSeen[scope]);
    if (written == PreferenceWrite::Written) {
        // savedText becomes the filtered text just written, the same form getPreferenceText
        // answers, so a later keep-aside with no new change does nothing.
        writeDocumentText(store, savedText[scope]);
    } else if (written == PreferenceWrite::Changed) {
        // Another session saved the file since this one saw it: its file stays, and what
        // this session changed goes beside it.
        Host::get().debugPrint(getDisplayName() + ": the preference file " + name +
                               " was saved by another session meanwhile and is kept as that session saved it\n");
        keepPreferencesAside(scope, ChangedKeptAsideItem);
    } else {
        Host::get().debugPrint(getDisplayName() + ": the preference file " + name +
                               " could not be written; the previous file is kept\n");
        keepPreferencesAside(scope, NotSavedKeptAsideItem);
    }
    store.setFilter(nullptr);
}

String Addon::getPreferenceText(std::int32_t scope)
{
    PackageStore store(StoreName);
    collectPackages(store, scope, false);
    store.setFilter(std::make_unique<ContextFilter>(scope, scopeMap));
    String text;
    // A failed write answers empty text rather than a partial one.
    if (!writeDocumentText(store, text))
        text = String();
    store.setFilter(nullptr);
    return text;
}

String Addon::getPreferencePath(std::int32_t scope) const
{
    // Any scope other than 1 uses the secondary folder; with no base folder the path starts at
    // "Orvanta/".
    std::unique_ptr<Directory> base(scope == 1 ? System::getPrimaryPreferenceFolder()
                                               : System::getSecondaryPreferenceFolder());
    const String folder = base == nullptr ? String() : base->getPath();
    return folder + "Orvanta/" + getPreferenceFileName();
}

void Addon::keepPreferencesAside(std::int32_t scope, std::int32_t item)
{
    const String text = getPreferenceText(scope);
    // Nothing is kept aside when the current text equals savedText, as after a load with no edits
    // or after an earlier keep-aside of the same changes.
    if (text == savedText[scope])
        return;
    // Beside the preference file first; where that folder takes nothing, in the report folder.
    PackageStore store(StoreName);
    collectPackages(store, scope, false);
    store.setFilter(std::make_unique<ContextFilter>(scope, scopeMap));
    // The copy's stem is the preference file name without ".xml".
    const String stem = "com.orvantagroup." + makeFileSafeName(getIdentity().getName());
    String aside;
    if (std::unique_ptr<Directory> folder = getPreferenceFolder(scope, true))
        aside = writeAside(*folder, stem, store);
    if (aside.isEmpty()) {
        if (std::unique_ptr<Directory> tools = getToolsFolder())
            aside = writeAside(*tools, stem, store);
    }
    store.setFilter(nullptr);
    String message;
    // When no copy was written savedText stays, so a later save tries again; the error alert says
    // the changes are lost.
    if (aside.isEmpty()) {
        message = Host::get().getResourceString(FrameworkStrings, PreferencesLostItem);
    } else {
        // Kept once: a later save with no further change says nothing again.
        savedText[scope] = text;
        message = Host::get().getResourceString(FrameworkStrings, item);
        message.replaceAll("$3", aside);
    }
    message.replaceAll("$1", getDisplayName());
    message.replaceAll("$2", getPreferencePath(scope));
    if (aside.isEmpty())
        ErrorAlert().show(message);
    else
        WarnAlert().show(message);
}

bool Addon::isScopeUnreadable(std::int32_t scope) const
{
    return scope >= 0 && scope <= 2 && unreadable[scope];
}

std::unique_ptr<Directory> Addon::getPreferenceFolder(std::int32_t scope, bool create)
{
    std::unique_ptr<Directory> base;
    // Any scope other than 1 or 2 answers null.
    if (scope == 1)
        base.reset(System::getPrimaryPreferenceFolder());
    else if (scope == 2)
        base.reset(System::getSecondaryPreferenceFolder());
    if (base == nullptr || !base->exists())
        return nullptr;
    auto folder = std::make_unique<Directory>(*base, String("Orvanta"),
                                              create ? Directory::CreateWhenMissing : Directory::FailWhenMissing);
    if (!folder->exists())
        return nullptr;
    // The folder's access is widened each time it is answered.
    folder->grantUsersFullAccess();
    return folder;
}

std::unique_ptr<DataFile> Addon::getPreferenceFile(std::int32_t scope, bool create)
{
    std::unique_ptr<Directory> folder = getPreferenceFolder(scope, create);
    if (folder == nullptr)
        return nullptr;
    auto file = std::make_unique<DataFile>(*folder, getPreferenceFileName(), DataFile::ReadWriteMode,
                                           create ? DataFile::CreateWhenMissing : DataFile::FailWhenMissing);
    if (!file->exists())
        return nullptr;
    file->grantUsersFullAccess();
    return file;
}

String Addon::getPreferenceFileName() const
{
    return "com.orvantagroup." + makeFileSafeName(getIdentity().getName()) + ".xml";
}

void Addon::receiveModuleData(const ModuleEvent& event)
{
    // Nothing happens unless both the current and the other store are given.
    PackageStore* current = event.getCurrent();
    if (current == nullptr || event.getOther() == nullptr)
        return;
    current->merge(*event.getOther());
    applyPackages(*current, 0);
    moduleDataLoaded();
    // Order matters: merge, apply to the project, let moduleDataLoaded react, then collect the
    // project's packages back into current so the written data holds what the project now has.
    collectPackages(*current, 0, false);
    // This side's data read (the merge handler passes data that does not
    // through untouched), so the merged packages may be saved again.
    unreadable[0] = false;
    writeModuleData(*current);
    bool written = false;
    std::unique_ptr<MemoryBlock> block = current->saveToMemoryBlock(nullptr, &written);
    API::ModuleData* destination = event.getDestination();
    // The destination is filled only when the store serialised to a non-empty block; its version
    // and platform sign are fixed values.
    if (written && !block->isEmpty() && destination != nullptr) {
        handleToHandle(block->getHandle(), &destination->data);
        destination->dataVersion = 1;
        destination->platformSign = 0x5757;
    }
}

void Addon::ensureAddonPrefs()
{
    // Does nothing unless the add-on keeps the project version and the project has no 'ADNP'
    // package yet, so repeated calls register one package.
    if (!keepsProjectVersion() || dynamic_cast<AddonPrefs*>(getProjectPackage('ADNP')) != nullptr)
        return;
    AddonPrefs prefs;
    prefs.setFromAddon();
    registerPackage(prefs, 0);
}

void Addon::renewSupervisorRecord()
{
    // An owned record is deleted; in either case a new owned record takes its place.
    if (ownRecord)
        delete supervisor;
    supervisor = new SupervisorRecord(this);
    ownRecord = true;
}

void Addon::warnUnreadable(std::int32_t scope, const String& what)
{
    if (scope >= 0 && scope <= 2)
        unreadable[scope] = true;
    Host::get().debugPrint(getDisplayName() + ": " + what +
                           " could not be read; nothing of it was applied, and it is kept as it is"
                           " instead of being saved over\n");
}

void Addon::moduleDataLoaded() {}

bool Addon::beginExternalCall(bool)
{
    // Callbacks nest (a notification inside a menu command): only the
    // outermost one resets the host's caches, whatever kind it is.
    ++externalCallDepth;
    // The depth rises on every call, a failed one too; the caller lowers it again, as
    // publishExternalEvent does on both paths.
    if (externalCallDepth != 1)
        return true;
    try {
        resetHost();
    } catch (const TracedException& exception) {
        reportError(exception.makeReport());
        return false;
    } catch (...) {
        reportError(String());
        return false;
    }
    return true;
}

void Addon::publishExternalEvent(const Event& event, bool topLevel)
{
    if (!beginExternalCall(topLevel)) {
        --externalCallDepth;
        return;
    }
    // Host code -1 opens the database bracket and -2 closes it; a repeated open or close changes
    // nothing.
    if (const auto* database = dynamic_cast<const DatabaseEvent*>(&event)) {
        if (!databaseBracket && database->getHostCode() == -1)
            databaseBracket = true;
        else if (databaseBracket && database->getHostCode() == -2)
            databaseBracket = false;
    }
    // A nested callback gives back the blocked state it found.
    const bool wasBlocked = blocked;
    // Only a project event sets blocked; the state found is restored below even after an
    // exception, because publish's exceptions are caught here.
    if (dynamic_cast<const ProjectEvent*>(&event) != nullptr)
        blocked = true;
    try {
        publish(event);
    } catch (const TracedException& exception) {
        reportError(exception.makeReport());
    } catch (...) {
        // An exception of any other type is reported with a generic traced report.
        reportError(
            TracedException(String("unknown"), String("Addon::publishExternalEvent (fall-through to last catch)"))
                .makeReport());
    }
    blocked = wasBlocked;
    --externalCallDepth;
}

void Addon::logEvent(const Event& event)
{
    String text;
    event.describe(text);
    eventLog->add(text);
}

}  // namespace orvanta
