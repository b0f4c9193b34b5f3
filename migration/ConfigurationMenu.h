#pragma once

// The management pop-up of the migration managers: six commands (new,
// duplicate, edit, delete, import, export), a separator and the
// configurations of the manager's working copy of a configuration database.
// It carries out the commands itself, except the import, which its owning
// dialog starts (importConfigurations) when the user chooses "Import…".

#include "ConfigurationDatabase.h"

#include "runtime/ErrorAlert.h"
#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "interface/ItemCount.h"
#include "interface/ItemEvent.h"
#include "interface/ItemSubscriber.h"
#include "interface/NameRequest.h"
#include "persistence/RecordTexts.h"
#include "persistence/UserDatabaseCollection.h"
#include "interface/UserDataPopupControl.h"

#include <cstddef>
#include <memory>

namespace migration {

/// The string list of the configuration menus' commands.
inline constexpr std::int32_t ConfigurationMenuTexts = 32527;
/// The items of the record texts (32703) the configuration menus use.
inline constexpr std::int32_t NameUsedText = 10;
inline constexpr std::int32_t ImportTitleText = 11;
inline constexpr std::int32_t ExportTitleText = 12;
inline constexpr std::int32_t ReadFailedText = 14;
inline constexpr std::int32_t WriteFailedText = 15;
inline constexpr std::int32_t NameTitleText = 20;
inline constexpr std::int32_t NamePromptText = 21;
inline constexpr std::int32_t LastConfigurationText = 22;
/// The string list of the alerts of a configuration list grown past what its
/// pop-up can show, and its items.
inline constexpr std::int32_t ConfigurationLimitTexts = 32523;
inline constexpr std::int32_t UnlistedText = 1;
inline constexpr std::int32_t ImportPastLimitText = 2;
inline constexpr std::int32_t AddPastLimitText = 3;

/// Answers item of the add-on's string list.
orvanta::String migrationText(std::int32_t list, std::int32_t item);
/// Asks for a configuration file with the open (forSaving false) or save
/// dialog titled "$1 Import" or "$1 Export" for kind; null when none was
/// chosen or the chosen one cannot be had, failure (when given) then being
/// set to the host's error (0 for a cancelled dialog).
std::unique_ptr<orvanta::DataFile> askConfigurationFile(const orvanta::String& kind, bool forSaving,
                                                        std::int32_t* failure = nullptr);
/// Writes collection in the place of file (closed first), through a temporary
/// file beside it; false when anything failed, file then keeping what it held.
bool writeConfigurationFile(orvanta::DataFile& file, orvanta::UserDatabaseCollection& collection);
/// Reads file (its encoding from its byte-order mark) into collection; false when the read failed.
bool readConfigurationFile(orvanta::DataFile& file, orvanta::UserDatabaseCollection& collection);
/// Shows the error alert of item of the record texts.
void showRecordError(std::int32_t item);
/// Shows the error alert of item of the limit texts, "$1" replaced by count
/// and "$2" by limit.
void showLimitError(std::int32_t item, std::size_t count, std::size_t limit);
/// Warns that a configuration pop-up lists only listed of its listed +
/// unlisted configurations, unless warned already or none is unlisted;
/// answers whether it has warned now or before.
bool warnUnlisted(std::size_t listed, std::size_t unlisted, bool warned);
/// Gives to the content of from (of the same class) as its own, through the
/// XML both are written as, so that nothing stays shared between them;
/// false when from could not be written or to not read.
bool copyRecordContent(orvanta::UserDataRecord& from, orvanta::UserDataRecord& to);

/// The management pop-up over the configurations of T.
template <class T>
class ConfigurationMenu : public orvanta::UserDataPopupControl<T> {
public:
    using typename orvanta::UserDataPopupControl<T>::iterator;
    using typename orvanta::UserDataPopupControl<T>::Entry;
    /// The filters of an export.
    using FilterList = typename T::FilterList;

    /// The keys of the commands.
    static constexpr std::int64_t NewKey = -1;
    static constexpr std::int64_t DuplicateKey = -2;
    static constexpr std::int64_t EditKey = -3;
    static constexpr std::int64_t DeleteKey = -4;
    static constexpr std::int64_t ImportKey = -5;
    static constexpr std::int64_t ExportKey = -6;
    /// The number of commands.
    static constexpr std::int16_t CommandCount = 6;
    /// The most configurations the menu lists after its commands and
    /// separator; New, Duplicate and Import keep the database within it, so
    /// that every pop-up of the configurations shows them all.
    static constexpr std::size_t MaxConfigurations = orvanta::MaxItemCount - CommandCount - 1;

