/*
 * Writes an attribute into a GDL script, either as a parameter reference or as a literal, and
 * finds or makes the library-part parameter that holds its index. writeAttributeStatement asks the
 * ScriptContext for the mode and the parameter, and context.makeParameter may lead to
 * makeAttributeParameter. That function picks the parameter class by attribute type and lets
 * ParameterFinder search the list by mode. The result then gets the index written at the row it
 * found.
 */
#include "parameters/AttributeStatement.h"

#include "attributes/Attribute.h"
#include "foundation/DataBufferOut.h"
#include "foundation/Formatting.h"
#include "parameters/FillParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/LineStyleParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/PenParameter.h"
#include "parameters/ScriptContext.h"
#include "elements/ScriptOutput.h"

#include <memory>

namespace orvanta {

namespace {

// The statement keyword of a kind; null for a building material and for
// kinds that are not written.
const char* keywordOf(attribute_id type)
{
    // Material has no keyword, so it is written as a bare value even when asStatement is set.
    switch (type) {
    case AttributeType::Pen:
        return "pen ";
    case AttributeType::LineStyle:
        return "line_type ";
    case AttributeType::Fill:
        return "fill ";
    case AttributeType::Finish:
        return "material ";
    default:
        return nullptr;
    }
}

// The value an attribute is written as when no parameter carries it.
String literalOf(const Attribute& attribute)
{
    // An index of 0 or below yields empty text, which makes the writer skip the attribute
    // entirely.
    const auto index = static_cast<std::int16_t>(attribute.getIndex());
    if (index <= 0)
        return String();
    // A Finish with a name is written as a quoted name, e.g. "Brick" with quotes; otherwise the
    // decimal index is used.
    if (attribute.getTypeCode() == AttributeType::Finish) {
        const String name = attribute.getName();
        if (!name.isEmpty())
            return String("\"") + name.cStr() + "\"";
    }
    return toString(static_cast<std::int32_t>(index));
}

// The parameter search of one kind: Kind is the parameter class.
template <class Kind>
class ParameterFinder {
public:
    ParameterFinder(ParameterList& list, const String& name, const String& description, std::int16_t index,
                    std::int16_t penDefault)
        : list(list), name(name), description(description), index(index), penDefault(penDefault)
    {
    }

    // Existing and single modes search by exact name, array mode searches rows of one array
    // parameter, and every other mode makes or reuses a numbered parameter.
    Kind* find(std::int32_t mode, std::uint64_t& row)
    {
        if (mode == ScriptContext::Existing || mode == ScriptContext::Single)
            return findNamed(mode, row);
        if (mode == ScriptContext::Array)
            return findArrayRow(row);
        return findNumbered(mode);
    }

private:
    // Pens made as single values or numbered start at pen 1; every other
    // new parameter at index 0.
    std::int16_t defaultFor(bool single) const { return single ? penDefault : std::int16_t{0}; }

    // The raw pointer is taken before ownership moves into the list, so it stays valid as long as
    // the list keeps the parameter.
    Kind* append(std::unique_ptr<Kind> made)
    {
        Kind* kept = made.get();
        list.append(std::move(made));
        return kept;
    }

    Kind* findNamed(std::int32_t mode, std::uint64_t& row)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto* found = dynamic_cast<Kind*>(list.at(i));
            if (found == nullptr || found->getName() != name)
                continue;
            // In existing mode an array parameter of that name is answered at a row chosen by
            // findArrayRow, not at row 0.
            if (mode == ScriptContext::Existing && found->isArray())
                return findArrayRow(row);
            return found;
        }
        // Existing mode never creates a parameter; the null result makes makeOfKind write nothing.
        if (mode == ScriptContext::Existing)
            return nullptr;
        return append(std::make_unique<Kind>(name, description, defaultFor(true), 0, 1, 1, false));
    }

    Kind* findArrayRow(std::uint64_t& row)
    {
        if (auto* found = dynamic_cast<Kind*>(list.find(name))) {
            const std::uint64_t rows = found->getRowCount();
            // Stops at the first row holding index, or at row 0 when the first cell is 0. With
            // values {2,5,7} and index 5, row becomes 1. With no match, row ends equal to the row
            // count, one past the last row.
            for (row = 0; row < rows; ++row) {
                const std::int16_t value = found->getValue(row, 0);
                if (found->getValue(0, 0) == 0 || value == index)
                    break;
            }
            return found;
        }
        // A new array parameter is answered at row 0.
        row = 0;
        return append(std::make_unique<Kind>(name, description, defaultFor(false), 0, 1, 1, true));
    }

