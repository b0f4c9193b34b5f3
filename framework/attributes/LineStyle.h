#pragma once

// The line type attribute (type code 3): solid, dashed or symbol lines. Its
// dash and symbol items stay in the host; it draws no preview.

#include "attributes/RecordAttribute.h"

#include <cstdint>

namespace orvanta {

/// A line type of the project.
class LineStyle : public RecordAttribute<LineStyle, AttributeType::LineStyle> {
public:
    /// A new line type: zero-filled record, empty link.
    LineStyle();
    /// The line type of link; the record is read on first use.
    explicit LineStyle(const AttributeLink& link);
    /// The line type named name in the current Specification; when name is
    /// not empty and no valid line type has it, a new record carrying the name.
    explicit LineStyle(const String& name);
    /// The line type of a host record (copied) and link.
    LineStyle(const API::Attribute& record, const AttributeLink& link);
    LineStyle(const LineStyle& other) = default;
    LineStyle& operator=(const LineStyle& other) = default;
    ~LineStyle() override;

    /// Equal indices.
    bool operator==(const LineStyle& other) const { return getIndex() == other.getIndex(); }
};

/// The last line style role; roles run from 0 to it.
constexpr std::int32_t LastLineStyleRole = 3;
/// Answers the line style role after role (3 wraps to 0).
std::int32_t nextLineStyleRole(std::int32_t role);
/// Steps *role to the next line style role.
void nextLineStyleRole(std::int32_t* role);
/// Answers the line style role before role (0 wraps to 3).
std::int32_t previousLineStyleRole(std::int32_t role);
/// Steps *role to the previous line style role.
void previousLineStyleRole(std::int32_t* role);

}  // namespace orvanta
