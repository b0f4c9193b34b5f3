// Parameter migrations and their sources: the XML form, copies, equality and
// descriptions.

#include "CalculationSource.h"
#include "ParameterMigration.h"
#include "ParameterSource.h"
#include "ValueSource.h"

#include "MigrationTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace migrationtest {

namespace {

using migration::CalculationSource;
using migration::ParameterMigration;
using migration::ParameterSource;
using migration::Source;
using migration::ValueSource;
using Method = Source::Method;
using Action = ParameterMigration::Action;

// Each case builds a source, checks the exact XML it writes, then reads that XML back and checks
// the result. The expected strings fix the element order: method, then isSwapIndex and the index
// fields, then the kind's own text element. The "every index field" case picks values such as 0
// and -1 so that every field is written. For a parameter source, <isArray> follows <name> and
// appears only when it is true.
TEST(SourceXML, WritesOnlyWhatDiffersFromTheDefaults)
{
    struct Case {
        const char* name;
        // A factory keeps the case table const while each run gets a fresh, mutable source of the
        // concrete kind.
        std::function<std::unique_ptr<Source>()> make;
        std::string xml;
    };
    const Case cases[] = {
        {"defaults", [] { return std::make_unique<ValueSource>("12", Method::all); },
         "<valueSource><method>all</method><value>12</value></valueSource>"},
        {"sourceToRow 3",
         [] {
             auto source = std::make_unique<ValueSource>("x", Method::row);
             source->sourceToRow = 3;
             return source;
         },
         "<valueSource><method>row</method><sourceToRow>3</sourceToRow><value>x</value></valueSource>"},
        {"every index field",
         [] {
             auto source = std::make_unique<CalculationSource>("A*2", Method::bounded);
             source->isSwapIndex = true;
             source->sourceFromRow = 2;
             source->sourceToRow = 0;
             source->sourceFromColumn = -1;
             source->sourceToColumn = 4;
             source->targetRow = 5;
             source->targetColumn = 6;
             return source;
         },
         "<calculationSource><method>bounded</method><isSwapIndex>1</isSwapIndex>"
         "<sourceFromRow>2</sourceFromRow><sourceToRow>0</sourceToRow><sourceFromColumn>-1</sourceFromColumn>"
         "<sourceToColumn>4</sourceToColumn><targetRow>5</targetRow><targetColumn>6</targetColumn>"
         "<calculation>A*2</calculation></calculationSource>"},
        {"parameter, array",
         [] {
             auto source = std::make_unique<ParameterSource>("B", Method::single);
             source->isArray = true;
             return source;
         },
         "<parameterSource><method>single</method><name>B</name><isArray>1</isArray></parameterSource>"},
        {"parameter, no array", [] { return std::make_unique<ParameterSource>("B", Method::column); },
         "<parameterSource><method>column</method><name>B</name></parameterSource>"},
    };
    // An ASSERT failure inside this loop returns from the whole test, so the cases after it do not
    // run.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::unique_ptr<Source> source = test.make();
        EXPECT_EQ(writeXML(*source), test.xml);

        // The read target is a clone, so readXML gets an object of the same concrete kind as the
        // element it parses.
        std::unique_ptr<Source> read = source->clone();
        read->resetValue();
        // isArray is forced to false before reading, so a true value in the rewritten XML can only
        // come from <isArray>1</isArray>.
        if (auto parameter = dynamic_cast<ParameterSource*>(read.get()))
            parameter->isArray = false;
        ASSERT_TRUE(readXML(test.xml, *read));
        // Writing the object that was read must give the identical string, so nothing is lost or
        // added on the round trip.
        EXPECT_EQ(writeXML(*read), test.xml);
        // equals compares only kind, text and method, so the index fields below are checked one by
        // one.
        EXPECT_TRUE(read->equals(*source));
        EXPECT_EQ(read->sourceToRow, source->sourceToRow);
        EXPECT_EQ(read->sourceFromColumn, source->sourceFromColumn);
        EXPECT_EQ(read->targetColumn, source->targetColumn);
        EXPECT_EQ(read->isSwapIndex, source->isSwapIndex);
    }
}

