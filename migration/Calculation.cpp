/*
 * Evaluates and validates a calculation text over an element. evaluate has parseCalculation read
 * the text into a shape string and lists of names, numbers and texts. resolveOperands then walks
 * the shape in a shunting-yard pass, replacing each name with the value lookUp reads from the
 * element. evaluatePostfix folds the resulting queue with a stack of queue positions. validate
 * runs the same parse and checks each name's first dotted piece against calculationKeywords,
 * storing the error kind and offending word that reportError later quotes from the calculation
 * alert strings.
 */
#include "Calculation.h"

#include "attributes/Storey.h"
#include "elements/ComponentElem.h"
#include "elements/Opening.h"
#include "elements/Property.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyName.h"
#include "elements/PropertyValue.h"
#include "elements/ZoneCategory.h"
#include "elements/ZoneElement.h"
#include "runtime/ErrorAlert.h"
#include "runtime/Host.h"
#include "foundation/Formatting.h"
#include "parameters/Parameter.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvanta {
namespace migration {

namespace {

// The string list of the calculation alerts: item 1 an unreadable text, item
// 2 an unknown word.
constexpr std::int32_t CalculationAlerts = 32524;

// Answers an opening's reveal width or depth; nothing for other elements.
// The element model has no opening class yet: an element that is an opening
// answers the openings' base value, 0.0.
std::optional<double> openingReveal(const ComponentElem& element, bool width)
{
    if (!element.isOpening())
        return std::nullopt;
    if (const auto* opening = dynamic_cast<const Opening*>(&element))
        return width ? opening->getWidthReveal() : opening->getDepthReveal();
    return 0.0;
}

CalculationValue realOrUndefined(std::optional<double> value)
{
    return value ? CalculationValue(*value) : CalculationValue();
}

// Answers a cell index counted from 1 as a position: an index past count (or
// 0) reads the first.
std::uint64_t positionOf(std::uint64_t index, std::uint64_t count)
{
    // For example, with count 4, index 3 gives position 2, while index 0 and index 9 both give
    // position 0. With count 0 every index gives 0, which parameterValue then rejects as out of
    // range.
    std::uint64_t position = index <= count ? index : 0;
    return position >= 1 ? position - 1 : 0;
}

CalculationValue parameterValue(ComponentElem* element, const String& name, const std::vector<std::uint64_t>& indices)
{
    const Parameter* parameter = element->getList().find(name);
    if (!parameter)
        return CalculationValue();
    std::uint64_t rows = parameter->getRowCount();
    std::uint64_t columns = parameter->getColumnCount();
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    // Indices count only for an array parameter: the first picks the row, the second the column,
    // and any further ones are ignored. A scalar reads cell 0,0.
    if (parameter->isArray() && !indices.empty()) {
        row = positionOf(indices[0], rows);
        if (indices.size() > 1)
            column = positionOf(indices[1], columns);
    }
    // A parameter with no rows or no columns fails this check, so it reads as undefined rather
    // than as a cell.
    if (row < rows && column < columns)
        return CalculationValue(parameter->getText(row, column));
    return CalculationValue();
}

// Keywords are plain ASCII words, so comparing bytes is their exact equality.
CalculationValue keywordValue(ComponentElem* element, std::string_view name)
{
    if (name == "width")
        return CalculationValue(element->getExtentX());
    if (name == "depth")
        return CalculationValue(element->getExtentY());
    if (name == "height")
        return CalculationValue(element->getHeight());
    if (name == "level")
        return CalculationValue(element->getBottomElevation(true));
    if (name == "id")
        return CalculationValue(element->getElementID(false));
    if (name == "storeyLevel" || name == "storeyHeight") {
        const Storey* storey = element->getStorey();
        if (!storey)
            return CalculationValue();
        return CalculationValue(name == "storeyLevel" ? storey->getLevel() : storey->getHeight());
    }
    if (name == "widthReveal")
        return realOrUndefined(openingReveal(*element, true));
    if (name == "depthReveal")
        return realOrUndefined(openingReveal(*element, false));
    // Only name, category and number remain here; any other word, including property or parameter
    // on their own without a dot, answers undefined.
    if (name != "name" && name != "category" && name != "number")
        return CalculationValue();
    auto* zone = dynamic_cast<ZoneElement*>(element);
    // A zone's name is its category's stamp name and any other element answers its component name,
    // while category and number apply only to zones.
    if (name == "name")
        return CalculationValue(zone ? zone->getCategory().getStampName() : element->getComponentName());
    if (!zone)
        return CalculationValue();
    return CalculationValue(name == "category" ? zone->getCategory().getName() : zone->getZoneNumber());
}

// Answers the value of a name given as its UTF-8 bytes.
CalculationValue lookUp(ComponentElem* element, std::string_view name)
{
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return keywordValue(element, name);
    std::string_view source = name.substr(0, dot);
    bool isParameter = source == "parameter";
    // Only the exact prefixes parameter and property lead to a reference; any other dotted name is
    // undefined.
    if (!isParameter && source != "property")
        return CalculationValue();
    // The pieces after the reference's name: the indices, where they read as numbers.
    std::string_view rest = name.substr(dot + 1);
    std::size_t end = rest.find('.');
    // The reference runs to the next dot, or to the end of the text when there is none, since
    // substr clamps npos to the rest.
    String reference(rest.data(), static_cast<std::int32_t>(rest.substr(0, end).size()));
    std::vector<std::uint64_t> indices;
    while (end != std::string_view::npos) {
        rest = rest.substr(end + 1);
        end = rest.find('.');
        // A piece that parseUInt64 reports invalid is skipped, so the following index takes its
        // place; parameter.A.2.3 gives reference A and indices 2 and 3.
        Parsed<std::uint64_t> index =
            parseUInt64(String(rest.data(), static_cast<std::int32_t>(rest.substr(0, end).size())));
        if (index.valid)
            indices.push_back(index.value);
    }
    if (isParameter)
        return parameterValue(element, reference, indices);
    return lookUpPropertyValue(element, reference, indices);
}

}  // namespace

Calculation::Calculation(const String& expression, ComponentElem* element) : element(element), expression(expression) {}

Calculation::~Calculation() = default;

CalculationValue Calculation::evaluate() const
{
    // Without an element nothing is parsed: the undefined value comes before any read of the text.
    if (!element)
        return CalculationValue();
    CalculationParse parse;
    if (!parseCalculation(parse, expression))
        return CalculationValue();
    std::deque<CalculationValue> postfix;
    // Names are looked up here, once each and in text order, before any operator runs; a shape
    // that disagrees with its lists answers undefined.
    if (!resolveOperands(parse, element, postfix))
        return CalculationValue();
    return evaluatePostfix(postfix);
}

bool Calculation::validate()
{
    try {
        CalculationParse parse;
        if (!parseCalculation(parse, expression)) {
            const char* bytes = expression.cStr();
            std::size_t length = std::strlen(bytes);
            // The offending word is the text from the byte where reading stopped, clamped to the
            // text's length, so a stop at offset 4 quotes everything from the fifth byte on.
            String rest(bytes + std::min<std::uint64_t>(parse.errorPosition, length));
            errorKind = 0;
            offendingWord = std::move(rest);
            return false;
        }
        const std::set<String>& keywords = calculationKeywords();
        for (const std::string& name : parse.names) {
            std::vector<String> pieces;
            // Only the first dotted piece is checked, so parameter.A.2 passes on parameter
            // whatever its reference names; a name with no dot is checked whole.
            String(name.c_str()).split(String("."), pieces, true);
            String first = pieces.empty() ? String() : pieces.front();
            if (keywords.find(first) == keywords.end()) {
                errorKind = 1;
                offendingWord = std::move(first);
                return false;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

void Calculation::reportError(const String& noun) const
{
    String text;
    // Error kind 0 reads item 1 and kind 1 reads item 2 of the alert list. Before any failed
    // validation (-1) the text stays empty and no alert is shown.
    if (errorKind == 0 || errorKind == 1)
        text = Host::get().getResourceString(CalculationAlerts, errorKind + 1);
    if (text.isEmpty())
        return;
    // The noun first, so that a "$2" the user typed is quoted as typed.
    text.replaceAll(String("$2"), noun);
    text.replaceAll(String("$1"), offendingWord);
    ErrorAlert(String()).show(text);
}

const std::set<String>& calculationKeywords()
{
    // Built on the first call only; a function-local static is initialised a single time, even
    // with concurrent callers.
    static const std::set<String> keywords = [] {
        std::set<String> words;
        for (const char* word : {"width", "depth", "height", "level", "name", "id", "property", "parameter",
                                 "storeyLevel", "storeyHeight", "category", "number", "widthReveal", "depthReveal"})
            words.insert(String(word));
        return words;
    }();
    return keywords;
}

std::int32_t operatorPrecedence(char operatorChar)
{
    switch (operatorChar) {
    case '^':
        return 5;
    case '*':
    case '/':
    case '%':
        return 3;
    case '+':
    case '-':
        return 2;
    default:
        return 0;
    }
}

bool resolveOperands(const CalculationParse& parse, ComponentElem* element, std::deque<CalculationValue>& postfix)
{
    auto name = parse.names.begin();
    auto number = parse.numbers.begin();
    auto text = parse.texts.begin();
    std::string operators;
    // Each shape character stands for one token: a colon for a number, a hash for a name, a dollar
    // for a quoted text, and the rest for parentheses and operators. The three iterators consume
    // their lists in step with the shape.
    for (char token : parse.shape) {
        switch (token) {
        case ':':
            // A shape that names more numbers, names or texts than the lists hold answers false.
            if (number == parse.numbers.end())
                return false;
            postfix.emplace_back(*number++);
            break;
        case '#':
            if (name == parse.names.end())
                return false;
            // With a null element, every name still advances the list but becomes undefined.
            postfix.push_back(element ? lookUp(element, *name) : CalculationValue());
            ++name;
            break;
        case '$':
            if (text == parse.texts.end())
                return false;
            postfix.emplace_back(String((text++)->c_str()));
            break;
        case '(':
            operators.push_back(token);
            break;
        case ')':
            while (!operators.empty() && operators.back() != '(') {
                postfix.emplace_back(operators.back());
                operators.pop_back();
            }
            // A closing parenthesis with no open one left is unbalanced.
            if (operators.empty())
                return false;
            operators.pop_back();
            break;
        default:
            if (operatorPrecedence(token) == 0)
                return false;
            // Equal precedence pops too, so every operator groups from the left: 8-3-2 becomes 8 3
            // - 2 -, which is 3, and 2^3^2 becomes 2 3 ^ 2 ^, which is 64.
            while (!operators.empty() && operators.back() != '(' &&
                   operatorPrecedence(operators.back()) >= operatorPrecedence(token)) {
                postfix.emplace_back(operators.back());
                operators.pop_back();
            }
            operators.push_back(token);
            break;
        }
    }
    while (!operators.empty()) {
        // An open parenthesis still on the stack at the end was never closed.
        if (operators.back() == '(')
            return false;
        postfix.emplace_back(operators.back());
        operators.pop_back();
    }
    return true;
}

CalculationValue evaluatePostfix(std::deque<CalculationValue>& postfix)
{
    // The value stack holds the positions of the operands in the queue; a
    // result takes the place of its left operand, so values are not moved.
    std::vector<std::size_t> stack;
    stack.reserve(postfix.size());
    bool wellFormed = true;
    // Tracing 2*3+4, queued as 2 3 * 4 +: positions 0 and 1 are stacked, * stores 6 at position 0,
    // 4 is stacked at position 3, and + stores 10 at position 0, which becomes the result.
    for (std::size_t position = 0; position < postfix.size() && wellFormed; ++position) {
        const CalculationValue& item = postfix[position];
        if (!item.isOperator()) {
            stack.push_back(position);
            continue;
        }
        // An operator that finds fewer than two operands on the stack ends the fold, and the
        // result stays undefined.
        if (stack.size() < 2) {
            wellFormed = false;
            break;
        }
        const CalculationValue& right = postfix[stack.back()];
        stack.pop_back();
        CalculationValue& left = postfix[stack.back()];
        switch (item.getOperator()) {
        case '+':
            left = right.add(left);
            break;
        case '*':
            left = right.multiply(left);
            break;
        case '-':
            left = left.subtract(right);
            break;
        case '/':
            left = left.divide(right);
            break;
        case '%':
            left = left.modulo(right);
            break;
        case '^':
            left = left.power(right);
            break;
        // An operator value outside the six known characters replaces its left operand with
        // undefined.
        default:
            left = CalculationValue();
            break;
        }
    }
    CalculationValue result;
    // The answer is the value on top of the stack; an empty queue leaves it undefined.
    if (wellFormed && !stack.empty())
        result = std::move(postfix[stack.back()]);
    // The queue is cleared on every path, so the caller gets it back empty.
    postfix.clear();
    return result;
}

CalculationValue lookUpElementValue(ComponentElem* element, const String& name)
{
    return element ? lookUp(element, name.cStr()) : CalculationValue();
}

CalculationValue lookUpPropertyValue(ComponentElem* element, const String& reference,
                                     const std::vector<std::uint64_t>& indices)
{
    // Properties are read only from an element that is also a PropertyMemo; other elements answer
    // undefined.
    auto* memo = dynamic_cast<PropertyMemo*>(element);
    if (!memo)
        return CalculationValue();
    Property* property = memo->findProperty(PropertyName::parse(reference));
    if (!property)
        return CalculationValue();
    bool hasValueList = property->isMultiValue();
    std::size_t count = property->getValueCount();
    std::uint64_t position = 0;
    // The index chooses a value only for a multi-value property, and only within 1 to count;
    // otherwise position 0 is read. With count 3, index 2 reads position 1 and index 5 reads
    // position 0. A single-value property always reads position 0.
    if (hasValueList && !indices.empty() && indices[0] <= count && indices[0] >= 1)
        position = indices[0] - 1;
    // A multi-value property with no values fails here, even at position 0.
    if (hasValueList && position >= count)
        return CalculationValue();
    return CalculationValue(property->getValue(position).getValue());
}

}  // namespace migration
}  // namespace orvanta
