#pragma once

#include "Source.h"

#include "interface/PopupMenu.h"

namespace migration {

/// The parameter panel's pop-up of the fill methods of a source; each entry
/// carries its Source::Method.
class MethodMenu : public orvanta::PopupMenu {
public:
    using orvanta::PopupMenu::PopupMenu;

    /// Empties the menu, adds the five methods and selects method.
    void fill(Source::Method method);
};

}  // namespace migration
