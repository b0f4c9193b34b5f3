// Applying a pairing to a switched element: parameter migrations by action
// and source method on stand-in elements, custom values, the opening's sizes
// and the failures that end one parameter only.

#include "CalculationSource.h"
#include "ObjectPairing.h"
#include "ParameterMigration.h"
#include "ParameterMigrationDatabase.h"
#include "ParameterSource.h"
#include "ValueSource.h"

#include "support/InProcessFixture.h"

#include "host/api/PropertyRecords.h"
#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "elements/ComponentElem.h"
#include "elements/Opening.h"
#include "elements/Property.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyTemplate.h"
#include "parameters/LengthParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace migrationtest {

namespace {

using migration::CalculationSource;
using migration::ObjectPairing;
using migration::ParameterMigration;
using migration::ParameterSource;
using migration::Source;
using migration::ValueSource;
using orvanta::Parameter;
using orvanta::String;
using orvanta::StringParameter;
using Action = ParameterMigration::Action;
using Method = Source::Method;
using Grid = std::vector<std::vector<std::string>>;

/// A library-part element of Base whose parameters are held in memory.
template <class Base>
class StandIn : public Base {
public:
    StandIn() : Base(orvanta::ElementLink(orvanta::element_id(API::ObjectType)), orvanta::ComponentLink(1, 4))
    {
        orvanta::ParameterMemo::setLoaded(true);
    }
    // The clone overrides below rely on this copy taking the base parts and the host record
    // together.
    StandIn(const StandIn& other) = default;

    // Each call hands back a new host element copied from the record kept here, so the caller owns
    // it and the record stays as it was.
    std::unique_ptr<API::Element> makeHostElement() const override { return std::make_unique<API::Element>(record); }
    const API::Element& getHostRecord() const override { return record; }
    // Edits go straight to the record, so a later makeHostElement or getHostRecord sees them.
    API::Element& editHostRecord() override { return record; }

private:
    API::Element record{};
};

/// A library-part element.
class StandInElement : public StandIn<orvanta::ComponentElem> {
public:
    // Returns a new heap copy made by the defaulted copy constructor; the caller owns it.
    orvanta::Element* clone() const override { return new StandInElement(*this); }
};

/// An original element, which also has properties.
class StandInOriginal : public StandInElement, public orvanta::PropertyMemo {
public:
    // Copies both bases, so properties set on the original travel with the copy.
    orvanta::Element* clone() const override { return new StandInOriginal(*this); }
};

/// An opening whose sizes are kept here.
class StandInOpening : public StandIn<orvanta::Opening> {
public:
    orvanta::Element* clone() const override { return new StandInOpening(*this); }
    // The opening's sizes are read from and written to the two fields below, which lets the tests
    // inspect them directly after a pairing is applied.
    double getOpeningWidth() const override { return width; }
    double getOpeningHeight() const override { return height; }
    void setWidth(double value) override { width = value; }
    void setHeight(double value) override { height = value; }

