#pragma once

#include "interface/PopupMenu.h"

namespace migration {

/// The parameter panel's pop-up of the actions that apply to the selected
/// parameter; each entry carries its ParameterMigration::Action.
class ActionMenu : public orvanta::PopupMenu {
public:
    using orvanta::PopupMenu::PopupMenu;

    /// Empties the menu and adds the actions of a single-valued parameter
    /// (copying a chosen parameter) or of an array (copying sources).
    void fill(bool isArray);
};

}  // namespace migration
