#pragma once

// The result of reading one calculation text: its shape (operand markers,
// operators and parentheses in text order) and the operands themselves.

#include "foundation/String.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {
namespace migration {

/// What reading a calculation text gives; filled once, for one text.
struct CalculationParse {
    /// One character per token in text order: "#" a name, ":" a number, "$"
    /// a text, an operator character, "(" or ")".
    std::string shape;
    /// When reading fails, the byte offset where it stopped.
    std::uint64_t errorPosition = 0;
    /// The names in text order, one per "#" (UTF-8).
    std::vector<std::string> names;
    /// The numbers in text order, one per ":".
    std::vector<double> numbers;
    /// The quoted texts without their quotes in text order, one per "$" (UTF-8).
    std::vector<std::string> texts;
};

/// The deepest nesting of groups a calculation text may have; deeper texts
/// are refused so that reading one cannot exhaust the stack.
constexpr int MaxCalculationNesting = 256;

/// Reads text into parse with a new CalculationGrammar; answers true when the
/// whole text is read. On false, errorPosition is where reading stopped (the
/// opening parenthesis that passed MaxCalculationNesting for a text nested too
/// deeply); the lists may then hold operands of the readable beginning.
bool parseCalculation(CalculationParse& parse, const String& text);

}  // namespace migration
}  // namespace orvanta