    // These defaults, 0.9 and 2.1, are what the opening tests expect to find when no custom length
    // reached the sizes.
    double width = 0.9;
    double height = 2.1;
};

/// A text array of the cells, one inner vector per row.
std::unique_ptr<StringParameter> textArray(const char* name, const Grid& cells)
{
    // The column count comes from the first row, so cells must hold at least one row and every row
    // is expected to be that long.
    auto parameter = std::make_unique<StringParameter>(String(name), String(), 0, cells.front().size(), 0, true);
    // The rows are made before any text is written so that every setText below lands on an
    // existing row.
    parameter->setRowCount(cells.size());
    for (std::size_t row = 0; row < cells.size(); ++row)
        for (std::size_t column = 0; column < cells[row].size(); ++column)
            parameter->setText(String(cells[row][column].c_str()), row, column);
    return parameter;
}

/// A text array of rows by columns, every cell text.
std::unique_ptr<StringParameter> filled(const char* name, std::size_t rows, std::size_t columns, const char* text)
{
    // filled("T", 3, 2, ".") builds the grid {{".", "."}, {".", "."}, {".", "."}} and hands it to
    // textArray.
    return textArray(name, Grid(rows, std::vector<std::string>(columns, text)));
}

/// A single text value.
std::unique_ptr<StringParameter> text(const char* name, const char* value)
{
    // A single text value, not an array; the tests compare it against arrays to see when a write
    // turns it into one.
    return std::make_unique<StringParameter>(String(name), String(value));
}

/// Every cell of parameter as text, one inner vector per row.
Grid cellsOf(const Parameter& parameter)
{
    // The row count is read once and the column count for every row comes from the parameter, so a
    // single value yields {{text}}, one row of one cell.
    Grid cells(parameter.getRowCount());
    for (std::size_t row = 0; row < cells.size(); ++row)
        for (std::uint64_t column = 0; column < parameter.getColumnCount(); ++column)
            cells[row].push_back(parameter.getText(row, column).cStr());
    return cells;
}

/// The index fields of a source; 1 where not given.
struct Fields {
    // Positions count from 1; the tests use 0 for the last row and negative numbers to count
    // further back. Braced lists fill these in order, so {0, 2} sets targetRow 0 and targetColumn
    // 2.
    std::int32_t targetRow = 1;
    std::int32_t targetColumn = 1;
    std::int32_t fromRow = 1;
    std::int32_t toRow = 1;
    std::int32_t fromColumn = 1;
    std::int32_t toColumn = 1;
    bool swap = false;
};

// Builds a source of Kind with the text and method and copies every index field into it, so each
// of value, parameter and calculation shares one way of positioning.
template <class Kind>
Source* source(const char* text, Method method, const Fields& fields = {})
{
    auto made = std::make_unique<Kind>(String(text), method);
    made->targetRow = fields.targetRow;
    made->targetColumn = fields.targetColumn;
    made->sourceFromRow = fields.fromRow;
    made->sourceToRow = fields.toRow;
    made->sourceFromColumn = fields.fromColumn;
    made->sourceToColumn = fields.toColumn;
    made->isSwapIndex = fields.swap;
    // Ownership goes to the caller as a raw pointer, which makeMigration then pushes into the
    // migration's source list.
    return made.release();
}

Source* value(const char* text, Method method, const Fields& fields = {})
{
    return source<ValueSource>(text, method, fields);
}

Source* parameter(const char* name, Method method, const Fields& fields = {})
{
    return source<ParameterSource>(name, method, fields);
}

Source* calculation(const char* expression, Method method, const Fields& fields = {})
{
    return source<CalculationSource>(expression, method, fields);
}

/// A migration named name with action and sources (taken over).
std::shared_ptr<ParameterMigration> makeMigration(const char* name, Action action, std::vector<Source*> sources)
{
    // The migration's name is the parameter name it is looked up under when a pairing is applied.
    auto migration = std::make_shared<ParameterMigration>(String(name));
    migration->setAction(action);
    // Sources keep their order here; the tests rely on it because later sources overwrite earlier
    // ones and a failing source stops those after it.
    for (Source* made : sources)
        migration->getSources().push_back(made);
    return migration;
}

// Distinct numbers from which the property group's guid and the property definition's guid are
// made.
constexpr std::uint32_t GroupGuid = 900;
constexpr std::uint32_t UnsetGuid = 901;

/// The original element: "Grid", 4 rows by 3 columns holding "<row><column>"
/// counted from 1, the single text "Single", the length "Width" 0.75 and the
/// property "Group::Unset" without a value.
class PairingApplication : public envtest::InProcess {
protected:
    // The host fixture is set up first so that the project's property store exists before
    // addUnsetProperty registers anything in it.
    void SetUp() override
    {
        InProcess::SetUp();
        original.append(
            textArray("Grid", {{"11", "12", "13"}, {"21", "22", "23"}, {"31", "32", "33"}, {"41", "42", "43"}}));
        original.append(text("Single", "s"));
        original.append(std::make_unique<orvanta::LengthParameter>(String("Width"), 0.75));
        // Runs last, after the three parameters are in place.
        addUnsetProperty();
    }

