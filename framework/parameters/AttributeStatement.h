#pragma once

// Attributes in a GDL script: the attribute statement ("pen 3", "fill
// fillA", "material \"Brick\"") or inline value that a primitive writes, and
// the library-part parameter that carries an attribute's index.

#include <cstdint>

namespace orvanta {

class Attribute;
class DataBufferOut;
class Parameter;
class ParameterList;
class ScriptContext;
class String;

/// Writes attribute into out as context decides (nothing in mode -4, or
/// with onlyIfChanged when it is not due): indent tabs, then with
/// asStatement the kind's keyword, then the parameter's name (with "[row]"
/// for an array) or the literal value (the index, a surface's quoted name;
/// nothing for an index of 0 or less), then with asStatement a line feed.
/// What is written becomes the kind's current value.
void writeAttributeStatement(const Attribute& attribute, DataBufferOut& out, ScriptContext& context,
                             std::int16_t indent, std::int32_t slot, bool onlyIfChanged, bool asStatement);

/// Answers the parameter of list of the attribute's kind (FillParameter,
/// FinishParameter, LineStyleParameter, MaterialParameter, PenParameter)
/// that now holds the attribute's index at (row, 0), found or made and
/// appended by mode (-2 existing, -1 single, 0 array row, above 0 or below
/// -4 numbered); null for modes -4 and -3, a null list, an empty name, mode
/// -2 without a parameter, and other kinds. row is set to 0 first.
Parameter* makeAttributeParameter(const Attribute& attribute, ParameterList* list, const String& name,
                                  const String& description, std::int32_t mode, std::uint64_t& row);

}  // namespace orvanta
