// Parameters and their value forms: addressing and growing the grid,
// reshaping, text forms, Settings in and out, comparing, copying and taking
// over a part's changed defaults.

#include "foundation/TracedException.h"
#include "parameters/AngleParameter.h"
#include "parameters/BooleanParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/Int32Setting.h"
#include "parameters/LengthParameter.h"
#include "parameters/LongParameter.h"
#include "parameters/PenParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/RealSetting.h"
#include "parameters/SeparatorParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/SwitchParameter.h"
#include "parameters/TitleParameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace parametertest {

namespace {

using orvanta::IntegerParameter;
using orvanta::Parameter;
using orvanta::RealParameter;
using orvanta::String;
using orvanta::TracedException;

// Every is not a real row: RowsThatAreNoAddressThrowInsteadOfGrowing expects each read and write
// taking it to throw.
constexpr std::uint64_t Every = Parameter::Every;

// An array of rows × columns reals holding cells in row order.
RealParameter realGrid(std::uint64_t columns, std::vector<double> cells)
{
    // The arguments are name, description, flags, columns, index and the array switch, as the
    // constructor test shows; setValues then makes cells / columns rows.
    RealParameter grid(String("grid"), String(), 0, columns, 0, true);
    grid.setValues(std::move(cells), columns);
    return grid;
}

// Expects the call to throw "out_of_range" "Parameter::getValueIndex".
template <class Call>
void expectOutOfRange(Call call)
{
    // A missing throw is reported by ADD_FAILURE; an exception of another type escapes to gtest
    // and fails the test there.
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const TracedException& e) {
        EXPECT_EQ(e.getType(), "out_of_range");
        EXPECT_EQ(e.getMessage(), "Parameter::getValueIndex");
    }
}

TEST(Parameter, ConstructorsSetTheColumnsFromTheCountAndTheArraySwitch)
{
    const struct {
        std::uint64_t columns;
        bool array;
        std::uint64_t expected;
    } cases[] = {{0, false, 0}, {1, false, 0}, {0, true, 1}, {1, true, 1}, {3, false, 3}, {3, true, 3}};
    // Columns 0 or 1 without the switch give a single value with one column, the switch alone
    // gives a one-column array, and three columns make an array either way; a new parameter has
    // zero rows.
    for (const auto& c : cases) {
        const RealParameter parameter(String("p"), String("d"), 4, c.columns, 2, c.array);
        EXPECT_EQ(parameter.isArray(), c.expected != 0) << c.columns << c.array;
        EXPECT_EQ(parameter.getColumnCount(), c.expected == 0 ? 1u : c.expected);
        EXPECT_EQ(parameter.getRowCount(), 0u);
        EXPECT_EQ(parameter.getFlags(), 4);
        EXPECT_EQ(parameter.getIndex(), 2);
    }
}

TEST(Parameter, ASingleValueIsOneCellAndGrowsOnlyThroughColumns)
{
    IntegerParameter single(String("n"), std::int16_t(7));
    // A single value has only cell (0, 0): both neighbours throw, and rows can be neither added
    // nor set.
    expectOutOfRange([&] { single.getValue(0, 1); });
    expectOutOfRange([&] { single.getValue(1, 0); });
    EXPECT_FALSE(single.addRows(1));
    EXPECT_FALSE(single.setRowCount(2));
    EXPECT_EQ(single.getRowCount(), 1u);

    IntegerParameter widened = single;
    // Writing column 1 turns the single value into a one-row array of two columns, {7, 9}; writing
    // row 1 still throws.
    widened.setFromSetting(orvanta::Int32Setting(9), 0, 1);
    EXPECT_TRUE(widened.isArray());
    EXPECT_EQ(widened.getValues(), (std::vector<std::int16_t>{7, 9}));
    expectOutOfRange([&] { IntegerParameter(single).setFromSetting(orvanta::Int32Setting(9), 1, 0); });

    IntegerParameter arrayed = single;
    // setArray(true) on a single value adds a second column holding 0.
    arrayed.setArray(true);
    EXPECT_EQ(arrayed.getValues(), (std::vector<std::int16_t>{7, 0}));
    EXPECT_EQ(arrayed.getColumnCount(), 2u);
}