    Kind* findNumbered(std::int32_t mode)
    {
        std::uint32_t highest = 0;
        const std::int32_t nameLength = name.getLength();
        // A positive mode is passed on as the length of the suffix read as the number; otherwise
        // -1 is passed.
        const std::int32_t digits = mode > 0 ? mode : -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto* found = dynamic_cast<Kind*>(list.at(i));
            // Only parameters of this class whose names begin with name take part.
            if (found == nullptr || found->getName().find(name.cStr(), 0) != 0)
                continue;
            const std::int16_t value = static_cast<const Kind*>(found)->getValue(0, 0);
            // A parameter holding 0 or already holding index is reused rather than numbering a new
            // one.
            if (value == 0 || value == index)
                return found;
            const Parsed<std::uint32_t> number = parseUnsigned(found->getName().substring(nameLength, digits));
            if (number.valid && number.value > highest)
                highest = number.value;
        }
        // With name "penA" and existing "penA1" and "penA2" holding other indices, the new
        // parameter is "penA3".
        const String numbered = name + toString(highest + 1).cStr();
        return append(std::make_unique<Kind>(numbered, description, defaultFor(true), 0, 1, 1, false));
    }

    ParameterList& list;
    const String& name;
    const String& description;
    const std::int16_t index;
    const std::int16_t penDefault;
};

template <class Kind>
Parameter* makeOfKind(std::int16_t index, ParameterList& list, const String& name, const String& description,
                      std::int32_t mode, std::uint64_t& row, std::int16_t penDefault)
{
    ParameterFinder<Kind> finder(list, name, description, index, penDefault);
    Kind* used = finder.find(mode, row);
    if (used == nullptr)
        return nullptr;
    // Whatever parameter was found or made, the attribute's index is written into its cell at
    // (row, 0).
    used->setValue(index, row, 0);
    return used;
}

}  // namespace

void writeAttributeStatement(const Attribute& attribute, DataBufferOut& out, ScriptContext& context,
                             std::int16_t indent, std::int32_t slot, bool onlyIfChanged, bool asStatement)
{
    const attribute_id type = attribute.getTypeCode();
    // The mode decides both whether anything is written and how the parameter is found.
    const std::int32_t mode = context.getMode(type, slot);
    if (mode == ScriptContext::Never)
        return;
    if (onlyIfChanged && !context.isChanged(attribute, slot))
        return;
    String text;
    bool fromParameter = false;
    // Literal mode or a context without a list skips the parameter lookup and writes the literal
    // value.
    if (mode != ScriptContext::Literal && context.getList() != nullptr) {
        std::uint64_t row = 0;
        if (const Parameter* parameter = context.makeParameter(attribute, row, onlyIfChanged, slot)) {
            text = parameter->getName();
            if (parameter->isArray()) {
                text += "[";
                // Script array indices are 1-based: row 0 is written as "fillA[1]".
                text += toString(row + 1);
                text += "]";
            }
            fromParameter = true;
        }
    }
    if (!fromParameter)
        text = literalOf(attribute);
    // Empty text writes nothing and leaves the context's current value untouched.
    if (text.isEmpty())
        return;
    // The current value is recorded before writing, so later onlyIfChanged checks compare against
    // it.
    context.setCurrent(type, attribute.getIndex(), slot);
    writeScriptTabs(out, indent);
    const char* keyword = keywordOf(type);
    if (asStatement && keyword != nullptr)
        out << keyword;
    out << text;
    if (asStatement)
        out.put('\n');
}

Parameter* makeAttributeParameter(const Attribute& attribute, ParameterList* list, const String& name,
                                  const String& description, std::int32_t mode, std::uint64_t& row)
{
    row = 0;
    // row is reset before these early returns, so callers never see a stale row.
    if (list == nullptr || name.isEmpty() || mode == ScriptContext::Never || mode == ScriptContext::Literal)
        return nullptr;
    const auto index = static_cast<std::int16_t>(attribute.getIndex());
    switch (attribute.getTypeCode()) {
    case AttributeType::Pen:
        // Only pens use a default value of 1 for new single or numbered parameters.
        return makeOfKind<PenParameter>(index, *list, name, description, mode, row, 1);
    case AttributeType::LineStyle:
        return makeOfKind<LineStyleParameter>(index, *list, name, description, mode, row, 0);
    case AttributeType::Fill:
        return makeOfKind<FillParameter>(index, *list, name, description, mode, row, 0);
    case AttributeType::Finish:
        return makeOfKind<FinishParameter>(index, *list, name, description, mode, row, 0);
    case AttributeType::Material:
        return makeOfKind<MaterialParameter>(index, *list, name, description, mode, row, 0);
    default:
        return nullptr;
    }
}

}  // namespace orvanta
