#pragma once

// The modal dialog in which the user edits the records of a user database:
// new, delete, restore, rename, import, export and a status filter. It works
// on a copy of the project's database; only OK stores the copy back into the
// project, Cancel drops it with the dialog. A dialog that keeps the deleted
// database may also purge deleted records for good, leaving their traces in
// a copy of the project's deleted database.

#include "runtime/Addon.h"
#include "runtime/ConfirmAlert.h"
#include "runtime/ErrorAlert.h"
#include "runtime/Host.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "interface/ActionEvent.h"
#include "interface/ActionSubscriber.h"
#include "interface/Button.h"
#include "interface/Dialog.h"
#include "interface/EditText.h"
#include "interface/ItemEvent.h"
#include "interface/ItemMessage.h"
#include "interface/ItemReceiver.h"
#include "interface/ItemSubscriber.h"
#include "interface/ResizeEvent.h"
#include "interface/ResizeSubscriber.h"
#include "interface/StaticText.h"
#include "interface/UserDataStatusMenu.h"
#include "parameters/StringSetting.h"
#include "persistence/DeletedDatabase.h"
#include "persistence/RecordTexts.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "presets/EditAttribute.h"
#include "project/Project.h"

#include <memory>
#include <vector>

namespace orvanta {

/// The items of a user-data dialog's resource.
struct UserDataDialogItems {
    static constexpr std::int16_t Ok = 1;
    static constexpr std::int16_t Cancel = 2;
    static constexpr std::int16_t New = 4;
    static constexpr std::int16_t Delete = 5;
    static constexpr std::int16_t Restore = 6;
    static constexpr std::int16_t Import = 7;
    static constexpr std::int16_t Export = 8;
    static constexpr std::int16_t Status = 9;
    static constexpr std::int16_t StatusLabel = 10;
    static constexpr std::int16_t NameEdit = 11;
};

/// Texts of the framework's record list (32703) the dialogs show.
struct UserDataDialogTexts {
    static constexpr std::int32_t DuplicateName = 10;
    static constexpr std::int32_t ImportTitle = 11;
    static constexpr std::int32_t ExportTitle = 12;
    static constexpr std::int32_t ReadFailed = 14;
    static constexpr std::int32_t WriteFailed = 15;
    static constexpr std::int32_t PurgeWarning = 24;
};

/// The record dialog over Database (its records copied when it is made), the
/// collection file type Collection, the concrete dialog Concrete and the list
/// view View. The concrete dialog supplies its string list and file type.
template <class Database, class Collection, class Concrete, class View>
class UserDataDialog : public Dialog {
public:
    using Entry = typename Database::Entry;
    using FilterList = typename Database::FilterList;
    using iterator = typename View::iterator;

    /// A dialog of resourceId titled title, working on a copy of the project's
    /// database of Database's code (none when the project has none). With
    /// keepDeleted it also works on a copy of the project's deleted database,
    /// when the project holds one (registered by the add-on): only then can
    /// deleted records be purged.
    UserDataDialog(std::int16_t resourceId, const String& title, bool keepDeleted)
        : Dialog(resourceId, true, true, false), title(title)
    {
        Project* project = Host::get().getProject();
        if (project == nullptr)
            return;
        if (auto stored = dynamic_cast<Database*>(project->getPackage(databaseCode())))
            database = stored->copyFiltered(nullptr);
        // Not made without the project's own: a database the add-on does not register would
        // never be saved with the project.
        if (auto stored =
                keepDeleted ? dynamic_cast<DeletedDatabase*>(project->getPackage(DeletedDatabase::Code)) : nullptr)
            deleted = stored->copyFiltered(nullptr);
    }