    // Registers the group and then the definition that refers to it by guid, then gives the
    // original a property of that definition with no value. The calculation "1 +
    // property(\"Group::Unset\")" in the exception test reads it by group and name.
    void addUnsetProperty()
    {
        API::PropertyGroup group;
        group.guid = API::makeGuid(GroupGuid);
        group.name = "Group";
        host.getProject().getProperties().addGroup(group);
        API::PropertyDefinition record;
        record.guid = API::makeGuid(UnsetGuid);
        record.groupGuid = API::makeGuid(GroupGuid);
        record.name = "Unset";
        record.collectionType = orvanta::PropertyTemplate::SingleValue;
        record.valueType = API::VariantString;
        host.getProject().getProperties().addDefinition(record);
        // An ASSERT here only ends this helper, not SetUp, so a failure shows up as this assertion
        // while the remaining setup has already run.
        ASSERT_TRUE(original.setProperty(orvanta::Property(std::make_shared<orvanta::PropertyTemplate>(record))));
    }

    /// Answers target's cells after migration was applied to it over the original.
    Grid applied(Parameter& target, const std::shared_ptr<ParameterMigration>& migration)
    {
        // Applies the migration over the fixture's original and then reads back every cell of the
        // target, so a case compares the whole grid at once.
        ParameterMigration::apply(target, migration, &original);
        return cellsOf(target);
    }

