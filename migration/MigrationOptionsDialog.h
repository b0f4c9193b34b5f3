#pragma once

// "Migration Settings": what a migration run asks before it starts, the
// configuration to apply and the scope (current selection, current view or
// entire project). OK stores both in MigrationPrefs under the database's
// code; the configuration pop-up also opens the matching manager through
// "Edit Configurations…".

#include "AttributeConfigDatabase.h"
#include "AttributeManager.h"
#include "ConfigurationMenu.h"
#include "MigrationPrefs.h"
#include "ObjectConfigDatabase.h"
#include "ObjectManager.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "interface/Dialog.h"
#include "interface/ItemEvent.h"
#include "interface/ItemReceiver.h"
#include "interface/ItemSubscriber.h"
#include "interface/RadioControl.h"
#include "interface/UserDataMenu.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/Project.h"

namespace migration {

/// The manager tool that edits the configurations of a database.
template <class T>
struct ConfigurationManagerOf;
template <>
struct ConfigurationManagerOf<AttributeConfigDatabase> {
    using type = AttributeManager;
};
template <>
struct ConfigurationManagerOf<ObjectConfigDatabase> {
    using type = ObjectManager;
};

/// The modal options dialog of a migration run over the configurations of T.
template <class T>
class MigrationOptionsDialog : public orvanta::Dialog {
public:
    /// The dialog resource.
    static constexpr std::int16_t ResourceId = 32511;
    /// The items.
    static constexpr std::int16_t ConfigurationItem = 4;
    static constexpr std::int16_t SelectionItem = 6;
    static constexpr std::int16_t ViewItem = 7;
    static constexpr std::int16_t ProjectItem = 8;
    /// The scopes, as the radio indices.
    static constexpr std::int16_t CurrentSelection = 0;
    static constexpr std::int16_t CurrentView = 1;
    static constexpr std::int16_t EntireProject = 2;

    /// The configuration pop-up: "Edit Configurations…" (key -2), a separator and the records.
    class ConfigMenu : public orvanta::UserDataMenu<T> {
    public:
        /// The key of "Edit Configurations…".
        static constexpr std::int64_t EditKey = -2;

        /// A pop-up on link's pop-up item with only its second command on.
        explicit ConfigMenu(const orvanta::ControlLink& link) : orvanta::UserDataMenu<T>(link)
        {
            this->setLeadingItem(1, true);
        }
        /// Answers the configuration texts (32521).
        std::int16_t getStringsId() const override { return ConfigurationTexts; }
        /// Answers "Edit Configurations…" (item 8).
        std::int16_t getSecondItemIndex() const override { return 8; }
        /// Fills the pop-up; the first fill that cannot list every
        /// configuration says so.
        typename orvanta::UserDataMenu<T>::iterator fill(
            T& database, const orvanta::Guid& guid,
            const typename orvanta::UserDataMenu<T>::iterator& fallback) override
        {
            auto result = orvanta::UserDataMenu<T>::fill(database, guid, fallback);
            unlistedWarned = warnUnlisted(this->getKeys().size(), this->getUnlistedCount(), unlistedWarned);
            return result;
        }

    private:
        bool unlistedWarned = false;
    };

