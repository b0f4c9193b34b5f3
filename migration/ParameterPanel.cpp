/*
 * A tab page that lists the parameters of the selected pairing's replacement part, filtered by a
 * search text and by action, and edits the migration of the chosen parameter. loadPairing builds
 * the list from a prototype of the replacement after running the pairing's migrations on it.
 * rebuildList filters that list into shownList, and refreshSelection rebuilds settings and then
 * the copy, source and single-value controls. Each handler class only forwards a control event
 * through onPanel to one reaction. The reactions change ParameterMigration records in the host's
 * database and the pairing's Guid list, then refresh. settings is replaced on every selection, so
 * a reaction sees only the current parameter.
 */
#include "ParameterPanel.h"

#include "ActionMenu.h"
#include "Calculation.h"
#include "CalculationSource.h"
#include "ConfigurationMenu.h"
#include "CopyParameterMenu.h"
#include "MenuValue.h"
#include "MethodMenu.h"
#include "ObjectConfiguration.h"
#include "ObjectPairing.h"
#include "ParameterMigrationDatabase.h"
#include "ParameterPanelHost.h"
#include "ParameterSource.h"
#include "PrototypeElement.h"
#include "SourceMenu.h"
#include "ValueSource.h"

#include "elements/ComponentElem.h"
#include "runtime/CustomAlert.h"
#include "interface/ActionEvent.h"
#include "interface/Button.h"
#include "interface/CheckboxControl.h"
#include "interface/Dialog.h"
#include "interface/EditText.h"
#include "interface/IntText.h"
#include "interface/ItemEvent.h"
#include "interface/ItemMessage.h"
#include "interface/ItemReceiver.h"
#include "interface/MultilineEditText.h"
#include "interface/ParameterEditEvent.h"
#include "interface/ParameterEditList.h"
#include "interface/ResizeEvent.h"
#include "interface/ResizeSubscriber.h"
#include "interface/StaticText.h"
#include "parameters/Parameter.h"
#include "parameters/ParameterList.h"
#include "elements/ComponentLink.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace migration {

namespace {

using Action = ParameterMigration::Action;
using orvanta::String;

// The texts of the panel (string list 32521) and of its confirmation.
constexpr std::int32_t ValueLabelText = 29;
constexpr std::int32_t CalculationLabelText = 30;
constexpr std::int32_t MatchingCasesText = 31;
constexpr std::int32_t CancelText = 32;
constexpr std::int32_t AllObjectsText = 33;
constexpr std::int32_t CalculationNounText = 34;
constexpr std::int32_t RunTexts = 32520;
constexpr std::int32_t ConfirmTitleText = 7;
constexpr std::int32_t MessageTexts = 32522;
constexpr std::int32_t ApplyQuestionText = 8;
// The answers of the confirmation.
constexpr std::int16_t CancelAnswer = 2;
// Any answer other than these two applies the migration only to pairings whose own migration has
// the same action.
constexpr std::int16_t AllObjectsAnswer = 3;
// The page's fix point.
constexpr std::int32_t PageFixPoint = 1;

// The parameters of a library-part element placing the part named name, or null.
std::shared_ptr<orvanta::ParameterList> partParameters(const String& name)
{
    // An invalid link, a prototype that is not a library-part element, or a part without
    // parameters all give null, so callers treat an empty part like a missing one.
    const orvanta::ComponentLink link(name, orvanta::ComponentLink::UnknownKind);
    if (!link.isValid())
        return nullptr;
    std::shared_ptr<orvanta::Element> element = makePrototypeElement(link, false);
    auto* part = dynamic_cast<orvanta::ComponentElem*>(element.get());
    if (part == nullptr || part->getList().size() == 0)
        return nullptr;
    return std::make_shared<orvanta::ParameterList>(part->getList());
}

// Answers whether the list holds a parameter of name (in any case) and type.
bool holdsParameter(const orvanta::ParameterList* list, const orvanta::Parameter& parameter)
{
    // The name is looked up through ParameterList::find. A parameter of that name but another type
    // does not count.
    const orvanta::Parameter* found = list != nullptr ? list->find(parameter.getName()) : nullptr;
    return found != nullptr && found->getType() == parameter.getType();
}

// The record of the first Guid of pairing's migrations in database named
// exactly name, with that Guid's position; the list's end when none.
struct Match {
    std::size_t position;
    std::shared_ptr<ParameterMigration> record;
};

// The Guids are walked in list order, passing over those without a record. The position returned
// is used by callers to erase that Guid from the list.
Match findMatch(const ObjectPairing& pairing, const ParameterMigrationDatabase& database, const String& name)
{
    const ParameterMigrationList& guids = pairing.getParameterMigrations();
    for (std::size_t position = 0; position < guids.size(); ++position) {
        std::shared_ptr<ParameterMigration> record = database.getRecord(guids[position], false);
        if (record && record->getName() == name)
            return {position, record};
    }
    // The position equals the list's size when nothing matches.
    return {guids.size(), nullptr};
}

// The actions of many parameters of one pairing: the pairing's migrations,
// its custom values and the original part's parameters are each looked
// through once, not once per parameter.
class ActionFinder {
public:
    // Records are read once here. map::emplace keeps the first entry of a name, so the earliest
    // Guid wins, as it does in findMatch.
    ActionFinder(const ObjectPairing& pairing, const ParameterMigrationDatabase& database) : pairing(pairing)
    {
        for (const orvanta::Guid& guid : pairing.getParameterMigrations()) {
            std::shared_ptr<ParameterMigration> record = database.getRecord(guid, false);
            if (record)
                migrations.emplace(record->getName(), std::make_pair(guid, record));
        }
    }