    /// Makes the controls, fills the status pop-up, subscribes the handlers
    /// and lists the records.
    bool initialise() override
    {
        createControls();
        initStatus();
        subscribeHandlers();
        refresh(Guid(), viewEnd());
        return true;
    }
    /// Makes the selected record current, stores the working copy (and the
    /// deleted database when kept) into the project (announced) and writes the
    /// project's packages.
    void accept(const Event&) override
    {
        const Entry selected = getSelectedRecord(viewEnd());
        if (database && selected.second && !selected.second->isCut())
            database->setCurrentRecord(selected.first);
        Project* project = Host::get().getProject();
        if (database && project != nullptr)
            project->addPackage(*database, true);
        if (deleted && project != nullptr)
            project->addPackage(*deleted, true);
        if (Addon* addon = Host::getAddon())
            addon->savePreferences(0);
    }

    /// From item on, the first selected row's Guid and record; a null pair
    /// when none is selected.
    virtual Entry getSelectedRecord(const iterator& item)
    {
        if (view == nullptr)
            return Entry();
        const Guid guid = view->getSelectedGuid(item);
        return Entry(guid, getRecord(guid));
    }
    /// Called before a change of the records; nothing here.
    virtual void beforeChange() {}
    /// Chooses the filters of an import; false stops it. None here.
    virtual bool chooseImportFilters(FilterList& filters)
    {
        (void)filters;
        return true;
    }
    /// Chooses the filters of an export; false stops it. None here.
    virtual bool chooseExportFilters(FilterList& filters)
    {
        (void)filters;
        return true;
    }
    /// Appends the selected rows' records; answers whether there were any.
    virtual bool getSelectedRecords(std::vector<Entry>& records)
    {
        const std::size_t before = records.size();
        for (iterator row = view->begin(2); row != view->end(); ++row) {
            const Guid guid = view->getGuid(row);
            records.emplace_back(guid, getRecord(guid));
        }
        return records.size() > before;
    }
    /// Answers the working database (may be null).
    Database* getDatabase() const { return database.get(); }
    /// Answers the working copy of the deleted database; null unless the
    /// dialog keeps it.
    DeletedDatabase* getDeletedDatabase() const { return deleted.get(); }
    /// Replaces the working database.
    virtual void setDatabase(std::unique_ptr<Database> replacement) { database = std::move(replacement); }
    /// Answers the record of guid, a missing one as a cut placeholder; null
    /// for the null Guid or without database.
    virtual typename Database::RecordPtr getRecord(const Guid& guid)
    {
        return database ? database->getRecordOrPlaceholder(guid, true) : nullptr;
    }
    /// The first record named exactly name other than except; null when none.
    virtual Guid findRecordByName(const String& name, const Guid& except)
    {
        return database ? database->findRecordByName(name, except) : Guid();
    }
    /// Answers the string list of the file type texts.
    virtual std::int16_t getStringsId() const = 0;
    /// Answers the item of the file type's text in that list.
    virtual std::int16_t getFileTypeIndex() const = 0;
    /// Answers the file extension ("xml").
    virtual String getFileExtension() const { return String("xml"); }

    /// Trims blanks, tabs and line breaks from name's ends; answers whether
    /// another record than except may be given it. A deleted namesake gives
    /// the name up; a live one is reported (unless quiet).
    virtual bool validateName(const Guid& except, String& name, bool quiet)
    {
        name.trim(String(" \t\r\n"), true, true);
        if (name.isEmpty() || !database)
            return false;
        const Guid namesake = findRecordByName(name, except);
        const auto record = database->getRecord(namesake, false);
        if (!record)
            return true;
        if (record->isCut()) {
            database->makeNameUnique(*record);
            return true;
        }
        if (!quiet) {
            String text = Host::get().getResourceString(recordTextList, UserDataDialogTexts::DuplicateName);
            text.replaceAll("$1", name);
            ErrorAlert().show(text);
        }
        return false;
    }

    /// Answers the name edit.
    EditText* getNameEdit() const { return nameEdit; }
    /// Answers the list view.
    View* getView() const { return view; }
    /// Answers the dialog's title (the name of its records).
    const String& getRecordTitle() const { return title; }

