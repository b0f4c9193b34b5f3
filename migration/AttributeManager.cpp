/*
 * Runs the attribute migration manager dialog. The dialog lists the project's attributes of one
 * kind together with the replacement the selected configuration gives each one, and lets the user
 * change that replacement or switch it on and off. It works on a working copy of the stored
 * configuration database and writes the copy back only in accept. The kind and the filter are kept
 * in the project's MigrationPrefs. Each control's subscriber writes its change there or into the
 * shown configuration, then refills the list or a single row. AttributeManager::receive opens the
 * dialog and delivers its result as the reply.
 */
#include "AttributeManager.h"

#include "AttributeConfigDatabase.h"
#include "AttributeConfiguration.h"
#include "AttributeMapping.h"
#include "AttributeMappingList.h"
#include "ConfigurationMenu.h"
#include "ExportOptionsDialog.h"
#include "MigrationPrefs.h"
#include "WorkingCopy.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "runtime/Addon.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "interface/ActionEvent.h"
#include "interface/ActionSubscriber.h"
#include "interface/BuildingMaterialMenu.h"
#include "interface/Button.h"
#include "interface/CompositeMenu.h"
#include "interface/Dialog.h"
#include "interface/EditText.h"
#include "interface/FillMenu.h"
#include "interface/FinishMenu.h"
#include "interface/Icon.h"
#include "interface/ItemEvent.h"
#include "interface/ItemMessage.h"
#include "interface/ItemReceiver.h"
#include "interface/ItemSubscriber.h"
#include "interface/ListCellUpdateEvent.h"
#include "interface/ListCellUpdateSubscriber.h"
#include "interface/ListControl.h"
#include "interface/PenMenu.h"
#include "interface/RadioControl.h"
#include "interface/ResizeEvent.h"
#include "interface/ResizeSubscriber.h"
#include "runtime/Image.h"
#include "parameters/Int32Setting.h"
#include "project/Specification.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace migration {

namespace {

// The items of the manager's dialog.
enum Item : std::int16_t {
    OkItem = 1,
    CancelItem = 2,
    ConfigurationItem = 4,
    // The first of three filter radios, items 5 to 7. Radio 0 lists all rows, and radios 1 and 2
    // match WithoutReplacement and WithReplacement.
    FilterFirstItem = 5,
    // The first of five type radios, items 8 to 12, in RadioTypes order.
    TypeFirstItem = 8,
    PenMenuItem = 13,
    FillMenuItem = 14,
    CompositeMenuItem = 15,
    FinishMenuItem = 16,
    MaterialMenuItem = 17,
    ListItem = 18,
    SearchItem = 19,
    SearchIconItem = 20
};

// The list's columns.
enum Column : std::int16_t { OriginalSample, OriginalName, UseIcon, ReplacementSample, ReplacementName, ColumnCount };

// The header texts and the import title's kind (string list 32521).
constexpr std::int32_t OriginalHeaderText = 2;
constexpr std::int32_t ReplacementHeaderText = 3;
constexpr std::int32_t AttributeKindText = 6;

// The host's icons of the use column.
constexpr std::int32_t ActiveIcon = -3;
constexpr std::int32_t InactiveIcon = -4;

// Justification codes of the host's tab fields.
constexpr std::int32_t LeftJustified = 0;
constexpr std::int32_t Centred = 256;
constexpr std::int32_t SampleJustified = 512;

// The list filters.
constexpr std::uint16_t WithoutReplacement = 1;
constexpr std::uint16_t WithReplacement = 2;

// The kinds in the order of the type radios, with the item of each one's
// replacement pop-up.
constexpr std::array<orvanta::attribute_id, 5> RadioTypes = {
    orvanta::AttributeType::Pen, orvanta::AttributeType::Composite, orvanta::AttributeType::Fill,
    orvanta::AttributeType::Finish, orvanta::AttributeType::Material};
// Lists the pop-up items in the same order as RadioTypes.
constexpr std::array<std::int16_t, 5> RadioMenus = {PenMenuItem, CompositeMenuItem, FillMenuItem, FinishMenuItem,
                                                    MaterialMenuItem};

// Answers the radio of a kind; none of them (-1) shows as pens.
std::int16_t radioOf(orvanta::attribute_id type)
{
    for (std::size_t index = 0; index < RadioTypes.size(); ++index) {
        if (RadioTypes[index] == type)
            return static_cast<std::int16_t>(index);
    }
    return -1;
}

// Answers the attribute of link in the project, owned by the caller; null
// when it does not exist there.
std::unique_ptr<orvanta::Attribute> findAttribute(const orvanta::AttributeLink& link)
{
    orvanta::Specification* specification = orvanta::Host::get().getSpecification();
    // A zero type or index never reaches the specification, and the caller gets null.
    if (specification == nullptr || link.getType() == 0 || link.getIndex() == 0)
        return nullptr;
    return specification->getAttribute(link);
}

// What a configuration says of one original attribute.
struct Replacement {
    // The replacement as found by index, else by name; empty when neither exists.
    orvanta::AttributeLink link;
    orvanta::String name;
    std::int16_t index = 0;
    bool active = false;
};

// The mappings of one kind by original index and by original name, so that
// listing a kind looks each attribute up once instead of walking the list.
class MappingLookup {
public:
    MappingLookup(const AttributeConfiguration* configuration, orvanta::attribute_id type)
    {
        // Without a configuration, a map or a list for type, find answers null for every
        // attribute.
        if (configuration == nullptr || !configuration->getMap())
            return;
        const auto& map = configuration->getMap();
        const auto entry = map->find(type);
        if (entry == map->end() || entry->second == nullptr)
            return;
        list = entry->second;
        for (std::size_t position = 0; position < list->size(); ++position) {
            // try_emplace keeps only the first position of each index and of each name, which
            // matches findMapping's first-match rule.
            byIndex.try_emplace((*list)[position].oldIndex, position);
            byName.try_emplace((*list)[position].oldName, position);
        }
    }