    // Precedence runs as follows: the action of an own migration; then applyValue for a custom
    // parameter of the same name and type; then copyMatching when the original part holds the
    // parameter; else keepDefault. guid and record may be null, and they are set only from a
    // migration.
    Action find(const orvanta::Parameter& parameter, orvanta::Guid* guid, std::shared_ptr<ParameterMigration>* record)
    {
        if (auto found = migrations.find(parameter.getName()); found != migrations.end()) {
            if (guid != nullptr)
                *guid = found->second.first;
            if (record != nullptr)
                *record = found->second.second;
            return found->second.second->getAction();
        }
        if (holdsParameter(pairing.getCustomParameters().get(), parameter))
            return Action::applyValue;
        // The original part's prototype is made at most once per finder, and only when some
        // parameter reaches this step.
        if (!originalRead) {
            original = partParameters(pairing.getOriginalName());
            originalRead = true;
        }
        return holdsParameter(original.get(), parameter) ? Action::copyMatching : Action::keepDefault;
    }

private:
    const ObjectPairing& pairing;
    // By exact name, the first of the pairing's list winning.
    std::map<String, std::pair<orvanta::Guid, std::shared_ptr<ParameterMigration>>> migrations;
    std::shared_ptr<orvanta::ParameterList> original;
    bool originalRead = false;
};

// Runs react on the event's panel when it is a parameter panel; answers
// false, so that later subscribers see the event too.
template <class React>
bool onPanel(const orvanta::InterfaceEvent& event, React react)
{
    if (auto* panel = dynamic_cast<ParameterPanel*>(event.getPanel()))
        react(*panel);
    return false;
}

// Answers whether text is a calculation; shows the calculation's error alert when not.
bool checkCalculation(const String& text)
{
    // The calculation is checked without an original element.
    orvanta::migration::Calculation check(text, nullptr);
    if (check.validate())
        return true;
    check.reportError(migrationText(ConfigurationTexts, CalculationNounText));
    return false;
}

// "Parameter Selection": one parameter of a library part chosen from its list.
class ParameterSelectionDialog : public orvanta::Dialog {
public:
    static constexpr std::int16_t ResourceId = 32516;
    static constexpr std::int16_t OkItem = 1;
    static constexpr std::int16_t CancelItem = 2;
    static constexpr std::int16_t ListItem = 3;

    // Keeps the OK and Cancel buttons in the corner and the list filling the dialog.
    class ResizeDialog : public orvanta::ResizeSubscriber {
    public:
        bool handle(const orvanta::ResizeEvent& event) override
        {
            auto* dialog = dynamic_cast<ParameterSelectionDialog*>(event.getPanel());
            if (dialog == nullptr)
                return false;
            const DG::ResizeEventArg& record = event.getRecord();
            // With phase 1 and a non-zero change, both buttons move by the change and the list
            // grows by it. With phase 2, the dialog only redraws.
            if (record.phase == 1 && (record.horizontalChange != 0 || record.verticalChange != 0)) {
                const orvanta::ScreenPoint growth(record.horizontalChange, record.verticalChange);
                dialog->ok->moveBy(growth);
                dialog->cancel->moveBy(growth);
                dialog->list->growBy(growth);
            } else if (record.phase == 2) {
                dialog->redraw();
            }
            return false;
        }
    };
    // OK only with a selected row.
    class SelectionChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override
        {
            if (auto* dialog = dynamic_cast<ParameterSelectionDialog*>(event.getPanel()))
                dialog->enableOk();
            return false;
        }
    };

    // The parameters of the part named partName; none when it is not found.
    explicit ParameterSelectionDialog(const String& partName)
        : orvanta::Dialog(ResourceId, true, true, false), parameters(partParameters(partName))
    {
    }
    ~ParameterSelectionDialog() override = default;

    bool initialise() override
    {
        // chosen is cleared each time the dialog initialises, so a dialog opened again never
        // answers an earlier choice.
        chosen.reset();
        ok = new orvanta::Button(orvanta::ControlLink(OkItem, this));
        cancel = new orvanta::Button(orvanta::ControlLink(CancelItem, this));
        list = new orvanta::ParameterEditList(orvanta::ControlLink(ListItem, this), 0);
        subscribe(&resize);
        list->subscribe(&selection);
        return true;
    }
    void opened() override
    {
        list->setUpdateEnabled(false);
        // The list is emptied before the part's parameters go in. A part that was not found leaves
        // it empty, so OK stays disabled.
        list->setItemCount(0, list->getValueCount());
        if (parameters)
            list->setParameters(*parameters, -1);
        list->redraw();
        list->setUpdateEnabled(true);
        enableOk();
    }
    void accept(const orvanta::Event&) override
    {
        // The selected row indexes parameters directly, since this list shows every parameter
        // unfiltered. A negative row means no selection.
        const std::int16_t row = list->getSelected(0);
        const orvanta::Parameter* parameter =
            parameters && row >= 0 ? parameters->at(static_cast<std::size_t>(row)) : nullptr;
        if (parameter != nullptr)
            chosen = std::shared_ptr<orvanta::Parameter>(parameter->clone());
    }