    /// Refreshes or carries out a command whenever the selection changes,
    /// before the owning dialog's handler; never handles the event.
    class SelectionChangeHandler : public orvanta::ItemSubscriber {
    public:
        /// A handler of menu.
        explicit SelectionChangeHandler(ConfigurationMenu* menu) : menu(menu) {}
        /// Answers false.
        bool handle(const orvanta::ItemEvent&) override
        {
            menu->selectionChanged();
            return false;
        }

    private:
        ConfigurationMenu* menu;
    };

    /// Refuses a name another configuration of the database bears.
    class NameFilter : public orvanta::NameRequest::Filter {
    public:
        /// A filter over database, ignoring the record of excluded (may be null).
        NameFilter(T* database, const orvanta::Guid& excluded) : database(database), excluded(excluded) {}
        /// False, with message "The name '<name>' has already been used - …",
        /// when a record other than the excluded one (deleted ones count) bears name.
        bool accepts(const orvanta::String& name, orvanta::String& message) override
        {
            if (database == nullptr || !database->findRecordByName(name, excluded).isValid())
                return true;
            message = migrationText(orvanta::recordTextList, NameUsedText);
            message.replaceAll("$1", name);
            return false;
        }

    private:
        T* database;
        orvanta::Guid excluded;
    };

    /// A menu on link's pop-up item over database (the owner's working copy, not owned).
    ConfigurationMenu(const orvanta::ControlLink& link, T* database)
        : orvanta::UserDataPopupControl<T>(link), database(database), handler(this)
    {
        handler.setPriority(0xFFFF);
        this->subscribe(&handler);
    }
    ~ConfigurationMenu() override { this->unsubscribe(&handler); }

    using orvanta::PopupMenu::select;

    /// Rebuilds the commands and the configurations and selects the one of
    /// guid, else fallback, else the last listed; then refreshes. Answers the
    /// selected item.
    virtual iterator select(const orvanta::Guid& guid, const iterator& fallback)
    {
        this->clearItems();
        for (std::int16_t command = 1; command <= CommandCount; ++command)
            this->appendCommand(migrationText(ConfigurationMenuTexts, command), -command);
        this->insertSeparator(-1);
        iterator result = database != nullptr ? this->fill(*database, guid, fallback) : this->end();
        unlistedWarned = warnUnlisted(this->getKeys().size(), this->getUnlistedCount(), unlistedWarned);
        refresh();
        return result;
    }
    /// Lets the user narrow an export; false cancels it. All here.
    virtual bool chooseExportFilters(FilterList& filters)
    {
        (void)filters;
        return true;
    }
    /// Takes the selected configuration (else the database's current one) as
    /// the current one, selects it and names it in the Duplicate, Edit and
    /// Delete commands.
    virtual void refresh()
    {
        if (database == nullptr)
            return;
        orvanta::Guid guid = this->getSelectedGuid(this->end());
        if (!guid.isValid())
            guid = database->getCurrentRecordGuid();
        const auto record = database->getRecord(guid, false);
        if (!record)
            return;
        current = guid;
        this->selectRecord(guid, orvanta::Guid());
        for (auto item = this->begin(0); item != this->end(); ++item) {
            const std::int64_t key = item->getUserData();
            if (key > DuplicateKey || key < DeleteKey)
                continue;
            orvanta::String text = migrationText(ConfigurationMenuTexts, static_cast<std::int32_t>(-key));
            text.replaceAll("$", record->getName());
            item->setText(text);
        }
    }
    /// Asks for the configurations to export and a file, then writes them
    /// from the database, the current configuration made its current record.
    virtual void exportConfigurations()
    {
        if (database == nullptr)
            return;
        FilterList filters;
        if (!chooseExportFilters(filters))
            return;
        orvanta::String kind;
        std::int32_t failure = 0;
        std::unique_ptr<orvanta::DataFile> file =
            askConfigurationFile(getConfigurationTypeName(*database, kind), true, &failure);
        if (!file) {
            // A cancelled dialog says nothing; a file that cannot be made is a failed export.
            if (failure != 0)
                showRecordError(WriteFailedText);
            return;
        }
        database->setCurrentRecord(current);
        orvanta::UserDatabaseCollection collection;
        database->shipRecords(collection, false, filters);
        if (!writeConfigurationFile(*file, collection))
            showRecordError(WriteFailedText);
    }