    /// Lists the records again, selecting guid, else fallback; enables the
    /// buttons. Answers the selected row.
    virtual iterator refresh(const Guid& guid, const iterator& fallback)
    {
        prepareRefresh(guid, fallback);
        iterator result = fillList(guid, fallback);
        updateButtons();
        return result;
    }
    /// Enables Restore for a deleted selected record, Delete for a live one
    /// (for any selected one when deleted records can be purged) and Export
    /// when there are records.
    virtual void updateButtons()
    {
        const auto record = view != nullptr ? getRecord(view->getSelectedGuid(view->end())) : nullptr;
        restoreButton->setEnabled(record && record->isCut(), 0);
        if (deleted)
            deleteButton->setEnabled(view != nullptr && firstSelected() != view->end(), 0);
        else
            deleteButton->setEnabled(record && !record->isCut(), 0);
        exportButton->setEnabled(database && !database->getRecords().empty(), 0);
    }

protected:
    /// Makes the buttons, the status pop-up and label, and the name edit; with
    /// a status, adds the status filter, else hides them and Restore.
    virtual void createControls()
    {
        using Items = UserDataDialogItems;
        okButton = new Button(ControlLink(Items::Ok, this));
        cancelButton = new Button(ControlLink(Items::Cancel, this));
        newButton = new Button(ControlLink(Items::New, this));
        deleteButton = new Button(ControlLink(Items::Delete, this));
        restoreButton = new Button(ControlLink(Items::Restore, this));
        importButton = new Button(ControlLink(Items::Import, this));
        exportButton = new Button(ControlLink(Items::Export, this));
        statusMenu = new UserDataStatusMenu(ControlLink(Items::Status, this));
        statusLabel = new StaticText(ControlLink(Items::StatusLabel, this));
        nameEdit = new EditText(ControlLink(nameEditItem, this));
        if (showsStatus()) {
            addStatusFilter(*statusMenu);
            return;
        }
        restoreButton->setVisible(false, 0);
        statusMenu->setVisible(false, 0);
        statusLabel->setVisible(false, 0);
    }
    /// Adds the status filter of menu to the list.
    virtual void addStatusFilter(UserDataStatusMenu& menu) = 0;
    /// Fills the status pop-up and selects "Current".
    virtual void initStatus()
    {
        if (showsStatus())
            statusMenu->populate(UserDataStatusMenu::CurrentRecords);
    }
    /// Subscribes the handlers to their controls.
    virtual void subscribeHandlers()
    {
        newButton->subscribe(&insert);
        deleteButton->subscribe(&remove);
        importButton->subscribe(&import);
        exportButton->subscribe(&exporter);
        view->subscribe(&selection);
        nameEdit->subscribe(&editName);
        if (showsStatus()) {
            restoreButton->subscribe(&restore);
            statusMenu->subscribe(&status);
        }
        subscribe(&resize);
    }
    /// Moves and grows the controls by a change of size.
    virtual void layout(const ScreenPoint& offset)
    {
        const ScreenPoint across(offset.x, 0);
        if (movesButtons()) {
            okButton->moveBy(offset, 0);
            cancelButton->moveBy(offset, 0);
        }
        statusMenu->moveBy(offset, 0);
        statusLabel->moveBy(offset, 0);
        view->growBy(offset, 0);
        for (Button* button : {newButton, deleteButton, restoreButton, importButton, exportButton})
            button->moveBy(across, 0);
    }
    /// Called before every refresh and when a resize ends; nothing here.
    virtual void prepareRefresh(const Guid& guid, const iterator& fallback)
    {
        (void)guid;
        (void)fallback;
    }
    /// Answers whether OK and Cancel move with the size.
    virtual bool movesButtons() const { return true; }
    /// Answers whether the status pop-up, its label and Restore are used.
    virtual bool showsStatus() const { return true; }
    /// Fills the list; answers the selected row.
    virtual iterator fillList(const Guid& guid, const iterator& fallback) = 0;
    /// Stores the list view.
    void setListView(View* listView) { view = listView; }
    /// Sets the item of the name edit.
    void setNameEditItem(std::int16_t item) { nameEditItem = item; }
    /// Answers the item of the name edit.
    std::int16_t getNameEditItem() const { return nameEditItem; }

