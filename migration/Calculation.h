#pragma once

// A parameter calculation bound to an element: validated for the parameter
// panel, its failed validation reported in an error alert, and evaluated over
// the element for the pairing application. Evaluation reads the text into a
// shape, turns the shape into postfix order while looking every name up on
// the element, then computes with a value stack.

#include "CalculationParse.h"
#include "CalculationValue.h"
#include "foundation/String.h"

#include <cstdint>
#include <deque>
#include <set>
#include <vector>

namespace orvanta {

class ComponentElem;

namespace migration {

/// An expression text and the element whose values its names read.
class Calculation {
public:
    /// The calculation of expression over element (not owned; null for
    /// validation only). No error kind yet (-1) and no offending word.
    Calculation(const String& expression, ComponentElem* element);
    /// Releases the two texts.
    ~Calculation();

    /// Answers the value of the expression over the element; undefined when
    /// there is no element or the text cannot be read. Exceptions of a
    /// property's value pass through.
    CalculationValue evaluate() const;
    /// Answers true when the text is read in full and every name begins with
    /// a keyword; on false sets the error kind (0 unreadable, 1 unknown word)
    /// and the offending word. An exception answers false and sets nothing.
    bool validate();
    /// Shows the error alert of the last failed validate, the noun in place of
    /// "$2"; shows nothing for an error kind other than 0 and 1.
    void reportError(const String& noun) const;

    /// Answers the error kind: -1 none yet, 0 unreadable, 1 unknown word.
    std::int32_t getErrorKind() const { return errorKind; }
    /// Answers the text the error alert quotes.
    const String& getOffendingWord() const { return offendingWord; }

private:
    ComponentElem* element;
    String expression;
    std::int32_t errorKind = -1;
    String offendingWord;
};

/// Answers the words a name of a valid calculation may begin with.
const std::set<String>& calculationKeywords();
/// Answers the precedence of an operator: 5 for "^", 3 for "*", "/" and "%",
/// 2 for "+" and "-", 0 for anything else.
std::int32_t operatorPrecedence(char operatorChar);
/// Fills postfix with the operands and operators of parse in postfix order
/// (all operators grouping from the left), each name looked up on element
/// in text order. Answers false for a shape that does not match its lists
/// or has unbalanced parentheses.
bool resolveOperands(const CalculationParse& parse, ComponentElem* element, std::deque<CalculationValue>& postfix);
/// Computes a postfix sequence, consuming it; undefined when an operator
/// lacks its operands or nothing is left.
CalculationValue evaluatePostfix(std::deque<CalculationValue>& postfix);
/// Answers the value a name reads from element: a keyword, or the dotted
/// parameter or property reference with its indices; undefined when it does
/// not apply.
CalculationValue lookUpElementValue(ComponentElem* element, const String& name);
/// Answers the value of the property "group::name" (or "name") of element at
/// the first index (counted from 1; 0 and indices past the count read the
/// first); undefined without the property or past the end of its list.
CalculationValue lookUpPropertyValue(ComponentElem* element, const String& reference,
                                     const std::vector<std::uint64_t>& indices);

}  // namespace migration
}  // namespace orvanta
