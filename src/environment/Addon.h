#pragma once

// The add-on object: one per add-on library, made by the add-on's factory in
// the check-environment handler and deleted by its destroy function in free
// data. It runs the start-up phases over its subscribers (the add-on's tools)
// and is the single door through which every host callback enters the add-on.

#include "api/AddonInterface.h"
#include "environment/AddonIdentity.h"
#include "environment/Publisher.h"
#include "foundation/HistoryLog.h"
#include "foundation/String.h"
#include "persistence/PlatformSignature.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Event;
class HostEvent;

/// The base of Migration's and Shortcut's add-on objects.
class Addon : public Publisher {
public:
    /// Capacity of the event log.
    static constexpr std::uint64_t EventLogCapacity = 100;

    /// No subscriptions, an empty event log, depth 0, flags clear.
    Addon();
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

    /// The entry of every host callback: counts the nesting, resets the
    /// host's caches at the outermost call, blocks transactions while a
    /// project notification is delivered and publishes the event; exceptions
    /// become error reports. topLevel is false for project notifications.
    void publishExternalEvent(const Event& event, bool topLevel);
    /// The first step of publishExternalEvent: answers false when the event
    /// must be dropped (resetting the host failed and was reported).
    bool beginExternalCall(bool topLevel);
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
    std::unique_ptr<HistoryLog> eventLog;
    std::int32_t externalCallDepth = 0;
    bool databaseBracket = false;
    bool blocked = false;
};

}  // namespace orvanta