    /// Appends the dialog's file type: its name and its extension.
    virtual void addFileTypes(std::vector<String>& names, std::vector<String>& extensions, bool forExport)
    {
        (void)forExport;
        names.push_back(Host::get().getResourceString(getStringsId(), getFileTypeIndex()));
        extensions.push_back(getFileExtension());
    }
    /// A new record, a copy of item's record (a new "Untitled" one without);
    /// answers its Guid.
    virtual Guid newRecord(const iterator& item)
    {
        return database ? database->createRecord(view->getSelectedGuid(item), String(), Guid()) : Guid();
    }
    /// Marks item's record deleted or not.
    virtual void setDeleted(const iterator& item, bool deleted)
    {
        if (database)
            database->setCut(view->getGuid(item), deleted);
    }
    /// Hands collection the working database's records (import: a copy to read into).
    virtual void prepareCollection(Collection& collection, bool forImport, const FilterList& filters)
    {
        if (database)
            database->ship(collection, forImport, filters);
    }
    /// Reads file into collection when the type is the dialog's own.
    virtual bool importFile(Collection& collection, DataFile& file, const String& typeName, const String& extension)
    {
        if (!isOwnFileType(typeName, extension))
            return false;
        DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        return reader.read(collection);
    }
    /// Writes collection into file when the type is the dialog's own.
    virtual bool exportFile(Collection& collection, DataFile& file, const String& typeName, const String& extension)
    {
        if (!isOwnFileType(typeName, extension) || !file.setSize(0))
            return false;
        DataBufferOut stream(file);
        XMLWriter writer(&stream);
        return writer.write(collection, true, true, false, false);
    }
    /// Makes the collection's database of Database's code the working one;
    /// false when it holds none.
    virtual bool takeImported(Collection& collection)
    {
        std::unique_ptr<Package> package = collection.takePackage(databaseCode());
        auto read = dynamic_cast<Database*>(package.get());
        if (read == nullptr)
            return false;
        package.release();
        setDatabase(std::unique_ptr<Database>(read));
        return true;
    }
    /// When the dialog keeps the deleted database and item's record exists:
    /// leaves a trace of its Guid there and removes the record for good.
    virtual void purge(const iterator& item)
    {
        if (!deleted || !database)
            return;
        const Guid guid = view->getGuid(item);
        if (!database->getRecord(guid, false))
            return;
        deleted->recordPurged(guid, databaseCode());
        database->removeRecord(guid);
    }
    /// When the dialog keeps the deleted database, voids the traces of the
    /// records that the working database holds again, so that they are no
    /// longer taken for purged.
    virtual void applyPurged()
    {
        if (!deleted)
            return;
        deleted->voidReturned(databaseCode(), [this](const Guid& guid) {
            return database && database->getRecord(guid, false) != nullptr;
        });
    }
    /// Answers whether typeName and extension are the dialog's own file type.
    bool isOwnFileType(const String& typeName, const String& extension) const
    {
        return typeName == Host::get().getResourceString(getStringsId(), getFileTypeIndex()) &&
               extension == getFileExtension();
    }
    /// Answers the list's end.
    iterator viewEnd() const
    {
        return view != nullptr ? view->end() : iterator(std::make_unique<typename View::Node>(), 0);
    }

private:
    // The package code of the databases the dialog edits.
    static std::uint32_t databaseCode() { return Database().getCode(); }
    // Finds the dialog of an event's panel.
    static UserDataDialog* dialogOf(const InterfaceEvent& event)
    {
        return dynamic_cast<UserDataDialog*>(event.getPanel());
    }
    // Replies 0 to the event's receiver.
    static void reply(const Event& event)
    {
        std::shared_ptr<Message> message = std::make_shared<ItemMessage>(0);
        deliverMessage(event, message);
    }
    // Focuses the name edit when item stands on a row.
    void focusName(const iterator& item)
    {
        if (item != view->end())
            nameEdit->setFocus();
    }
    // The first selected row.
    iterator firstSelected() const { return view->begin(2); }