    // The parameter confirmed with OK, or null.
    const std::shared_ptr<orvanta::Parameter>& getChosen() const { return chosen; }

private:
    // Called when the dialog opens and on each selection change, so OK always follows the list's
    // selection.
    void enableOk() { ok->setEnabled(list->getSelected(0) >= 0); }

    ResizeDialog resize;
    SelectionChange selection;
    orvanta::Button* ok = nullptr;
    orvanta::Button* cancel = nullptr;
    orvanta::ParameterEditList* list = nullptr;
    std::shared_ptr<orvanta::ParameterList> parameters;
    std::shared_ptr<orvanta::Parameter> chosen;
};

// Lets the user choose a parameter of the part named partName; null when
// the dialog was cancelled or confirmed without a parameter.
std::shared_ptr<orvanta::Parameter> chooseParameter(const String& partName)
{
    ParameterSelectionDialog dialog(partName);
    // Only Accepted counts. Any other close answers null, even when a row was selected.
    if (dialog.open() != orvanta::Dialog::Accepted)
        return nullptr;
    return dialog.getChosen();
}

// A new source of kind with text, method all and the index fields at their defaults.
template <class Kind>
Source* newSource(const String& text)
{
    return new Kind(text, Source::Method::all);
}

}  // namespace

ParameterMigration::Action getParameterAction(const orvanta::Parameter& parameter, const ObjectPairing& pairing,
                                              const ParameterMigrationDatabase& database, orvanta::Guid* migrationGuid,
                                              std::shared_ptr<ParameterMigration>* migration)
{
    // Each call builds a finder and looks through the pairing's migrations again. rebuildList
    // keeps one finder for all its parameters instead.
    return ActionFinder(pairing, database).find(parameter, migrationGuid, migration);
}

// ---- Handlers ----

bool ParameterPanel::FilterChange::handle(const orvanta::ItemEvent& event)
{
    // The filter boxes and the search field share this handler, and any change refills the list.
    return onPanel(event, [](ParameterPanel& panel) { panel.rebuildList(); });
}

bool ParameterPanel::ListParameterChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [&event](ParameterPanel& panel) {
        const auto* edit = dynamic_cast<const orvanta::ParameterEditEvent*>(&event);
        // An edited value in the list becomes a custom parameter of the pairing. ActionFinder then
        // reports it as applyValue, unless a migration of that name exists.
        if (edit != nullptr && edit->getParameter() != nullptr && panel.settings && panel.settings->pairing != nullptr)
            panel.settings->pairing->setCustomParameter(*edit->getParameter());
    });
}

bool ParameterPanel::ParameterSelection::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.refreshSelection(); });
}

bool ParameterPanel::ActionChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeAction(); });
}

bool ParameterPanel::CopyParameterSelect::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.selectCopyParameter(); });
}

bool ParameterPanel::CopyParamEdit::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.editCopyCell(); });
}

bool ParameterPanel::SourceChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeSource(); });
}

bool ParameterPanel::MethodChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeMethod(); });
}

bool ParameterPanel::ValueChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeValue(); });
}

bool ParameterPanel::CalculationChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeCalculation(); });
}

bool ParameterPanel::IndexChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeIndices(); });
}

bool ParameterPanel::SingleChange::handle(const orvanta::ItemEvent& event)
{
    return onPanel(event, [](ParameterPanel& panel) { panel.changeSingle(); });
}

bool ParameterPanel::ApplyToOthers::handle(const orvanta::ActionEvent& event)
{
    return onPanel(event, [&event](ParameterPanel& panel) {
        // A reply is delivered to the event before applyToOthers shows its own confirmation.
        std::shared_ptr<orvanta::Message> reply = std::make_shared<orvanta::ItemMessage>(0);
        orvanta::deliverMessage(event, reply);
        panel.applyToOthers();
    });
}

// ---- Panel ----

ParameterPanel::ParameterPanel() : orvanta::TabPanel(ResourceId) {}

ParameterPanel::~ParameterPanel() = default;