    // The first mapping naming attribute's index or its name; null when none does.
    const AttributeMapping* find(const orvanta::Attribute& attribute) const
    {
        if (list == nullptr)
            return nullptr;
        // Takes the smaller of the two hits. With mappings A (index 4, name "x") then B (index 7,
        // name "y"), an attribute with index 7 named "x" hits B by index and A by name, and gets
        // A, as findMapping would.
        std::size_t first = list->size();
        if (const auto found = byIndex.find(AttributeConfiguration::absoluteIndex(attribute)); found != byIndex.end())
            first = found->second;
        if (const auto found = byName.find(attribute.getName()); found != byName.end())
            first = std::min(first, found->second);
        return first < list->size() ? &(*list)[first] : nullptr;
    }

private:
    const AttributeMappingList* list = nullptr;
    std::map<attribute_index, std::size_t> byIndex;
    std::map<orvanta::String, std::size_t> byName;
};

// Looks the replacement up by the mapping's new index, then by its new name. The link carries the
// index of the attribute found, while name and index stay as the mapping holds them. A replacement
// that no longer exists leaves link, name and index empty, but active still follows the mapping's
// use.
Replacement replacementOf(const AttributeMapping* mapping, const orvanta::Attribute& original)
{
    Replacement replacement;
    if (mapping == nullptr)
        return replacement;
    const orvanta::attribute_id type = original.getTypeCode();
    std::unique_ptr<orvanta::Attribute> found = findAttribute(orvanta::AttributeLink(mapping->newIndex, type));
    if (!found && !mapping->newName.isEmpty()) {
        const orvanta::AttributeLink byName(mapping->newName, type);
        // A name link that resolves to no index is not looked up.
        if (byName.getIndex() != 0)
            found = findAttribute(byName);
    }
    if (found) {
        replacement.link = orvanta::AttributeLink(found->getLink().getIndex(), type);
        replacement.name = mapping->newName;
        replacement.index = mapping->newIndex;
    }
    replacement.active = mapping->use;
    return replacement;
}

// Answers the first attribute of type in the project; null when it has none.
std::unique_ptr<orvanta::Attribute> firstAttribute(orvanta::attribute_id type)
{
    orvanta::Specification* specification = orvanta::Host::get().getSpecification();
    if (specification == nullptr)
        return nullptr;
    orvanta::Specification::Filter filter(type, true, false);
    auto walk = specification->begin(false, filter);
    if (walk.isEnd())
        return nullptr;
    // Clones the walk's first reference so the caller owns the result.
    return std::unique_ptr<orvanta::Attribute>(walk.getReference().clone());
}

// The attribute manager's configuration pop-up: an export asks which
// configurations to write.
class AttributeConfigMenu : public ConfigurationMenu<AttributeConfigDatabase> {
public:
    using ConfigurationMenu<AttributeConfigDatabase>::ConfigurationMenu;