    // Runs the file dialog of a kind; the chosen type's name and extension
    // go to typeName and extension. Null when nothing was chosen.
    std::unique_ptr<DataFile> askFile(bool forExport, String& typeName, String& extension)
    {
        std::vector<String> names;
        std::vector<String> extensions;
        addFileTypes(names, extensions, forExport);
        if (names.empty() || names.size() != extensions.size())
            return nullptr;
        String fileTitle = Host::get().getResourceString(recordTextList, forExport ? UserDataDialogTexts::ExportTitle
                                                                                   : UserDataDialogTexts::ImportTitle);
        fileTitle.replaceAll("$1", title);
        std::int32_t typeIndex = 0;
        std::unique_ptr<DataFile> file(
            forExport ? DataFile::askSaveFile(fileTitle, names, typeIndex, nullptr, extensions, DataFile::WriteMode)
                      : DataFile::askOpenFile(fileTitle, names, typeIndex, nullptr, extensions, DataFile::ReadMode));
        if (!file || typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= names.size())
            return nullptr;
        typeName = names[static_cast<std::size_t>(typeIndex)];
        extension = extensions[static_cast<std::size_t>(typeIndex)];
        return file;
    }

    void importRecords()
    {
        beforeChange();
        FilterList filters;
        if (!chooseImportFilters(filters))
            return;
        String typeName;
        String extension;
        std::unique_ptr<DataFile> file = askFile(false, typeName, extension);
        if (!file)
            return;
        {
            Collection collection;
            prepareCollection(collection, true, filters);
            if (importFile(collection, *file, typeName, extension) && takeImported(collection)) {
                applyPurged();
                view->deselectAll();
                refresh(Guid(), viewEnd());
            } else {
                ErrorAlert().show(Host::get().getResourceString(recordTextList, UserDataDialogTexts::ReadFailed));
            }
        }
        file->close();
    }

    void exportRecords()
    {
        FilterList filters;
        if (!chooseExportFilters(filters))
            return;
        String typeName;
        String extension;
        std::unique_ptr<DataFile> file = askFile(true, typeName, extension);
        if (!file)
            return;
        {
            Collection collection;
            prepareCollection(collection, false, filters);
            if (!exportFile(collection, *file, typeName, extension))
                ErrorAlert().show(Host::get().getResourceString(recordTextList, UserDataDialogTexts::WriteFailed));
        }
        file->close();
    }

    // Marks the selected live records deleted; the records already deleted are
    // purged, when the dialog keeps the deleted database and the user confirms.
    void removeSelected()
    {
        beforeChange();
        const std::int16_t firstRow = firstSelectedRow();
        std::vector<std::int16_t> purgeRows;
        for (iterator row = view->begin(2); row != view->end(); ++row) {
            const auto record = getRecord(view->getGuid(row));
            if (record && !record->isCut())
                setDeleted(row, true);
            else if (record && deleted)
                purgeRows.push_back(row->getIndex());
        }
        if (!purgeRows.empty() && ConfirmAlert(title).confirm(Host::get().getResourceString(
                                      recordTextList, UserDataDialogTexts::PurgeWarning)) == 1) {
            for (std::int16_t row : purgeRows)
                purge(rowAt(row));
        }
        focusName(refresh(Guid(), rowAt(firstRow)));
    }
    // Marks the selected deleted records live again and lists them again.
    void restoreSelected()
    {
        beforeChange();
        const std::int16_t firstRow = firstSelectedRow();
        for (iterator row = view->begin(2); row != view->end(); ++row) {
            const auto record = getRecord(view->getGuid(row));
            if (record && record->isCut())
                setDeleted(row, false);
        }
        focusName(refresh(Guid(), rowAt(firstRow)));
    }
    // The index of the first selected row; -1 when none.
    std::int16_t firstSelectedRow() const
    {
        const iterator first = firstSelected();
        return first != view->end() ? first->getIndex() : -1;
    }
    // An iterator on row (end for -1).
    iterator rowAt(std::int16_t row) const
    {
        return row < 0 ? viewEnd() : iterator(std::make_unique<typename View::Node>(view, row), 0);
    }