bool ParameterPanel::initialise()
{
    setFixPoint(PageFixPoint);
    const auto link = [this](std::int16_t item) { return orvanta::ControlLink(item, this); };
    // Controls join the panel's control list when they are made.
    const auto label = [&](std::int16_t item) { new orvanta::StaticText(link(item)); };
    const auto number = [&](std::int16_t item) { return new orvanta::IntText(link(item)); };

    // filters is indexed by item number minus FirstFilterItem, so the item range and the array
    // must keep the same length.
    for (std::int16_t item = FirstFilterItem; item <= LastFilterItem; ++item)
        filters[item - FirstFilterItem] = new orvanta::CheckboxControl(link(item));
    search = new orvanta::EditText(link(SearchItem));
    list = new orvanta::ParameterEditList(link(ListItem), 0);
    label(ActionLabelItem);
    actionMenu = new ActionMenu(link(ActionItem), 0, orvanta::PopupMenu::HostPopUp);
    label(SourceLabelItem);
    copyParameterMenu = new CopyParameterMenu(link(CopyParameterItem), 0, orvanta::PopupMenu::HostPopUp);
    // Plain labels are made without a pointer; showItem finds them later by item number alone.
    label(CopyParameterItem + 1);
    label(CopyParameterItem + 2);
    copyRow = number(CopyRowItem);
    label(CopyRowItem + 1);
    copyColumn = number(CopyColumnItem);
    sourceMenu = new SourceMenu(link(SourceItem), 0, orvanta::PopupMenu::HostPopUp);
    label(MethodLabelItem);
    methodMenu = new MethodMenu(link(MethodItem), 0, orvanta::PopupMenu::HostPopUp);
    label(ValueLabelItem);
    value = new orvanta::MultilineEditText(link(ValueItem));
    label(CalculationLabelItem);
    calculation = new orvanta::MultilineEditText(link(CalculationItem));
    label(CalculationItem + 1);
    label(CalculationItem + 2);
    sourceFromRow = number(FromRowItem);
    label(FromRowItem + 1);
    sourceToRow = number(ToRowItem);
    label(ToRowItem + 1);
    sourceFromColumn = number(FromColumnItem);
    label(FromColumnItem + 1);
    sourceToColumn = number(ToColumnItem);
    label(ToColumnItem + 1);
    label(ToColumnItem + 2);
    targetRow = number(TargetRowItem);
    label(TargetRowItem + 1);
    targetColumn = number(TargetColumnItem);
    swap = new orvanta::CheckboxControl(link(SwapItem));
    label(SingleLabelItem);
    single = new orvanta::MultilineEditText(link(SingleItem));
    apply = new orvanta::Button(link(ApplyItem));

    for (orvanta::CheckboxControl* filter : filters)
        filter->subscribe(&filterChange);
    search->subscribe(&filterChange);
    list->subscribe(&listParameterChange);
    list->subscribe(&parameterSelection);
    actionMenu->subscribe(&actionChange);
    copyParameterMenu->subscribe(&copyParameterSelect);
    // copyRow and copyColumn share one handler, as do the six index fields and swap, since each
    // reaction reads all of its fields at once.
    copyRow->subscribe(&copyParamEdit);
    copyColumn->subscribe(&copyParamEdit);
    sourceMenu->subscribe(&sourceChange);
    methodMenu->subscribe(&methodChange);
    value->subscribe(&valueChange);
    calculation->subscribe(&calculationChange);
    for (orvanta::DialogControl* index : std::initializer_list<orvanta::DialogControl*>{
             sourceFromRow, sourceToRow, sourceFromColumn, sourceToColumn, targetRow, targetColumn, swap})
        index->subscribe(&indexChange);
    single->subscribe(&singleChange);
    apply->subscribe(&applyToOthersHandler);
    return true;
}

void ParameterPanel::detachControls()
{
    // The base class detaches first. Every pointer is then cleared so that the null checks in the
    // reactions hold, and settings is dropped because it points at sources inside records.
    orvanta::TabPanel::detachControls();
    std::fill(std::begin(filters), std::end(filters), nullptr);
    search = nullptr;
    list = nullptr;
    actionMenu = nullptr;
    copyParameterMenu = nullptr;
    copyRow = nullptr;
    copyColumn = nullptr;
    sourceMenu = nullptr;
    methodMenu = nullptr;
    value = nullptr;
    calculation = nullptr;
    sourceFromRow = nullptr;
    sourceToRow = nullptr;
    sourceFromColumn = nullptr;
    sourceToColumn = nullptr;
    targetRow = nullptr;
    targetColumn = nullptr;
    swap = nullptr;
    single = nullptr;
    apply = nullptr;
    settings.reset();
}

ParameterPanelHost* ParameterPanel::findHost() const
{
    return dynamic_cast<ParameterPanelHost*>(getParentPanel());
}

void ParameterPanel::loadPairing()
{
    // parameterList is cleared first, so a pairing without a replacement shows an empty list.
    parameterList.reset();
    if (list == nullptr)
        return;
    bool loaded = false;
    ParameterPanelHost* host = findHost();
    ObjectPairing* pairing = host != nullptr ? host->getSelectedPairing() : nullptr;
    const orvanta::ComponentLink* replacement = pairing != nullptr ? pairing->getReplacement() : nullptr;
    if (replacement != nullptr) {
        std::shared_ptr<orvanta::Element> element = makePrototypeElement(*replacement, false);
        // loaded is true for any prototype, even one that is not a library-part element. The
        // filters are then enabled over an empty list.
        loaded = element != nullptr;
        if (auto* part = dynamic_cast<orvanta::ComponentElem*>(element.get())) {
            // Through the working copy, which holds the migrations made here.
            ObjectPairing working(*pairing);
            // The copy points at the host's database before apply, so its Guids resolve to the
            // records edited on this page. The pairing itself stays untouched.
            working.getParameterMigrations().setDatabase(host->getParameterDatabase());
            working.apply(*part, nullptr);
            if (part->getList().size() != 0)
                parameterList = std::make_shared<orvanta::ParameterList>(part->getList());
        }
    }
    for (orvanta::CheckboxControl* filter : filters)
        filter->setEnabled(loaded, -1);
    search->setEnabled(loaded, -1);
    // The method menu is reset to all here; refreshSources fills it again for a selected source.
    methodMenu->fill(Source::Method::all);
    rebuildList();
}

