#pragma once

// The framework's facade over the host application, on the request transport
// (HostTransport): the project model, undoable transactions, the toolbox,
// menus, the host's folders and windows, the add-on's resources and the debug
// output. One Host lives in each add-on library. The project facade (the
// model, its drawings, layers and transactions) is built in
// project/HostProject.cpp, above the folders it answers.

#include "foundation/HistoryLog.h"
#include "foundation/String.h"
#include "foundation/VersionRecord.h"
#include "host/windows/Window.h"
#include "runtime/HostTransport.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class ClassificationDatabase;
class Directory;
class Drawing;
class ElementLink;
class File;
class Layer;
class Library;
class Navigator;
class PackageStore;
class Plan;
class PlanPort;
class Project;
class PropertyDatabase;
class Specification;
class Transaction;
class User;

/// The global facade over the host.
class Host : public HostTransport {
public:
    /// Answers this library's Host, built on first use.
    static Host& get();

    Host();
    /// Deletes the project, the user and the transaction log.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // ---- The project model (made on first use) ----

    /// Answers the project model.
    Project* getProject();
    /// Answers the project object when one was made, or null; never makes one.
    Project* findProject() const { return project.get(); }
    /// Answers the project's current drawing, or null.
    Drawing* getCurrentDrawing();
    /// Answers the drawing shown in the host's current window, or null.
    Drawing* getCurrentModel();
    /// Answers the drawing of a host database (type code and Guid), or null.
    Drawing* findDrawing(std::int32_t typeCode, const Guid& guid);
    /// Answers the project navigator, made by the Project on first use.
    Navigator* getNavigator();
    /// Answers the floor plan, or null.
    Plan* getPlan();
    /// Answers the floor plan as elements see it, or null.
    PlanPort* getPlanPort();
    /// Answers the attribute specification, or null.
    Specification* getSpecification();
    /// Answers the library of loaded library parts, or null.
    Library* getLibrary();
    /// Answers the property database, or null.
    PropertyDatabase* getPropertyDatabase();
    /// Answers the classification database, or null.
    ClassificationDatabase* getClassificationDatabase();
    /// Answers the project's package store (the add-ons' project-scope packages).
    PackageStore& getProjectStore();
    /// Answers the project's package store when a project object was made, or null; never makes one.
    PackageStore* findProjectStore() const;
    /// Makes the project's property definitions read again on next use.
    void resetPropertyDatabase();
    /// Answers true when drawing already is, or became, the host's current database.
    bool activateDrawing(Drawing* drawing);
    /// Answers true when the host already shows, or switched to, model's window.
    bool activateModel(Drawing* model);

    // ---- State and requests ----

    /// Answers the current teamwork user (an empty user with id 0 outside a
    /// shared project); kept until reset. Never null.
    const User* getCurrentUser();
    /// Answers false only when the host says no project is open.
    bool isProjectOpen();
    /// Answers the active renovation filter, or the null Guid.
    Guid getActiveRenovationFilter();
    /// Drops the cached state and asks the host to open the project file.
    bool openProject(const File& file);
    /// Asks the host to save the project.
    bool saveProject();
    /// Drops the cached state and asks the host to close the project.
    bool closeProject();
    /// Answers the result code of the last open, save or close request.
    std::int32_t getLastHostResult() const { return lastHostResult; }
    /// Forgets what was cached from the host: the transaction numbers and the
    /// last result become 0, the user goes, the project forgets its caches.
    void reset();
    /// Runs a transaction (see Transaction); answers true when it ran without
    /// failure or when it declined to start, false when it was blocked or failed.
    bool makeTransaction(Transaction& transaction);
    /// Answers whether transactions may start now (no project notification
    /// is being delivered).
    bool canStartTransactions() const;
    /// Answers true when the host's groups are not suspended.
    bool areGroupsActive();
    /// Makes groups active or suspended; answers true when they are as wanted.
    bool setGroupsActive(bool active);
    /// Selects the toolbox item of link's element type and variation.
    bool setToolboxItem(const ElementLink& link);
    /// Answers the selected toolbox item, or null when the host fails.
    std::unique_ptr<ElementLink> getToolboxItem();
    /// Opens the settings of link's element type.
    bool openElementSettings(const ElementLink& link);
    /// Asks the host whether an element of link's type may go on layer; when
    /// the host proposes another layer, layer becomes it and the answer is true.
    bool checkLayer(const ElementLink& link, Layer& layer);
    /// Enables or disables a menu item (the menu by its string-list id).
    void setMenuItemEnabled(std::int32_t menu, std::int16_t item, bool enabled);
    /// Checks or unchecks a menu item.
    void setMenuItemChecked(std::int32_t menu, std::int16_t item, bool checked);
    /// Sets a menu item's text.
    void setMenuItemText(std::int32_t menu, std::int16_t item, const String& text);
    /// Answers the host's name and version ("ARCHICAD", 24, "INT" when the
    /// host does not tell).
    VersionRecord getApplicationInfo();
    /// Answers the host's language text, "INT" when the host does not tell.
    String getLanguage();
    /// Answers item index (from 1) of string list list of the add-on's own
    /// resources; empty when the list or the item is missing.
    String getResourceString(std::int32_t list, std::int32_t index);
    /// Answers a new host pointer with a copy of resource (type, id) of the
    /// add-on; null when it is missing or empty. The caller disposes it.
    GSPtr loadResource(std::uint32_t type, std::int32_t id);
    /// Reads the developer id and local id of the identity resource id;
    /// false when it is missing.
    bool readAddonIdentity(std::int32_t id, std::uint32_t& developerId, std::uint32_t& localId);
    /// Answers the host's application folder, or null; owned by the caller.
    std::unique_ptr<Directory> getApplicationFolder();
    /// Answers its sub-folder "Add-Ons" (not created), or null.
    std::unique_ptr<Directory> getAddOnsFolder();
    /// Answers the host's active window, or null.
    Win::HWND getActiveWindow();
    /// Answers the first top-level window whose title contains "ARCHICAD", or null.
    Win::HWND findMainWindow();
    /// Writes text into the host's report window.
    void writeReport(const String& text);
    /// Prints text to the host's debug output.
    void debugPrint(const String& text);
    /// Waits milliseconds.
    void sleep(std::int32_t milliseconds);

    /// Answers the transaction log (25 entries).
    HistoryLog& getTransactionLog() { return *transactionLog; }
    /// Answers the number of outermost transactions started since the last reset.
    std::uint32_t getTransactionCount() const { return transactionCounter; }
    /// Answers the number of the outermost transaction running, 0 when none.
    std::uint32_t getActiveTransaction() const { return activeTransaction; }

private:
    std::unique_ptr<Project> project;
    std::unique_ptr<User> currentUser;
    std::unique_ptr<HistoryLog> transactionLog;
    std::uint32_t transactionCounter = 0;
    std::uint32_t activeTransaction = 0;
    std::int32_t lastHostResult = 0;
};

}  // namespace orvanta
