#pragma once

// The add-on object: one per add-on library, made by the add-on's factory in
// the check-environment handler and deleted by its destroy function in free
// data. It runs the start-up phases over its subscribers (the add-on's tools)
// and is the single door through which every host callback enters the add-on.

#include "host/api/AddonInterface.h"
#include "runtime/AddonIdentity.h"
#include "runtime/PreferenceFiles.h"
#include "runtime/Publisher.h"
#include "foundation/HistoryLog.h"
#include "foundation/String.h"
#include "persistence/PlatformSignature.h"
#include "persistence/TypeList.h"

#include <cstdint>
#include <map>
#include <memory>

namespace orvanta {

class DataFile;
class Directory;
class Event;
class HostEvent;
class ModuleEvent;
class OrvantaLibrary;
class Package;
class PackageStore;
class Project;
class SupervisorRecord;

/// The base of Migration's and Shortcut's add-on objects.
class Addon : public Publisher {
public:
    /// Capacity of the event log.
    static constexpr std::uint64_t EventLogCapacity = 100;

    /// No subscriptions, an empty event log, depth 0, flags clear; its own
    /// supervisor record, offered to other add-ons through 'GSUP'.
    Addon();
    /// The same, but joining the supervisor record of the add-on (developer
    /// id, local id) when that answers 'GSUP' version 1; else its own record.
    Addon(std::uint32_t developerId, std::uint32_t localId);
    /// Frees what the add-on object owns; its subscribers belong to the subclass.
    ~Addon() override;

    using Publisher::checkEnvironment;

    /// Registers the add-on's interface with the host, then runs the
    /// subscribers' register-interface phase and answers its result.
    bool registerInterface() override;
    /// Installs the host handlers once, runs the subscribers' initialise
    /// phase (R), and posts the launch task in any case; answers R.
    bool initialise() override;
    /// Logs the event; host events go to the add-on's own steps and to every
    /// subscriber (answering false); others answer whether a subscriber
    /// handled them.
    bool publish(const Event& event) override;

    /// Fills the host's name and description (request kind 1 only), runs the
    /// check-environment phase and answers getAddonType(), or 0 when the
    /// record is missing, of another kind, or a subscriber refused.
    virtual std::int32_t checkEnvironment(const String& name, const String& description,
                                          API::EnvironmentRecord* environment);
    /// The launch step, run from the host's message loop (does nothing here).
    virtual void launch();
    /// Resets the Host's cached project state.
    virtual void resetHost();
    /// Told that the preference files were read (does nothing here).
    virtual void preferencesLoaded();
    /// Writes an exception report text into a report file and tells the user
    /// where it is; with an empty text (or no file written) only alerts.
    virtual void reportError(const String& text);
    /// Answers the add-on's identity.
    virtual const AddonIdentity& getIdentity() const = 0;
    /// Answers the version text, e.g. "1.03".
    virtual String getVersion() const = 0;
    /// Answers the build number text, e.g. "16".
    virtual String getBuild() const = 0;
    /// Answers the host the add-on is built for: kind 1 ("ArchiCAD"), version 24.
    virtual PlatformSignature getPlatformSignature() const;
    /// Answers the add-on type given to the host (2).
    virtual std::int32_t getAddonType() const;
    /// Answers whether the add-on makes an extra host registration (false).
    virtual bool usesExtraRegistration() const;
    /// Answers whether the add-on uses presets (false).
    virtual bool usesPresets() const;
    /// Answers whether the add-on uses zoom images (false).
    virtual bool usesZoomImages() const;
    /// Answers whether preferences keep the project's version (false).
    virtual bool keepsProjectVersion() const;
    /// The add-on's own step before the subscribers of a host event; answers
    /// true when that handled it (false here).
    virtual bool handleProjectEvent(const HostEvent& event);
    /// The add-on's own step after the subscribers of a host event.
    virtual void afterHostEvent(const HostEvent& event);
    /// Told that module data was read (does nothing here).
    virtual void moduleDataLoaded();

    // ---- Preference scopes: 0 the project, 1 and 2 the user's files ----

    /// Registers package in scope during set-up. Scope 0: the code joins the
    /// project scope, the supervisor record's and the project's store take
    /// clones (the project's with its change event); scopes 1 and 2: the
    /// user-scope store takes a clone.
    virtual void registerPackage(const Package& package, std::int32_t scope);
    /// As registerPackage at run time, without the supervisor record; the
    /// stores announce the package when publish is set.
    void addPackage(const Package& package, std::int32_t scope, bool publish);
    /// With inScopeMap, answers whether code is registered in scope 1 or 2;
    /// else whether it is a project-scope code.
    bool hasPackageType(std::uint32_t code, bool inScopeMap) const;
    /// Answers the user-scope package of code when it is registered in
    /// scope, else null. Project packages come from getProjectPackage.
    Package* getPackage(std::uint32_t code, std::int32_t scope) const;
    /// Puts copies (empty ones with emptyCopies) of scope's packages into store.
    void collectPackages(PackageStore& store, std::int32_t scope, bool emptyCopies);
    /// Hands the packages of store to the scope's owners, then preferencesLoaded.
    void applyPackages(const PackageStore& store, std::int32_t scope);
    /// Reads scope: 0 from the project's module data, 1 and 2 from their
    /// files. What fails to read is not applied, and the scope is not saved
    /// over it until it reads again; absent data resets scope 0.
    virtual void loadPreferences(std::int32_t scope);
    /// Writes scope: 0 into the module data, 1 and 2 into their files (a
    /// scope with nothing worth saving deletes its file).
    virtual void savePreferences(std::int32_t scope);
    /// Answers whether scope's last read failed (so it is not saved).
    bool isScopeUnreadable(std::int32_t scope) const;
    /// Answers the preference file of scope 1 or 2 (created with its folder
    /// when create is set), owned by the caller; null when missing.
    std::unique_ptr<DataFile> getPreferenceFile(std::int32_t scope, bool create);
    /// Answers the folder "Orvanta" of scope 1 or 2 (created when create is
    /// set), owned by the caller; null when missing.
    std::unique_ptr<Directory> getPreferenceFolder(std::int32_t scope, bool create);
    /// Answers the preference file's name: "com.orvantagroup.", the file-safe
    /// identity name, ".xml".
    String getPreferenceFileName() const;
    /// Takes in a merge after the subscribers: merges the other side into the
    /// current store, hands it to the project, writes it back as module data
    /// and fills the host's destination record.
    virtual void receiveModuleData(const ModuleEvent& event);
    /// Makes the project's 'ADNP' package when the add-on keeps the project's version.
    virtual void ensureAddonPrefs();

