#pragma once

// The stand-in host: loads add-ons and runs their life cycle as the real host
// does, answers their requests, and lets tests and scenarios drive them (menu
// items, add-on commands, project notifications, alerts, injected request
// failures) and read back what happened.

#include "standin/AddonModule.h"
#include "standin/HostProject.h"
#include "host/api/HostRequests.h"
#include "host/api/LibraryRecords.h"
#include "standin/ModuleDataStore.h"
#include "standin/RequestHandlers.h"
#include "host/api/RequestRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace API {

/// One parameter of an add-on command list as the host keeps it.
struct CommandArgument {
    std::string name;
    /// CommandParameter::Text, Long or Real.
    std::int32_t kind = CommandParameter::Long;
    /// The parameter's flags were not 0.
    bool flagged = false;
    std::int32_t longValue = 0;
    double realValue = 0.0;
    /// UTF-8.
    std::string text;
};

/// The host's parameter list of an add-on command: one received with a
/// call, or one an add-on made with 'ICLP'.
struct CommandParameterList {
    std::vector<CommandArgument> items;
    /// Freed with 'FCLP' (the host keeps the list for reading back).
    bool freed = false;
};

/// One request an add-on made.
struct RequestLogEntry {
    std::string addon;
    Selector selector = 0;
    ErrorCode result = 0;
    /// The arguments of a project request as a short text ("guid=..., mask=...");
    /// empty for the other requests.
    std::string arguments;
};

/// The state of the host's process window.
struct ProgressState {
    bool open = false;
    std::string title;
    std::int32_t phases = 0;
    std::string phaseText;
    std::int32_t maximum = 0;
    std::int32_t value = 0;
};

/// The host application.
class HostDriver {
public:
    HostDriver();
    /// Frees and unloads every add-on still loaded.
    ~HostDriver();

    HostDriver(const HostDriver&) = delete;
    HostDriver& operator=(const HostDriver&) = delete;

    // ---- Loading and the life cycle ----

    /// Loads the add-on library at path; answers null and sets error on
    /// failure, and when the library is loaded already.
    AddonModule* load(const std::string& path, std::string* error = nullptr);
    /// Takes an add-on whose two exported functions are linked into this process.
    AddonModule* attach(const std::string& name, ImportHostTableFunction importTable,
                        ExportEntryTableFunction exportTable);
    /// Exchanges the tables and calls check environment with request kind 1;
    /// only when it answers 2, calls register interface and initialise, then
    /// runs the message loop's tasks. Answers true when the add-on runs.
    bool start(AddonModule* module);
    /// Calls the add-on's free-data handler (also when already freed: a second
    /// call must be harmless) and answers its result.
    std::int32_t freeData(AddonModule* module);
    /// Frees the add-on when it was not yet, drops queued tasks and unloads it.
    void unload(AddonModule* module);
    /// Runs the tasks posted to the message-loop executor; answers how many ran.
    std::size_t runMessageLoop();
    /// Answers the loaded add-ons in loading order.
    std::vector<AddonModule*> getModules() const;

    // ---- Driving the add-ons ----

    /// Chooses a menu item: calls the handler installed for the menu; answers
    /// its result, or ErrNotFound when no add-on installed one.
    ErrorCode chooseMenuItem(std::int32_t menuResId, std::int32_t itemIndex);
    /// Calls an add-on command with parameters; answers the handler's result,
    /// or ErrNotFound when no add-on installed one for (code, version).
    ErrorCode callCommand(std::uint32_t code, std::int32_t version, const std::vector<CommandArgument>& parameters = {},
                          void* result = nullptr);
    /// Sends a project notification to every running add-on whose handler
    /// takes the code.
    void postNotification(std::int32_t code);
    /// Sends the notification the next time an add-on makes a request with
    /// selector, before the request is answered (so inside that callback).
    void postNotificationDuring(Selector selector, std::int32_t code);
    /// Does action the next time an add-on makes a request with selector,
    /// before the request is answered: a callback nested in the running one.
    void during(Selector selector, std::function<void()> action);

    /// Makes requests with selector answer code instead (times: how many
    /// coming requests, -1 for all) without doing anything.
    void injectFailure(Selector selector, ErrorCode code, std::int32_t times = -1);
    /// Removes every injected failure.
    void clearFailures();

    /// The project and environment the requests report; change it freely.
    ProjectState& getProjectState() { return project.getState(); }
    /// The open project the requests read and change; build it freely.
    HostProject& getProject() { return project; }
    const HostProject& getProject() const { return project; }
    /// Maps every special folder of the host to a folder under path.
    static void setHostRoot(const std::string& path);
    /// Maps the host's special folder of a kind ('GSPF') to a location, in
    /// place of its folder under the host root.
    void setSpecialFolder(std::int32_t kind, const IO::Location& folder);

    // ---- Module data and teamwork merges ----

    /// The module data of the open project; change it freely (clear() stands
    /// for opening another project).
    ModuleDataStore& getModuleData() { return moduleData; }
    /// Calls module's merge handler as a teamwork merge does: own and other
    /// are the two sides' data of the add-on (null: that side has none),
    /// merged receives the destination's bytes (null: no destination record).
    /// The host keeps and frees the handles it passes. Answers the handler's
    /// result, or ErrNotFound when the add-on installed no merge handler.
    ErrorCode mergeModuleData(AddonModule* module, std::int32_t mode, const std::string* own, const std::string* other,
                              std::string* merged);
    /// Answers how many handles of merges the host found freed already when
    /// it freed them itself (each one a double free by the add-on).
    std::size_t countHandlesFreedTwice() const { return handlesFreedTwice; }
    /// Gives module the identity (developer id, local id) by which other
    /// add-ons call its commands.
    void setAddonIdentity(AddonModule* module, std::uint32_t developerId, std::uint32_t localId);