// A method value with no entry in the writer's table makes writes answer false instead of
// producing XML.
TEST(SourceXML, AMethodOutsideTheTableFailsTheWrite)
{
    ValueSource source("1", static_cast<Method>(5));
    EXPECT_FALSE(writes(source));
}

// Two sources are equal when their kind, text and method match. Index fields, isSwapIndex and a
// parameter source's isArray play no part.
TEST(Source, EqualityComparesKindTextAndMethodOnly)
{
    ValueSource first("1", Method::all);
    ValueSource second("1", Method::all);
    // These two fields differ from first, and the sources still compare equal.
    second.targetRow = 7;
    second.isSwapIndex = true;
    EXPECT_TRUE(first.equals(second));
    EXPECT_FALSE(first.equals(ValueSource("2", Method::all)));
    EXPECT_FALSE(first.equals(ValueSource("1", Method::single)));
    // Same text and method but a different kind makes the sources unequal.
    EXPECT_FALSE(first.equals(CalculationSource("1", Method::all)));
    ParameterSource array("1", Method::all);
    array.isArray = true;
    // isArray differs here, and the sources are still equal.
    EXPECT_TRUE(array.equals(ParameterSource("1", Method::all)));
}

// With true, the description puts the kind's word before the quoted text. With false it is the
// bare text. Each constructor here takes only the text, so the method is left at its default.
TEST(Source, DescriptionsNameTheKindWhenAsked)
{
    EXPECT_STREQ(ValueSource("12").getDescription(true).cStr(), "Value \"12\"");
    EXPECT_STREQ(ParameterSource("A").getDescription(true).cStr(), "Parameter \"A\"");
    EXPECT_STREQ(CalculationSource("A*2").getDescription(true).cStr(), "Calc \"A*2\"");
    EXPECT_STREQ(CalculationSource("A*2").getDescription(false).cStr(), "A*2");
}

// The edit time comes from editTime(), so the edit attribute in the expected strings stays fixed.
ParameterMigration makeMigration(Action action)
{
    ParameterMigration migration(orvanta::String("A"));
    migration.setAction(action);
    migration.setEditTime(editTime());
    return migration;
}

// The action element is written for every action value. A migration with no sources writes no
// <sources> element. Sources are written in list order, each under its own kind's element name.
TEST(ParameterMigrationXML, WritesItsActionAlwaysAndItsSourcesWhenItHasAny)
{
    const std::string head = "<parameterMigration edit=\"2024-05-17T10:30:00Z\"><name>A</name>";
    // Indexed by the action's numeric value, so this order must match the enumeration from 0 to 5.
    const char* actions[] = {"keepDefault", "copyMatching", "copyParameter",
                             "copySources", "applyValue",   "applyCalculation"};
    for (int value = 0; value < 6; ++value) {
        SCOPED_TRACE(actions[value]);
        ParameterMigration migration = makeMigration(static_cast<Action>(value));
        // No <sources> element, not even an empty one, when the list is empty.
        const std::string xml = head + "<action>" + actions[value] + "</action></parameterMigration>";
        EXPECT_EQ(writeXML(migration), xml);
        ParameterMigration read;
        ASSERT_TRUE(readXML(xml, read));
        EXPECT_EQ(read.getAction(), migration.getAction());
        // A migration read from XML without <sources> has an empty source list.
        EXPECT_TRUE(read.getSources().empty());
    }

    ParameterMigration migration = makeMigration(Action::copySources);
    // One source of each kind, each with a different method, so the written XML shows every kind's
    // element name and field layout.
    migration.getSources().push_back(new ValueSource("1", Method::single));
    migration.getSources().push_back(new ParameterSource("B", Method::row));
    migration.getSources().push_back(new CalculationSource("A+1", Method::all));
    const std::string xml = head +
                            "<action>copySources</action><sources>"
                            "<valueSource><method>single</method><value>1</value></valueSource>"
                            "<parameterSource><method>row</method><name>B</name></parameterSource>"
                            "<calculationSource><method>all</method><calculation>A+1</calculation></calculationSource>"
                            "</sources></parameterMigration>";
    EXPECT_EQ(writeXML(migration), xml);
    ParameterMigration read;
    ASSERT_TRUE(readXML(xml, read));
    // Checked with ASSERT first, so the indexing below cannot run past the end.
    ASSERT_EQ(read.getSources().size(), 3u);
    EXPECT_TRUE(read.getSources()[0]->equals(*migration.getSources()[0]));
    EXPECT_TRUE(read.getSources()[1]->equals(*migration.getSources()[1]));
    EXPECT_TRUE(read.getSources()[2]->equals(*migration.getSources()[2]));
    EXPECT_EQ(writeXML(read), xml);
}