    /// Answers the library configuration, made on first use.
    OrvantaLibrary& getLibrary();

    /// Answers the project-scope store ("frameworkPreferenceStore"), which
    /// the project owns.
    PackageStore& getProjectStore();
    /// Answers the project's package of code, or null.
    Package* getProjectPackage(std::uint32_t code) const;
    /// Answers the user-scope store, or null before a scope 1 or 2 registration.
    PackageStore* getUserStore() const { return userStore.get(); }
    /// Answers the supervisor record.
    SupervisorRecord* getSupervisorRecord() const { return supervisor; }
    /// Answers whether this add-on made its supervisor record.
    bool ownsSupervisorRecord() const { return ownRecord; }

    /// The entry of every host callback: counts the nesting, resets the
    /// host's caches at the outermost call, blocks transactions while a
    /// project notification is delivered and publishes the event; exceptions
    /// become error reports. topLevel is false for project notifications.
    void publishExternalEvent(const Event& event, bool topLevel);
    /// The first step of publishExternalEvent: answers false when the event
    /// must be dropped (resetting the host failed and was reported).
    bool beginExternalCall(bool topLevel);
    /// Closes a call that beginExternalCall let through (for callers that
    /// bracket a host callback themselves instead of publishing through
    /// publishExternalEvent).
    void endExternalCall() { --externalCallDepth; }
    /// Appends the event's text to the event log.
    void logEvent(const Event& event);

    /// Answers the event log (100 entries).
    HistoryLog& getEventLog() { return *eventLog; }
    /// Answers the depth of nested host callbacks.
    std::int32_t getExternalCallDepth() const { return externalCallDepth; }
    /// Answers whether a project notification is being delivered.
    bool isBlocked() const { return blocked; }
    /// Answers whether a database bracket is open.
    bool isInDatabaseBracket() const { return databaseBracket; }
    /// Answers the display name of the identity.
    const String& getDisplayName() const { return getIdentity().getDisplayName(); }

private:
    /// Installs the interface images and, into a project without styles, the
    /// starter presets, for an add-on that uses presets or zoom images.
    void installLibraryExtras();
    /// Reads the library configuration of the add-on's identity again.
    void loadLibrary();
    void renewSupervisorRecord();
    /// Answers a new subscriber of the add-on command 'GSUP' through which
    /// the maker's other add-ons get the supervisor record (defined with the
    /// command events it takes, in parameters/SupervisorLink.cpp).
    std::unique_ptr<Subscriber> makeSupervisorLink();
    void warnUnreadable(std::int32_t scope, const String& what);
    /// Answers scope's packages (1 or 2) as its preference file would hold them.
    String getPreferenceText(std::int32_t scope);
    /// Answers the full path of scope's preference file, whether or not it exists.
    String getPreferencePath(std::int32_t scope) const;
    /// When scope's packages differ from what its file holds, writes them
    /// under a new name beside it (else in the report folder) and tells the
    /// user with item of the framework's texts, or that they are lost.
    void keepPreferencesAside(std::int32_t scope, std::int32_t item);

    std::unique_ptr<HistoryLog> eventLog;
    TypeList projectTypes;
    std::map<std::uint32_t, std::int32_t> scopeMap;
    std::unique_ptr<PackageStore> userStore;
    SupervisorRecord* supervisor = nullptr;
    bool ownRecord = false;
    std::unique_ptr<Subscriber> supervisorLink;
    /// Deletes the library configuration where its class is known (presets/AddonLibrary.cpp).
    struct LibraryDeleter {
        void operator()(OrvantaLibrary* library) const;
    };
    std::unique_ptr<OrvantaLibrary, LibraryDeleter> library;
    bool unreadable[3] = {false, false, false};
    /// Per user scope, its packages as its file holds them (as registered
    /// when the file did not read), or as last kept aside.
    String savedText[3];
    /// Per user scope, its file as this session last read or wrote it: a
    /// save replaces only that file, never one another session saved since.
    PreferenceFileState fileSeen[3];
    std::int32_t externalCallDepth = 0;
    bool databaseBracket = false;
    bool blocked = false;
};

}  // namespace orvanta
