#include "Calculation.h"

#include "attributes/Storey.h"
#include "elements/ComponentElem.h"
#include "elements/Property.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyName.h"
#include "elements/PropertyValue.h"
#include "elements/ZoneCategory.h"
#include "elements/ZoneElement.h"
#include "environment/ErrorAlert.h"
#include "environment/Host.h"
#include "foundation/Formatting.h"
#include "parameters/Parameter.h"

#include <cstring>
#include <optional>

namespace orvanta {
namespace migration {

namespace {

// The string list of the calculation alerts: item 1 an unreadable text, item
// 2 an unknown word.
constexpr std::int32_t CalculationAlerts = 32524;

// Answers an opening's reveal width or depth; nothing for other elements.
// The element model has no opening class yet: an element that is an opening
// answers the openings' base value, 0.0.
std::optional<double> openingReveal(const ComponentElem& element, bool /*width*/)
{
    if (!element.isOpening())
        return std::nullopt;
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
    if (parameter->isArray() && !indices.empty()) {
        row = positionOf(indices[0], rows);
        if (indices.size() > 1)
            column = positionOf(indices[1], columns);
    }
    if (row < rows && column < columns)
        return CalculationValue(parameter->getText(row, column));
    return CalculationValue();
}

CalculationValue keywordValue(ComponentElem* element, const String& name)
{
    auto* zone = dynamic_cast<ZoneElement*>(element);
    if (name == "width")
        return CalculationValue(element->getExtentX());
    if (name == "depth")
        return CalculationValue(element->getExtentY());
    if (name == "height")
        return CalculationValue(element->getHeight());
    if (name == "level")
        return CalculationValue(element->getBottomElevation(true));
    if (name == "name")
        return CalculationValue(zone ? zone->getCategory().getStampName() : element->getComponentName());
    if (name == "id")
        return CalculationValue(element->getElementID(false));
    if (name == "storeyLevel" || name == "storeyHeight") {
        const Storey* storey = element->getStorey();
        if (!storey)
            return CalculationValue();
        return CalculationValue(name == "storeyLevel" ? storey->getLevel() : storey->getHeight());
    }
    if (name == "category")
        return zone ? CalculationValue(zone->getCategory().getName()) : CalculationValue();
    if (name == "number")
        return zone ? CalculationValue(zone->getZoneNumber()) : CalculationValue();
    if (name == "widthReveal")
        return realOrUndefined(openingReveal(*element, true));
    if (name == "depthReveal")
        return realOrUndefined(openingReveal(*element, false));
    return CalculationValue();
}

}  // namespace

Calculation::Calculation(const String& expression, ComponentElem* element) : element(element), expression(expression) {}

Calculation::~Calculation() = default;

CalculationValue Calculation::evaluate() const
{
    if (!element)
        return CalculationValue();
    CalculationParse parse;
    if (!parseCalculation(parse, expression))
        return CalculationValue();
    std::deque<CalculationValue> postfix;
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
            errorKind = 0;
            offendingWord = String(bytes + std::min<std::uint64_t>(parse.errorPosition, length));
            return false;
        }
        const std::set<String>& keywords = calculationKeywords();
        for (const std::string& name : parse.names) {
            std::vector<String> pieces;
            String(name.c_str()).split(String("."), pieces, true);
            String first = pieces.empty() ? String() : pieces.front();
            if (keywords.find(first) == keywords.end()) {
                errorKind = 1;
                offendingWord = first;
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
    if (errorKind == 0 || errorKind == 1)
        text = Host::get().getResourceString(CalculationAlerts, errorKind + 1);
    if (text.isEmpty())
        return;
    text.replaceAll(String("$1"), offendingWord);
    text.replaceAll(String("$2"), noun);
    ErrorAlert(String()).show(text);
}

const std::set<String>& calculationKeywords()
{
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
    std::deque<char> operators;
    for (char token : parse.shape) {
        switch (token) {
        case ':':
            if (number == parse.numbers.end())
                return false;
            postfix.emplace_back(*number++);
            break;
        case '#':
            if (name == parse.names.end())
                return false;
            postfix.push_back(lookUpElementValue(element, String((name++)->c_str())));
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
            if (operators.empty())
                return false;
            operators.pop_back();
            break;
        default:
            if (operatorPrecedence(token) == 0)
                return false;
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
        if (operators.back() == '(')
            return false;
        postfix.emplace_back(operators.back());
        operators.pop_back();
    }
    return true;
}

CalculationValue evaluatePostfix(std::deque<CalculationValue>& postfix)
{
    std::vector<CalculationValue> stack;
    while (!postfix.empty()) {
        CalculationValue item = std::move(postfix.front());
        postfix.pop_front();
        if (!item.isOperator()) {
            stack.push_back(std::move(item));
            continue;
        }
        if (stack.size() < 2) {
            postfix.clear();
            return CalculationValue();
        }
        CalculationValue right = std::move(stack.back());
        stack.pop_back();
        CalculationValue left = std::move(stack.back());
        stack.pop_back();
        switch (item.getOperator()) {
        case '+':
            stack.push_back(right.add(left));
            break;
        case '*':
            stack.push_back(right.multiply(left));
            break;
        case '-':
            stack.push_back(left.subtract(right));
            break;
        case '/':
            stack.push_back(left.divide(right));
            break;
        case '%':
            stack.push_back(left.modulo(right));
            break;
        case '^':
            stack.push_back(left.power(right));
            break;
        default:
            stack.emplace_back();
            break;
        }
    }
    return stack.empty() ? CalculationValue() : stack.back();
}

CalculationValue lookUpElementValue(ComponentElem* element, const String& name)
{
    if (!element)
        return CalculationValue();
    std::vector<String> pieces;
    name.split(String("."), pieces, true);
    if (pieces.size() < 2)
        return keywordValue(element, name);
    std::vector<std::uint64_t> indices;
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        Parsed<std::uint64_t> index = parseUInt64(pieces[i]);
        if (index.valid)
            indices.push_back(index.value);
    }
    if (pieces[0] == "parameter")
        return parameterValue(element, pieces[1], indices);
    if (pieces[0] == "property")
        return lookUpPropertyValue(element, pieces[1], indices);
    return CalculationValue();
}

CalculationValue lookUpPropertyValue(ComponentElem* element, const String& reference,
                                     const std::vector<std::uint64_t>& indices)
{
    auto* memo = dynamic_cast<PropertyMemo*>(element);
    if (!memo)
        return CalculationValue();
    Property* property = memo->findProperty(PropertyName::parse(reference));
    if (!property)
        return CalculationValue();
    bool hasValueList = property->isMultiValue();
    std::size_t count = property->getValueCount();
    std::uint64_t position = 0;
    if (hasValueList && !indices.empty() && indices[0] <= count && indices[0] >= 1)
        position = indices[0] - 1;
    if (hasValueList && position >= count)
        return CalculationValue();
    return CalculationValue(property->getValue(position).getValue());
}

}  // namespace migration
}  // namespace orvanta