    /// Adds a teamwork user (the texts are cut to fit their records).
    void addTeamworkUser(std::int16_t userId, const std::string& loginName, const std::string& fullName,
                         const GuidRecord& guid = {});

    /// Scripts the answer of the host's next file request ('SLPD'): the file
    /// picked, or none (cancel) when path is empty.
    void scriptPlaceFile(const std::string& path);
    /// Answers the existing-only flag of the last file request.
    bool lastPlaceFileWasExistingOnly() const { return placeFileExistingOnly; }

    // ---- Reading back ----

    /// Answers the flags of a menu item (bit 0 disabled, bit 1 checked).
    std::uint32_t getMenuItemFlags(std::int32_t menuResId, std::int16_t itemIndex) const;
    /// Answers the text of a menu item: the one set with 'SMIT', else its
    /// text in the menu's string list; empty for an unknown item.
    std::string getMenuItemText(std::int32_t menuResId, std::int16_t itemIndex) const;
    /// Answers the names of the undoable commands that succeeded, oldest first.
    const std::vector<std::string>& getUndoList() const { return undoList; }
    /// Answers the lines written into the report window.
    const std::vector<std::string>& getReportLines() const { return reportLines; }
    /// Answers every request made, oldest first.
    const std::vector<RequestLogEntry>& getRequestLog() const { return requestLog; }
    /// Answers how many requests with selector were made.
    std::size_t countRequests(Selector selector) const;
    /// Answers the arguments of the requests with selector, oldest first.
    std::vector<std::string> getRequestArguments(Selector selector) const;
    /// Answers the parameters of the made-th list an add-on made with 'ICLP'
    /// (from 0), also after 'FCLP'; empty past the last.
    std::vector<CommandArgument> getCommandList(std::size_t made) const;
    /// Answers how many command lists an add-on made with 'ICLP'.
    std::size_t countCommandLists() const { return commandLists.size(); }
    /// Answers how many of them were not freed with 'FCLP'.
    std::size_t countLiveCommandLists() const;
    /// Answers whether a parameter edit ('OPAR') is open.
    bool isParameterEditOpen() const { return editOpen; }
    /// Answers the process window's state.
    const ProgressState& getProgress() const { return progress; }
    /// Called after each change of the process window (opened, a phase, a
    /// value, closed), as a host redraws it; none by default.
    void setProgressListener(std::function<void(const ProgressState&)> listener)
    {
        progressListener = std::move(listener);
    }
    /// Forgets the request log, the undo list and the report lines.
    void clearLogs();
    /// Keeps the request log (on from the start); off, requests are answered
    /// without being logged, as a benchmark of an add-on wants them.
    void setRequestLogging(bool on) { logRequests = on; }

    /// Answers how many drawing-link objects 'GDLN' handed out are not deleted yet.
    static std::int32_t countLiveDrawingLinkObjects();

    /// The generic request function handed to every add-on.
    static ErrorCode request(Context* context, Selector selector, void* parameter1, void* parameter2);

private:
    struct Failure {
        ErrorCode code;
        std::int32_t times;
    };

    ErrorCode answer(AddonModule& module, Selector selector, void* parameter1, void* parameter2);
    void registerAddonHandlers();
    void registerProjectHandlers();
    void registerEnvironmentHandlers();
    void registerCommandHandlers();
    void registerElementHandlers();
    void registerParameterHandlers();
    void registerDatabaseHandlers();
    void registerModuleDataHandlers();
    void registerStoreHandlers();
    ErrorCode answerMenuItem(Selector selector, void* parameter1, void* parameter2);
    ErrorCode answerProcessValue(Selector selector, void* parameter1);
    bool takeFailure(Selector selector, ErrorCode* code);
    void runPendingActions(Selector selector);
    bool isRunning(const AddonModule* module) const;
    ErrorCode answerModuleData(AddonModule& module, Selector selector, void* parameter1, void* parameter2);
    CommandParameterList* madeList(CommandParameterHandle handle);
    ErrorCode openParameterEdit(AddonModule& module, const ParameterEditTarget& target);
    void closeParameterEdit();
    static std::string describeArguments(Selector selector, const void* parameter1, const void* parameter2);

    RequestHandlers handlers;
    std::vector<std::unique_ptr<AddonModule>> modules;
    std::map<Selector, Failure> failures;
    std::vector<std::pair<Selector, std::function<void()>>> pendingActions;
    std::map<std::int32_t, IO::Location> specialFolders;
    std::map<std::pair<std::int32_t, std::int16_t>, std::uint32_t> menuFlags;
    std::map<std::pair<std::int32_t, std::int16_t>, std::string> menuTexts;
    std::vector<std::string> undoList;
    std::vector<std::string> reportLines;
    std::vector<RequestLogEntry> requestLog;
    bool logRequests = true;
    ProgressState progress;
    std::function<void(const ProgressState&)> progressListener;
    HostProject project;
    std::int32_t undoDepth = 0;
    ModuleDataStore moduleData;
    std::size_t handlesFreedTwice = 0;
    std::map<const AddonModule*, std::pair<std::uint32_t, std::uint32_t>> addonIdentities;
    std::string placeFileAnswer;
    bool placeFileExistingOnly = false;
    std::vector<std::unique_ptr<CommandParameterList>> commandLists;
    bool editOpen = false;
    GSHandle editParameters = nullptr;
};

/// Answers a selector as its four characters ('UNDO' -> "UNDO").
std::string selectorText(Selector selector);
/// Answers the selector of a four-character text; 0 when it is not four characters.
Selector selectorFromText(const std::string& text);

}  // namespace API
