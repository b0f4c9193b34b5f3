#pragma once

#include "foundation/String.h"
#include "interface/PopupMenu.h"

namespace orvanta {
class Parameter;
}

namespace migration {

/// The parameter panel's pop-up of the original part's parameter that the
/// selected parameter copies: that parameter, a separator and "Select
/// Parameter…".
class CopyParameterMenu : public orvanta::PopupMenu {
public:
    /// The values of the shown parameter, of "None" and of "Select Parameter…".
    static constexpr std::int32_t Shown = 1;
    static constexpr std::int32_t NoParameter = -1;
    static constexpr std::int32_t SelectParameter = -2;

    using orvanta::PopupMenu::PopupMenu;
    ~CopyParameterMenu() override;

    /// Empties the menu and adds parameter's description (its name when the
    /// description is empty; "None" without a parameter), a separator and
    /// "Select Parameter…"; keeps parameter's name (the name stays as it was
    /// without one).
    void setParameter(const orvanta::Parameter* parameter);
    /// Answers the name of the parameter last shown.
    const orvanta::String& getParameterName() const { return name; }

private:
    orvanta::String name;
};

}  // namespace migration
