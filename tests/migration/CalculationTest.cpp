// Calculations over an element: precedence and grouping, the keywords on
// objects, zones and openings, parameter and property references with their
// indices, undefined carried through, validation and its error alert.

#include "Calculation.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/dg/Alert.h"
#include "host/gsroot/MemoryManager.h"
#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "standin/QuantityStore.h"
#include "project/AttributeCreators.h"
#include "attributes/AttributeType.h"
#include "attributes/Storey.h"
#include "elements/ComponentElem.h"
#include "elements/ElementCreators.h"
#include "elements/Property.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyTemplate.h"
#include "elements/PropertyValue.h"
#include "elements/ZoneCategory.h"
#include "elements/Window.h"
#include "elements/ZoneElement.h"
#include "foundation/TracedException.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/StringSetting.h"
#include "parameters/TimeSetting.h"
#include "project/Plan.h"
#include "support/LibraryFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

// In orvanta's namespace rather than using it: a using-directive would reach
// the sources compiled after this one in a batch.
namespace orvanta {
namespace {

using migration::Calculation;
using migration::CalculationValue;

/// A placed library part as the calculations see it: sizes, level, ID and
/// storey as set here, parameters and properties held in memory.
class StandInElement : public ComponentElem, public PropertyMemo {
public:
    // Built on the given part with an object-type link; the public fields below supply what the
    // overrides answer.
    explicit StandInElement(const ComponentLink& part) : ComponentElem(ElementLink(element_id(API::ObjectType)), part)
    {
        ParameterMemo::setLoaded(true);
    }
    StandInElement(const StandInElement& other) = default;

    // The copy carries the fields set here, so a clone answers the same sizes, ID, storey and
    // opening flag.
    Element* clone() const override { return new StandInElement(*this); }
    std::unique_ptr<API::Element> makeHostElement() const override { return std::make_unique<API::Element>(record); }
    // No host memo is produced: the mask is cleared and the result is null.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override
    {
        mask = 0;
        return nullptr;
    }
    const API::Element& getHostRecord() const override { return record; }
    API::Element& editHostRecord() override { return record; }
    double getExtentX() const override { return width; }
    double getExtentY() const override { return depth; }
    double getHeight() const override { return height; }
    // The absolute level lies a storey above the relative one, to tell them apart.
    double getBottomElevation(bool absolute) const override { return absolute ? level + 3.0 : level; }
    String getElementID(bool withPrefix) const override { return withPrefix ? String("ID-") + id : id; }
    Storey* getStorey() const override { return storey; }
    bool isOpening() const override { return opening; }