    bool chooseExportFilters(FilterList& filters) override
    {
        // Asks, through chooseConfigurationsToExport, which configurations of the database an
        // export writes.
        return chooseConfigurationsToExport(getDatabase(), filters);
    }
};

// The project's attributes of one kind with their replacements in the shown
// configuration, one row each.
class AttributeListControl : public orvanta::ListControl {
public:
    // One row: the original attribute and its replacement (empty when none).
    struct Row {
        orvanta::AttributeLink original;
        orvanta::AttributeLink replacement;
    };

    // search may be null, which fill treats as no search text.
    AttributeListControl(const orvanta::ControlLink& link, orvanta::EditText* search)
        : orvanta::ListControl(link, 0, ColumnCount, ColumnProperty()), search(search)
    {
    }
    ~AttributeListControl() override = default;

    // Lists the attributes of type that pass filter and the search text,
    // selecting the row of select.
    void fill(const orvanta::Guid& guid, const std::shared_ptr<AttributeConfiguration>& shown,
              orvanta::attribute_id type, std::uint16_t filter, const orvanta::AttributeLink& select)
    {
        orvanta::Specification* specification = orvanta::Host::get().getSpecification();
        if (specification == nullptr)
            return;
        // Drawing stays off until every row and the column properties are set; the selection is
        // made after drawing is back on.
        enableDraw(false);
        setItemCount(0, ColumnCount);
        configurationGuid = guid;
        configuration = shown;
        rows.clear();
        // The search ignores case: a row stays when the original's name or the replacement's name
        // contains the lowered text.
        const orvanta::String text = search != nullptr ? search->getItemText().toLower() : orvanta::String();
        std::int16_t selected = -1;
        const MappingLookup mappings(configuration.get(), type);
        orvanta::Specification::Filter kind(type, true, false);
        for (auto walk = specification->begin(false, kind); !walk.isEnd(); walk.moveForward(true)) {
            const orvanta::Attribute& original = walk.getReference();
            const Replacement replacement = replacementOf(mappings.find(original), original);
            const orvanta::AttributeLink link(original.getLink().getIndex(), type);
            if (!passes(filter, link, replacement.link))
                continue;
            if (!text.isEmpty() && original.getName().toLower().find(text) < 0 &&
                replacement.name.toLower().find(text) < 0)
                continue;
            // A failed append stops the listing and keeps the rows made so far.
            if (!appendRows(1))
                break;
            // rows[i] holds row i, because row is the size of rows before the push.
            const auto row = static_cast<std::int16_t>(rows.size());
            rows.push_back(Row{link, replacement.link});
            setText(original.getName(), row, OriginalName);
            show(row, replacement);
            // A select of another type never picks a row.
            if (select.getType() == type && select.getIndex() == link.getIndex())
                selected = row;
        }
        applyColumnProperties();
        enableDraw(true);
        if (selected >= 0)
            this->select(true, selected);
    }

    // Shows what the configuration now says of row's attribute.
    void updateRow(std::int16_t row)
    {
        const Row* entry = getRow(row);
        if (entry == nullptr || !configuration)
            return;
        std::unique_ptr<orvanta::Attribute> original = findAttribute(entry->original);
        if (!original)
            return;
        const Replacement replacement = replacementOf(configuration->findMapping(*original), *original);
        // The stored replacement takes the mapping's own new index when the replacement exists and
        // is empty otherwise, so the sample column follows what is shown.
        rows[static_cast<std::size_t>(row)].replacement =
            replacement.name.isEmpty() ? orvanta::AttributeLink()
                                       : orvanta::AttributeLink(replacement.index, entry->original.getType());
        show(row, replacement);
        redraw(row);
    }

