// Attributes by role of the element classes, as one table shared by several
// files: class x role x operation -> the record field the setter writes, its
// value afterwards, and what the getter then answers. A new class adds its rows.

#pragma once

#include "support/InProcessFixture.h"
#include "attributes/AttributeType.h"
#include "elements/Element.h"
#include "host/api/ElementRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::roletable {

/// The building material every row's element is made of, and what it answers.
constexpr std::int16_t Brick = 3;
constexpr std::int16_t BrickCutFill = 5;
constexpr std::int16_t BrickCutFillPen = 21;
constexpr std::int16_t BrickBackgroundPen = 22;
constexpr std::int16_t BrickSurface = 7;
/// A second material, the first skin of the composite Floor (brick below it).
constexpr std::int16_t Insulation = 4;
constexpr std::int16_t InsulationCutFill = 6;
constexpr std::int16_t InsulationCutFillPen = 31;
constexpr std::int16_t InsulationBackgroundPen = 32;
constexpr std::int16_t InsulationSurface = 8;
/// A surface no material answers.
constexpr std::int16_t OwnSurface = 9;
/// The composite Floor: insulation, then brick.
constexpr std::int16_t Floor = 1;

enum class Operation { Pen, LineStyle, Finish, FillOrComposite, Profile, BuildingMaterial };

/// What a setter is given: an attribute of a kind with a whole index record.
struct Given {
    attribute_id type;
    std::int32_t indexRecord;
};

using Factory = Element* (*)(const API::Element&, const ElementLink&);

struct RoleRow {
    std::string what;
    std::int32_t hostType;
    Factory create;
    /// Prepares the placed record before the element is made (its material too).
    std::function<void(API::Element&)> arrange;
    Operation operation;
    std::int32_t role;
    /// None: only the getter is asked.
    std::optional<Given> given;
    /// The record fields the row looks at, after the setter.
    std::function<std::vector<std::int64_t>(const API::Element&)> fields;
    std::vector<std::int64_t> expectedFields;
    /// The getter's index record (a composite's negated); 0 also stands for
    /// no object.
    std::int32_t answer;
};

/// Sets the attribute of the row's kind and answers the getter's index record.
std::int32_t setAndGet(Element& element, const RoleRow& row);

/// A project with the materials and the composite the rows refer to.
class RoleTableTest : public envtest::InProcess {
protected:
    void SetUp() override;

    /// Makes each row's element on the floor plan, runs its operation and
    /// checks the getter's answer and the record's fields.
    void checkRows(const std::vector<RoleRow>& rows);
};

}  // namespace orvanta::roletable
