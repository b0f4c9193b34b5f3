#pragma once

// "Export Options": whether an export writes every configuration or only the
// one chosen in its pop-up.

#include "ExportFilter.h"

#include "interface/Dialog.h"
#include "interface/ItemEvent.h"
#include "interface/ItemSubscriber.h"
#include "interface/RadioControl.h"
#include "interface/UserDataMenu.h"

#include <memory>

namespace migration {

/// The modal choice of what an export of the configurations of T writes.
template <class T>
class ExportOptionsDialog : public orvanta::Dialog {
public:
    /// The dialog resource.
    static constexpr std::int16_t ResourceId = 32514;
    /// The items.
    static constexpr std::int16_t AllItem = 4;
    static constexpr std::int16_t SelectedItem = 5;
    static constexpr std::int16_t ConfigurationItem = 6;
    /// The radio indices.
    static constexpr std::int16_t AllConfigurations = 0;
    static constexpr std::int16_t SelectedConfiguration = 1;

    /// Enables the pop-up exactly when "Selected Configuration:" is checked.
    class SelectionChange : public orvanta::ItemSubscriber {
    public:
        /// Answers false.
        bool handle(const orvanta::ItemEvent& event) override
        {
            if (auto* dialog = dynamic_cast<ExportOptionsDialog*>(event.getPanel()))
                dialog->enableMenu();
            return false;
        }
    };

    /// A modal dialog over database (not owned, may be null).
    explicit ExportOptionsDialog(T* database) : orvanta::Dialog(ResourceId, true, true, false), database(database) {}
    ~ExportOptionsDialog() override = default;

    /// Checks "All Configurations" and lists the configurations, none
    /// selected, in the disabled pop-up.
    bool initialise() override
    {
        radios = new orvanta::RadioControl(orvanta::ControlLink(AllItem, this), 2, 1);
        radios->bind(orvanta::ControlLink(SelectedItem, this), SelectedConfiguration);
        radios->setChecked(true, AllConfigurations);
        radios->subscribe(&change);
        menu = new orvanta::UserDataMenu<T>(orvanta::ControlLink(ConfigurationItem, this));
        if (database != nullptr)
            menu->fill(*database, orvanta::Guid(), menu->end());
        menu->setEnabled(false);
        return true;
    }
    /// Takes the configuration chosen in the pop-up when "Selected
    /// Configuration:" is checked; else (or with none chosen) all.
    void accept(const orvanta::Event&) override
    {
        chosen = orvanta::Guid();
        if (radios != nullptr && menu != nullptr && radios->getSelected(0) == SelectedConfiguration)
            chosen = menu->getSelectedGuid(menu->end());
    }

    /// Answers the configuration to export; null for all.
    const orvanta::Guid& getChosen() const { return chosen; }

private:
    void enableMenu()
    {
        if (radios != nullptr && menu != nullptr)
            menu->setEnabled(radios->getSelected(0) == SelectedConfiguration);
    }

    T* database;
    orvanta::RadioControl* radios = nullptr;
    orvanta::UserDataMenu<T>* menu = nullptr;
    orvanta::Guid chosen;
    SelectionChange change;
};

/// Runs "Export Options" over database; false when it has none or the user
/// cancels. On OK a chosen configuration adds its ExportFilter to filters.
template <class T>
bool chooseConfigurationsToExport(T* database, typename T::FilterList& filters)
{
    if (database == nullptr)
        return false;
    ExportOptionsDialog<T> dialog(database);
    if (dialog.open(true) != orvanta::Dialog::Accepted)
        return false;
    if (dialog.getChosen().isValid())
        filters.push_back(std::make_shared<ExportFilter<T>>(dialog.getChosen()));
    return true;
}

}  // namespace migration