    // Answers the row's entry; null for a row outside the list.
    const Row* getRow(std::int16_t row) const
    {
        return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? &rows[static_cast<std::size_t>(row)] : nullptr;
    }
    // Answers the shown configuration (empty before the first fill).
    const std::shared_ptr<AttributeConfiguration>& getConfiguration() const { return configuration; }

private:
    static bool passes(std::uint16_t filter, const orvanta::AttributeLink& original,
                       const orvanta::AttributeLink& replacement)
    {
        // Replacing original 3 with 3 counts as without replacement, so mapping an attribute to
        // itself lists under WithoutReplacement; any other filter value lists every row.
        const bool replaced = replacement.getIndex() != 0;
        if (filter == WithoutReplacement)
            return !replaced || replacement.getIndex() == original.getIndex();
        if (filter == WithReplacement)
            return replaced && replacement.getIndex() != original.getIndex();
        return true;
    }

    void show(std::int16_t row, const Replacement& replacement)
    {
        setIcon(orvanta::Image(replacement.active ? ActiveIcon : InactiveIcon), row, UseIcon);
        setText(replacement.name, row, ReplacementName);
        // The sample cell is emptied when the replacement does not exist.
        if (replacement.name.isEmpty())
            clearSetting(row, ReplacementSample);
        else
            setSetting(orvanta::Int32Setting(replacement.index), row, ReplacementSample);
    }

    orvanta::EditText* search;
    orvanta::Guid configurationGuid;
    // The configuration the rows were filled from; updateRow and the subscribers read and edit
    // this one.
    std::shared_ptr<AttributeConfiguration> configuration;
    std::vector<Row> rows;
};

// "Attribute Migration Manager": the configurations of a working copy of
// the attribute configuration database, stored only on OK.
class AttributeManagerDialog : public orvanta::Dialog {
public:
    // Each subscriber is given this dialog; as members, they live exactly as long as the dialog
    // does.
    AttributeManagerDialog()
        : orvanta::Dialog(AttributeManager::ResourceId, true, true, false), resize(this), draw(this), typeChange(this),
          configurationChange(this), activeChange(this), replacementChange(this), filterChange(this), searchChange(this)
    {
    }
    ~AttributeManagerDialog() override = default;

    bool initialise() override
    {
        // Without the stored package, database stays empty and the menu is given null.
        if (orvanta::Addon* addon = orvanta::Host::getAddon()) {
            if (auto* stored =
                    dynamic_cast<AttributeConfigDatabase*>(addon->getPackage(AttributeConfigDatabase::Code, 2)))
                database = workingCopyOf(*stored);
        }
        ok = new orvanta::Button(orvanta::ControlLink(OkItem, this));
        cancel = new orvanta::Button(orvanta::ControlLink(CancelItem, this));
        menu = new AttributeConfigMenu(orvanta::ControlLink(ConfigurationItem, this), database.get());
        filters = new orvanta::RadioControl(orvanta::ControlLink(FilterFirstItem, this), 3, 1);
        // Index 0 is the item passed at construction; the others are bound by index, the filters
        // to items 6 and 7 and the types to items 9 to 12.
        for (std::int16_t index = 1; index < 3; ++index)
            filters->bind(orvanta::ControlLink(static_cast<std::int16_t>(FilterFirstItem + index), this), index);
        types = new orvanta::RadioControl(orvanta::ControlLink(TypeFirstItem, this), 5, 2);
        for (std::int16_t index = 1; index < 5; ++index)
            types->bind(orvanta::ControlLink(static_cast<std::int16_t>(TypeFirstItem + index), this), index);
        // menus follows RadioTypes order, so a radio index picks its pop-up directly.
        menus[0] = new orvanta::PenMenu(orvanta::ControlLink(PenMenuItem, this));
        menus[1] = new orvanta::CompositeMenu(orvanta::ControlLink(CompositeMenuItem, this));
        menus[2] = new orvanta::FillMenu(orvanta::ControlLink(FillMenuItem, this));
        menus[3] = new orvanta::FinishMenu(orvanta::ControlLink(FinishMenuItem, this));
        menus[4] = new orvanta::BuildingMaterialMenu(orvanta::ControlLink(MaterialMenuItem, this));
        search = new orvanta::EditText(orvanta::ControlLink(SearchItem, this));
        list = new AttributeListControl(orvanta::ControlLink(ListItem, this), search);
        searchIcon = new orvanta::Icon(orvanta::ControlLink(SearchIconItem, this));

        menu->subscribe(&configurationChange);
        filters->subscribe(&filterChange);
        // All five pop-ups share replacementChange, which reads whichever pop-up is current.
        for (orvanta::AttributeMenu* each : menus)
            each->subscribe(&replacementChange);
        // The list gets two subscribers: draw for the owner-drawn sample cells and activeChange
        // for clicks.
        list->subscribe(&draw);
        list->subscribe(&activeChange);
        types->subscribe(&typeChange);
        search->subscribe(&searchChange);
        subscribe(&resize);
        return true;
    }

