/*
 * Runs the object migration manager: a library tree, a list of the parts under the tree items, the
 * selected part's pairing with its replacement, two previews and a parameter roll-down. initialise
 * takes working copies of the stored object configuration and parameter migration packages,
 * creates the controls and subscribes the handler members; each handler finds the dialog from the
 * event's panel and calls one of its methods. shown holds the guid of the configuration in use;
 * refreshPartList rebuilds the rows from the tree and objectFilter, then showPairing updates the
 * pairing controls. accept stores the working copies back into the add-on and saves preferences.
 */
#include "ObjectManagerDialog.h"

#include "ExportOptionsDialog.h"
#include "MigrationPrefs.h"
#include "ObjectConfiguration.h"
#include "ObjectPairing.h"
#include "ParameterPanel.h"
#include "PrototypeElement.h"
#include "WorkingCopy.h"

#include "elements/ComponentElem.h"
#include "elements/Element.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "geometry/Cube.h"
#include "interface/ActionEvent.h"
#include "interface/Button.h"
#include "interface/CheckboxControl.h"
#include "interface/EditText.h"
#include "interface/ElementPreview.h"
#include "interface/Icon.h"
#include "interface/ItemEvent.h"
#include "interface/LibraryPart.h"
#include "interface/LibraryTreeView.h"
#include "interface/PaintEvent.h"
#include "interface/RenderContext.h"
#include "interface/RenderControl.h"
#include "interface/ResizeEvent.h"
#include "interface/Rolldown.h"
#include "interface/Splitter.h"
#include "interface/StaticText.h"
#include "interface/TabControl.h"
#include "interface/UserPicture.h"
#include "runtime/Image.h"
#include "elements/ComponentLink.h"

#include <algorithm>