    double width = 0.9;
    double depth = 0.6;
    double height = 2.1;
    // The "level" keyword expects 3.5, which is 0.5 plus the 3.0 of the absolute form, so
    // calculations read the absolute level.
    double level = 0.5;
    // The "id" keyword expects "C-7": the unprefixed form with its blanks trimmed, since the
    // prefixed one would still begin with "ID-".
    String id = String("  C-7 ");
    // Null until a test sets it, which leaves "storeyLevel" and "storeyHeight" undefined.
    Storey* storey = nullptr;
    // While false, "widthReveal" and "depthReveal" stay undefined; set to true, they answer 0.
    bool opening = false;

private:
    // The host record handed out by reference and copied by makeHostElement; it starts
    // value-initialised.
    API::Element record{};
};

/// A zone whose category and number are set here.
class StandInZone : public ZoneElement {
public:
    // A zone on the given stamp part whose category is looked up by the given index.
    StandInZone(const ComponentLink& stamp, std::int32_t category)
        : ZoneElement(ElementLink(element_id(API::ZoneType)), stamp), category(category)
    {
        ParameterMemo::setLoaded(true);
    }
    ZoneCategory getCategory() const override { return ZoneCategory(category); }
    // The blanks around the number are trimmed away: "number" expects "1.01".
    String getZoneNumber() const override { return String(" 1.01 "); }

private:
    std::int32_t category;
};

// The attribute index under which SetUp stores the zone category named "Kitchen".
constexpr std::int32_t Kitchen = 1;
// Seed of the guid of the property group "Group"; addProperty puts definitions under it unless
// told otherwise.
constexpr std::uint32_t GroupGuid = 900;

class CalculationTest : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        registerAttributeCreators();
        // Both parts must exist before the element and zone link to them through these returned
        // indices.
        chair = addPart(4, "Chair A");
        stamp = addPart(ZoneElement::StampKind, "Stamp Old");
        auto& category = host.getProject().getAttributes().put(AttributeType::ZoneCategory, Kitchen, "Kitchen");
        const std::u16string stampName = u"Stamp Old";
        // The category's stamp name is written one UTF-16 unit at a time, with the same text as
        // the stamp part's name, which a zone answers for "name".
        for (std::size_t i = 0; i < stampName.size(); ++i)
            category.zoneCategory.stampName[i] = stampName[i];
        API::PropertyGroup group;
        group.guid = API::makeGuid(GroupGuid);
        group.name = "Group";
        host.getProject().getProperties().addGroup(group);
        // Linked to the chair part, so "name" on this element gives "Chair A".
        element = std::make_unique<StandInElement>(ComponentLink(chair, 4, &library()));
        // "A" holds the real 1.5, and "T" holds the text " text ", which reads back trimmed as
        // "text".
        element->append(std::make_unique<RealParameter>(String("A"), 1.5));
        element->append(std::make_unique<StringParameter>(String("T"), String(" text ")));
        auto rows = std::make_unique<RealParameter>(String("R"), String(), 0, 1, 0, true);
        rows->setRowCount(3);
        // Rows 0 to 2 get 10, 20 and 30. Calculations number rows from 1, so "[2]" reads 20, while
        // "[0]" and "[4]" fall back to the first row, 10.
        for (std::uint64_t row = 0; row < 3; ++row)
            rows->setValue(10.0 * static_cast<double>(row + 1), row, 0);
        element->append(std::move(rows));
    }

    /// Gives the element a property of group "Group" (or none) and collection type.
    void addProperty(std::uint32_t guid, const char* name, std::int32_t collection, std::vector<const char*> values,
                     bool inGroup = true)
    {
        // The definition is registered with the project and a template is made from it, so the
        // element's property is found through its group and name.
        API::PropertyDefinition record;
        record.guid = API::makeGuid(guid);
        // A zero group guid leaves the property outside "Group", reachable only by its plain name.
        record.groupGuid = inGroup ? API::makeGuid(GroupGuid) : API::makeGuid(0);
        record.name = name;
        record.collectionType = collection;
        record.valueType = API::VariantString;
        host.getProject().getProperties().addDefinition(record);
        auto definition = std::make_shared<PropertyTemplate>(record);
        Property property(definition);
        for (std::size_t i = 0; i < values.size(); ++i)
            property.setValue(PropertyValue(StringSetting(String(values[i]))), i);
        // ASSERT_TRUE inside this helper returns only from the helper, so the calling test carries
        // on after a refused property.
        ASSERT_TRUE(element->setProperty(property));
    }

    std::string evaluated(const char* expression, ComponentElem* on = nullptr)
    {
        // Evaluates on the fixture's element unless another is given, and returns the text form,
        // where undefined reads as "".
        return Calculation(String(expression), on ? on : element.get()).evaluate().toText().cStr();
    }

    std::int32_t chair = 0;
    std::int32_t stamp = 0;
    std::unique_ptr<StandInElement> element;
};

struct EvaluationCase {
    const char* expression;
    const char* text;
};

// Streams the expression with each failure, so a mismatch names the case it came from.
void expectAll(const std::vector<EvaluationCase>& cases, const std::function<std::string(const char*)>& evaluate)
{
    for (const EvaluationCase& c : cases)
        EXPECT_EQ(evaluate(c.expression), c.text) << c.expression;
}