    void opened() override
    {
        list->setHeaderItemCount(ColumnCount);
        list->setHeaderItemText(migrationText(ConfigurationTexts, OriginalHeaderText), OriginalName);
        list->setHeaderItemText(migrationText(ConfigurationTexts, ReplacementHeaderText), ReplacementName);
        list->setColumnProperties(orvanta::ListControl::ColumnProperty(50, 0.0, SampleJustified), OriginalSample);
        list->setColumnProperties(orvanta::ListControl::ColumnProperty(0, 0.5, LeftJustified), OriginalName);
        list->setColumnProperties(orvanta::ListControl::ColumnProperty(30, 0.0, Centred), UseIcon);
        list->setColumnProperties(orvanta::ListControl::ColumnProperty(0, 0.5, LeftJustified), ReplacementName);
        // The host has the tab fields once they are applied.
        list->applyColumnProperties();
        // Both sample columns are drawn through the draw subscriber.
        list->setOwnerDrawn(true, OriginalSample);
        list->setOwnerDrawn(true, ReplacementSample);
        // Selects the database's current record, so the list opens on that record.
        if (database)
            menu->select(database->getCurrentRecordGuid(), menu->end());
        reloadList();
    }

    void accept(const orvanta::Event&) override
    {
        orvanta::Addon* addon = orvanta::Host::getAddon();
        // With no database or no add-on, OK stores nothing.
        if (!database || addon == nullptr)
            return;
        // The shown configuration becomes the current record before the database replaces the
        // stored package and the preferences are saved.
        database->setCurrentRecord(shown);
        addon->addPackage(*database, 2, true);
        addon->savePreferences(2);
    }

    // Takes kind and filter from the preferences and lists the shown configuration anew.
    void reloadList()
    {
        MigrationPrefs* prefs = MigrationPrefs::ofProject();
        if (prefs == nullptr || !database)
            return;
        // shown follows the menu's selection, and every reload reads it again.
        shown = menu->getSelectedGuid(menu->end());
        type = prefs->attributeType;
        filter = prefs->attributeFilter;
        const std::int16_t radio = radioOf(type);
        // A kind without a radio checks the pen radio and uses the pen pop-up.
        types->setChecked(true, radio < 0 ? 0 : radio);
        // The filter value is the radio index: 0 lists all rows, 1 is WithoutReplacement and 2 is
        // WithReplacement.
        filters->setChecked(true, static_cast<std::int16_t>(filter));
        for (orvanta::AttributeMenu* each : menus)
            each->setVisible(false, 0);
        current = menus[static_cast<std::size_t>(radio < 0 ? 0 : radio)];
        // Pen samples get width 50, and every other kind gets 100.
        const std::int16_t width = type == orvanta::AttributeType::Pen ? 50 : 100;
        list->setColumnProperties(current, orvanta::ListControl::ColumnProperty(width, 0.0, SampleJustified),
                                  ReplacementSample);
        list->setWriteBack(false, ReplacementSample);
        list->applyColumnProperties();
        // A reload drops the selection.
        fillList(orvanta::AttributeLink());
    }

    // Lists the shown configuration, selecting the row of select.
    void fillList(const orvanta::AttributeLink& select)
    {
        const std::shared_ptr<AttributeConfiguration> configuration = getConfiguration();
        // Without a shown configuration, the list keeps its old rows.
        if (configuration)
            list->fill(shown, configuration, type, filter, select);
    }

