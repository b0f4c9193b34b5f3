#pragma once

// The table-driven role test of the element classes: one row sets an
// attribute through a role setter, then reads the record field and the role
// getter's answer.

#include "elements/Element.h"

#include <cstdint>
#include <functional>

namespace elementtest {

/// The role operations a row exercises.
enum class RoleOperation { Pen, LineStyle, Finish, FillOrComposite, Material };

/// One row over the record (part) Record: on a record prepared so, the
/// setter (when value is not 0) writes value into the field, the field then
/// holds fieldAfter, and the getter answers answer (the 32-bit index word; a
/// composite's negated index; 0 for no object).
template <class Record>
struct RoleCase {
    const char* what;
    std::int32_t role;
    RoleOperation operation;
    std::function<void(Record&)> prepare;
    std::int32_t value;
    std::function<std::int32_t(const Record&)> field;
    std::int32_t fieldAfter;
    std::int32_t answer;
};

/// Sets value through the operation's setter: for fills and composites a
/// fill, unless value is negative, which gives the composite of -value.
void applyRole(orvanta::Element& element, RoleOperation operation, std::int32_t role, std::int32_t value);
/// Answers the getter's answer as a RoleCase gives it.
std::int32_t answerRole(const orvanta::Element& element, RoleOperation operation, std::int32_t role);

}  // namespace elementtest
