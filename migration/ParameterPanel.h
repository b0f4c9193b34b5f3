#pragma once

// The "Parameters" tab page of the object manager: the parameters of the
// selected pairing's replacement part, with the pairing applied, and for the
// selected one how a migration fills it (an action and its sources, kept in
// the manager's working copy of the parameter migrations) or the fixed value
// typed into the list (one of the pairing's custom values). Everything is
// edited in place in the manager's working copies.

#include "ParameterMigration.h"

#include "foundation/Guid.h"
#include "foundation/ScreenPoint.h"
#include "interface/ActionSubscriber.h"
#include "interface/ItemSubscriber.h"
#include "interface/TabPanel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {
class Button;
class CheckboxControl;
class EditText;
class IntText;
class MultilineEditText;
class Parameter;
class ParameterEditList;
class ParameterList;
}  // namespace orvanta

namespace migration {

class ActionMenu;
class CopyParameterMenu;
class MethodMenu;
class ObjectPairing;
class ParameterMigrationDatabase;
class ParameterPanelHost;
class Source;
class SourceMenu;

/// Answers the action that fills parameter when pairing is applied: the
/// action of the first of the pairing's migrations in database named exactly
/// like the parameter (its Guid and record into the optional outs), else
/// applyValue for a custom value of the parameter's name and type, else
/// copyMatching when the original part has a parameter of that name and
/// type, else keepDefault.
ParameterMigration::Action getParameterAction(const orvanta::Parameter& parameter, const ObjectPairing& pairing,
                                              const ParameterMigrationDatabase& database,
                                              orvanta::Guid* migrationGuid = nullptr,
                                              std::shared_ptr<ParameterMigration>* migration = nullptr);

/// The parameter panel on tab page resource 32515.
class ParameterPanel : public orvanta::TabPanel {
public:
    /// The tab page resource.
    static constexpr std::int16_t ResourceId = 32515;
    /// The items.
    static constexpr std::int16_t FirstFilterItem = 2;  // keep default; then 3 to 6
    static constexpr std::int16_t LastFilterItem = 6;   // calculated value
    static constexpr std::int16_t SearchItem = 8;
    static constexpr std::int16_t ListItem = 9;
    static constexpr std::int16_t ActionLabelItem = 10;
    static constexpr std::int16_t ActionItem = 11;
    static constexpr std::int16_t SourceLabelItem = 12;
    static constexpr std::int16_t CopyParameterItem = 13;
    static constexpr std::int16_t CopyRowItem = 16;
    static constexpr std::int16_t CopyColumnItem = 18;
    static constexpr std::int16_t SourceItem = 19;
    static constexpr std::int16_t MethodLabelItem = 20;
    static constexpr std::int16_t MethodItem = 21;
    static constexpr std::int16_t ValueLabelItem = 22;
    static constexpr std::int16_t ValueItem = 23;
    static constexpr std::int16_t CalculationLabelItem = 24;
    static constexpr std::int16_t CalculationItem = 25;
    static constexpr std::int16_t FromRowItem = 28;
    static constexpr std::int16_t ToRowItem = 30;
    static constexpr std::int16_t FromColumnItem = 32;
    static constexpr std::int16_t ToColumnItem = 34;
    static constexpr std::int16_t TargetRowItem = 37;
    static constexpr std::int16_t TargetColumnItem = 39;
    static constexpr std::int16_t SwapItem = 40;
    static constexpr std::int16_t SingleLabelItem = 41;
    static constexpr std::int16_t SingleItem = 42;
    static constexpr std::int16_t ApplyItem = 43;
    /// The first and last item of the right-hand column.
    static constexpr std::int16_t FirstRightItem = 10;
    static constexpr std::int16_t LastRightItem = 43;

    /// What the panel is editing; renewed at every refresh of the selection.
    struct ActiveSettings {
        /// The pairing shown (not owned).
        ObjectPairing* pairing = nullptr;
        /// The selected parameter, one of the shown list (not owned).
        orvanta::Parameter* parameter = nullptr;
        /// A copy of the original part's parameter that copyParameter copies.
        std::shared_ptr<orvanta::Parameter> copyParameter;
        /// The selected parameter's action.
        ParameterMigration::Action action = ParameterMigration::Action::keepDefault;
        /// The selected parameter's migration; both empty without one.
        orvanta::Guid migrationGuid;
        std::shared_ptr<ParameterMigration> migration;
        /// The working copy of the parameter migrations (not owned).
        ParameterMigrationDatabase* database = nullptr;
        /// The source selected among the migration's sources (not owned).
        Source* source = nullptr;
        /// The migration's only source for a fixed or calculated value (not owned).
        Source* singleSource = nullptr;
    };