    // Answers the shown configuration in the working copy; empty when it holds none.
    std::shared_ptr<AttributeConfiguration> getConfiguration() const
    {
        // A record of another class also answers empty, through the dynamic cast.
        return database ? std::dynamic_pointer_cast<AttributeConfiguration>(database->getRecord(shown, false))
                        : nullptr;
    }

private:
    class ResizeDialog : public orvanta::ResizeSubscriber {
    public:
        explicit ResizeDialog(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ResizeEvent& event) override
        {
            const DG::ResizeEventArg& record = event.getRecord();
            // Phase 2 only redraws; other phases move and stretch the controls by the size change.
            if (record.phase == 2) {
                dialog->redraw();
                return false;
            }
            const std::int16_t dx = record.horizontalChange;
            const std::int16_t dy = record.verticalChange;
            // list is null until initialise has run, so the handler does nothing before then.
            if (dialog->list == nullptr || (dx == 0 && dy == 0))
                return false;
            // OK and Cancel follow the corner and the list grows both ways, while the search field
            // and its icon follow only the width.
            dialog->ok->moveBy(orvanta::ScreenPoint(dx, dy));
            dialog->cancel->moveBy(orvanta::ScreenPoint(dx, dy));
            dialog->list->growBy(orvanta::ScreenPoint(dx, dy));
            dialog->searchIcon->moveBy(orvanta::ScreenPoint(dx, 0));
            dialog->search->growBy(orvanta::ScreenPoint(dx, 0));
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    // Stops at the sample: the host's cell context gives nothing to draw
    // into yet, so only a cell with an existing attribute gets that far.
    class DrawAttribute : public orvanta::ListCellUpdateSubscriber {
    public:
        explicit DrawAttribute(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ListCellUpdateEvent& event) override
        {
            const AttributeListControl::Row* row = dialog->list->getRow(event.getRow());
            if (row == nullptr || event.getDrawContext() == nullptr)
                return false;
            const orvanta::AttributeLink& link = event.getColumn() == OriginalSample ? row->original : row->replacement;
            if (link.getIndex() != 0)
                findAttribute(link);
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    class TypeChange : public orvanta::ItemSubscriber {
    public:
        explicit TypeChange(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ItemEvent&) override
        {
            if (MigrationPrefs* prefs = MigrationPrefs::ofProject()) {
                const std::int16_t radio = dialog->types->getSelected(0);
                // Radio 0 and any index outside RadioTypes both store pens.
                prefs->attributeType = radio > 0 && radio < static_cast<std::int16_t>(RadioTypes.size())
                                           ? RadioTypes[static_cast<std::size_t>(radio)]
                                           : orvanta::AttributeType::Pen;
            }
            // The new kind reaches the list only through the preferences that reloadList reads.
            dialog->reloadList();
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    class ConfigurationChange : public orvanta::ItemSubscriber {
    public:
        explicit ConfigurationChange(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ItemEvent&) override
        {
            AttributeConfigMenu& menu = *dialog->menu;
            const std::int16_t index = menu.getSelected(0);
            // The import entry is recognised by its user data, and the list is reloaded only after
            // a successful import.
            if (index >= 0 && menu.getUserData(index) == AttributeConfigMenu::ImportKey) {
                if (menu.importConfigurations())
                    dialog->reloadList();
                return false;
            }
            // Choosing the configuration that is already shown does not refill the list.
            if (menu.getSelectedGuid(menu.end()) != dialog->shown)
                dialog->reloadList();
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    class ActiveChange : public orvanta::ActionSubscriber {
    public:
        explicit ActiveChange(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ActionEvent&) override
        {
            AttributeListControl& list = *dialog->list;
            // Only a click in the use column toggles, and the row acted on is the selected row,
            // not the clicked point.
            if (list.getColumnAt(list.getClickPoint(), true) != UseIcon)
                return false;
            const std::int16_t row = list.getSelected(0);
            const AttributeListControl::Row* entry = list.getRow(row);
            const std::shared_ptr<AttributeConfiguration> configuration = list.getConfiguration();
            if (entry == nullptr || !configuration)
                return false;
            std::unique_ptr<orvanta::Attribute> original = findAttribute(entry->original);
            if (!original)
                return false;
            AttributeMapping* mapping = configuration->findMapping(*original);
            if (mapping == nullptr) {
                // An unmapped attribute becomes mapped to the first of its kind, switched on.
                std::unique_ptr<orvanta::Attribute> first = firstAttribute(original->getTypeCode());
                mapping = first ? configuration->makeMapping(*original, *first, false) : nullptr;
            }
            // No mapping exists when the kind has no attribute in the project, so the click does
            // nothing then.
            if (mapping == nullptr)
                return false;
            // makeMapping created any new mapping with use false, so this toggle is what switches
            // it on.
            mapping->use = !mapping->use;
            configuration->touch();
            list.updateRow(row);
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    class ReplacementChange : public orvanta::ItemSubscriber {
    public:
        explicit ReplacementChange(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ItemEvent&) override
        {
            AttributeListControl& list = *dialog->list;
            const std::int16_t row = list.getSelected(0);
            const AttributeListControl::Row* entry = list.getRow(row);
            const std::shared_ptr<AttributeConfiguration> configuration = list.getConfiguration();
            if (entry == nullptr || !configuration || dialog->current == nullptr)
                return false;
            std::unique_ptr<orvanta::Attribute> original = findAttribute(entry->original);
            // The chosen attribute is whatever the current pop-up holds, whichever of the five
            // pop-ups sent the event.
            std::unique_ptr<orvanta::Attribute> chosen = findAttribute(dialog->current->getAttribute());
            // makeMapping refuses a chosen attribute of another type and the row stays unchanged;
            // an accepted choice is switched on.
            if (!original || !chosen || configuration->makeMapping(*original, *chosen, true) == nullptr)
                return false;
            configuration->touch();
            list.updateRow(row);
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    class FilterChange : public orvanta::ItemSubscriber {
    public:
        explicit FilterChange(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ItemEvent&) override
        {
            const std::int16_t radio = dialog->filters->getSelected(0);
            // A negative radio leaves the preference unchanged, but the list is reloaded anyway.
            if (MigrationPrefs* prefs = MigrationPrefs::ofProject(); prefs != nullptr && radio >= 0)
                prefs->attributeFilter = static_cast<std::uint16_t>(radio);
            dialog->reloadList();
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    class SearchChange : public orvanta::ItemSubscriber {
    public:
        explicit SearchChange(AttributeManagerDialog* dialog) : dialog(dialog) {}
        bool handle(const orvanta::ItemEvent&) override
        {
            // Refills with the current kind, filter and configuration without reading the
            // preferences, and drops the selection.
            dialog->fillList(orvanta::AttributeLink());
            return false;
        }

    private:
        AttributeManagerDialog* dialog;
    };

    ResizeDialog resize;
    DrawAttribute draw;
    TypeChange typeChange;
    ConfigurationChange configurationChange;
    ActiveChange activeChange;
    ReplacementChange replacementChange;
    FilterChange filterChange;
    SearchChange searchChange;
    // The controls are made in initialise and are null before it runs.
    orvanta::Button* ok = nullptr;
    orvanta::Button* cancel = nullptr;
    AttributeConfigMenu* menu = nullptr;
    orvanta::RadioControl* filters = nullptr;
    orvanta::RadioControl* types = nullptr;
    // Indexed by type radio; current points at one of them after the first reloadList.
    std::array<orvanta::AttributeMenu*, 5> menus{};
    orvanta::AttributeMenu* current = nullptr;
    AttributeListControl* list = nullptr;
    orvanta::EditText* search = nullptr;
    orvanta::Icon* searchIcon = nullptr;
    // The working copy; empty when the add-on has no stored database.
    std::unique_ptr<AttributeConfigDatabase> database;
    orvanta::Guid shown;
    // type and filter hold the preferences as read by the last reloadList.
    orvanta::attribute_id type = orvanta::AttributeType::Pen;
    std::uint16_t filter = 0;
};

}  // namespace

AttributeManager::AttributeManager() : MigrationTool(Key) {}

bool AttributeManager::receive(const orvanta::Event& event)
{
    std::shared_ptr<orvanta::Message> reply;
    {
        // The dialog sits in its own scope so that it is destroyed before the reply goes out.
        AttributeManagerDialog dialog;
        // The reply carries open's result as a 16-bit item number.
        reply = std::make_shared<orvanta::ItemMessage>(static_cast<std::int16_t>(dialog.open(true)));
    }
    orvanta::deliverMessage(event, reply);
    return true;
}

}  // namespace migration
