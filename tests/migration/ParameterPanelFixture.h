#pragma once

// The parameter panel on its own: a dialog of the tests holds it on a tab
// page as the object manager does and answers its pairing, configuration
// and working copy of the parameter migrations. The stand-in library holds
// an original chair, its replacement and the parts of two more pairings.

#include "DialogScript.h"
#include "MigrationFixture.h"

#include "ObjectConfiguration.h"
#include "ObjectPairing.h"
#include "ParameterMigrationDatabase.h"
#include "ParameterPanel.h"
#include "ParameterPanelHost.h"

#include "host/api/LibraryRecords.h"
#include "host/dg/Alert.h"
#include "interface/Dialog.h"
#include "interface/TabControl.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "standin/dg/Testing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace migrationtest {

/// The resources the panel's tests open.
constexpr std::int16_t PanelHostResource = 32580;
constexpr std::int16_t SelectionResource = 32516;

/// A modal dialog holding a parameter panel on the first page of its tab control.
class PanelHostDialog : public orvanta::Dialog, public migration::ParameterPanelHost {
public:
    PanelHostDialog() : orvanta::Dialog(PanelHostResource, true, true, false) {}

    bool initialise() override
    {
        auto* tabs = new orvanta::TabControl(orvanta::ControlLink(3, this), true, 1);
        panel = new migration::ParameterPanel();
        tabs->setPanel(panel, 0);
        return true;
    }
    void opened() override
    {
        if (load)
            panel->loadPairing();
    }

    migration::ObjectPairing* getSelectedPairing() const override { return pairing; }
    ConfigurationEntry getConfiguration() const override { return {guid, configuration}; }
    migration::ParameterMigrationDatabase* getParameterDatabase() const override { return database; }

    /// The panel (owned by the tab control while open).
    migration::ParameterPanel* panel = nullptr;
    migration::ObjectPairing* pairing = nullptr;
    orvanta::Guid guid;
    std::shared_ptr<migration::ObjectConfiguration> configuration;
    migration::ParameterMigrationDatabase* database = nullptr;
    /// Whether opening loads the pairing, as opening the roll-down does.
    bool load = true;
};

/// A stored parameter of type named name with description and texts or numbers.
API::StoredParameter storedParameter(std::uint32_t type, const std::string& name, const std::string& description,
                                     std::vector<std::string> texts = {}, std::vector<double> numbers = {},
                                     std::int32_t columns = 0);

/// Migration in this process with the panel's parts in the library and a
/// configuration pairing them.
class PanelFixture : public MigrationInProcess {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds an object part named name with parameters.
    std::int32_t addPart(const std::string& name, std::vector<API::StoredParameter> parameters,
                         std::int32_t kind = API::LibObjectKind);
    /// Answers the pairing of the original part named name.
    migration::ObjectPairing& pairing(const char* name);
    /// Opens the host dialog on the pairing of original and runs test with
    /// the page's dialog id while it is open; the dialog is cancelled after.
    void withPanel(const char* original, const std::function<void(std::int16_t page)>& test);
    /// Answers the panel of the open host dialog.
    migration::ParameterPanel& panel() { return *dialog->panel; }
    /// Answers the names of the listed parameters.
    std::vector<std::string> listedNames();
    /// Selects the listed parameter named name (none: fails the test).
    void selectParameter(std::int16_t page, const std::string& name);
    /// Answers the texts of a pop-up's entries.
    static std::vector<std::string> entryTexts(std::int16_t page, std::int16_t item);
    /// Answers the selected entry's text of a pop-up.
    static std::string selectedText(std::int16_t page, std::int16_t item);
    /// Answers whether an item of the page is shown.
    static bool shown(std::int16_t page, std::int16_t item);
    /// Answers the Guids the pairing of original lists.
    std::vector<orvanta::Guid> migrationsOf(const char* original);

    API::HostProject& project() { return host.getProject(); }

    std::shared_ptr<migration::ObjectConfiguration> configuration;
    orvanta::Guid configurationGuid;
    migration::ParameterMigrationDatabase database;
    std::unique_ptr<PanelHostDialog> dialog;
    /// The user of the modal dialogs.
    std::unique_ptr<DialogScript> script;
};

}  // namespace migrationtest