    /// Narrows the list by the search text and the action filters.
    class FilterChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Keeps a value typed into the list as a custom value of the pairing.
    class ListParameterChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Shows the selected parameter's migration.
    class ParameterSelection : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Gives the selected parameter a new migration of the chosen action.
    class ActionChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Lets the user choose another parameter to copy.
    class CopyParameterSelect : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Takes the cell of an array parameter to copy.
    class CopyParamEdit : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Adds, removes or selects a source.
    class SourceChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Takes the selected source's fill method.
    class MethodChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Takes the selected source's fixed value.
    class ValueChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Takes the selected source's calculation when it is valid.
    class CalculationChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Takes the selected source's rows, columns and swap.
    class IndexChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Takes the fixed value or calculation of a single-source migration.
    class SingleChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    /// Gives the selected parameter's migration to the configuration's other pairings.
    class ApplyToOthers : public orvanta::ActionSubscriber {
    public:
        bool handle(const orvanta::ActionEvent& event) override;
    };

    /// The panel on its resource, no lists and no settings yet.
    ParameterPanel();
    ~ParameterPanel() override;

    /// Sets the page's fix point, makes the controls and subscribes the handlers.
    bool initialise() override;
    /// Deletes the controls with the page's; until the next initialise the
    /// panel shows nothing.
    void detachControls() override;
    /// Shows the parameters of the holding dialog's selected pairing;
    /// nothing before the controls are made.
    void loadPairing();
    /// Lists the parameters that pass the search text and the action
    /// filters, keeping the selected one selected; nothing before the
    /// controls are made.
    void rebuildList();
    /// Shows the selected parameter's action and its migration's details;
    /// nothing before the controls are made.
    void refreshSelection();
    /// Moves every control of the right-hand column by offset and grows the
    /// parameter list and the search text by it; nothing before the
    /// controls are made.
    void moveControls(const orvanta::ScreenPoint& offset);

    /// Answers the settings being edited, or null before the first refresh.
    const std::shared_ptr<ActiveSettings>& getActiveSettings() const { return settings; }
    /// Answers the listed parameters, or null.
    const std::shared_ptr<orvanta::ParameterList>& getShownList() const { return shownList; }
    /// Answers the replacement's parameters, or null.
    const std::shared_ptr<orvanta::ParameterList>& getParameterList() const { return parameterList; }

private:
    ParameterPanelHost* findHost() const;
    void refreshCopyParameter();
    void refreshSources(std::int32_t index);
    void refreshSingleValue();
    void showItem(std::int16_t item, bool show);
    void showItems(std::int16_t first, std::int16_t last, bool show);
    // Per action, whether its filter item is checked; empty when none is.
    std::vector<bool> checkedActions() const;

    void changeAction();
    void selectCopyParameter();
    void editCopyCell();
    void changeSource();
    void changeMethod();
    void changeValue();
    void changeCalculation();
    void changeIndices();
    void changeSingle();
    void applyToOthers();

    FilterChange filterChange;
    ListParameterChange listParameterChange;
    ParameterSelection parameterSelection;
    ActionChange actionChange;
    CopyParameterSelect copyParameterSelect;
    CopyParamEdit copyParamEdit;
    SourceChange sourceChange;
    MethodChange methodChange;
    ValueChange valueChange;
    CalculationChange calculationChange;
    IndexChange indexChange;
    SingleChange singleChange;
    ApplyToOthers applyToOthersHandler;

    orvanta::CheckboxControl* filters[LastFilterItem - FirstFilterItem + 1] = {};
    orvanta::EditText* search = nullptr;
    orvanta::ParameterEditList* list = nullptr;
    ActionMenu* actionMenu = nullptr;
    CopyParameterMenu* copyParameterMenu = nullptr;
    orvanta::IntText* copyRow = nullptr;
    orvanta::IntText* copyColumn = nullptr;
    SourceMenu* sourceMenu = nullptr;
    MethodMenu* methodMenu = nullptr;
    orvanta::MultilineEditText* value = nullptr;
    orvanta::MultilineEditText* calculation = nullptr;
    orvanta::IntText* sourceFromRow = nullptr;
    orvanta::IntText* sourceToRow = nullptr;
    orvanta::IntText* sourceFromColumn = nullptr;
    orvanta::IntText* sourceToColumn = nullptr;
    orvanta::IntText* targetRow = nullptr;
    orvanta::IntText* targetColumn = nullptr;
    orvanta::CheckboxControl* swap = nullptr;
    orvanta::MultilineEditText* single = nullptr;
    orvanta::Button* apply = nullptr;

    std::shared_ptr<orvanta::ParameterList> parameterList;
    std::shared_ptr<orvanta::ParameterList> shownList;
    std::shared_ptr<ActiveSettings> settings;
};

}  // namespace migration
