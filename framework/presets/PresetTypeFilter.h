#pragma once

// Narrows a list of saved styles to one style type chosen in a pop-up: the
// pop-up lists the registered types by their shown names, and a record
// passes while its type's name is the one selected.

#include "foundation/String.h"
#include "presets/PresetDatabase.h"

#include <map>
#include <set>

namespace orvanta {

class PopupMenu;

/// A record filter of the preset database bound to a type pop-up.
class PresetTypeFilter : public PresetDatabase::Filter {
public:
    /// Fills menu (not owned; it must outlive the filter) with the shown
    /// names of the registered types that allowedTypes holds (every type when
    /// null), sorted, and selects the type with the smallest key, which also
    /// becomes the current type. With no type left the menu stays empty and
    /// nothing is selected.
    PresetTypeFilter(PopupMenu* menu, const std::set<String>* allowedTypes);

    /// Answers whether entry's record is of a listed type whose shown name is
    /// the menu's selected text.
    bool accept(const PresetDatabase::Entry& entry, const PresetDatabase::Entry& existing) const override;

    /// Answers the listed types: type key to shown name.
    const std::map<String, String>& getTypes() const { return types; }

private:
    PopupMenu* menu;
    std::map<String, String> types;
};

}  // namespace orvanta
