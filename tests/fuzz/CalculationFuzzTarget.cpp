// Feeds arbitrary bytes to the calculation reader as an expression text: it
// is read, validated, and its shape turned into postfix order and computed
// without an element. Any input must leave the process running, and a text
// that was read must give a shape that matches its operand lists.

#include "Calculation.h"
#include "CalculationParse.h"

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 16;

void checkShape(const migration::CalculationParse& parse)
{
    std::size_t names = 0;
    std::size_t numbers = 0;
    std::size_t texts = 0;
    long depth = 0;
    for (char token : parse.shape) {
        names += token == '#';
        numbers += token == ':';
        texts += token == '$';
        depth += token == '(' ? 1 : token == ')' ? -1 : 0;
        if (depth < 0 || depth > migration::MaxCalculationNesting)
            std::abort();
    }
    if (depth != 0 || names != parse.names.size() || numbers != parse.numbers.size() || texts != parse.texts.size())
        std::abort();
}

void readCalculation(const std::uint8_t* data, std::size_t size)
{
    // The text ends at the first NUL, as a String would take it.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
    String text(bytes.c_str());

    migration::CalculationParse parse;
    if (migration::parseCalculation(parse, text)) {
        checkShape(parse);
        std::deque<migration::CalculationValue> postfix;
        if (!migration::resolveOperands(parse, nullptr, postfix))
            std::abort();
        migration::evaluatePostfix(postfix).toText();
    } else if (parse.errorPosition > bytes.size()) {
        std::abort();
    }
    migration::Calculation calculation(text, nullptr);
    calculation.validate();
    calculation.evaluate();
}

}  // namespace

std::vector<std::string> fuzzStressInputs()
{
    std::vector<std::string> inputs;
    inputs.push_back(std::string(100000, '('));
    inputs.push_back(std::string(256, '(') + "1" + std::string(256, ')'));
    inputs.push_back(std::string(257, '(') + "1" + std::string(257, ')'));
    std::string chain = "1";
    for (int i = 0; i < 20000; ++i)
        chain += i % 2 ? "^2" : "+parameter(\"A\")[1][2]";
    inputs.push_back(chain);
    inputs.push_back("\"" + std::string(100000, 'x') + "\"");
    inputs.push_back("property(\"" + std::string(100000, ')') + "\")");
    inputs.push_back(std::string(100000, '-') + "1");
    return inputs;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The keyword set is made once and kept until unloading: make it before
    // counting what an input takes.
    static const bool keywordsMade = !migration::calculationKeywords().empty();
    if (size <= maxInput && keywordsMade)
        expectNoHostMemoryLost(readCalculation, data, size);
    return 0;
}
