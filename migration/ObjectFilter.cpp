// The object manager's filter: its test of a library part, the tree filter
// built on it and the "Object Filter" dialog that sets its type and its
// limit to placed parts.

#include "ConfigurationDatabase.h"
#include "ConfigurationMenu.h"
#include "ObjectManagerDialog.h"

#include "interface/CheckboxControl.h"
#include "interface/LibraryPart.h"
#include "interface/PopupMenu.h"
#include "elements/ComponentLink.h"

#include <array>

namespace migration {

namespace {

// Where the project's placed parts are collected: the entire project.
constexpr std::int32_t EntireProject = 2;

// The type pop-up's entries: text of string list 32521 and type (separator: text 0).
struct TypeEntry {
    std::int32_t text;
    std::int32_t type;
};
// opened passes the table index to select, and accept reads the entry's type back as user data; a
// filter type of WindowKind, for example, selects index 4, and the first entry (type 0) stays
// chosen when nothing matches.
constexpr std::array<TypeEntry, 6> TypeEntries = {{{16, 0},
                                                   {0, 0},
                                                   {10, orvanta::ComponentLink::DoorKind},
                                                   {12, orvanta::ComponentLink::ObjectKind},
                                                   {9, orvanta::ComponentLink::WindowKind},
                                                   {11, orvanta::ComponentLink::ZoneStampKind}}};
constexpr std::int32_t AllOriginsText = 17;

}  // namespace

// A null part fails; the search text applies even with the filter off, while the type and placed
// tests apply only when on is set.
bool ObjectManagerDialog::ObjectFilter::accepts(const std::shared_ptr<orvanta::LibraryPart>& part) const
{
    if (!part)
        return false;
    // searchText is stored in lower case, so the match ignores case; find answers a negative value
    // when the text is absent.
    if (!searchText.isEmpty() && part->name.toLower().find(searchText) < 0)
        return false;
    if (!on)
        return true;
    // A type of 0 accepts every kind.
    if (type != 0 && type != part->link.getKind())
        return false;
    // A part passes only when its link is among the placed parts that the filter dialog collected.
    if (placedOnly)
        return placedParts.contains(part->link);
    return true;
}

bool ObjectManagerDialog::TreeFilter::accept(const orvanta::LibraryTree::Entry& entry,
                                             const orvanta::LibraryTree::Entry&) const
{
    return accepts(entry.first);
}

bool ObjectManagerDialog::TreeFilter::accepts(const orvanta::Guid& guid) const
{
    // Without a tree or a filter, or with the filter off, every node is shown.
    if (!tree || !filter || !filter->on)
        return true;
    const std::int64_t index = findRecordIndex(guid);
    if (index < 0)
        return false;
    std::vector<orvanta::LibraryTree::Index> below;
    // A node passes when any non-folder part under it passes the object filter, so folders holding
    // no matching part are hidden.
    tree->collect(static_cast<orvanta::LibraryTree::Index>(index), below, true);
    for (orvanta::LibraryTree::Index each : below) {
        const std::shared_ptr<orvanta::LibraryPart>& part = tree->getEntry(each).second;
        if (part && !part->isFolder && filter->accepts(part))
            return true;
    }
    return false;
}

std::int64_t ObjectManagerDialog::TreeFilter::findRecordIndex(const orvanta::Guid& guid) const
{
    if (!tree)
        return -1;
    const orvanta::LibraryTree::Index index = tree->indexOf(guid);
    // NoNode becomes -1 so callers can test a signed index.
    return index == orvanta::LibraryTree::NoNode ? -1 : static_cast<std::int64_t>(index);
}

ObjectManagerDialog::ObjectFilterDialog::ObjectFilterDialog(ObjectFilter* filter)
    : orvanta::Dialog(ResourceId, true, true, false), filter(filter)
{
}

bool ObjectManagerDialog::ObjectFilterDialog::initialise()
{
    types = new orvanta::PopupMenu(orvanta::ControlLink(TypeItem, this), 0, orvanta::PopupMenu::HostPopUp);
    origins = new orvanta::PopupMenu(orvanta::ControlLink(OriginItem, this), 0, orvanta::PopupMenu::HostPopUp);
    placed = new orvanta::CheckboxControl(orvanta::ControlLink(PlacedItem, this));
    return true;
}

void ObjectManagerDialog::ObjectFilterDialog::opened()
{
    std::int16_t selected = 0;
    for (std::size_t index = 0; index < TypeEntries.size(); ++index) {
        const TypeEntry& entry = TypeEntries[index];
        // A text of 0 marks the separator; the loop index moves past it like any other entry.
        if (entry.text == 0) {
            types->insertSeparator(-1);
            continue;
        }
        types->appendItem(migrationText(ConfigurationTexts, entry.text), 0, entry.type);
        if (entry.type != 0 && entry.type == filter->type)
            selected = static_cast<std::int16_t>(index);
    }
    types->select(true, selected);
    origins->appendItem(migrationText(ConfigurationTexts, AllOriginsText));
    origins->insertSeparator(-1);
    // The origins pop-up offers only its all-origins entry, and accept does not read it.
    origins->select(true, 0);
    placed->setChecked(filter->placedOnly);
}

void ObjectManagerDialog::ObjectFilterDialog::accept(const orvanta::Event&)
{
    const std::int16_t selected = types->getSelected(0);
    // A negative selection means nothing is chosen and clears the type to 0.
    filter->type = selected >= 0 ? static_cast<std::int32_t>(types->getUserData(selected)) : 0;
    filter->placedOnly = placed->isSelected(0);
    // Placed parts are collected only while the set is empty, so later openings reuse the first
    // collection.
    if (filter->placedOnly && filter->placedParts.empty())
        collectPlacedParts(filter->placedParts, EntireProject, false);
}

}  // namespace migration