TEST_F(CalculationTest, OperatorsBindByPrecedenceAndGroupFromTheLeft)
{
    // "2^3^2" gives 64, which is (2^3)^2, so '^' also groups from the left. "1/0" and "5%0.000001"
    // are undefined because their divisors are zero or this close to it. Two quoted numbers are
    // added, not joined.
    expectAll({{"2+3*4", "14"},
               {"(2+3)*4", "20"},
               {"2*3^2", "18"},
               {"2^3^2", "64"},
               {"10-4-3", "3"},
               {"8/4/2", "1"},
               {"7%4", "3"},
               {"2+3*4^2-1", "49"},
               {"(1+2)*(3+4)", "21"},
               {"width*1000", "900"},
               {"1/0", ""},
               {"5%0.000001", ""},
               {"\"2\" + \"3\"", "5"},
               {"\" x \"", "x"},
               {"inf", "inf"},
               {"-inf * 2", "-inf"},
               {"inf - inf", "-nan"}},
              [&](const char* expression) { return evaluated(expression); });
}

TEST_F(CalculationTest, KeywordsReadTheElement)
{
    // The storey is attached only after the first round. Then "storeyLevel + level" gives 3 + 3.5
    // = 6.5.
    Storey storey(nullptr, String("First"), 1, 3.0, 2.8);
    // Without a storey, zone or opening, their keywords and any unknown word evaluate to undefined
    // instead of failing.
    expectAll({{"width", "0.9"},
               {"depth", "0.6"},
               {"height", "2.1"},
               {"level", "3.5"},
               {"name", "Chair A"},
               {"id", "C-7"},
               {"storeyLevel", ""},
               {"storeyHeight", ""},
               {"category", ""},
               {"number", ""},
               {"widthReveal", ""},
               {"depthReveal", ""},
               {"unknown", ""}},
              [&](const char* expression) { return evaluated(expression); });
    element->storey = &storey;
    expectAll({{"storeyLevel", "3"}, {"storeyHeight", "2.8"}, {"storeyLevel + level", "6.5"}},
              [&](const char* expression) { return evaluated(expression); });
}

TEST_F(CalculationTest, ZonesAnswerTheirCategoryNumberAndStamp)
{
    StandInZone zone(ComponentLink(stamp, ZoneElement::StampKind, &library()), Kitchen);
    // The zone's "name" is "Stamp Old" and its "category" is the name stored for Kitchen. Its
    // reveals stay undefined because a zone is no opening.
    expectAll({{"name", "Stamp Old"}, {"category", "Kitchen"}, {"number", "1.01"}, {"widthReveal", ""}},
              [&](const char* expression) { return evaluated(expression, &zone); });
}

TEST_F(CalculationTest, OpeningsAnswerTheirRevealsButNoZoneValues)
{
    element->opening = true;
    // With the flag set, reveals become defined while the zone-only keywords stay undefined.
    expectAll({{"widthReveal", "0"}, {"depthReveal", "0"}, {"category", ""}, {"number", ""}},
              [&](const char* expression) { return evaluated(expression); });
}

TEST_F(CalculationTest, AWindowAnswersTheHostsReveals)
{
    // Element creators are registered first, so the element read back from the plan is a Window,
    // which the dynamic_cast checks.
    registerElementCreators();
    API::HostElement& placed = host.getProject().addElement(API::WindowType);
    // The reveals come from the host's stored quantities for this element's guid: 0.1 and 0.25,
    // summing to 0.35.
    host.getProject().getQuantities().setValue(placed.record.header.guid, "widthReveal", 0.1);
    host.getProject().getQuantities().setValue(placed.record.header.guid, "depthReveal", 0.25);
    Plan* plan = Host::get().getPlan();
    // read owns the element the plan returns and frees it at the end of the test.
    std::unique_ptr<Element> read(plan->getElement(ElementLink(Host::toGuid(placed.record.header.guid), plan)));
    auto* window = dynamic_cast<Window*>(read.get());
    ASSERT_NE(window, nullptr);
    expectAll({{"widthReveal", "0.1"}, {"depthReveal", "0.25"}, {"widthReveal + depthReveal", "0.35"}},
              [&](const char* expression) { return evaluated(expression, window); });
}