    class InsertAttribute : public ActionSubscriber {
    public:
        bool handle(const ActionEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event)) {
                dialog->beforeChange();
                const Guid made = dialog->newRecord(dialog->firstSelected());
                dialog->focusName(dialog->refresh(made, dialog->viewEnd()));
            }
            return true;
        }
    };
    class DeleteAttribute : public ActionSubscriber {
    public:
        bool handle(const ActionEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event))
                dialog->removeSelected();
            return true;
        }
    };
    class RestoreAttribute : public ActionSubscriber {
    public:
        bool handle(const ActionEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event))
                dialog->restoreSelected();
            return true;
        }
    };
    class ImportAttribute : public ActionSubscriber {
    public:
        bool handle(const ActionEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event))
                dialog->importRecords();
            return true;
        }
    };
    class ExportAttribute : public ActionSubscriber {
    public:
        bool handle(const ActionEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event))
                dialog->exportRecords();
            return true;
        }
    };
    class ChangeStatus : public ItemSubscriber {
    public:
        bool handle(const ItemEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event)) {
                dialog->beforeChange();
                dialog->view->deselectAll();
                dialog->refresh(Guid(), dialog->viewEnd());
            }
            return true;
        }
    };
    class ChangeSelection : public ItemSubscriber {
    public:
        bool handle(const ItemEvent& event) override
        {
            reply(event);
            if (UserDataDialog* dialog = dialogOf(event))
                dialog->updateButtons();
            return true;
        }
    };
    // Renames the selected record to the name edit's text.
    class EditName : public EditAttribute<UserDataDialog> {
    public:
        EditName() : EditAttribute<UserDataDialog>(true, true) {}
        bool rename(UserDataDialog& dialog, const Entry& entry, const iterator& row) override
        {
            String name = dialog.nameEdit->getItemText();
            bool renamed = false;
            if (entry.second && dialog.validateName(entry.first, name, false)) {
                entry.second->rename(name);
                dialog.beforeChange();
                dialog.refresh(entry.first, dialog.viewEnd());
                renamed = true;
            }
            const iterator shown = renamed ? dialog.firstSelected() : row;
            if (entry.second && shown != dialog.view->end())
                dialog.view->setSetting(StringSetting(entry.second->getLabelText()), shown->getIndex(),
                                        dialog.view->getNameColumn());
            return renamed;
        }
    };
    class ResizeDialog : public ResizeSubscriber {
    public:
        bool handle(const ResizeEvent& event) override
        {
            UserDataDialog* dialog = dialogOf(event);
            if (dialog == nullptr)
                return false;
            const DG::ResizeEventArg& record = event.getRecord();
            if (record.phase == 2) {
                dialog->prepareRefresh(Guid(), dialog->viewEnd());
                dialog->redraw();
                return false;
            }
            const ScreenPoint offset(record.horizontalChange, record.verticalChange);
            if (offset.x == 0 && offset.y == 0)
                return false;
            dialog->layout(offset);
            return true;
        }
    };

    friend class EditAttribute<UserDataDialog>;

    InsertAttribute insert;
    DeleteAttribute remove;
    RestoreAttribute restore;
    ImportAttribute import;
    ExportAttribute exporter;
    ChangeStatus status;
    EditName editName;
    ChangeSelection selection;
    ResizeDialog resize;
    std::unique_ptr<Database> database;
    std::unique_ptr<DeletedDatabase> deleted;
    Button* okButton = nullptr;
    Button* cancelButton = nullptr;
    Button* newButton = nullptr;
    Button* deleteButton = nullptr;
    Button* restoreButton = nullptr;
    Button* importButton = nullptr;
    Button* exportButton = nullptr;
    EditText* nameEdit = nullptr;
    StaticText* statusLabel = nullptr;
    UserDataStatusMenu* statusMenu = nullptr;
    View* view = nullptr;
    std::int16_t nameEditItem = UserDataDialogItems::NameEdit;
    String title;
};

}  // namespace orvanta