    /// Opens the manager when "Edit Configurations…" is chosen and shows the
    /// current configuration afterwards.
    class ConfigurationChange : public orvanta::ItemSubscriber {
    public:
        /// Answers false, so that later subscribers see the event too.
        bool handle(const orvanta::ItemEvent& event) override
        {
            auto* dialog = dynamic_cast<MigrationOptionsDialog*>(event.getPanel());
            T* database = findDatabase();
            if (dialog == nullptr || database == nullptr || dialog->menu == nullptr)
                return false;
            ConfigMenu& menu = *dialog->menu;
            const std::int16_t index = menu.getSelected(0);
            if (index == -1 || menu.getUserData(index) != ConfigMenu::EditKey)
                return false;
            orvanta::Guid guid = database->getCurrentRecordGuid();
            orvanta::ItemReceiver receiver(0);
            if (orvanta::Addon* addon = orvanta::Host::getAddon())
                addon->publish(orvanta::Event(ConfigurationManagerOf<T>::type::Key, &receiver));
            if (receiver.getValue() == orvanta::Dialog::Accepted) {
                // The manager stores a new database when accepted.
                database = findDatabase();
                if (database != nullptr) {
                    menu.fill(*database, orvanta::Guid(), menu.end());
                    guid = database->getCurrentRecordGuid();
                }
            }
            menu.selectRecord(guid, orvanta::Guid());
            return false;
        }
    };

    /// A dialog on resource 32511, re-applying its size but not its position.
    MigrationOptionsDialog() : orvanta::Dialog(ResourceId, true, true, false) {}
    ~MigrationOptionsDialog() override = default;

    /// Sets the title shown while open ("Migrate Objects" or "Migrate Attributes").
    void setDialogTitle(const orvanta::String& text) { title = text; }
    /// Answers the title shown while open.
    const orvanta::String& getDialogTitle() const { return title; }

    /// Makes the pop-up and the radios: "Current Selection" enabled and
    /// checked only with a selection in the current drawing, else "Current
    /// View" checked; the pop-up shows the remembered configuration, else the
    /// database's current one.
    bool initialise() override
    {
        setTitle(title);
        menu = new ConfigMenu(orvanta::ControlLink(ConfigurationItem, this));
        radios = new orvanta::RadioControl(orvanta::ControlLink(SelectionItem, this), 3, 1);
        radios->bind(orvanta::ControlLink(ViewItem, this), CurrentView);
        radios->bind(orvanta::ControlLink(ProjectItem, this), EntireProject);
        const bool selection = hasSelection();
        radios->setEnabled(selection, CurrentSelection);
        menu->subscribe(&change);
        if (T* database = findDatabase()) {
            orvanta::Guid guid;
            if (MigrationPrefs* prefs = findPrefs())
                guid = prefs->getConfiguration(T::Code);
            if (!guid.isValid())
                guid = database->getCurrentRecordGuid();
            menu->fill(*database, guid, menu->end());
        }
        radios->setChecked(true, selection ? CurrentSelection : CurrentView);
        return true;
    }
    /// Stores the checked scope and the chosen configuration in the
    /// project's MigrationPrefs; nothing without them.
    void accept(const orvanta::Event&) override
    {
        MigrationPrefs* prefs = findPrefs();
        if (prefs == nullptr)
            return;
        prefs->setScope(T::Code, radios != nullptr ? radios->getSelected(0) : -1);
        prefs->setConfiguration(T::Code, menu != nullptr ? menu->getGuid(menu->begin(2)) : orvanta::Guid());
    }

    /// Answers the configuration pop-up (null before initialise).
    ConfigMenu* getMenu() const { return menu; }
    /// Answers the scope radios (null before initialise).
    orvanta::RadioControl* getRadios() const { return radios; }

private:
    static T* findDatabase()
    {
        orvanta::Addon* addon = orvanta::Host::getAddon();
        return addon != nullptr ? dynamic_cast<T*>(addon->getPackage(T::Code, 2)) : nullptr;
    }
    static MigrationPrefs* findPrefs() { return MigrationPrefs::ofProject(); }
    static bool hasSelection()
    {
        orvanta::Drawing* drawing = orvanta::Host::get().getCurrentDrawing();
        if (drawing == nullptr)
            return false;
        const orvanta::ElementLinkList* links = drawing->getSelectedLinks();
        return links != nullptr && !links->empty();
    }

    ConfigurationChange change;
    ConfigMenu* menu = nullptr;
    orvanta::RadioControl* radios = nullptr;
    orvanta::String title;
};

}  // namespace migration
