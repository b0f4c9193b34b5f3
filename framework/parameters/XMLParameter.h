#pragma once

// One parameter of a custom parameter list in XML: a "parameter" element with
// the attributes "name", "type" and "columnCount" (written only when it is
// not 1) and one "value" element per cell, rows in turn. Written from a
// parameter of a list; read into a new parameter put into the list.

#include "foundation/String.h"
#include "persistence/XMLArray.h"

#include <cstdint>
#include <deque>

namespace orvanta {

class ParameterList;

/// A "parameter" element bound to a list it does not own.
class XMLParameter : public XMLArray {
public:
    /// The reading form: empty name and type, no values, one column.
    explicit XMLParameter(ParameterList& list);
    /// The writing form for the list's parameter at index: its name, type
    /// word, column count and the text of every cell. Throws "out_of_range"
    /// "XMLParameter::XMLParameter" when index is not below the list's size.
    XMLParameter(ParameterList& list, std::uint64_t index);

    /// Answers the type word of a host parameter type code: "short" (1),
    /// "length", "angle", "float", "switch", "colour", "intensity",
    /// "linestyle", "material" (9), "fill", "pen", "string", "boolean",
    /// "buildingMaterial" (16); "Unknown" for any other.
    static const char* typeWord(std::uint32_t type);

    /// Answers the type word.
    const String& getType() const { return type; }

    /// Answers "parameter".
    const char* getTag() const override;
    /// Answers the number of values plus 4.
    std::uint64_t getChildCount() const override;
    /// 0 "name", 1 "type", 2 "columnCount" (disabled when 1), 3 and on the
    /// "value" elements; null past the last value.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// "name", "type" and "columnCount" give their attribute; "value" appends
    /// an empty value text and gives it; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Empties the values, the name and the type; one column.
    void resetValue() override;
    /// Answers true: an element without values fails when it finishes.
    bool readEmpty() override;
    /// Builds the parameter of the element read and puts it into the list:
    /// false for an empty name or type word, a type word outside the table
    /// (case counts), a column count below 1, no values, or a value count
    /// that is not a multiple of the column count.
    bool finishRead() override;

private:
    ParameterList& list;
    String name;
    String type;
    std::uint64_t index = 0;
    bool bound = false;
    std::int32_t columnCount = 1;
    // A deque keeps the texts in place while the reader appends.
    std::deque<String> values;
};

}  // namespace orvanta