TEST_F(CalculationTest, ParametersAreReadWithTheirIndicesClamped)
{
    // Names match regardless of case ("a" finds "A"), and a single value ignores any index. A ".3"
    // suffix in the name acts as an index, so "R.3" reads 30, while "R.b" reads the first row. On
    // this one-column parameter a second index has no effect: "[2][5]" and "[2][1]" both give row
    // 2.
    expectAll({{"parameter(\"A\")", "1.5"},
               {"parameter(\"a\") * 2", "3"},
               {"parameter(\"A\")[3][4]", "1.5"},
               {"parameter(\"T\")", "text"},
               {"parameter(\"Missing\")", ""},
               {"parameter(\"R\")", "10"},
               {"parameter(\"R\")[2]", "20"},
               {"parameter(\"R\")[3]", "30"},
               {"parameter(\"R\")[0]", "10"},
               {"parameter(\"R\")[4]", "10"},
               {"parameter(\"R\")[2][5]", "20"},
               {"parameter(\"R\")[2][1]", "20"},
               {"parameter(\"R.b\")", "10"},
               {"parameter(\"R.3\")", "30"},
               {"parameter(\"A\") + parameter(\"R\")[3]", "31.5"}},
              [&](const char* expression) { return evaluated(expression); });
}

TEST_F(CalculationTest, PropertiesAreFoundByGroupAndNameWithTheirListPosition)
{
    addProperty(1, "Name", PropertyTemplate::SingleValue, {" one "});
    addProperty(2, "List", PropertyTemplate::ValueList, {"4", "5", "6"});
    addProperty(3, "Loose", PropertyTemplate::SingleValue, {"7"}, false);
    // Property texts keep their blanks (" one "), unlike parameter texts. An index on a single
    // value is ignored, and a plain name also finds the property in "Group". List positions count
    // from 1, so "[3] * 2" is 6 * 2 = 12, while 0 and 4 fall back to the first entry.
    expectAll({{"property(\"Group::Name\")", " one "},
               {"property(\"Group::Name\")[3]", " one "},
               {"property(\"Name\")", " one "},
               {"property(\"Loose\")", "7"},
               {"property(\"Group::List\")", "4"},
               {"property(\"Group::List\")[2]", "5"},
               {"property(\"Group::List\")[3] * 2", "12"},
               {"property(\"Group::List\")[0]", "4"},
               {"property(\"Group::List\")[4]", "4"},
               {"property(\"Group::Missing\")", ""}},
              [&](const char* expression) { return evaluated(expression); });
}

TEST_F(CalculationTest, AnEmptyListPositionIsUndefinedAndAMissingValueThrowsThrough)
{
    addProperty(4, "Nothing", PropertyTemplate::ValueList, {});
    addProperty(5, "Unset", PropertyTemplate::SingleValue, {});
    // An empty list yields undefined for any position. A single value that was never set instead
    // throws TracedException out of evaluate.
    EXPECT_EQ(evaluated("property(\"Group::Nothing\")"), "");
    EXPECT_THROW(Calculation(String("1 + property(\"Group::Unset\")"), element.get()).evaluate(), TracedException);
}