TEST(Parameter, AnArrayGrowsByRowsAndNeverByColumns)
{
    RealParameter grid = realGrid(2, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(grid.getRowCount(), 3u);
    // A non-const read past the last row grows the array to 5 + 1 = 6 rows of zeros, while a
    // column past the end throws.
    EXPECT_EQ(grid.getValue(5, 0), 0.0);
    EXPECT_EQ(grid.getRowCount(), 6u);
    expectOutOfRange([&] { grid.getValue(0, 2); });
    const RealParameter& fixed = grid;
    expectOutOfRange([&] { fixed.getValue(6, 0); });  // a read-only parameter cannot grow

    RealParameter narrowed = realGrid(2, {1, 2, 3, 4, 5, 6});
    // Zero columns makes it a non-array that keeps the first cell of each row.
    EXPECT_TRUE(narrowed.setColumnCount(0));
    EXPECT_FALSE(narrowed.isArray());
    EXPECT_EQ(narrowed.getValues(), (std::vector<double>{1, 3, 5}));

    RealParameter off = realGrid(2, {1, 2, 3, 4, 5, 6});
    // Switching the array off keeps only the first cell and one row.
    off.setArray(false);
    EXPECT_EQ(off.getValues(), (std::vector<double>{1}));
    EXPECT_EQ(off.getRowCount(), 1u);

    RealParameter wider = realGrid(2, {1, 2, 3, 4});
    // The new column is 0 at the end of each row.
    wider.addColumns(1);
    EXPECT_EQ(wider.getValues(), (std::vector<double>{1, 2, 0, 3, 4, 0}));
    // Cutting to one row keeps the first row's three cells.
    EXPECT_TRUE(wider.setRowCount(1));
    EXPECT_EQ(wider.getValues(), (std::vector<double>{1, 2, 0}));
    EXPECT_TRUE(wider.setRowCount(0));  // at least one row
    EXPECT_EQ(wider.getRowCount(), 1u);
}

TEST(Parameter, RowsThatAreNoAddressThrowInsteadOfGrowing)
{
    // The largest signed 32-bit value, rows past it and Every are refused by reads and writes
    // alike, and the grid stays 2 × 1.
    const std::uint64_t beyond = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    for (const std::uint64_t row : {Every, beyond, beyond + 5, std::numeric_limits<std::uint64_t>::max()}) {
        SCOPED_TRACE(row);
        RealParameter grid = realGrid(1, {1, 2});
        expectOutOfRange([&] { grid.getValue(row, 0); });
        EXPECT_FALSE(grid.hasValueAt(row, 0));
        expectOutOfRange([&] { grid.setFromSetting(orvanta::RealSetting(1.0), row, 0); });
        expectOutOfRange([&] { grid.setFromSetting(orvanta::RealSetting(1.0), 0, row); });
        EXPECT_EQ(grid.getRowCount(), 2u);
        EXPECT_EQ(grid.getColumnCount(), 1u);
    }
}

TEST(Parameter, TextFormsReadEachOthersOutput)
{
    // Each class reads text its own way: "40000" wraps to the short −25536, text with no number
    // gives 0, reals print six significant digits, and a boolean is false only for "0", so "false"
    // and "" both read true.
    const struct {
        const char* name;
        std::unique_ptr<Parameter> parameter;
        const char* text;
        const char* expected;
    } cases[] = {
        {"short", std::make_unique<IntegerParameter>(String("s"), std::int16_t(0)), "40000", "-25536"},
        {"short, no number", std::make_unique<IntegerParameter>(String("s"), std::int16_t(3)), "abc", "0"},
        {"long", std::make_unique<orvanta::LongParameter>(String("l"), 0), "-70000", "-70000"},
        {"real, six digits", std::make_unique<RealParameter>(String("r"), 0.0), "1234567", "1.23457e+06"},
        {"real", std::make_unique<RealParameter>(String("r"), 0.0), "0.25", "0.25"},
        {"boolean false", std::make_unique<orvanta::BooleanParameter>(String("b"), true), "0", "0"},
        {"boolean, the word false", std::make_unique<orvanta::BooleanParameter>(String("b"), false), "false", "1"},
        {"boolean, empty", std::make_unique<orvanta::BooleanParameter>(String("b"), false), "", "1"},
        {"text", std::make_unique<orvanta::StringParameter>(String("t"), String()), "Oak \xc3\xa9", "Oak \xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.parameter->setText(String(c.text), 0, 0);
        EXPECT_EQ(c.parameter->getText(0, 0), c.expected);
    }
}

TEST(Parameter, RealsIgnoreNaNThroughSetValueAndStoreItThroughStoreValue)
{
    RealParameter real(String("r"), 2.0);
    for (const double odd : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        // setValue ignores NaN and infinity, leaving 2.0, while storeValue writes NaN as given.
        real.setValue(odd);
        EXPECT_EQ(real.getValue(), 2.0);
    }
    real.storeValue(std::nan(""));
    EXPECT_TRUE(std::isnan(real.getValue()));
    // NaN never compares equal, so the parameter neither equals its own copy nor fails to differ
    // from itself.
    EXPECT_FALSE(real.equals(RealParameter(real)));
    EXPECT_TRUE(real.differs(real));
}

TEST(Parameter, EqualityNeedsTypeFormCountsAndValues)
{
    const orvanta::LengthParameter length(String("x"), 1.0);
    const orvanta::AngleParameter angle(String("x"), 1.0);
    const IntegerParameter integer(String("x"), std::int16_t(1));
    const orvanta::LongParameter longer(String("x"), 1);
    // equals needs the same class even for equal values and ignores names: lengths named "x" and
    // "other name" are equal, as are titles named "a" and "b".
    const struct {
        const char* name;
        const Parameter& first;
        const Parameter& second;
        bool equal;
    } cases[] = {
        {"length and angle", length, angle, false},
        {"long and integer", longer, integer, false},
        {"same values", length, orvanta::LengthParameter(String("other name"), 1.0), true},
        {"title and separator", orvanta::TitleParameter(String("t")), orvanta::SeparatorParameter(String("t")), false},
        {"two titles", orvanta::TitleParameter(String("a")), orvanta::TitleParameter(String("b")), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first.equals(c.second), c.equal) << c.name;
        EXPECT_EQ(c.second.equals(c.first), c.equal) << c.name;
    }
    IntegerParameter target(String("x"), std::int16_t(5));
    // assign across classes is refused even with both switches on, and the value stays 5.
    EXPECT_FALSE(target.assign(longer, true, true));
    EXPECT_EQ(target.getValue(), 5);
}

TEST(Parameter, AssignTakesShapeAndValuesWhenAllowed)
{
    const RealParameter source = realGrid(2, {1, 2, 3, 4, 5, 6});
    // The two switches let assign change the target's row count and column count; the source is 3
    // rows × 2 columns, so a 1-row target needs rows, a 3-column target needs columns, and a
    // 1-column, 3-row target needs both.
    const struct {
        const char* name;
        RealParameter target;
        bool rows;
        bool columns;
        bool taken;
    } cases[] = {
        {"same shape", realGrid(2, {0, 0, 0, 0, 0, 0}), false, false, true},
        {"rows differ, not allowed", realGrid(2, {0, 0}), false, true, false},
        {"rows differ, allowed", realGrid(2, {0, 0}), true, false, true},
        {"columns differ, not allowed", realGrid(3, {0, 0, 0, 0, 0, 0, 0, 0, 0}), true, false, false},
        {"columns differ, allowed", realGrid(1, {0, 0, 0}), true, true, true},
        {"a single value becomes an array through its columns", RealParameter(String("s"), 0.0), true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RealParameter target = c.target;
        EXPECT_EQ(target.assign(source, c.rows, c.columns), c.taken);
        if (c.taken)
            EXPECT_TRUE(target.equals(source));
        else
            EXPECT_TRUE(target.equals(c.target)) << "a refusal changes nothing";
    }
    // One column gives a single value no way to grow rows: refused, unchanged.
    RealParameter single(String("s"), 7.0);
    EXPECT_FALSE(single.assign(realGrid(1, {1, 2, 3}), true, true));
    EXPECT_FALSE(single.isArray());
    EXPECT_EQ(single.getValues(), (std::vector<double>{7}));
}

TEST(Parameter, ApplyChangesTakesTheCellsWhoseDefaultChanged)
{
    // A cell takes the new default where it differs from the old default or the old has no cell
    // there; elsewhere the current value stays. In the third case cell 0 (1 = 1) keeps 1, cell 1
    // (5 = 5) keeps 9 and cell 2, absent from the old, takes 6. In the first, cell 1 changed from
    // 1 to 5, so 5 replaces 2.
    const struct {
        std::vector<double> current;
        std::vector<double> oldDefault;
        std::vector<double> newDefault;
        std::vector<double> expected;
    } cases[] = {
        {{1, 2}, {1, 1}, {1, 5, 6}, {1, 5, 6}},
        {{1, 9}, {1, 1}, {1, 5, 6}, {1, 5, 6}},
        {{1, 9}, {1, 5}, {1, 5, 6}, {1, 9, 6}},
        {{1, 9, 7}, {1, 5}, {1, 5}, {1, 9, 7}},  // cells outside the new default stay
    };
    for (const auto& c : cases) {
        // Each parameter is a one-row array with as many columns as values.
        RealParameter current(String("row"), String(), 0, c.current.size(), 0, true);
        current.setValues(c.current, c.current.size());
        RealParameter old(String("row"), String(), 0, c.oldDefault.size(), 0, true);
        old.setValues(c.oldDefault, c.oldDefault.size());
        RealParameter fresh(String("row"), String(), 0, c.newDefault.size(), 0, true);
        fresh.setValues(c.newDefault, c.newDefault.size());
        current.applyChanges(fresh, old);
        EXPECT_EQ(current.getValues(), c.expected);
    }
    // Another type in the new default: nothing; another type in the old: the new is taken.
    RealParameter current(String("x"), 3.0);
    current.applyChanges(orvanta::LengthParameter(String("x"), 4.0), RealParameter(String("x"), 3.0));
    EXPECT_EQ(current.getValue(), 3.0);
    current.applyChanges(RealParameter(String("x"), 4.0), orvanta::LengthParameter(String("x"), 3.0));
    EXPECT_EQ(current.getValue(), 4.0);
    // A single value whose new default is an array takes the array whole.
    RealParameter single(String("x"), 3.0);
    // A single value whose new default is an array takes the array whole.
    single.applyChanges(realGrid(1, {4, 5}), RealParameter(String("x"), 3.0));
    EXPECT_EQ(single.getValues(), (std::vector<double>{4, 5}));
}

TEST(Parameter, MakeSettingGivesTheCellOrTheDefault)
{
    RealParameter grid = realGrid(2, {1, 2, 3, 4});
    double value = -1;
    // Cell (1, 1) is index 1 × 2 + 1 = 3 in row order, value 4.
    grid.makeSetting(1, 1)->getReal(value);
    EXPECT_EQ(value, 4.0);
    grid.makeSetting(0, 5)->getReal(value);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(grid.getColumnCount(), 2u) << "a column past the end changes nothing";
    grid.makeSetting(3, 0)->getReal(value);
    EXPECT_EQ(grid.getRowCount(), 4u) << "a row past the end grows the array";
    // A title reports one row but makes no setting.
    EXPECT_EQ(orvanta::TitleParameter(String("t")).getRowCount(), 1u);
    EXPECT_EQ(orvanta::TitleParameter(String("t")).makeSetting(0, 0), nullptr);
}

TEST(Parameter, EachClassMakesTheSettingOfItsKindInTheModifiedState)
{
    const struct {
        std::unique_ptr<Parameter> parameter;
        std::int32_t kind;
    } cases[] = {
        {std::make_unique<orvanta::BooleanParameter>(String("b"), true), 3},
        {std::make_unique<orvanta::SwitchParameter>(String("s"), true), 3},
        {std::make_unique<IntegerParameter>(String("i"), std::int16_t(2)), 6},
        {std::make_unique<orvanta::PenParameter>(String("p"), std::int16_t(2)), 6},
        {std::make_unique<orvanta::LongParameter>(String("l"), 2), 6},
        {std::make_unique<RealParameter>(String("r"), 2.0), 9},
        {std::make_unique<orvanta::AngleParameter>(String("a"), 2.0), 9},
        {std::make_unique<orvanta::LengthParameter>(String("x"), 2.0), 8},
        {std::make_unique<orvanta::StringParameter>(String("t"), String("2")), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter->getName().cStr());
        // Booleans and switches share a kind, as do shorts, pens and longs, and reals and angles;
        // lengths and texts each have their own, and every setting starts in state 2 with
        // non-empty text.
        const std::unique_ptr<orvanta::Setting> setting = c.parameter->makeSetting(0, 0);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->getKind(), c.kind);
        EXPECT_EQ(setting->getState(), 2);
        String text;
        EXPECT_EQ(setting->getText(text).isEmpty(), false);
    }
}

TEST(Parameter, ClearKeepsTheCountsAndATitleLosesItsTexts)
{
    RealParameter grid = realGrid(2, {1, 2, 3, 4});
    // clear sets each cell to 0 but keeps 2 × 2; a title also loses its name and description,
    // while a separator keeps its name.
    grid.clear();
    EXPECT_EQ(grid.getValues(), (std::vector<double>(4, 0.0)));
    orvanta::TitleParameter title(String("Geometry"), String("Sizes"), 0, 0, 0, false);
    title.clear();
    EXPECT_TRUE(title.getName().isEmpty());
    EXPECT_TRUE(title.getDescription().isEmpty());
    orvanta::SeparatorParameter separator(String("line"));
    separator.clear();
    EXPECT_EQ(separator.getName(), "line");
}

}  // namespace

}  // namespace parametertest
