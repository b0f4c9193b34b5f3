/*
 * Ships a source's common fields as child elements in a fixed order: method, swap flag, the six
 * indices, then the text under the kind's tag. Subclasses append their own children after these.
 * getChild reuses makeChild to find a child by tag, so reading and writing share one
 * index-to-field table. resetValue restores exactly the constructor's defaults.
 */
#include "Source.h"

#include "NamedValueUnit.h"

#include "persistence/XMLTypeProxy.h"

#include <array>
#include <typeinfo>

namespace migration {

namespace {

using MethodUnit = NamedValueUnit<Source::Method>;

// Maps each Method to the word stored in the "method" element; all five enum values are listed, so
// every method round-trips.
constexpr std::array<MethodUnit::Name, 5> methodNames{{{Source::Method::all, "all"},
                                                       {Source::Method::single, "single"},
                                                       {Source::Method::row, "row"},
                                                       {Source::Method::column, "column"},
                                                       {Source::Method::bounded, "bounded"}}};

// Children 2 to 7, the index fields in their order.
constexpr std::array<const char*, 6> indexTags{"sourceFromRow",  "sourceToRow", "sourceFromColumn",
                                               "sourceToColumn", "targetRow",   "targetColumn"};

constexpr std::uint64_t textChild = 8;

}  // namespace

Source::Source(const orvanta::String& text, Method method) : method(method), text(text) {}

Source::~Source() = default;

// Walks every child of the actual kind, subclass extras included, and returns the first whose tag
// matches. makeChild leaves fields at their defaults disabled, so the match is enabled here before
// being read into.
orvanta::ShippingPtr Source::getChild(const orvanta::String& tag, const orvanta::String&)
{
    for (std::uint64_t index = 0; index < getChildCount(); ++index) {
        orvanta::ShippingPtr child = makeChild(index, false);
        auto named = dynamic_cast<orvanta::XMLShipping*>(child.get());
        if (named != nullptr && tag == named->getTag()) {
            child->setEnabled(true);
            return child;
        }
    }
    return nullptr;
}

// typeid makes kinds differ even with equal text. For example, a ValueSource and a ParameterSource
// both holding "Width" are not equal.
bool Source::equals(const Source& other) const
{
    return typeid(*this) == typeid(other) && text == other.text && method == other.method;
}

orvanta::String Source::getDescription(bool withKind) const
{
    if (!withKind)
        return text;
    // For a ParameterSource with text Width this gives: Parameter "Width".
    orvanta::String description(getKindWord());
    description += " \"";
    description += text;
    description += "\"";
    return description;
}

std::uint64_t Source::getChildCount() const
{
    return textChild + 1;
}

orvanta::ShippingPtr Source::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly)
        return nullptr;
    if (index == 0)
        return std::make_unique<MethodUnit>(&method, "method", methodNames.data(), methodNames.size(), false);
    if (index == 1) {
        auto swap = std::make_unique<orvanta::XMLTypeProxy<bool>>(&isSwapIndex, "isSwapIndex");
        swap->setEnabled(isSwapIndex);
        return swap;
    }
    // Indices 2 to 7 map to fields[0] to fields[5], in the same order as indexTags. For example,
    // index 4 is sourceFromColumn.
    if (index < textChild) {
        std::int32_t* fields[] = {&sourceFromRow,  &sourceToRow, &sourceFromColumn,
                                  &sourceToColumn, &targetRow,   &targetColumn};
        std::int32_t* field = fields[index - 2];
        auto unit = std::make_unique<orvanta::XMLTypeProxy<std::int32_t>>(field, indexTags[index - 2]);
        // An index still at its default 1 is skipped when writing, so a source with all indices at
        // 1 writes none of them.
        unit->setEnabled(*field != 1);
        return unit;
    }
    if (index == textChild)
        return std::make_unique<orvanta::XMLTypeProxy<orvanta::String>>(&text, getTextTag());
    return nullptr;
}

void Source::resetValue()
{
    text.clear();
    method = Method::all;
    isSwapIndex = false;
    // These values match the member initialisers, so a reset source equals a newly made one field
    // for field.
    sourceFromRow = sourceToRow = sourceFromColumn = sourceToColumn = targetRow = targetColumn = 1;
}

}  // namespace migration