TEST_F(CalculationTest, UndefinedOperandsCarryThroughTheArithmetic)
{
    // Any undefined operand makes the whole result undefined, even in "unknown ^ 0". An unreadable
    // text such as "1 + 2 +" also evaluates to undefined.
    expectAll({{"unknown + 1", ""},
               {"2 * (1 + unknown)", ""},
               {"unknown ^ 0", ""},
               {"category % 2", ""},
               {"parameter(\"Missing\") - 1", ""},
               {"1 + 2 +", ""}},
              [&](const char* expression) { return evaluated(expression); });
    // Without an element, even a constant expression yields undefined.
    EXPECT_TRUE(Calculation(String("1+1"), nullptr).evaluate().isUndefined());
}

TEST_F(CalculationTest, OnlyANumberReceivingADateShiftsIt)
{
    CalculationValue date(TimeSetting(DateTime(2024, 2, 27, 0, 0, 0)));
    auto compute = [&](CalculationValue left, char operatorChar, CalculationValue right) {
        // Postfix order is both operands first, then the operator character.
        std::deque<CalculationValue> postfix{left, right, CalculationValue(operatorChar)};
        return std::string(migration::evaluatePostfix(postfix).toText().cStr());
    };
    // 2024-02-27 plus 3 days crosses the leap day to 2024-03-01. With the date as the first
    // operand the sum is undefined, and two ints still add to "5".
    EXPECT_EQ(compute(CalculationValue(3.0), '+', date), "2024-03-01");
    EXPECT_EQ(compute(date, '+', CalculationValue(3.0)), "");
    EXPECT_EQ(compute(CalculationValue(2), '+', CalculationValue(3)), "5");
}

TEST_F(CalculationTest, MalformedPostfixAndShapesGiveUndefined)
{
    std::deque<CalculationValue> lonely{CalculationValue(1), CalculationValue('+')};
    // One operand short for '+': the result is undefined and the deque is consumed all the same.
    EXPECT_TRUE(migration::evaluatePostfix(lonely).isUndefined());
    EXPECT_TRUE(lonely.empty());
    std::deque<CalculationValue> nothing;
    EXPECT_TRUE(migration::evaluatePostfix(nothing).isUndefined());

    // Against one number, each shape fails to resolve: two numbers without an operator, a name
    // with an empty name list, an unbalanced parenthesis on either side, and the unknown operator
    // '?'.
    for (const char* shape : {"::", "#", ":)", "(:", ":?:"}) {
        migration::CalculationParse parse;
        parse.shape = shape;
        parse.numbers = {1.0};
        std::deque<CalculationValue> postfix;
        EXPECT_FALSE(migration::resolveOperands(parse, element.get(), postfix)) << shape;
    }
}

// kind is 0 for an unreadable rest, 1 for an unknown word, and -1 when nothing was found. For kind
// 0, word is the text from the error position on; for kind 1, it is the word's internal name.
struct ValidationCase {
    const char* expression;
    bool valid;
    std::int32_t kind;
    const char* word;
};

TEST_F(CalculationTest, ValidationNamesTheUnreadableRestOrTheUnknownWord)
{
    // Validation needs no element, so references to absent parameters or properties still pass.
    // Keywords are case-sensitive, so "Width" is unknown. "\"Höhe\"" reads as text, while the bare
    // Höhe stops at 'ö', leaving "öhe". "width + ?" stops at the '+', so the quoted rest is "+ ?".
    const ValidationCase cases[] = {
        {"width + ?", false, 0, "+ ?"},
        {"foo*2", false, 1, "foo"},
        {"parameter(\"X\")", true, -1, ""},
        {"parameter(\"X\")[1]", true, -1, ""},
        {"property(\"G::X\") + storeyHeight * widthReveal", true, -1, ""},
        {"", false, 0, ""},
        {"parameter", false, 1, "parameterparameter"},
        {"width + Width", false, 1, "Width"},
        {"2x", false, 0, "x"},
        {"name + \"Höhe\" + Höhe", false, 0, "öhe"},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.expression);
        Calculation calculation(String(c.expression), nullptr);
        EXPECT_EQ(calculation.validate(), c.valid);
        EXPECT_EQ(calculation.getErrorKind(), c.kind);
        EXPECT_STREQ(calculation.getOffendingWord().cStr(), c.word);
    }
}