// Action and method words are matched exactly, including case, so "KeepDefault", "applyvalue",
// "All" and "rows" are rejected. A bad method inside one source fails the read of the whole
// migration.
TEST(ParameterMigrationXML, WordsOutsideTheTablesFailTheRead)
{
    const char* texts[] = {
        "<parameterMigration><action>KeepDefault</action></parameterMigration>",
        "<parameterMigration><action>applyvalue</action></parameterMigration>",
        "<parameterMigration><action>keepDefault</action><sources><valueSource><method>All</method>"
        "</valueSource></sources></parameterMigration>",
        "<parameterMigration><action>keepDefault</action><sources><valueSource><method>rows</method>"
        "</valueSource></sources></parameterMigration>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ParameterMigration read;
        EXPECT_FALSE(readXML(text, read));
    }
}

// Unknown elements are skipped at the migration level and inside a source, and an unknown source
// kind is dropped. Only the valueSource is read. The text has no name and no edit attribute, and
// the read still succeeds.
TEST(ParameterMigrationXML, UnknownElementsAreSkipped)
{
    ParameterMigration read;
    ASSERT_TRUE(readXML("<parameterMigration><colour>red</colour><action>applyValue</action><sources>"
                        "<imageSource/><valueSource><size>3</size><method>single</method><value>7</value>"
                        "</valueSource></sources></parameterMigration>",
                        read));
    EXPECT_EQ(read.getAction(), Action::applyValue);
    ASSERT_EQ(read.getSources().size(), 1u);
    EXPECT_STREQ(read.getSources()[0]->getText().cStr(), "7");
    EXPECT_EQ(read.getSources()[0]->getMethod(), Method::single);
}

TEST(ParameterMigrationXML, AnActionOutsideTheTableFailsTheWrite)
{
    // Six actions fill values 0 to 5, so 6 is the first value past the action table.
    ParameterMigration migration = makeMigration(static_cast<Action>(6));
    EXPECT_FALSE(writes(migration));
}

// clone answers the record base type, so the copy is cast back to a ParameterMigration. Changes to
// the copy's source leave the original's source as it was. The original's targetRow stays at 1,
// the value a freshly built ValueSource carries.
TEST(ParameterMigration, ACopyOwnsItsSources)
{
    ParameterMigration original = makeMigration(Action::applyValue);
    original.getSources().push_back(new ValueSource("1", Method::all));
    std::unique_ptr<orvanta::UserDataRecord> copy = original.clone();
    // A reference dynamic_cast throws std::bad_cast if the clone is of another type, which fails
    // the test.
    auto& migration = dynamic_cast<ParameterMigration&>(*copy);
    migration.getSources()[0]->setText("2");
    migration.getSources()[0]->targetRow = 4;
    EXPECT_STREQ(original.getSources()[0]->getText().cStr(), "1");
    EXPECT_EQ(original.getSources()[0]->targetRow, 1);
    EXPECT_EQ(migration.getAction(), Action::applyValue);
    EXPECT_STREQ(migration.getName().cStr(), "A");
}

}  // namespace

}  // namespace migrationtest