std::vector<bool> ParameterPanel::checkedActions() const
{
    // The filter items by action, from keepDefault on.
    static constexpr std::int16_t FilterOfAction[] = {2, 3, 4, 4, 5, 6};
    // FilterOfAction follows Action's values 0 to 5, and copyParameter and copySources share
    // filter item 4.
    std::vector<bool> checked;
    bool any = false;
    for (std::int16_t item : FilterOfAction) {
        checked.push_back(filters[item - FirstFilterItem]->isSelected(0));
        any = any || checked.back();
    }
    // An empty vector stands for no filter checked, and rebuildList then shows every parameter
    // that matches the search.
    return any ? checked : std::vector<bool>();
}

void ParameterPanel::rebuildList()
{
    if (list == nullptr)
        return;
    // The selected name is kept across the rebuild and selected again when it is still shown.
    const std::int16_t row = list->getSelected(0);
    const String selectedName = row >= 0 ? list->getParameterName(row) : String();
    list->setUpdateEnabled(false);
    list->setItemCount(0, list->getValueCount());
    shownList.reset();
    ParameterPanelHost* host = findHost();
    ParameterMigrationDatabase* database = host != nullptr ? host->getParameterDatabase() : nullptr;
    ObjectPairing* pairing = host != nullptr ? host->getSelectedPairing() : nullptr;
    // Without a loaded list, a database or a pairing, the list stays empty and shownList stays
    // null.
    if (parameterList && database != nullptr && pairing != nullptr) {
        // The search ignores case in names and descriptions. A match is any find result of 0 or
        // more.
        const String needle = search->getItemText().toLower();
        ActionFinder actions(*pairing, *database);
        // Empty when no filter is checked: then no action is looked up.
        const std::vector<bool> checked = checkedActions();
        for (std::size_t index = 0; index < parameterList->size(); ++index) {
            const orvanta::Parameter& parameter = *parameterList->at(index);
            const bool found = needle.isEmpty() || parameter.getName().toLower().find(needle) >= 0 ||
                               parameter.getDescription().toLower().find(needle) >= 0;
            if (!found)
                continue;
            if (!checked.empty()) {
                // The action's value indexes checked. A value past the vector is hidden, as is an
                // unchecked action.
                const auto action = static_cast<std::size_t>(actions.find(parameter, nullptr, nullptr));
                if (action >= checked.size() || !checked[action])
                    continue;
            }
            // shownList is made only for the first parameter that passes, so an empty result keeps
            // it null and setParameters is skipped.
            if (!shownList)
                shownList = std::make_shared<orvanta::ParameterList>();
            shownList->append(parameter.clone());
        }
    }
    if (shownList)
        list->setParameters(*shownList, -1);
    list->redraw();
    list->setUpdateEnabled(true);
    if (!selectedName.isEmpty()) {
        auto found = list->find(selectedName, 0);
        if (found != list->end())
            found->select();
    }
    // This always runs, so settings matches the new selection, or the lack of one.
    refreshSelection();
}

void ParameterPanel::showItem(std::int16_t item, bool show)
{
    if (orvanta::DialogControl* control = findControl(item))
        control->setVisible(show, 0);
}

void ParameterPanel::showItems(std::int16_t first, std::int16_t last, bool show)
{
    for (std::int16_t item = first; item <= last; ++item)
        showItem(item, show);
}

void ParameterPanel::refreshSelection()
{
    if (list == nullptr)
        return;
    // A fresh ActiveSettings on every selection drops the previous source, copy parameter and
    // migration.
    settings = std::make_shared<ActiveSettings>();
    const std::int16_t row = list->getSelected(0);
    // Rows index shownList, the filtered list, not parameterList.
    if (row >= 0 && shownList)
        settings->parameter = shownList->at(static_cast<std::size_t>(row));
    const bool selected = settings->parameter != nullptr;
    showItems(ActionLabelItem, ActionItem, selected);
    showItem(ApplyItem, selected);
    if (selected) {
        // The action menu is filled according to whether the parameter is an array.
        actionMenu->fill(settings->parameter->isArray());
        if (ParameterPanelHost* host = findHost()) {
            settings->database = host->getParameterDatabase();
            settings->pairing = host->getSelectedPairing();
        }
        // Without a host, a database or a pairing, the action stays as ActiveSettings starts it.
        if (settings->database != nullptr && settings->pairing != nullptr)
            settings->action = getParameterAction(*settings->parameter, *settings->pairing, *settings->database,
                                                  &settings->migrationGuid, &settings->migration);
        selectValue(*actionMenu, static_cast<std::int32_t>(settings->action));
    }
    // The three refreshes run even with nothing selected, and then hide their controls.
    refreshCopyParameter();
    refreshSources(-1);
    refreshSingleValue();
}