TEST_F(CalculationTest, ATextNestedTooDeeplyIsUnreadableFromTheRefusedGroup)
{
    const std::string tooDeep = "width + " + std::string(migration::MaxCalculationNesting + 1, '(') + "1" +
                                std::string(migration::MaxCalculationNesting + 1, ')');
    Calculation calculation(String(tooDeep.c_str()), element.get());
    EXPECT_TRUE(calculation.evaluate().isUndefined());
    EXPECT_FALSE(calculation.validate());
    EXPECT_EQ(calculation.getErrorKind(), 0);
    // "width + " is 8 characters and the first limit's worth of parentheses still read, so the
    // offending word starts at the refused parenthesis, offset 8 + limit, and runs to the end.
    EXPECT_EQ(std::string(calculation.getOffendingWord().cStr()), tooDeep.substr(8 + migration::MaxCalculationNesting));
}

TEST_F(CalculationTest, TheErrorAlertQuotesTheWordAndTheNoun)
{
    struct Case {
        const char* expression;
        const char* text;
    };
    // An unknown word (kind 1) "specifies an unknown property", and an unreadable rest (kind 0)
    // "contains an unknown word". Both insert the given noun after "The" and quote the word, which
    // keeps its inner blank, as in "$2 $1".
    for (const Case& c : {Case{"foo", "The Parameter Calculation specifies an unknown property 'foo'"},
                          Case{"width $", "The Parameter Calculation contains an unknown word '$'"},
                          Case{"width $2 $1", "The Parameter Calculation contains an unknown word '$2 $1'"}}) {
        Calculation calculation(String(c.expression), nullptr);
        ASSERT_FALSE(calculation.validate());
        calculation.reportError(String("Parameter Calculation"));
        // Alerts accumulate across calls, so back() is the one this call added.
        ASSERT_FALSE(DG::AlertScript::GetRecords().empty());
        EXPECT_EQ(DG::AlertScript::GetRecords().back().title, "Error");
        EXPECT_EQ(DG::AlertScript::GetRecords().back().text, c.text);
    }
}

TEST_F(CalculationTest, NothingIsShownBeforeAFailedValidation)
{
    std::size_t shown = DG::AlertScript::GetRecords().size();
    Calculation fresh(String("foo"), nullptr);
    // Before validate the kind is -1, and reportError then shows nothing, just as after a
    // validation that succeeded.
    EXPECT_EQ(fresh.getErrorKind(), -1);
    fresh.reportError(String("Parameter Calculation"));
    Calculation valid(String("width"), nullptr);
    EXPECT_TRUE(valid.validate());
    valid.reportError(String("Parameter Calculation"));
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), shown);
}

TEST_F(CalculationTest, AValidationThatFailsThroughAnExceptionWritesNothing)
{
    // Called before allocation failures begin, so whatever it prepares already exists and the
    // failures hit validate itself.
    migration::calculationKeywords();
    Calculation calculation(String("foo * 2"), nullptr);
    GS::MemoryManager::FailAllocationsFrom(1);
    bool valid = calculation.validate();
    // Failures are reset before any assertion, so the checks and their messages can allocate
    // again.
    GS::MemoryManager::ResetFailures();
    EXPECT_FALSE(valid);
    // An exception inside validate leaves the same state as no validation at all: false, kind -1,
    // an empty word and no alert.
    EXPECT_EQ(calculation.getErrorKind(), -1);
    EXPECT_TRUE(calculation.getOffendingWord().isEmpty());
    std::size_t shown = DG::AlertScript::GetRecords().size();
    calculation.reportError(String("Parameter Calculation"));
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), shown);
}

}  // namespace
}  // namespace orvanta
