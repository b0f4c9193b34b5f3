#pragma once

#include "SourceList.h"

#include "interface/PopupMenu.h"

namespace migration {

/// The parameter panel's pop-up of a migration's sources: four commands, a
/// separator, then one entry per source carrying its position from 0, or
/// "None" without sources.
class SourceMenu : public orvanta::PopupMenu {
public:
    /// The values of the commands and of "None".
    static constexpr std::int32_t AddParameter = -1;
    static constexpr std::int32_t AddValue = -2;
    static constexpr std::int32_t AddCalculation = -3;
    static constexpr std::int32_t Remove = -4;
    static constexpr std::int32_t None = -5;
    /// The position of the first source's entry.
    static constexpr std::int16_t FirstSource = 5;
    /// The position of the remove command.
    static constexpr std::int16_t RemovePosition = 3;

    using orvanta::PopupMenu::PopupMenu;

    /// Empties the menu and adds the commands and sources, selecting the
    /// source at index (the last one for any index outside the list) and
    /// naming it in the remove command; without sources "None" is selected
    /// and the remove command disabled.
    void fill(const SourceList& sources, std::int32_t index);

    /// Answers the position in sources that index stands for: itself within
    /// the list, else the last one; -1 for an empty list.
    static std::int32_t resolveIndex(const SourceList& sources, std::int32_t index);
};

}  // namespace migration