void ParameterPanel::refreshCopyParameter()
{
    const bool copying = settings->action == Action::copyParameter;
    showItem(CopyParameterItem, settings->parameter != nullptr && copying);
    const SourceList* sources = settings->migration ? &settings->migration->getSources() : nullptr;
    // Only a migration with exactly one parameter source fills the copy controls. copyParameter is
    // looked up in the original part at most once per selection.
    if (copying && sources != nullptr && sources->size() == 1) {
        if (const auto* source = dynamic_cast<const ParameterSource*>(sources->front())) {
            if (!settings->copyParameter && settings->pairing != nullptr) {
                std::shared_ptr<orvanta::ParameterList> original = partParameters(settings->pairing->getOriginalName());
                if (const orvanta::Parameter* found = original ? original->find(source->getText()) : nullptr)
                    settings->copyParameter = std::shared_ptr<orvanta::Parameter>(found->clone());
            }
            copyRow->setIntValue(source->sourceFromRow);
            copyColumn->setIntValue(source->sourceFromColumn);
        }
    }
    if (copying)
        copyParameterMenu->setParameter(settings->copyParameter.get());
    // The cell fields show only when the copied parameter is an array.
    showItems(CopyParameterItem + 1, CopyColumnItem,
              copying && settings->copyParameter && settings->copyParameter->isArray());
}

void ParameterPanel::refreshSources(std::int32_t index)
{
    // The selected source is chosen again: a removed source must not stay selected.
    settings->source = nullptr;
    // Sources show only for copySources on an array parameter that has a migration.
    const bool shown = settings->action == Action::copySources && settings->migration &&
                       settings->parameter != nullptr && settings->parameter->isArray();
    showItem(SourceLabelItem, shown);
    showItem(SourceItem, shown);
    if (shown) {
        SourceList& sources = settings->migration->getSources();
        sourceMenu->fill(sources, index);
        const std::int32_t chosen = getSelectedValue(*sourceMenu);
        // A menu value inside the list selects that source. Any other value leaves no source
        // selected, so every source control is hidden.
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < sources.size())
            settings->source = sources[static_cast<std::size_t>(chosen)];
    }
    Source* source = settings->source;
    showItems(MethodLabelItem, MethodItem, source != nullptr);
    const auto* fixed = dynamic_cast<const ValueSource*>(source);
    const auto* calculated = dynamic_cast<const CalculationSource*>(source);
    showItems(ValueLabelItem, ValueItem, fixed != nullptr);
    showItems(CalculationLabelItem, CalculationItem, calculated != nullptr);
    if (fixed != nullptr)
        value->setItemText(fixed->getText());
    if (calculated != nullptr)
        calculation->setItemText(calculated->getText());
    using Method = Source::Method;
    // With no source, the method counts as all, which hides every index item.
    const Method method = source != nullptr ? source->getMethod() : Method::all;
    if (source != nullptr) {
        methodMenu->fill(method);
        // The index fields are loaded from the source, so they follow each newly selected one.
        sourceFromRow->setIntValue(source->sourceFromRow);
        sourceToRow->setIntValue(source->sourceToRow);
        sourceFromColumn->setIntValue(source->sourceFromColumn);
        sourceToColumn->setIntValue(source->sourceToColumn);
        targetRow->setIntValue(source->targetRow);
        targetColumn->setIntValue(source->targetColumn);
        swap->setChecked(source->isSwapIndex, 0);
    }
    const auto* parameterSource = dynamic_cast<const ParameterSource*>(source);
    // Source-side fields need a parameter source marked isArray, which changeSource sets from the
    // chosen parameter.
    const bool fromArray = parameterSource != nullptr && parameterSource->isArray;
    const bool any = source != nullptr;
    // Example: method row on an array parameter source shows the from-row and to-row fields and
    // the target row, and hides every column field and swap.
    const bool rows = method == Method::single || method == Method::row || method == Method::bounded;
    const bool columns = method == Method::single || method == Method::column || method == Method::bounded;
    const bool bounded = method == Method::bounded;
    const bool notAll = method != Method::all;
    // The index items in item order, each with when it is shown.
    const std::pair<std::int16_t, bool> visibility[] = {
        {CalculationItem + 1, fromArray && notAll},
        {CalculationItem + 2, fromArray && rows},
        {FromRowItem, fromArray && rows},
        {FromRowItem + 1, fromArray && (method == Method::row || bounded)},
        {ToRowItem, fromArray && (method == Method::row || bounded)},
        {ToRowItem + 1, fromArray && columns},
        {FromColumnItem, fromArray && columns},
        {FromColumnItem + 1, fromArray && bounded},
        {ToColumnItem, fromArray && bounded},
        {ToColumnItem + 1, any && notAll},
        {ToColumnItem + 2, any && rows},
        {TargetRowItem, any && rows},
        {TargetRowItem + 1, any && columns},
        {TargetColumnItem, any && columns},
        {SwapItem, fromArray && bounded},
    };
    for (const auto& [item, show] : visibility)
        showItem(item, show);
}

void ParameterPanel::refreshSingleValue()
{
    const Action action = settings->action;
    // The single field edits the one source of applyValue or applyCalculation, and a migration
    // with more or fewer sources hides it.
    const bool shown = (action == Action::applyValue || action == Action::applyCalculation) && settings->migration &&
                       settings->migration->getSources().size() == 1;
    showItems(SingleLabelItem, SingleItem, shown);
    if (!shown)
        return;
    Source* source = settings->migration->getSources().front();
    const bool fits = action == Action::applyValue ? dynamic_cast<ValueSource*>(source) != nullptr
                                                   : dynamic_cast<CalculationSource*>(source) != nullptr;
    // A source of the wrong kind leaves singleSource null, so changeSingle ignores edits.
    if (!fits)
        return;
    settings->singleSource = source;
    single->setItemText(source->getText());
    auto* label = dynamic_cast<orvanta::StaticText*>(findControl(SingleLabelItem));
    // The label reads as a value or as a calculation, following the action.
    if (label != nullptr)
        label->setItemText(
            migrationText(ConfigurationTexts, action == Action::applyValue ? ValueLabelText : CalculationLabelText));
}