    // The element every source reads from: parameters by name, calculations over its values and
    // its property.
    StandInOriginal original;
};

struct SourceCase {
    const char* name;
    // A factory rather than a parameter, so every case starts from a fresh target.
    std::function<std::unique_ptr<Parameter>()> target;
    // Raw pointers that makeMigration takes over; each case's sources are used in a single
    // migration.
    std::vector<Source*> sources;
    Grid cells;
    // Whether the target is expected to be an array after the sources ran.
    bool array;
};

TEST_F(PairingApplication, SourcesWriteTheCellsTheirMethodAndPositionsName)
{
    // Three rows by two columns of ".", so any cell a source writes stands out.
    const auto threeByTwo = [] { return filled("T", 3, 2, "."); };
    const auto single = [] { return text("T", "."); };
    // Worked row positions on three rows: 0 is row 3, -1 is row 2, and -5 stops at row 1. A
    // position past the end adds rows, so row 5 on three rows adds an empty row 4 before writing
    // row 5. Bounded from rows 1 to 3 and columns 2 to 3 into row 2, column 1 writes "12" "13",
    // "22" "23" and "32" "33" on rows 2 to 4; with swap the same block lands turned, on rows 2 and
    // 3 across columns 1 to 3.
    const SourceCase cases[] = {
        {"targetRow 0 is the last row",
         threeByTwo,
         {value("x", Method::single, {0, 2})},
         {{".", "."}, {".", "."}, {".", "x"}},
         true},
        {"targetRow -1 is the row before the last",
         threeByTwo,
         {value("x", Method::single, {-1, 1})},
         {{".", "."}, {"x", "."}, {".", "."}},
         true},
        {"targetRow -5 stops at the first row",
         threeByTwo,
         {value("x", Method::single, {-5, 0})},
         {{".", "x"}, {".", "."}, {".", "."}},
         true},
        {"single past the last row adds it",
         threeByTwo,
         {value("x", Method::single, {4, 1})},
         {{".", "."}, {".", "."}, {".", "."}, {"x", ""}},
         true},
        {"single past the columns makes a single value an array",
         single,
         {value("x", Method::single, {1, 3})},
         {{".", "", "x"}},
         true},
        {"a later source overwrites an earlier one",
         threeByTwo,
         {value("a", Method::all), value("b", Method::single, {2, 1})},
         {{"a", "a"}, {"b", "a"}, {"a", "a"}},
         true},
        {"all into a single value", single, {value("a", Method::all)}, {{"a"}}, false},
        {"all from a parameter takes its first cell",
         threeByTwo,
         {parameter("grid", Method::all)},
         {{"11", "11"}, {"11", "11"}, {"11", "11"}},
         true},
        {"all from a missing parameter writes the empty text",
         threeByTwo,
         {parameter("Missing", Method::all)},
         {{"", ""}, {"", ""}, {"", ""}},
         true},
        {"single from a parameter",
         threeByTwo,
         {parameter("Single", Method::single, {2, 2})},
         {{".", "."}, {".", "s"}, {".", "."}},
         true},
        {"single from a missing parameter writes the empty text",
         threeByTwo,
         {parameter("Missing", Method::single, {1, 2})},
         {{".", ""}, {".", "."}, {".", "."}},
         true},
        {"row from a parameter takes its columns",
         threeByTwo,
         {parameter("Grid", Method::row, {.targetRow = 1, .fromRow = 2})},
         {{"21", "22", "23"}, {".", ".", ""}, {".", ".", ""}},
         true},
        {"row from a parameter counts its rows from the end",
         threeByTwo,
         {parameter("Grid", Method::row, {.targetRow = 0, .fromRow = 0})},
         {{".", ".", ""}, {".", ".", ""}, {"41", "42", "43"}},
         true},
        {"row from a value fills the row",
         threeByTwo,
         {value("v", Method::row, {.targetRow = -1})},
         {{".", "."}, {"v", "v"}, {".", "."}},
         true},
        {"row from a value past the end adds the row",
         threeByTwo,
         {value("v", Method::row, {.targetRow = 5})},
         {{".", "."}, {".", "."}, {".", "."}, {"", ""}, {"v", "v"}},
         true},
        {"column from a parameter takes its rows",
         threeByTwo,
         {parameter("Grid", Method::column, {.targetColumn = 2, .fromColumn = 3})},
         {{".", "13"}, {".", "23"}, {".", "33"}, {"", "43"}},
         true},
        {"column from a parameter outside the columns only takes the rows",
         threeByTwo,
         {parameter("Grid", Method::column, {.targetColumn = 3, .fromColumn = 1})},
         {{".", "."}, {".", "."}, {".", "."}, {"", ""}},
         true},
        {"column from a value past the end adds the column",
         threeByTwo,
         {value("v", Method::column, {.targetColumn = 3})},
         {{".", ".", "v"}, {".", ".", "v"}, {".", ".", "v"}},
         true},
        {"bounded copies the block",
         threeByTwo,
         {parameter("Grid", Method::bounded,
                    {.targetRow = 2, .targetColumn = 1, .fromRow = 1, .toRow = 3, .fromColumn = 2, .toColumn = 3})},
         {{".", "."}, {"12", "13"}, {"22", "23"}, {"32", "33"}},
         true},
        {"bounded with swap copies the block turned",
         threeByTwo,
         {parameter("Grid", Method::bounded,
                    {.targetRow = 2,
                     .targetColumn = 1,
                     .fromRow = 1,
                     .toRow = 3,
                     .fromColumn = 2,
                     .toColumn = 3,
                     .swap = true})},
         {{".", ".", ""}, {"12", "22", "32"}, {"13", "23", "33"}},
         true},
        {"bounded over one row writes nothing",
         threeByTwo,
         {parameter("Grid", Method::bounded, {.fromRow = 2, .toRow = 2, .fromColumn = 1, .toColumn = 3})},
         {{".", "."}, {".", "."}, {".", "."}},
         true},
        {"bounded from a single value writes its cell",
         threeByTwo,
         {parameter("Single", Method::bounded, {.targetRow = 4, .targetColumn = 2})},
         {{".", "."}, {".", "."}, {".", "."}, {"", "s"}},
         true},
        {"bounded from a value writes as single",
         threeByTwo,
         {value("x", Method::bounded, {0, 0})},
         {{".", "."}, {".", "."}, {".", "x"}},
         true},
        {"row, column and bounded from a missing parameter write nothing",
         threeByTwo,
         {parameter("Missing", Method::row), parameter("Missing", Method::column),
          parameter("Missing", Method::bounded)},
         {{".", "."}, {".", "."}, {".", "."}},
         true},
        {"a calculation over the original",
         single,
         {calculation("parameter(\"Width\") * 2", Method::all)},
         {{"1.5"}},
         false},
        {"an unreadable calculation writes the empty text", single, {calculation("2 *", Method::all)}, {{""}}, false},
        {"an infinite result is written as its text", single, {calculation("inf", Method::all)}, {{"inf"}}, false},
        {"a real parameter converts the text of an infinite result as any text it cannot read",
         [] { return std::make_unique<orvanta::RealParameter>(String("T"), 1.5); },
         {calculation("inf * 2", Method::all)},
         {{"0"}},
         false},
        {"not a number is written as its text", single, {calculation("inf - inf", Method::all)}, {{"-nan"}}, false},
        {"an unknown method writes nothing", single, {value("x", static_cast<Method>(7))}, {{"."}}, false},
    };
    // Every case runs as a copySources migration, so only the sources' methods and positions
    // decide what is written.
    for (const SourceCase& test : cases) {
        // Tags any failure below with the case's name.
        SCOPED_TRACE(test.name);
        std::unique_ptr<Parameter> target = test.target();
        EXPECT_EQ(applied(*target, makeMigration("T", Action::copySources, test.sources)), test.cells);
        // Checks that a single value becomes an array only where a write went past its one column.
        EXPECT_EQ(target->isArray(), test.array);
    }
}

struct ActionCase {
    const char* name;
    // A fresh target per case, as in SourceCase.
    std::function<std::unique_ptr<Parameter>()> target;
    Action action;
    std::vector<Source*> sources;
    Grid cells;
};

TEST_F(PairingApplication, EachActionFillsTheParameterItsWay)
{
    // Named "grid" in lower case, while the original holds "Grid"; the copyMatching case still
    // expects the original's whole grid.
    const auto twoByTwo = [] { return filled("grid", 2, 2, "."); };
    const auto single = [] { return text("T", "."); };
    // The original's "Grid" as set up by the fixture, which copyMatching and copyParameter are
    // expected to copy whole, including its 4 rows and 3 columns.
    const Grid grid{{"11", "12", "13"}, {"21", "22", "23"}, {"31", "32", "33"}, {"41", "42", "43"}};
    const Grid untouched{{".", "."}, {".", "."}};
    // Each action reads only the kind of source it needs: copyParameter and applyValue and
    // applyCalculation act only when the first source is of their own kind. The calculation 0.75 *
    // 4 gives 3 in every cell. The real "Width" keeps its 2 because the original's "Width" is a
    // length. The unknown action and an empty source list leave the target unchanged.
    const ActionCase cases[] = {
        {"keepDefault", twoByTwo, Action::keepDefault, {value("x", Method::all)}, untouched},
        {"copyMatching takes the parameter of its name whole", twoByTwo, Action::copyMatching, {}, grid},
        {"copyMatching without the parameter", single, Action::copyMatching, {}, {{"."}}},
        {"copyMatching from another kind",
         [] { return std::make_unique<orvanta::RealParameter>(String("Width"), 2.0); },
         Action::copyMatching,
         {},
         {{"2"}}},
        {"copyParameter takes the first source's parameter",
         single,
         Action::copyParameter,
         {parameter("Grid", Method::single), value("x", Method::all)},
         grid},
        {"copyParameter after a value source",
         single,
         Action::copyParameter,
         {value("x", Method::all), parameter("Grid", Method::single)},
         {{"."}}},
        {"applyValue fills every cell",
         twoByTwo,
         Action::applyValue,
         {value("x", Method::single)},
         {{"x", "x"}, {"x", "x"}}},
        {"applyValue into a single value", single, Action::applyValue, {value("x", Method::row)}, {{"x"}}},
        {"applyValue after a parameter source",
         single,
         Action::applyValue,
         {parameter("Single", Method::all), value("x", Method::all)},
         {{"."}}},
        {"applyCalculation fills every cell with one result",
         twoByTwo,
         Action::applyCalculation,
         {calculation("parameter(\"Width\") * 4", Method::single)},
         {{"3", "3"}, {"3", "3"}}},
        {"applyCalculation after a value source",
         single,
         Action::applyCalculation,
         {value("x", Method::all), calculation("1", Method::all)},
         {{"."}}},
        {"an unknown action", single, static_cast<Action>(6), {value("x", Method::all)}, {{"."}}},
        {"no sources", single, Action::applyValue, {}, {{"."}}},
    };
    // Runs each case against a fresh target with its own action.
    for (const ActionCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::unique_ptr<Parameter> target = test.target();
        EXPECT_EQ(applied(*target, makeMigration("T", test.action, test.sources)), test.cells);
    }
}

// Either a null original or a null migration leaves the target as it was; the test covers each of
// the two separately.
TEST_F(PairingApplication, NothingHappensWithoutMigrationOrOriginal)
{
    auto target = text("T", ".");
    // A valid migration but no original.
    ParameterMigration::apply(*target, makeMigration("T", Action::applyValue, {value("x", Method::all)}), nullptr);
    // The original but no migration.
    ParameterMigration::apply(*target, nullptr, &original);
    EXPECT_STREQ(target->getText(0, 0).cStr(), ".");
}

// Each migration writes "a", then a failing source, then "b". The expected first cell shows that
// the failure is caught inside apply: what was written before it stays and nothing after it is
// written.
TEST_F(PairingApplication, AnExceptionEndsTheMigrationKeepingWhatWasWritten)
{
    struct Case {
        const char* name;
        Source* failing;
        const char* first;
    };
    // A single target row 3 on a single value fails where a column past the end does not. The
    // bounded block up to row 9 of the 4-row Grid writes "11" before it fails. The property
    // without a value ends the calculation after "a".
    const Case cases[] = {
        {"a row past a single value", value("x", Method::single, {3, 1}), "a"},
        {"a row past a source's rows", parameter("Grid", Method::bounded, {.toRow = 9, .toColumn = 2}), "11"},
        {"a property without its value", calculation("1 + property(\"Group::Unset\")", Method::all), "a"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto target = text("T", ".");
        auto migration =
            makeMigration("T", Action::copySources, {value("a", Method::all), test.failing, value("b", Method::all)});
        // The exception must not leave apply.
        EXPECT_NO_THROW(ParameterMigration::apply(*target, migration, &original));
        EXPECT_STREQ(target->getText(0, 0).cStr(), test.first) << "what was written before stays, nothing after";
    }
}

/// A pairing over the element "A" 1.0 (length), "T" "." and "Grid" a 2-by-2
/// text array of ".", with custom values and migrations in its own database.
class PairingApply : public PairingApplication {
protected:
    void SetUp() override
    {
        // The base fixture's original is built first, because the pairing tests read its
        // parameters too.
        PairingApplication::SetUp();
        element.append(std::make_unique<orvanta::LengthParameter>(String("A"), 1.0));
        element.append(text("T", "."));
        element.append(filled("Grid", 2, 2, "."));
        // Points the pairing's migration list at this fixture's own database, so addMigration's
        // records are found without any add-on database.
        pairing.getParameterMigrations().setDatabase(&database);
    }

    /// Adds a migration of name to the database and to the pairing's list.
    void addMigration(const std::shared_ptr<ParameterMigration>& migration)
    {
        // A new record named after the migration is made, and its guid is what the pairing's list
        // refers to.
        const orvanta::Guid guid = database.createRecord(orvanta::Guid(), migration->getName(), orvanta::Guid());
        // The record is then given the migration's action and sources.
        auto record = database.getRecord(guid, false);
        record->setAction(migration->getAction());
        record->getSources() = migration->getSources();
        // Guids are appended in call order; where several migrations share a name, the later one
        // is expected to win.
        pairing.getParameterMigrations().push_back(guid);
    }

    /// Stores a copy of parameter as custom value.
    void custom(std::unique_ptr<Parameter> parameter) { pairing.setCustomParameter(*parameter); }

    // Looks a parameter up by its exact name and dereferences the result, so the name must exist
    // on the element.
    std::string cell(const char* name, std::uint64_t row = 0, std::uint64_t column = 0)
    {
        return element.getList().find(String(name))->getText(row, column).cStr();
    }

    // The element the pairing is applied to: "A", "T" and "Grid".
    StandInElement element;
    ObjectPairing pairing;
    // Declared after the pairing, so it is destroyed before the pairing.
    migration::ParameterMigrationDatabase database;
};

// No custom values means no migration runs either, both before a custom list exists and with an
// empty one.
TEST_F(PairingApply, WithoutCustomValuesNothingHappensEvenWithMigrations)
{
    addMigration(makeMigration("T", Action::applyValue, {value("x", Method::all)}));
    pairing.apply(element, &original);
    EXPECT_EQ(cell("T"), ".");
    // An empty custom list is still not enough for the migration to run.
    pairing.setCustomParameterList(std::make_unique<orvanta::ParameterList>());
    pairing.apply(element, &original);
    EXPECT_EQ(cell("T"), ".");
}

// Custom values are merged by exact name, and a length is taken like any other parameter.
TEST_F(PairingApply, WithoutMigrationsCustomValuesOfTheExactNameAreTaken)
{
    custom(std::make_unique<orvanta::LengthParameter>(String("A"), 2.5));
    // "t" differs from "T" only in case, so it is not taken.
    custom(text("t", "lower"));
    // Three rows replace the element's two, since only the column count has to match.
    custom(filled("Grid", 3, 2, "g"));
    pairing.apply(element, &original);
    EXPECT_EQ(cell("A"), "2.5") << "sizes are not skipped";
    EXPECT_EQ(cell("T"), ".") << "names compared exactly";
    EXPECT_EQ(cellsOf(*element.getList().find(String("Grid"))), Grid(3, {"g", "g"})) << "the rows may differ";

    // Second round: 3 columns against the element's 2, and a real against a text.
    custom(filled("Grid", 2, 3, "w"));
    custom(std::make_unique<orvanta::RealParameter>(String("T"), 4.0));
    pairing.apply(element, &original);
    // Row 2 still holds "g" from the first round, which shows the 2-by-3 grid was refused.
    EXPECT_EQ(cell("Grid", 2, 1), "g") << "the columns may not";
    EXPECT_EQ(cell("T"), ".") << "nor the kind";
}

// An opening's width and height come from the custom lengths only when the pairing has no
// migrations.
TEST_F(PairingApply, AnOpeningTakesItsSizesFromTheCustomLengthsOnlyWithoutMigrations)
{
    StandInOpening opening;
    opening.append(std::make_unique<orvanta::LengthParameter>(String("A"), 1.0));
    opening.append(std::make_unique<orvanta::LengthParameter>(String("ZZYZX"), 2.0));
    // "a" in lower case is still found for the width, although the parameter "A" itself is only
    // merged by exact name.
    custom(std::make_unique<orvanta::LengthParameter>(String("a"), 1.2));
    custom(std::make_unique<orvanta::LengthParameter>(String("ZZYZX"), 2.3));
    pairing.apply(opening, &original);
    // Width 1.2 from the custom "a".
    EXPECT_DOUBLE_EQ(opening.width, 1.2) << "found ignoring case";
    // Height 2.3 from the custom "ZZYZX".
    EXPECT_DOUBLE_EQ(opening.height, 2.3);
    EXPECT_STREQ(opening.getList().find(String("A"))->getText(0, 0).cStr(), "1") << "merged by exact name";
    EXPECT_STREQ(opening.getList().find(String("ZZYZX"))->getText(0, 0).cStr(), "2.3");

    // A second pairing whose custom values are of the wrong kind for the sizes.
    StandInOpening wrongKinds;
    ObjectPairing texts;
    texts.setCustomParameter(*text("A", "3"));
    // A length that holds no value.
    texts.setCustomParameter(orvanta::LengthParameter(String("ZZYZX"), String(), 0, 0, 0, false));
    texts.apply(wrongKinds, &original);
    // The sizes keep their defaults of 0.9 and 2.1.
    EXPECT_DOUBLE_EQ(wrongKinds.width, 0.9) << "a text under the name";
    EXPECT_DOUBLE_EQ(wrongKinds.height, 2.1) << "a length without a value";

    // Once the pairing has a migration, even one for another name, the sizes keep their defaults
    // while the custom "ZZYZX" parameter is still merged.
    StandInOpening migrated;
    migrated.append(std::make_unique<orvanta::LengthParameter>(String("ZZYZX"), 2.0));
    addMigration(makeMigration("Other", Action::applyValue, {value("x", Method::all)}));
    pairing.apply(migrated, &original);
    EXPECT_DOUBLE_EQ(migrated.width, 0.9);
    EXPECT_DOUBLE_EQ(migrated.height, 2.1);
    EXPECT_STREQ(migrated.getList().find(String("ZZYZX"))->getText(0, 0).cStr(), "2.3") << "only parameters are set";
}

// Two migrations for "T" come before an unknown guid and a lower-case "grid". The later "T" wins
// over both the earlier one and the custom text. "A" has no migration, so it keeps its custom
// length.
TEST_F(PairingApply, AMigrationBeatsACustomValueAndTheLaterOfEachNameWins)
{
    custom(text("T", "custom"));
    custom(std::make_unique<orvanta::LengthParameter>(String("A"), 2.5));
    addMigration(makeMigration("T", Action::applyValue, {value("first", Method::all)}));
    addMigration(makeMigration("T", Action::applyValue, {value("second", Method::all)}));
    // A guid with no record in the database, placed at index 2 of the list.
    pairing.getParameterMigrations().push_back(orvanta::Guid(String("11111111-2222-3333-4444-555555555555")));
    addMigration(makeMigration("grid", Action::applyValue, {value("lower", Method::all)}));
    pairing.apply(element, &original);
    EXPECT_EQ(cell("T"), "second");
    EXPECT_EQ(cell("A"), "2.5") << "a Guid without record is passed over";
    EXPECT_EQ(cell("Grid"), ".") << "migration names compared exactly";
    // Looking the missing guid up must not create a record for it.
    EXPECT_TRUE(database.getRecord(pairing.getParameterMigrations().at(2), false) == nullptr)
        << "no placeholder is added";

    // Two custom values under one name: the later one, with 1 row and 3 columns, is expected to
    // replace the element's 2-by-2 grid whole.
    auto twice = std::make_unique<orvanta::ParameterList>();
    twice->append(text("Grid", "one"));
    twice->append(filled("Grid", 1, 3, "two"));
    pairing.setCustomParameterList(std::move(twice));
    pairing.apply(element, &original);
    EXPECT_EQ(cellsOf(*element.getList().find(String("Grid"))), Grid(1, {"two", "two", "two"}))
        << "the later custom value of a name, rows and columns free";
}

// A null original makes a preview: the custom values are merged but the migration for "T" is not
// run.
TEST_F(PairingApply, APreviewTakesTheCustomValuesButNoMigration)
{
    custom(text("T", "custom"));
    custom(std::make_unique<orvanta::LengthParameter>(String("A"), 2.5));
    addMigration(makeMigration("T", Action::applyValue, {value("x", Method::all)}));
    pairing.apply(element, nullptr);
    EXPECT_EQ(cell("T"), ".");
    EXPECT_EQ(cell("A"), "2.5");
}

// The custom "Other" exists so that the pairing has custom values at all, without which no
// migration runs. In "Grid" the column source first takes the source's 4 rows, then fails writing
// column 3 of 2. That failure ends "Grid" alone, so "b" is never written while "A" and "T" still
// migrate.
TEST_F(PairingApply, OneParameterOutOfRangeLeavesTheOthersMigrated)
{
    custom(text("Other", "x"));
    addMigration(makeMigration("A", Action::applyValue, {value("3", Method::all)}));
    addMigration(makeMigration(
        "Grid", Action::copySources,
        {value("a", Method::all), parameter("Grid", Method::column, {.targetColumn = 3}), value("b", Method::all)}));
    addMigration(makeMigration("T", Action::copyParameter, {parameter("Single", Method::all)}));
    pairing.apply(element, &original);
    EXPECT_EQ(cell("A"), "3");
    EXPECT_EQ(cellsOf(*element.getList().find(String("Grid"))), (Grid{{"a", "a"}, {"a", "a"}, {"", ""}, {"", ""}}))
        << "rows taken from the source, then the write past the columns ends it";
    EXPECT_EQ(cell("T"), "s");
}

// Without its own database the pairing falls back to a database registered as an add-on. With
// neither, apply changes nothing, not even the custom value.
TEST_F(PairingApply, WithoutItsOwnDatabaseThePairingUsesTheAddonsAndWithoutAnyNothingHappens)
{
    custom(text("T", "custom"));
    addMigration(makeMigration("T", Action::applyValue, {value("x", Method::all)}));
    // Detaches the fixture's database, so the guids added above have nowhere to be looked up.
    pairing.getParameterMigrations().setDatabase(nullptr);
    pairing.apply(element, &original);
    EXPECT_EQ(cell("T"), ".") << "no database: not even the custom value";

    // Registers the same database as an add-on package, after which the migration for "T" is found
    // and run.
    addon().registerPackage(database, 2);
    pairing.apply(element, &original);
    EXPECT_EQ(cell("T"), "x");
}

}  // namespace

}  // namespace migrationtest
