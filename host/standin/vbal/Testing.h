#pragma once

// What tests and the scenario player do with the stand-in's attribute lists:
// read their rows, select and edit a row as a user would, and describe the
// rows for the dialog dump. Rows count from 1 in the order shown: each item
// the program added, a group followed by its members. A user action answers
// false, changing nothing, when a user could not do it (no list on the item,
// the dialog out of reach, the list box or the list hidden or disabled, no
// such row, the row or its group hidden or disabled, a group row edited, a
// value the row cannot take).

#include <cstdint>
#include <string>
#include <vector>

namespace VBAL {

class APIAttributeList;
class APIAttributeListItem;

/// The test side of the stand-in attribute list.
class Testing {
public:
    /// Answers the attribute list over list box itemId of dialog dialId, or null.
    static const APIAttributeList* FindList(std::int16_t dialId, std::int16_t itemId);
    /// Answers the rows as shown (empty without a list).
    static std::vector<const APIAttributeListItem*> GetRows(std::int16_t dialId, std::int16_t itemId);
    /// Clicks row (from 1): it becomes the only selected row; the list box's
    /// observers are told when the selection changed.
    static bool SelectRow(std::int16_t dialId, std::int16_t itemId, std::int16_t row);
    /// Selects row as SelectRow does and enters value into it (a number, an
    /// index, a text, a choice's text, "on" or "off"); the row's observers
    /// are told when the value changed.
    static bool EditRow(std::int16_t dialId, std::int16_t itemId, std::int16_t row, const std::string& value);
    /// Answers the lines that describe the list's rows, each indented by
    /// indent, with a heading line; empty without a list.
    static std::string DumpRows(std::int16_t dialId, std::int16_t itemId, const std::string& indent);
};

}  // namespace VBAL