void ParameterPanel::moveControls(const orvanta::ScreenPoint& offset)
{
    // Before initialise, list is null and nothing moves.
    if (list == nullptr)
        return;
    // The items from FirstRightItem to LastRightItem move by offset, while the list and the search
    // field grow by the same amount.
    for (std::int16_t item = FirstRightItem; item <= LastRightItem; ++item) {
        if (orvanta::DialogControl* control = findControl(item))
            control->moveBy(offset, 0);
    }
    list->growBy(offset, 0);
    search->growBy(offset, 0);
}

// ---- Reactions ----

void ParameterPanel::changeAction()
{
    // A complete selection is needed; refreshSelection sets the pairing and the database only when
    // there is a host.
    if (!settings || settings->pairing == nullptr || settings->parameter == nullptr || settings->database == nullptr)
        return;
    ActiveSettings& active = *settings;
    const auto action = static_cast<Action>(getSelectedValue(*actionMenu));
    if (action == Action::copyParameter) {
        // A cancelled choice keeps an earlier copy parameter. With none at all, the menu goes back
        // to the old action and nothing changes.
        if (std::shared_ptr<orvanta::Parameter> chosen = chooseParameter(active.pairing->getOriginalName()))
            active.copyParameter = chosen;
        if (!active.copyParameter) {
            selectValue(*actionMenu, static_cast<std::int32_t>(active.action));
            return;
        }
    }
    ParameterMigrationList& guids = active.pairing->getParameterMigrations();
    const String& name = active.parameter->getName();
    // The pairing's current migration of this name leaves its Guid list, but the record stays in
    // the database.
    const Match match = findMatch(*active.pairing, *active.database, name);
    if (match.record)
        guids.erase(guids.begin() + static_cast<std::ptrdiff_t>(match.position));
    // A new record is made on each change rather than editing the old one, so other pairings
    // holding the old Guid keep their migration.
    const orvanta::Guid guid = active.database->createRecord(orvanta::Guid(), name, orvanta::Guid());
    if (std::shared_ptr<ParameterMigration> record = active.database->getRecord(guid, false)) {
        record->setAction(action);
        if (action != Action::keepDefault)
            record->touch();
        SourceList& sources = record->getSources();
        // copyParameter, applyValue and applyCalculation start with the one source their apply
        // reads. The other actions start with no source.
        if (action == Action::copyParameter)
            sources.push_back(newSource<ParameterSource>(active.copyParameter->getName()));
        else if (action == Action::applyValue)
            sources.push_back(newSource<ValueSource>(String()));
        else if (action == Action::applyCalculation)
            sources.push_back(newSource<CalculationSource>(String()));
        // The new Guid is appended last; since the earlier match was erased above, findMatch now
        // reaches this one.
        guids.push_back(guid);
    }
    // refreshSelection reads the new record back into settings and the controls.
    refreshSelection();
}

void ParameterPanel::selectCopyParameter()
{
    // This needs an existing copy parameter, so it runs only after changeAction or
    // refreshCopyParameter has set one.
    if (!settings || settings->pairing == nullptr || !settings->migration || !settings->copyParameter)
        return;
    if (std::shared_ptr<orvanta::Parameter> chosen = chooseParameter(settings->pairing->getOriginalName())) {
        settings->copyParameter = chosen;
        SourceList& sources = settings->migration->getSources();
        // Only a parameter source at the front of the list is renamed; other kinds are left alone.
        if (auto* source = sources.empty() ? nullptr : dynamic_cast<ParameterSource*>(sources.front())) {
            source->resetValue();
            source->setText(chosen->getName());
        }
    }
    refreshCopyParameter();
}

void ParameterPanel::editCopyCell()
{
    if (!settings || !settings->migration || settings->migration->getSources().empty())
        return;
    Source& source = *settings->migration->getSources().front();
    // Only the first source's from-fields change.
    source.sourceFromRow = copyRow->getIntValue();
    source.sourceFromColumn = copyColumn->getIntValue();
}

void ParameterPanel::changeSource()
{
    if (!settings || !settings->migration)
        return;
    SourceList& sources = settings->migration->getSources();
    const std::int32_t chosen = getSelectedValue(*sourceMenu);
    std::int32_t index = -1;
    // The menu's value is either one of the commands or the index of a source to select.
    switch (chosen) {
    case SourceMenu::AddParameter:
        if (settings->pairing != nullptr) {
            if (std::shared_ptr<orvanta::Parameter> parameter = chooseParameter(settings->pairing->getOriginalName())) {
                // isArray records the chosen parameter's shape, and refreshSources uses it to
                // decide which source-side fields to show.
                auto* source = new ParameterSource(parameter->getName(), Source::Method::all);
                source->isArray = parameter->isArray();
                sources.push_back(source);
            }
        }
        break;
    case SourceMenu::AddValue:
        sources.push_back(newSource<ValueSource>(String()));
        break;
    case SourceMenu::AddCalculation:
        sources.push_back(newSource<CalculationSource>(String()));
        break;
    case SourceMenu::Remove:
        if (settings->source != nullptr) {
            for (auto source = sources.begin(); source != sources.end(); ++source) {
                // The first source that equals the selected one is removed.
                if ((*source)->equals(*settings->source)) {
                    sources.erase(source);
                    break;
                }
            }
        }
        break;
    default:
        index = chosen;
        break;
    }
    // After a command, index stays -1 for the menu fill; a chosen source passes its own index.
    refreshSources(index);
}

