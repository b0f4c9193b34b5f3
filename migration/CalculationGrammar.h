#pragma once

// The grammar of parameter calculations: numbers, quoted texts, element
// values named by keywords, parameter and property references, the
// operators + - * / ^ % and groups. Reading only checks the text and gives
// its shape; precedence is applied by the evaluation.

#include <boost/spirit/include/qi.hpp>

#include <string>
#include <vector>

namespace orvanta {
namespace migration {

/// The bytes read: unsigned, so that UTF-8 bytes reach the character classes
/// as values of an unsigned char.
using CalculationIterator = const unsigned char*;
/// The white space skipped between tokens: the C library's isspace in the C
/// locale, as a set, so that bytes from 0x80 are simply not space.
using CalculationSkipper = boost::spirit::qi::char_set<boost::spirit::char_encoding::standard, false, false>;

/// The Spirit Qi grammar over the bytes of a calculation text; its attribute
/// is the shape, and it appends the operands to the lists it was made over.
class CalculationGrammar : public boost::spirit::qi::grammar<CalculationIterator, std::string(), CalculationSkipper> {
public:
    /// Builds the rules over the three lists (not owned).
    CalculationGrammar(std::vector<std::string>& names, std::vector<double>& numbers, std::vector<std::string>& texts);

    /// Answers whether a group was refused for passing MaxCalculationNesting.
    bool isTooDeep() const { return tooDeep; }
    /// Answers the opening parenthesis of the first refused group.
    CalculationIterator getTooDeepPosition() const { return tooDeepPosition; }

private:
    // Answers whether a group opened at depth may be read; notes the first
    // parenthesis refused.
    bool admitGroup(CalculationIterator opening, int depth);

    template <typename Signature>
    using SkippingRule = boost::spirit::qi::rule<CalculationIterator, Signature, CalculationSkipper>;
    using PlainRule = boost::spirit::qi::rule<CalculationIterator, std::string()>;

    // Rules that pass the depth of open groups down carry it as their
    // inherited attribute.
    SkippingRule<std::string()> start;
    SkippingRule<std::string(int)> expression;
    SkippingRule<std::string()> additionOperator;
    SkippingRule<std::string(int)> term;
    SkippingRule<std::string()> multiplicationOperator;
    SkippingRule<std::string(int)> factor;
    SkippingRule<std::string(int)> group;
    PlainRule quotedText;
    SkippingRule<double()> number;
    SkippingRule<std::string()> name;
    SkippingRule<std::string()> sourceKeyword;
    PlainRule bracketedName;
    SkippingRule<std::string()> index;
    PlainRule word;

    bool tooDeep = false;
    CalculationIterator tooDeepPosition = nullptr;
};

}  // namespace migration
}  // namespace orvanta