namespace migration {

namespace {

// Texts of string list 32521.
constexpr std::int32_t SelectObjectText = 18;
constexpr std::int32_t EditSettingsText = 20;
constexpr std::int32_t ParametersText = 21;

// The part list's header texts (string list 32528, from 1).
constexpr std::int32_t PartListHeaders = 32528;

// The roll-down's icon and font.
constexpr std::int32_t RolldownIcon = 32516;
constexpr std::int32_t RolldownFont = 16;

// The dialog's least sizes with the roll-down closed and open.
constexpr std::int16_t LeastWidth = 600;
constexpr std::int16_t LeastClosedHeight = 600;
constexpr std::int16_t LeastOpenHeight = 820;

// The preview is fitted to its primitives' box enlarged by this.
constexpr double PreviewMargin = 1.2;

// Answers the type name of a library-part type (string list 32521).
orvanta::String typeName(std::int32_t type)
{
    // Kinds not listed, ObjectKind among them, get text 12, the same text the filter's type pop-up
    // shows for ObjectKind.
    std::int32_t item = 12;
    switch (type) {
    case orvanta::ComponentLink::WindowKind:
        item = 9;
        break;
    case orvanta::ComponentLink::DoorKind:
        item = 10;
        break;
    case orvanta::ComponentLink::LampKind:
        item = 13;
        break;
    case orvanta::ComponentLink::ZoneStampKind:
        item = 11;
        break;
    case orvanta::ComponentLink::LabelKind:
        item = 14;
        break;
    case orvanta::ComponentLink::SkylightKind:
        item = 15;
        break;
    default:
        break;
    }
    return migrationText(ConfigurationTexts, item);
}

// Answers the dialog an event of one of its items came from; null for another panel.
ObjectManagerDialog* dialogOf(const orvanta::InterfaceEvent& event)
{
    // A panel of another type casts to null, so each handler below does nothing for it.
    return dynamic_cast<ObjectManagerDialog*>(event.getPanel());
}

// Answers the shown configuration's pairing of the part's name, or null.
ObjectPairing* pairingOf(const ParameterPanelHost::ConfigurationEntry& shown, const orvanta::LibraryPart& part)
{
    return shown.second ? shown.second->findPairing(part.name) : nullptr;
}

// Answers the replacement of pairing when it is a part of the loaded libraries; null otherwise.
const orvanta::ComponentLink* loadedReplacement(ObjectPairing* pairing)
{
    const orvanta::ComponentLink* link = pairing != nullptr ? pairing->getReplacement() : nullptr;
    // A replacement link that is not valid counts as not loaded.
    return link != nullptr && link->isValid() ? link : nullptr;
}

// Answers a new element placing the replacement of pairing with the pairing
// applied, stored as its type's default settings; null when the replacement
// is not loaded or makes no element.
std::shared_ptr<orvanta::Element> preparedReplacement(ObjectPairing& pairing)
{
    const orvanta::ComponentLink* replacement = loadedReplacement(&pairing);
    if (replacement == nullptr)
        return nullptr;
    std::shared_ptr<orvanta::Element> element = makePrototypeElement(*replacement, false);
    auto* part = dynamic_cast<orvanta::ComponentElem*>(element.get());
    if (part == nullptr)
        return nullptr;
    // The pairing is applied before the element is stored as default, so the element carries the
    // pairing's settings.
    pairing.apply(*part, nullptr);
    element->storeAsDefault(true);
    return element;
}

}  // namespace

// ---- The part list ----

ObjectManagerDialog::LibraryPartList::LibraryPartList(const orvanta::ControlLink& link)
    : orvanta::ListControl(link, 0, ColumnCount, ColumnProperty())
{
}

ObjectManagerDialog::LibraryPartList::~LibraryPartList() = default;

void ObjectManagerDialog::LibraryPartList::fill(const std::vector<orvanta::LibraryTree::Entry>& records,
                                                const ObjectFilter& filter, const orvanta::Guid& select)
{
    // Without a loaded library the list keeps its rows unchanged.
    if (orvanta::Host::get().getLibrary() == nullptr)
        return;
    // Drawing stays off while rows are rebuilt and resumes at the end, including when appendRows
    // fails and the loop stops early.
    enableDraw(false);
    setItemCount(0, ColumnCount);
    rows.clear();
    std::int16_t selected = -1;
    for (const orvanta::LibraryTree::Entry& record : records) {
        if (!filter.accepts(record.second))
            continue;
        if (!appendRows(1))
            break;
        // The row index is the count of rows already mapped, taken before this row's guid is
        // stored.
        const auto row = static_cast<std::int16_t>(rows.size());
        setText(typeName(record.second->link.getKind()), row, TypeColumn);
        setText(record.second->name, row, OriginalColumn);
        rows[row] = record.first;
        if (select.isValid() && record.first == select)
            selected = row;
    }
    // When the wanted part is filtered out or no valid guid was asked for, nothing is selected.
    if (selected >= 0)
        this->select(true, selected);
    enableDraw(true);
}

orvanta::Guid ObjectManagerDialog::LibraryPartList::getPartGuid(const const_iterator& position) const
{
    if (position == end())
        return orvanta::Guid();
    const std::int16_t row = position->getIndex();
    // A row beyond the map's size throws TracedException; a row inside that range but unmapped
    // answers an invalid guid.
    if (row < 0 || row >= static_cast<std::int16_t>(rows.size()))
        throw orvanta::TracedException(orvanta::String("out_of_range"), orvanta::String("ListControl::Node::isValid"));
    const auto found = rows.find(row);
    return found != rows.end() ? found->second : orvanta::Guid();
}

orvanta::Guid ObjectManagerDialog::LibraryPartList::getSelectedPartGuid() const
{
    const std::int16_t row = getSelected(0);
    // No selection answers an invalid guid, which findPart turns into null.
    if (row < 0)
        return orvanta::Guid();
    const auto found = rows.find(row);
    return found != rows.end() ? found->second : orvanta::Guid();
}

bool ObjectManagerDialog::ObjectMenu::chooseExportFilters(FilterList& filters)
{
    // The export choice is made over this menu's database.
    return chooseConfigurationsToExport(getDatabase(), filters);
}

// ---- The dialog ----

ObjectManagerDialog::ObjectManagerDialog(std::shared_ptr<orvanta::LibraryTree> tree)
    : orvanta::Dialog(ResourceId, true, true, false), tree(std::move(tree)),
      objectFilter(std::make_shared<ObjectFilter>()), treeFilter(std::make_shared<TreeFilter>(objectFilter, this->tree))
{
}

ObjectManagerDialog::~ObjectManagerDialog() = default;

bool ObjectManagerDialog::initialise()
{
    if (orvanta::Addon* addon = orvanta::Host::getAddon()) {
        // A missing package, or one of another type, leaves the working copy null;
        // getConfiguration then answers an empty entry and accept stores nothing for it.
        if (auto* stored = dynamic_cast<ObjectConfigDatabase*>(addon->getPackage(ObjectConfigDatabase::Code, 2)))
            configurations = workingCopyOf(*stored);
        if (auto* stored =
                dynamic_cast<ParameterMigrationDatabase*>(addon->getPackage(ParameterMigrationDatabase::Code, 2)))
            parameters = workingCopyOf(*stored);
    }
    using orvanta::ControlLink;
    ok = new orvanta::Button(ControlLink(OkItem, this));
    cancel = new orvanta::Button(ControlLink(CancelItem, this));
    configurationLabel = new orvanta::StaticText(ControlLink(ConfigurationLabelItem, this));
    // The menu works on the working copy, not on the stored package.
    menu = new ObjectMenu(ControlLink(ConfigurationItem, this), configurations.get());
    treeView = new orvanta::LibraryTreeView(ControlLink(TreeItem, this), tree, false);
    // The tree filter hides folders holding no part that passes objectFilter.
    treeView->addFilter(treeFilter);
    partsLabel = new orvanta::StaticText(ControlLink(PartsLabelItem, this));
    subFolders = new orvanta::CheckboxControl(ControlLink(SubFoldersItem, this));
    filterCheck = new orvanta::CheckboxControl(ControlLink(FilterItem, this));
    searchIcon = new orvanta::Icon(ControlLink(SearchIconItem, this));
    search = new orvanta::EditText(ControlLink(SearchItem, this));
    partList = new LibraryPartList(ControlLink(PartListItem, this));
    originalLabel = new orvanta::StaticText(ControlLink(OriginalLabelItem, this));
    originalName = new orvanta::StaticText(ControlLink(OriginalNameItem, this));
    originalPicture = new orvanta::UserPicture(ControlLink(OriginalPictureItem, this));
    reset = new orvanta::Button(ControlLink(ResetItem, this));
    originalPreview = new orvanta::RenderControl(ControlLink(OriginalPreviewItem, this));
    splitter = new orvanta::Splitter(ControlLink(SplitterItem, this));
    replacementLabel = new orvanta::StaticText(ControlLink(ReplacementLabelItem, this));
    replacementName = new orvanta::StaticText(ControlLink(ReplacementNameItem, this));
    replacementPicture = new orvanta::UserPicture(ControlLink(ReplacementPictureItem, this));
    edit = new orvanta::Button(ControlLink(EditItem, this));
    replacementPreview = new orvanta::RenderControl(ControlLink(ReplacementPreviewItem, this));
    rolldown = new orvanta::Rolldown(ControlLink(RolldownItem, this));
    tabs = new orvanta::TabControl(ControlLink(TabItem, this), true, 1);
    panel = new ParameterPanel();
    // The parameter panel goes into tab 0.
    tabs->setPanel(panel, 0);
    separator = new orvanta::Splitter(ControlLink(SeparatorItem, this));

    subscribe(&resizeDialog);
    treeView->subscribe(&treeSelection);
    // filterChange serves both the filter checkbox and the sub-folders checkbox; its handler tells
    // them apart by item id.
    filterCheck->subscribe(&filterChange);
    search->subscribe(&searchChange);
    subFolders->subscribe(&filterChange);
    partList->subscribe(&partSelection);
    // One paint handler serves both previews; paint picks the element by the control's item id.
    originalPreview->subscribe(&paintHandler);
    replacementPreview->subscribe(&paintHandler);
    reset->subscribe(&resetPairing);
    edit->subscribe(&editPairingHandler);
    rolldown->subscribe(&parameterRolldown);
    menu->subscribe(&configurationChange);
    return true;
}

void ObjectManagerDialog::opened()
{
    // Header texts come from items 1 to ColumnCount of list 32528, one per column.
    partList->setHeaderFlags(1, 1, 0);
    partList->setHeaderItemCount(ColumnCount);
    for (std::int16_t column = 0; column < ColumnCount; ++column)
        partList->setHeaderItemText(migrationText(PartListHeaders, column + 1), column);
    partList->setColumnProperties(orvanta::ListControl::ColumnProperty(80, 0.0, 0), TypeColumn);
    partList->setColumnProperties(orvanta::ListControl::ColumnProperty(0, 0.5, 0), OriginalColumn);
    partList->setColumnProperties(orvanta::ListControl::ColumnProperty(0, 0.5, 0), ReplacementColumn);
    partList->applyColumnProperties();
    rolldown->setIcon(orvanta::Image(RolldownIcon));
    rolldown->setTitle(migrationText(ConfigurationTexts, ParametersText));
    rolldown->setFont(RolldownFont);

    // The tree is filled before the menu selection and the roll-down state are set, and
    // loadConfiguration runs last, reading the menu's selection into shown and filling the part
    // list from the tree.
    treeView->refill();
    menu->select(orvanta::Guid(), menu->end());
    applyRolldownState();
    loadConfiguration();
}

void ObjectManagerDialog::accept(const orvanta::Event&)
{
    orvanta::Addon* addon = orvanta::Host::getAddon();
    if (addon == nullptr)
        return;
    if (configurations) {
        // The configuration shown on OK becomes the database's current record before it is stored.
        configurations->setCurrentRecord(shown);
        addon->addPackage(*configurations, 2, true);
    }
    if (parameters)
        addon->addPackage(*parameters, 2, true);
    // Preferences are saved even when neither working copy exists.
    addon->savePreferences(2);
}

ObjectPairing* ObjectManagerDialog::getSelectedPairing() const
{
    const std::shared_ptr<orvanta::LibraryPart> part = selectedPart();
    return part ? pairingOf(getConfiguration(), *part) : nullptr;
}

ParameterPanelHost::ConfigurationEntry ObjectManagerDialog::getConfiguration() const
{
    if (!configurations)
        return {};
    // second is null when shown names no record or the record is not an ObjectConfiguration.
    return {shown, std::dynamic_pointer_cast<ObjectConfiguration>(configurations->getRecord(shown, false))};
}

std::shared_ptr<orvanta::LibraryPart> ObjectManagerDialog::findPart(const orvanta::LibraryTree& tree,
                                                                    const orvanta::Guid& guid)
{
    if (!guid.isValid())
        return nullptr;
    const orvanta::LibraryTree::Index index = tree.indexOf(guid);
    // An invalid guid, or one missing from the tree, answers null.
    return index == orvanta::LibraryTree::NoNode ? nullptr : tree.getEntry(index).second;
}

std::shared_ptr<orvanta::LibraryPart> ObjectManagerDialog::selectedPart() const
{
    if (partList == nullptr || !tree)
        return nullptr;
    return findPart(*tree, partList->getSelectedPartGuid());
}

void ObjectManagerDialog::loadConfiguration()
{
    shown = menu->getSelectedGuid(menu->end());
    refreshPartList(orvanta::Guid());
}

void ObjectManagerDialog::refreshPartList(const orvanta::Guid& select)
{
    // An invalid select keeps the current selection across the rebuild.
    const orvanta::Guid wanted = select.isValid() ? select : partList->getSelectedPartGuid();
    partRecords.clear();
    const bool recursive = subFolders->isSelected(0);
    for (auto item = treeView->begin(2); item != treeView->end(); ++item)
        treeView->collectRecords(partRecords, item, recursive);
    // Folders and null entries are dropped so only parts reach the list.
    std::erase_if(partRecords, [](const orvanta::LibraryTree::Entry& entry) {
        return entry.second == nullptr || entry.second->isFolder;
    });
    partList->fill(partRecords, *objectFilter, wanted);
    const ConfigurationEntry configuration = getConfiguration();
    // Without a configuration the replacement column stays empty after fill.
    if (configuration.second) {
        for (auto row = partList->begin(0); row != partList->end(); ++row) {
            const std::shared_ptr<orvanta::LibraryPart> part = findPart(*tree, partList->getPartGuid(row));
            const ObjectPairing* pairing = part ? configuration.second->findPairing(part->name) : nullptr;
            // A part without a pairing gets an empty replacement cell.
            row->setText(pairing != nullptr ? pairing->getMappedName() : orvanta::String(), ReplacementColumn);
        }
    }
    // showPairing runs after every rebuild because the selection may have moved or been cleared.
    showPairing();
}

void ObjectManagerDialog::showPairing()
{
    // The previews are redrawn first; paint reads the selection and the pairing itself.
    originalPreview->redraw();
    replacementPreview->redraw();
    const std::shared_ptr<orvanta::LibraryPart> part = selectedPart();
    if (part) {
        originalName->setItemText(part->name);
        edit->setEnabled(true);
        originalPicture->setPicture(part->getPreview().get());
        const ConfigurationEntry configuration = getConfiguration();
        if (configuration.second) {
            ObjectPairing* pairing = configuration.second->findPairing(part->name);
            if (pairing != nullptr) {
                replacementName->setItemText(pairing->getMappedName());
                reset->setEnabled(true);
                edit->setText(migrationText(ConfigurationTexts, EditSettingsText));
                std::shared_ptr<orvanta::LibraryPart> replacement;
                // The replacement picture comes from the tree only when the replacement link is
                // valid and found there; otherwise it is cleared.
                if (const orvanta::ComponentLink* link = loadedReplacement(pairing))
                    replacement = tree->find(*link).second;
                replacementPicture->setPicture(replacement ? replacement->getPreview().get() : nullptr);
            } else {
                replacementName->setItemText(orvanta::String());
                reset->setEnabled(false);
                edit->setText(migrationText(ConfigurationTexts, SelectObjectText));
                replacementPicture->setPicture(nullptr);
            }
            // The replacement cells of the rows begin(2) yields are rewritten from the current
            // pairings, so an edit or a reset shows in the list.
            for (auto row = partList->begin(2); row != partList->end(); ++row) {
                const std::shared_ptr<orvanta::LibraryPart> selected = findPart(*tree, partList->getPartGuid(row));
                const ObjectPairing* each = selected ? configuration.second->findPairing(selected->name) : nullptr;
                row->setText(each != nullptr ? each->getMappedName() : orvanta::String(), ReplacementColumn);
            }
        }
    } else {
        reset->setEnabled(false);
        edit->setEnabled(false);
        originalPicture->setPicture(nullptr);
        replacementPicture->setPicture(nullptr);
        originalName->setItemText(orvanta::String());
        replacementName->setItemText(orvanta::String());
    }
    // The panel reloads only while the parameter tabs are visible; applyRolldownState loads it
    // when they open.
    if (tabs->isVisible(0))
        panel->loadPairing();
}

// Targets follow from the dialog size alone, and moveBy and growBy shift each control by the gap
// between its target and its current place, so repeated calls leave the layout unchanged.
void ObjectManagerDialog::layOut()
{
    using orvanta::ScreenPoint;
    const ScreenPoint size = getSize(0);
    const std::int16_t w = size.x;
    const std::int16_t h = size.y;
    // For an 800 by 820 dialog, half is (800 - 60) / 2 = 370 and wide is 760; OK sits at (710,
    // 780), Cancel at (630, 780) and the separator at y 765.
    const auto half = static_cast<std::int16_t>((w - 60) / 2);
    const auto wide = static_cast<std::int16_t>(w - 40);
    ok->setPosition(ScreenPoint(static_cast<std::int16_t>(w - 90), static_cast<std::int16_t>(h - 40)));
    cancel->setPosition(ScreenPoint(static_cast<std::int16_t>(w - 170), static_cast<std::int16_t>(h - 40)));
    separator->setPosition(ScreenPoint(20, static_cast<std::int16_t>(h - 55)));
    separator->setWidth(wide);
    std::int16_t base = 0;
    if (rolldown->isSelected(0)) {
        // growth is taken before the tabs are widened, so the panel's controls move right by the
        // same amount the tabs grow.
        const auto growth = static_cast<std::int16_t>(wide - tabs->getWidth());
        tabs->setPosition(ScreenPoint(20, static_cast<std::int16_t>(h - 280)));
        tabs->setWidth(wide);
        panel->moveControls(ScreenPoint(growth, 0));
        // Open, the tabs start at h - 280 and the roll-down 25 above them at h - 305 (515 for h =
        // 820); closed, the roll-down sits at h - 75 (745).
        base = static_cast<std::int16_t>(h - 305);
    } else {
        base = static_cast<std::int16_t>(h - 75);
    }
    rolldown->setPosition(ScreenPoint(20, base));
    rolldown->setWidth(wide);

    // dy moves the left pane's lower controls so that reset ends 30 above the roll-down.
    const auto dy = static_cast<std::int16_t>(base - 30 - reset->getPosition().y);
    for (orvanta::DialogControl* control : std::initializer_list<orvanta::DialogControl*>{
             originalLabel, originalName, originalPicture, reset, originalPreview})
        control->moveBy(ScreenPoint(0, dy));
    // dx grows the part list to half, and the replacement controls move right by the same amount
    // to stay beside it.
    const auto dx = static_cast<std::int16_t>(half - partList->getWidth());
    for (orvanta::DialogControl* control : std::initializer_list<orvanta::DialogControl*>{
             splitter, replacementLabel, replacementName, replacementPicture, edit, replacementPreview})
        control->moveBy(ScreenPoint(dx, dy));

    // shift puts the parts label at half + 40 (410 in the example), and its row of controls
    // follows.
    const auto shift = static_cast<std::int16_t>(half + 40 - partsLabel->getPosition().x);
    for (orvanta::DialogControl* control :
         std::initializer_list<orvanta::DialogControl*>{partsLabel, subFolders, filterCheck, searchIcon})
        control->moveBy(ScreenPoint(shift, 0));
    search->moveBy(ScreenPoint(shift, 0));
    search->growBy(ScreenPoint(dx, 0));

    // After growing, the tree's height is base - 225, which is 290 for base 515; the part list
    // grows by the same dh.
    const auto dh = static_cast<std::int16_t>(base - 30 - treeView->getHeight() - 195);
    partList->moveBy(ScreenPoint(shift, 0));
    partList->growBy(ScreenPoint(dx, dh));
    const auto treeGrowth = static_cast<std::int16_t>(half - treeView->getWidth());
    treeView->growBy(ScreenPoint(treeGrowth, dh));
    menu->growBy(ScreenPoint(treeGrowth, 0));
}

void ObjectManagerDialog::applyRolldownState()
{
    MigrationPrefs* prefs = MigrationPrefs::ofProject();
    if (prefs == nullptr)
        return;
    // A set parameterRolldown means the roll-down is closed; without project preferences nothing
    // changes.
    const bool closed = prefs->parameterRolldown;
    rolldown->setOpen(!closed);
    tabs->setVisible(!closed);
    if (closed) {
        // Closed, the least size drops to 600 by 600 before the layout.
        setMinSize(orvanta::ScreenPoint(LeastWidth, LeastClosedHeight), 0);
        layOut();
        return;
    }
    const orvanta::ScreenPoint size = getSize(0);
    // The host need not report a size the add-on sets, so the layout follows it here.
    if (size.y < LeastOpenHeight)
        setSize(orvanta::ScreenPoint(size.x, LeastOpenHeight), 0);
    layOut();
    setMinSize(orvanta::ScreenPoint(LeastWidth, LeastOpenHeight), 0);
    // The panel is loaded here because showPairing skips it while the tabs are hidden.
    panel->loadPairing();
}

void ObjectManagerDialog::resetPairings()
{
    std::vector<orvanta::String> names;
    // Each row begin(2) yields contributes its part name.
    for (auto row = partList->begin(2); row != partList->end(); ++row) {
        if (const std::shared_ptr<orvanta::LibraryPart> part = findPart(*tree, partList->getPartGuid(row)))
            names.push_back(part->name);
    }
    const ConfigurationEntry configuration = getConfiguration();
    // With no names or no configuration nothing is removed or redrawn.
    if (names.empty() || !configuration.second)
        return;
    for (const orvanta::String& name : names)
        configuration.second->removePairing(name);
    configuration.second->touch();
    showPairing();
}

void ObjectManagerDialog::editPairing()
{
    const ConfigurationEntry configuration = getConfiguration();
    const std::shared_ptr<orvanta::LibraryPart> part = selectedPart();
    if (!configuration.second || !part)
        return;
    ObjectPairing* pairing = configuration.second->findPairing(part->name);
    std::shared_ptr<orvanta::Element> before;
    // The settings dialog starts from the current replacement with the pairing applied, or,
    // without a pairing, from the original part's own defaults.
    if (pairing != nullptr) {
        before = preparedReplacement(*pairing);
    } else {
        before = makePrototypeElement(part->link, false);
        if (before)
            before->storeAsDefault(true);
    }
    auto* original = dynamic_cast<orvanta::ComponentElem*>(before.get());
    // Nothing changes unless the start element is a component and the host's settings dialog
    // returns true.
    if (original != nullptr && orvanta::Host::get().openElementSettings(before->getLink())) {
        // after is rebuilt from the start element's component link and read for the picked link
        // and the parameter list.
        std::shared_ptr<orvanta::Element> after = makePrototypeElement(original->getComponentLink(), true);
        auto* chosen = dynamic_cast<orvanta::ComponentElem*>(after.get());
        // Defaults that name no loaded part (a zone's stamp follows its category) pair nothing.
        if (chosen != nullptr && chosen->getComponentLink().isValid()) {
            const orvanta::ComponentLink picked = chosen->getComponentLink();
            // When another part was picked, parameters are compared against that part's defaults
            // instead of the start element, and an existing pairing takes the new replacement.
            if (picked != original->getComponentLink()) {
                // Compared with the picked part's own defaults.
                before = makePrototypeElement(picked, false);
                original = dynamic_cast<orvanta::ComponentElem*>(before.get());
                if (pairing != nullptr)
                    pairing->setReplacement(picked);
            }
            // A new pairing is made even when the picked part is the original part itself.
            if (pairing == nullptr)
                pairing = &configuration.second->makePairing(part->name, picked);
            // If the picked part builds no component, no parameters are collected, but the pairing
            // still exists and is touched.
            if (original != nullptr)
                pairing->collectCustomParameters(original->getList(), chosen->getList());
            configuration.second->touch();
        }
    }
    // showPairing runs whether or not anything changed, refreshing the controls and the list.
    showPairing();
}

void ObjectManagerDialog::paint(orvanta::DialogControl& control)
{
    orvanta::RenderContext* context = control.getRenderContext();
    const std::shared_ptr<orvanta::LibraryPart> part = selectedPart();
    const orvanta::ScreenPoint size = control.getSize(0);
    if (context != nullptr) {
        // The background is cleared to white even when no part is selected, so an earlier preview
        // does not stay on screen.
        context->clear();
        // The item draws in its own pixels.
        context->setTarget(orvanta::ScreenRect(orvanta::ScreenPoint(), size));
        context->setLineWidth(1.0, false);
        context->fillBackground(orvanta::Colour(1.0, 1.0, 1.0, 1.0));
    }
    if (!part || context == nullptr)
        return;
    std::shared_ptr<orvanta::Element> element;
    // The original preview shows the part's own defaults; the replacement preview needs a pairing
    // with a loaded replacement.
    if (control.getItemId(0) == OriginalPreviewItem) {
        element = makePrototypeElement(part->link, false);
    } else if (ObjectPairing* pairing = pairingOf(getConfiguration(), *part)) {
        element = preparedReplacement(*pairing);
    }
    if (!element)
        return;
    orvanta::ElementPreview preview;
    preview.addElement(*element, false, 0);
    const orvanta::Cube* bounds = preview.computeBounds();
    if (bounds == nullptr)
        return;
    // The view fits the element's bounds scaled by 1.2.
    context->fitBounds(*bounds * PreviewMargin);
    preview.draw(*context, orvanta::CadPoint());
}

void ObjectManagerDialog::changeFilter(bool fromFilterCheck)
{
    // Checking the filter box opens the filter dialog, and any result but 1 unchecks it and turns
    // the filter off; the sub-folders box skips this and only refreshes.
    if (fromFilterCheck) {
        objectFilter->on = filterCheck->isSelected(0);
        if (objectFilter->on) {
            ObjectFilterDialog dialog(objectFilter.get());
            if (dialog.open(true) != 1) {
                filterCheck->setChecked(false);
                objectFilter->on = false;
            }
        }
    }
    // The tree is refilled before the list because the list collects its records from the tree
    // view.
    treeView->refill();
    refreshPartList(orvanta::Guid());
}

void ObjectManagerDialog::changeConfiguration()
{
    const std::int16_t index = menu->getSelected(0);
    // The import entry triggers an import, and the configuration reloads only when the import
    // succeeds.
    if (index >= 0 && menu->getUserData(index) == ObjectMenu::ImportKey) {
        if (menu->importConfigurations())
            loadConfiguration();
        return;
    }
    // Any other selection reloads only when it names a different record than shown.
    if (menu->getSelectedGuid(menu->end()) != shown)
        loadConfiguration();
}

// ---- Handlers ----

bool ObjectManagerDialog::ResizeDialog::handle(const orvanta::ResizeEvent& event)
{
    ObjectManagerDialog* dialog = dialogOf(event);
    if (dialog == nullptr)
        return false;
    const DG::ResizeEventArg& record = event.getRecord();
    // Phase 2 only redraws; only phase 1 with a non-zero change lays the dialog out again and
    // answers true.
    if (record.phase == 2) {
        dialog->redraw();
        return false;
    }
    if (record.phase != 1 || (record.horizontalChange == 0 && record.verticalChange == 0))
        return false;
    dialog->layOut();
    return true;
}

bool ObjectManagerDialog::TreeSelection::handle(const orvanta::ItemEvent& event)
{
    // Every tree selection rebuilds the part list, keeping the selected part when it is still
    // listed.
    if (ObjectManagerDialog* dialog = dialogOf(event))
        dialog->refreshPartList(orvanta::Guid());
    return false;
}

bool ObjectManagerDialog::FilterChange::handle(const orvanta::ItemEvent& event)
{
    if (ObjectManagerDialog* dialog = dialogOf(event))
        dialog->changeFilter(event.getItemId() == FilterItem);
    return false;
}

bool ObjectManagerDialog::SearchChange::handle(const orvanta::ItemEvent& event)
{
    if (ObjectManagerDialog* dialog = dialogOf(event)) {
        // The search text is stored in lower case to match the comparison in accepts.
        dialog->objectFilter->searchText = dialog->search->getItemText().toLower();
        dialog->refreshPartList(orvanta::Guid());
    }
    return false;
}

bool ObjectManagerDialog::PartSelection::handle(const orvanta::ItemEvent& event)
{
    // A list selection only updates the pairing controls and previews.
    if (ObjectManagerDialog* dialog = dialogOf(event))
        dialog->showPairing();
    return false;
}

bool ObjectManagerDialog::PaintHandler::handle(const orvanta::PaintEvent& event)
{
    ObjectManagerDialog* dialog = dialogOf(event);
    if (dialog != nullptr && event.getControl() != nullptr)
        dialog->paint(*event.getControl());
    return false;
}

bool ObjectManagerDialog::ResetPairing::handle(const orvanta::ActionEvent& event)
{
    if (ObjectManagerDialog* dialog = dialogOf(event))
        dialog->resetPairings();
    return false;
}

bool ObjectManagerDialog::EditPairing::handle(const orvanta::ActionEvent& event)
{
    if (ObjectManagerDialog* dialog = dialogOf(event))
        dialog->editPairing();
    return false;
}

bool ObjectManagerDialog::ParameterRolldown::handle(const orvanta::ItemEvent& event)
{
    ObjectManagerDialog* dialog = dialogOf(event);
    MigrationPrefs* prefs = MigrationPrefs::ofProject();
    if (dialog == nullptr || prefs == nullptr)
        return false;
    // The host reports the state the click left: open is a non-zero value.
    prefs->parameterRolldown = !dialog->rolldown->isSelected(0);
    // applyRolldownState then resizes and lays out the dialog from the stored state.
    dialog->applyRolldownState();
    return false;
}

bool ObjectManagerDialog::ConfigurationChange::handle(const orvanta::ItemEvent& event)
{
    if (ObjectManagerDialog* dialog = dialogOf(event))
        dialog->changeConfiguration();
    return false;
}

}  // namespace migration