void ParameterPanel::changeMethod()
{
    if (!settings || settings->source == nullptr)
        return;
    // A new method shows other index fields, hence the refresh.
    settings->source->setMethod(static_cast<Source::Method>(getSelectedValue(*methodMenu)));
    refreshSources(-1);
}

void ParameterPanel::changeValue()
{
    auto* source = settings ? dynamic_cast<ValueSource*>(settings->source) : nullptr;
    if (source == nullptr)
        return;
    // Fixed values are stored as typed, without a check.
    source->setText(value->getItemText());
    refreshSources(-1);
}

void ParameterPanel::changeCalculation()
{
    auto* source = settings ? dynamic_cast<CalculationSource*>(settings->source) : nullptr;
    if (source == nullptr)
        return;
    const String text = calculation->getItemText();
    // An invalid calculation is not stored: the alert has been shown and the source keeps its
    // previous text.
    if (!checkCalculation(text))
        return;
    source->setText(text);
    refreshSources(-1);
}

void ParameterPanel::changeIndices()
{
    if (!settings || settings->source == nullptr)
        return;
    Source& source = *settings->source;
    // All index fields and swap are written at once, hidden ones included, which keep the values
    // refreshSources loaded into them.
    source.sourceFromRow = sourceFromRow->getIntValue();
    source.sourceToRow = sourceToRow->getIntValue();
    source.sourceFromColumn = sourceFromColumn->getIntValue();
    source.sourceToColumn = sourceToColumn->getIntValue();
    source.targetRow = targetRow->getIntValue();
    source.targetColumn = targetColumn->getIntValue();
    source.isSwapIndex = swap->isSelected(0);
}

void ParameterPanel::changeSingle()
{
    if (!settings || settings->singleSource == nullptr)
        return;
    const String text = single->getItemText();
    // Calculations are stored only after checking; values are stored as typed.
    if (dynamic_cast<CalculationSource*>(settings->singleSource) != nullptr && !checkCalculation(text))
        return;
    settings->singleSource->setText(text);
}

void ParameterPanel::applyToOthers()
{
    ParameterPanelHost* host = findHost();
    // Only the selected parameter's name and Guid are spread, so a selection is needed.
    if (!settings || settings->parameter == nullptr || settings->database == nullptr || host == nullptr)
        return;
    const std::shared_ptr<ObjectConfiguration> configuration = host->getConfiguration().second;
    if (!configuration)
        return;
    const String& name = settings->parameter->getName();
    orvanta::CustomAlert confirm(
        migrationText(RunTexts, ConfirmTitleText), migrationText(ConfigurationTexts, MatchingCasesText),
        migrationText(ConfigurationTexts, CancelText), migrationText(ConfigurationTexts, AllObjectsText));
    String question = migrationText(MessageTexts, ApplyQuestionText);
    // "$1" in the question becomes the parameter's name.
    question.replaceAll(String("$1"), name);
    const std::int16_t answer = confirm.ask(question, String());
    // A configuration without pairings ends it as Cancel would.
    if (answer == CancelAnswer || !configuration->getPairings())
        return;
    const bool allObjects = answer == AllObjectsAnswer;
    // When the selected parameter has no migration of its own, selected is invalid, so taken
    // pairings lose theirs and gain none.
    const orvanta::Guid selected = settings->migrationGuid;
    // The selected pairing is in the list too: its own Guid is erased and added back.
    for (ObjectPairing& pairing : *configuration->getPairings()) {
        ParameterMigrationList& guids = pairing.getParameterMigrations();
        const Match match = findMatch(pairing, *settings->database, name);
        bool take = false;
        if (match.record) {
            // Matching cases take a pairing whose own migration has the same action. All objects
            // takes every pairing with a migration of this name.
            take = allObjects || match.record->getAction() == settings->action;
            if (take)
                guids.erase(guids.begin() + static_cast<std::ptrdiff_t>(match.position));
        } else if (allObjects) {
            // With all objects, a pairing without such a migration is taken only when its
            // replacement part has a parameter of that name.
            const orvanta::ComponentLink* replacement = pairing.getReplacement();
            std::shared_ptr<orvanta::Element> element =
                replacement != nullptr ? makePrototypeElement(*replacement, false) : nullptr;
            const auto* part = dynamic_cast<const orvanta::ComponentElem*>(element.get());
            take = part != nullptr && part->getList().find(name) != nullptr;
        }
        // Without a migration of its own the parameter falls back to the
        // pairing's values; the others then do so too.
        if (take && selected.isValid())
            guids.push_back(selected);
    }
}

}  // namespace migration