    /// The import the owning dialog runs for "Import…": asks for a file and
    /// merges its configurations, stamped now, into the database (records of
    /// the same Guid are replaced), then rebuilds the menu on the current
    /// record. A file without configurations of this kind changes nothing
    /// silently; a read failure is reported, and so is a file that would
    /// take the database past MaxConfigurations, which imports nothing. When
    /// nothing was imported the shown configuration is selected again.
    /// Answers whether it imported.
    bool importConfigurations()
    {
        if (database == nullptr)
            return false;
        orvanta::String kind;
        std::int32_t failure = 0;
        std::unique_ptr<orvanta::DataFile> file =
            askConfigurationFile(getConfigurationTypeName(*database, kind), false, &failure);
        bool imported = false;
        if (!file && failure != 0) {
            showRecordError(ReadFailedText);
        } else if (file) {
            orvanta::UserDatabaseCollection collection;
            database->shipRecords(collection, true, FilterList());
            if (!readConfigurationFile(*file, collection)) {
                showRecordError(ReadFailedText);
            } else {
                std::unique_ptr<orvanta::Package> package = collection.takePackage(T::Code);
                auto* read = dynamic_cast<T*>(package.get());
                if (read != nullptr && !read->getRecords().empty() && fitsMerged(*read)) {
                    for (const auto& entry : *read) {
                        if (entry.second)
                            entry.second->touch();
                    }
                    database->merge(*read);
                    imported = true;
                }
            }
        }
        if (imported)
            select(database->getCurrentRecordGuid(), this->end());
        else
            select(current, this->end());
        return imported;
    }

    /// Answers the current configuration.
    const orvanta::Guid& getCurrent() const { return current; }
    /// Answers the database.
    T* getDatabase() const { return database; }

private:
    void selectionChanged()
    {
        if (this->getSelectedGuid(this->end()).isValid()) {
            refresh();
            return;
        }
        const std::int16_t index = this->getSelected(0);
        const std::int64_t key = index >= 0 ? this->getUserData(index) : 0;
        if (key == ImportKey)
            return;
        orvanta::Guid guid = current;
        if (key == DeleteKey)
            deleteConfiguration(guid);
        else if (key == ExportKey)
            exportConfigurations();
        else if (key == NewKey || key == DuplicateKey || key == EditKey)
            nameConfiguration(key, guid);
        select(guid, this->end());
        refresh();
    }

    std::size_t countRecords() const
    {
        std::size_t count = 0;
        for (const auto& entry : *database) {
            if (entry.second)
                ++count;
        }
        return count;
    }

    // Answers whether the database can take read's configurations; an
    // import that would add some past MaxConfigurations is reported.
    bool fitsMerged(const T& read) const
    {
        std::size_t added = 0;
        for (const auto& entry : read) {
            if (entry.second && entry.first.isValid() && !database->getRecord(entry.first, false))
                ++added;
        }
        const std::size_t held = countRecords();
        if (added == 0 || held + added <= MaxConfigurations)
            return true;
        showLimitError(ImportPastLimitText, held + added, MaxConfigurations);
        return false;
    }

    void deleteConfiguration(const orvanta::Guid& guid)
    {
        if (database == nullptr)
            return;
        std::size_t live = 0;
        for (const auto& entry : *database) {
            if (entry.second && !entry.second->isCut())
                ++live;
        }
        if (!database->getRecords().empty() && live == 1)
            showRecordError(LastConfigurationText);
        else if (database->getRecords().empty() || live > 1)
            database->removeRecord(guid);
    }

    // New, Duplicate or Edit: asks for the name; guid becomes the new record.
    void nameConfiguration(std::int64_t key, orvanta::Guid& guid)
    {
        const auto record = database != nullptr ? database->getRecord(guid, false) : nullptr;
        if (!record)
            return;
        if (key != EditKey) {
            const std::size_t held = countRecords();
            if (held >= MaxConfigurations) {
                showLimitError(AddPastLimitText, held, MaxConfigurations);
                return;
            }
        }
        NameFilter filter(database, key == EditKey ? guid : orvanta::Guid());
        orvanta::NameRequest request(&filter, migrationText(orvanta::recordTextList, NameTitleText),
                                     migrationText(orvanta::recordTextList, NamePromptText), record->getName());
        const orvanta::String name = request.getName();
        if (request.cancelled())
            return;
        if (key == EditKey) {
            record->rename(name);
            return;
        }
        const orvanta::Guid made =
            database->createRecord(key == DuplicateKey ? guid : orvanta::Guid(), orvanta::String(), orvanta::Guid());
        const auto created = database->getRecord(made, false);
        if (!created)
            return;
        // A record's copy shares its pairings or mappings with the original.
        if (key == DuplicateKey && !copyRecordContent(*record, *created)) {
            database->removeRecord(made);
            return;
        }
        created->rename(name);
        guid = made;
    }

    T* database;
    orvanta::Guid current;
    SelectionChangeHandler handler;
    bool unlistedWarned = false;
};

}  // namespace migration
