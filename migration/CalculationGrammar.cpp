/*
 * Defines the Boost Spirit grammar that reads a calculation text, and parseCalculation, which runs
 * it. While matching, semantic actions build a flat shape string with one character per token (a
 * colon for a number, a dollar for quoted text, a hash for a name, plus operators and
 * parentheses). They also push each number, text and name, in text order, onto the vectors the
 * constructor was given. The rules only check syntax; precedence is applied later by
 * resolveOperands. The nesting depth is passed down as an inherited argument, and admitGroup
 * refuses groups past MaxCalculationNesting and remembers where the first refusal happened.
 */
#include "CalculationGrammar.h"

#include "CalculationParse.h"

#include <boost/phoenix/bind/bind_member_function.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/stl/container.hpp>

#include <cstring>

namespace orvanta {
namespace migration {

namespace qi = boost::spirit::qi;
namespace phx = boost::phoenix;

CalculationGrammar::CalculationGrammar(std::vector<std::string>& names, std::vector<double>& numbers,
                                       std::vector<std::string>& texts)
    : CalculationGrammar::base_type(start)
{
    using qi::_1;
    using qi::_pass;
    using qi::_r1;
    using qi::_val;

    start %= expression(0);
    expression = term(_r1)[_val += _1] >> *(additionOperator[_val += _1] >> term(_r1)[_val += _1]);
    additionOperator = qi::standard::char_("+-")[_val += _1];
    term = factor(_r1)[_val += _1] >> *(multiplicationOperator[_val += _1] >> factor(_r1)[_val += _1]);
    multiplicationOperator = qi::standard::char_("*/^%")[_val += _1];
    factor = quotedText[(phx::push_back(phx::ref(texts), _1), _val += '$')] |
             number[(phx::push_back(phx::ref(numbers), _1), _val += ':')] | group(_r1)[_val += _1] |
             name[(phx::push_back(phx::ref(names), _1), _val += '#')];
    // The raw directive exposes the iterator range of the parenthesis, so admitGroup receives its
    // position; a false _pass fails this group alternative.
    group = qi::raw[qi::standard::char_('(')]
                   [(_pass = phx::bind(&CalculationGrammar::admitGroup, this, phx::begin(_1), _r1), _val += '(')] >>
            expression(_r1 + 1)[_val += _1] >> qi::standard::char_(')')[_val += _1];
    quotedText = qi::lit('"') >> +(qi::standard::char_ - '"')[_val += _1] >> qi::lit('"');
    number = qi::double_;
    // The keyword stays in the attribute when no bracketed name follows; the
    // word form then appends the whole word after it.
    name =
        (sourceKeyword[_val += _1] >> bracketedName[(_val += '.', _val += _1)] >> *(index[(_val += '.', _val += _1)])) |
        word[_val += _1];
    sourceKeyword = qi::standard::string("property")[_val += _1] | qi::standard::string("parameter")[_val += _1];
    bracketedName = qi::lit("(\"") >> +(qi::standard::char_ - qi::lit("\")"))[_val += _1] >> qi::lit("\")");
    // Indices are digits only and are joined to the name with dots: parameter("A")[2][3] yields
    // the name parameter.A.2.3.
    index = qi::lit('[') >> +(qi::standard::char_('0', '9')[_val += _1]) >> qi::lit(']');
    // isalnum in the C locale, as a set: the character classes refuse bytes from 0x80.
    word = +(qi::standard::char_("a-zA-Z0-9_")[_val += _1]);
}

bool CalculationGrammar::admitGroup(CalculationIterator opening, int depth)
{
    if (depth < MaxCalculationNesting)
        return true;
    if (!tooDeep) {
        tooDeep = true;
        tooDeepPosition = opening;
    }
    return false;
}

bool parseCalculation(CalculationParse& parse, const String& text)
{
    try {
        const char* bytes = text.cStr();
        auto begin = reinterpret_cast<CalculationIterator>(bytes);
        CalculationIterator end = begin + std::strlen(bytes);
        CalculationIterator position = begin;
        CalculationGrammar grammar(parse.names, parse.numbers, parse.texts);
        bool read = qi::phrase_parse(position, end, grammar, CalculationSkipper(" \t\n\v\f\r"), parse.shape);
        // The depth refusal is checked first, so the error position names the refused parenthesis
        // even when reading stopped somewhere else.
        if (grammar.isTooDeep()) {
            parse.errorPosition = static_cast<std::uint64_t>(grammar.getTooDeepPosition() - begin);
            return false;
        }
        // Success needs the whole text to be consumed; trailing whitespace is skipped after the
        // parse.
        if (read && position == end)
            return true;
        parse.errorPosition = static_cast<std::uint64_t>(position - begin);
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace migration
}  // namespace orvanta
