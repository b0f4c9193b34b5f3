// Calculation rows: reading a calculation text, and evaluating a read one
// over an element whose values are held in memory, for expressions from one
// operator to twenty; reading texts of growing length shows it linear.
#include "BenchSize.h"

#include "Calculation.h"
#include "CalculationParse.h"
#include "host/api/PropertyRecords.h"
#include "elements/ComponentElem.h"
#include "elements/Property.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyTemplate.h"
#include "elements/PropertyValue.h"
#include "parameters/RealParameter.h"
#include "parameters/StringSetting.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

namespace {

using namespace orvanta;

/// A placed object whose sizes, parameters and properties are held here, so
/// that the rows time the calculation and not the host.
class BenchElement : public ComponentElem, public PropertyMemo {
public:
    // Builds the values the lookups read: parameter A at 1.5, a three-row parameter R, and the
    // single-value string property "Name" holding the text "4".
    BenchElement() : ComponentElem(ElementLink(element_id(1)), ComponentLink())
    {
        ParameterMemo::setLoaded(true);
        append(std::make_unique<RealParameter>(String("A"), 1.5));
        // R is the parameter that "parameter(\"R\")[2]" in the 20-operator expression indexes, and
        // that the "parameter.R.2" lookup row reads.
        auto rows = std::make_unique<RealParameter>(String("R"), String(), 0, 1, 0, true);
        rows->setRowCount(3);
        // Rows 0, 1 and 2 get the values 1, 2 and 3 (row + 1), all in column 0.
        for (std::uint64_t row = 0; row < 3; ++row)
            rows->setValue(static_cast<double>(row + 1), row, 0);
        append(std::move(rows));
        API::PropertyDefinition record;
        record.name = "Name";
        record.collectionType = PropertyTemplate::SingleValue;
        record.valueType = API::VariantString;
        // "Name" is read by property("Name") in the 10- and 20-operator expressions and by the
        // "property.Name" lookup row.
        setProperty(Property(std::make_shared<PropertyTemplate>(record), PropertyValue(StringSetting(String("4")))));
    }
    BenchElement(const BenchElement& other) = default;

    // The defaulted copy constructor copies the host record with the rest of the element.
    Element* clone() const override { return new BenchElement(*this); }
    std::unique_ptr<API::Element> makeHostElement() const override { return std::make_unique<API::Element>(record); }
    // No host memo: the mask is set to 0 and the result is null.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override
    {
        mask = 0;
        return nullptr;
    }
    const API::Element& getHostRecord() const override { return record; }
    API::Element& editHostRecord() override { return record; }
    // Extents, height and bottom elevation are fixed, so size lookups answer constants held here.
    double getExtentX() const override { return 0.9; }
    double getExtentY() const override { return 0.6; }
    double getHeight() const override { return 2.1; }
    double getBottomElevation(bool) const override { return 0.5; }

private:
    // Value-initialised; makeHostElement copies it, and getHostRecord and editHostRecord hand it
    // out.
    API::Element record{};
};

// The expressions by their number of operators.
const char* expressionOf(std::int64_t operators)
{
    // Only 1, 5 and 10 have texts of their own; any other count, such as 20, gets the longest
    // text, which extends the 10-operator one.
    switch (operators) {
    case 1:
        return "A*2";
    case 5:
        return "width*1000 + parameter(\"A\") - height/3 ^ 2";
    case 10:
        return "(width + depth) * 2 - height / 3 + level ^ 2 % 7 - parameter(\"A\") * 4 + property(\"Name\")";
    default:
        return "(width + depth) * 2 - height / 3 + level ^ 2 % 7 - parameter(\"A\") * 4 + property(\"Name\") - "
               "parameter(\"R\")[2] * (depth + 1.5) / (height - 0.1) + width ^ 0.5 - level % 3 * property(\"Name\")";
    }
}

// The same operators over numbers only: the evaluation without lookups.
std::string numbersOnly(std::int64_t operators)
{
    // The operators cycle through + * - / ^ % in that order; for example, 3 gives "1.5+ 2.5* 2.5-
    // 2.5".
    std::string text = "1.5";
    for (std::int64_t i = 0; i < operators; ++i)
        text += "+*-/^%"[i % 6] + std::string(" 2.5");
    return text;
}

// Each iteration builds a fresh CalculationParse, so its construction counts in the time along
// with the reading.
void readCalculation(benchmark::State& state, const std::string& text)
{
    const String expression(text.c_str());
    for (auto _ : state) {
        migration::CalculationParse parse;
        benchmark::DoNotOptimize(migration::parseCalculation(parse, expression));
    }
}

// The text is read once, before the loop. Each iteration then resolves the operands against the
// element into a fresh postfix deque and evaluates it, so only resolving and evaluating are timed.
void evaluateRead(benchmark::State& state, const std::string& text)
{
    BenchElement element;
    migration::CalculationParse parse;
    if (!migration::parseCalculation(parse, String(text.c_str()))) {
        state.SkipWithError("unreadable expression");
        return;
    }
    for (auto _ : state) {
        std::deque<migration::CalculationValue> postfix;
        migration::resolveOperands(parse, &element, postfix);
        benchmark::DoNotOptimize(migration::evaluatePostfix(postfix));
    }
}

// Times a single lookup of a value by a dotted name such as "parameter.R.2".
void lookUp(benchmark::State& state, const char* name)
{
    BenchElement element;
    const String text(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(migration::lookUpElementValue(&element, text));
}

// The text grows in whole 26-character steps until it holds at least range(0) characters, so it
// can run past the argument by up to 25. For example, 100 gives 5 + 4 × 26 = 109 characters. The
// complexity N and the bytes counter use the argument, not the real length.
void readLength(benchmark::State& state)
{
    std::string text = "width";
    while (static_cast<std::int64_t>(text.size()) < state.range(0))
        text += " + parameter(\"A\")[2] * 3.5";
    const String expression(text.c_str());
    for (auto _ : state) {
        migration::CalculationParse parse;
        benchmark::DoNotOptimize(migration::parseCalculation(parse, expression));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

// Each operator count gets three rows: reading, evaluating, and evaluating the numbers-only text.
// A tiny run uses only 10.
ORVANTA_BENCH_ROWS(registerCalculationRows)
{
    for (auto operators : orvanta::bench::sizes({1, 5, 10, 20}, 10)) {
        const std::string text = expressionOf(operators);
        // Gives suffixes such as "/5ops".
        std::string suffix(1, '/');
        suffix += std::to_string(operators) + "ops";
        // RegisterBenchmark's extra arguments are stored with the row, so the row keeps its own
        // text after this loop variable is gone.
        benchmark::RegisterBenchmark(("Calculation/read" + suffix).c_str(), readCalculation, text);
        benchmark::RegisterBenchmark(("Calculation/evaluate" + suffix).c_str(), evaluateRead, text);
        benchmark::RegisterBenchmark(("Calculation/evaluate/numbers" + suffix).c_str(), evaluateRead,
                                     numbersOnly(operators));
    }
    // The lookups the evaluation rows include, one by one.
    for (const char* name : {"width", "parameter.A", "parameter.R.2", "property.Name"})
        benchmark::RegisterBenchmark((std::string("Calculation/lookUp/") + name).c_str(), lookUp, name);
    // In a tiny run only the 100-character row is registered.
    for (auto length : orvanta::bench::sizes({100, 1'000, 10'000, 100'000, 1'000'000}, 100))
        benchmark::RegisterBenchmark("Calculation/read/length", readLength)->Arg(length);
}
