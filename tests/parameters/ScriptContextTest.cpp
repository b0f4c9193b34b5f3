// Attribute statements of a GDL script: when an attribute is written, as a
// literal or through a parameter of the library part being written, and
// which parameter each mode finds or makes.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "foundation/DataBufferOut.h"
#include "foundation/TracedException.h"
#include "parameters/AttributeStatement.h"
#include "parameters/FillParameter.h"
#include "parameters/LineStyleParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/PenParameter.h"
#include "parameters/ScriptContext.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace parameterstest {

namespace {

using namespace orvanta;

// Builds a heap attribute of the given type, with index as its link. Any type without its own
// case, Material included, yields a Material. The caller owns the result, and write uses it for
// one call only.
std::unique_ptr<Attribute> attributeOf(attribute_id type, std::int16_t index)
{
    switch (type) {
    case AttributeType::Pen:
        return std::make_unique<Pen>(AttributeLink(index, type));
    case AttributeType::LineStyle:
        return std::make_unique<LineStyle>(AttributeLink(index, type));
    case AttributeType::Fill:
        return std::make_unique<Fill>(AttributeLink(index, type));
    case AttributeType::Finish:
        return std::make_unique<Finish>(AttributeLink(index, type));
    default:
        return std::make_unique<Material>(AttributeLink(index, type));
    }
}

// One call of writeAttributeStatement and the text it must write.
struct Step {
    // Label streamed with a failed expectation, so the failing row of a step table can be found.
    const char* what;
    attribute_id type;
    std::int16_t index;
    // Pen slot passed on to writeAttributeStatement; steps for other kinds pass 0.
    std::int32_t slot;
    // When true, repeating the current value in the same slot writes nothing. Pen 5 written twice
    // gives a pen statement and then empty text.
    bool onlyIfChanged;
    // False writes the bare value with its tabs and no newline. The inline line-style step with
    // indent 1 gives a tab followed by 4.
    bool asStatement;
    // Number of leading tabs; 2 puts two tab characters before pen 5.
    std::int16_t indent;
    // Exact text the call must produce; empty means nothing may be written.
    const char* expected;
};

// "name=v1,v2;..." of the list's parameters, in order.
std::string listText(const ParameterList& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Parameter& parameter = *list.at(i);
        // The semicolon goes only between parameters, so an empty list gives empty text. Row
        // values follow the equals sign, joined by commas and read from column 0 only. For
        // example, lt1 holding 4 and lt7 holding 9 give lt1=4;lt7=9.
        text += (text.empty() ? "" : ";") + std::string(parameter.getName().cStr()) + "=";
        for (std::uint64_t row = 0; row < parameter.getRowCount(); ++row)
            text += (row == 0 ? "" : ",") + std::string(parameter.getText(row, 0).cStr());
    }
    return text;
}

// Runs inside the in-process host and gives its project a Finish attribute, which the literal test
// needs to tell a named surface from a numbered one.
class ScriptContextTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        Specification::addCreator(AttributeType::Finish, &Finish::create);
        // Index 7 is then written by name, as material "Brick", while index 9 has no entry and
        // comes out as material 9.
        host.getProject().getAttributes().put(AttributeType::Finish, 7, "Brick");
    }

    // Writes one step into a fresh text and returns it. Each step is checked on its own output,
    // while the context carries state from step to step.
    std::string write(ScriptContext& context, const Step& step)
    {
        String text;
        {
            // out lives only in this block, so text is read back after the buffer has been
            // destroyed.
            DataBufferOut out(text);
            // The attribute temporary lives until the end of this full expression, which covers
            // the whole call.
            writeAttributeStatement(*attributeOf(step.type, step.index), out, context, step.indent, step.slot,
                                    step.onlyIfChanged, step.asStatement);
        }
        return text.cStr();
    }

    void run(ScriptContext& context, const std::vector<Step>& steps)
    {
        // Steps share one context in order, so each is judged against the current values the
        // earlier steps left behind.
        for (const Step& step : steps)
            EXPECT_EQ(write(context, step), step.expected) << step.what;
    }
};

constexpr attribute_id PenType = AttributeType::Pen;
constexpr attribute_id LineType = AttributeType::LineStyle;
constexpr attribute_id FillType = AttributeType::Fill;
constexpr attribute_id FinishType = AttributeType::Finish;
constexpr attribute_id MaterialType = AttributeType::Material;

}  // namespace

// Every kind is set to Literal with empty names, so no parameter list is needed and the context is
// built on nullptr.
TEST_F(ScriptContextTest, LiteralValuesAreWrittenOnlyWhenTheyChange)
{
    ScriptContext context(nullptr);
    // Non-pen kinds all use slot 0.
    for (attribute_id type : {LineType, FillType, FinishType, MaterialType})
        context.setParameter(type, String(), String(), ScriptContext::Literal, 0);
    // Each of the PenSlots pen slots is made literal as well, apart from the kinds above.
    for (std::int32_t slot = 0; slot < ScriptContext::PenSlots; ++slot)
        context.setPenParameter(slot, String(), String(), ScriptContext::Literal);
    // Index 0 and negative indexes write nothing, whether asStatement is true or false. A Material
    // writes its bare number with no keyword.
    run(context, {
                     {"a pen", PenType, 5, 0, false, true, 2, "\t\tpen 5\n"},
                     {"the same pen again", PenType, 5, 0, true, true, 2, ""},
                     {"another pen", PenType, 6, 0, true, true, 2, "\t\tpen 6\n"},
                     {"a named surface", FinishType, 7, 0, true, true, 0, "material \"Brick\"\n"},
                     {"a surface without a name", FinishType, 9, 0, true, true, 0, "material 9\n"},
                     {"a building material has no keyword", MaterialType, 3, 0, true, true, 0, "3\n"},
                     {"an inline value keeps its tabs", LineType, 4, 0, true, false, 1, "\t4"},
                     {"index 0 is not written", FillType, 0, 0, true, true, 0, ""},
                     {"a negative index is not written", FillType, -2, 0, true, false, 0, ""},
                 });
    // Unwritten values leave the current one as it was.
    EXPECT_EQ(context.getCurrent(FillType), 0xFFFC);
    // The inline line-style write produced no statement, yet it still made 4 the current value.
    EXPECT_EQ(context.getCurrent(LineType), 4);

    // Literal pens repeat nothing across slots.
    run(context, {{"the same pen in slot 2", PenType, 6, 2, true, true, 0, ""}});
}

// Each case runs on its own parameter list and context, and every write passes onlyIfChanged. The
// final list text shows which parameters were found, made or changed.
TEST_F(ScriptContextTest, ModesChooseTheParameterThatCarriesTheValue)
{
    struct Case {
        const char* what;
        attribute_id type;
        // Either a named mode or a plain number. By the results below, 1 and 2 read that many
        // digits after the name, and -5 reads all of them.
        std::int32_t mode;
        const char* name;
        std::function<void(ParameterList&)> given;
        std::vector<std::pair<std::int16_t, const char*>> writes;  // index, statement
        // Expected listText after all writes; empty when no parameter may be made.
        const char* list;
    };
    // Gives lt1 holding 4 and lt7 holding 9. Numbered mode 2 then makes lt8, one past the highest
    // number, for index 3, and reuses lt7 for index 9.
    const auto lineTypes = [](ParameterList& list) {
        list.append(std::make_unique<LineStyleParameter>(String("lt1"), std::int16_t{4}));
        list.append(std::make_unique<LineStyleParameter>(String("lt7"), std::int16_t{9}));
    };
    // With lt12 present, reading two digits or all digits finds 12 and makes lt13, while reading
    // one digit finds 1 and makes lt2.
    const auto twelve = [](ParameterList& list) {
        list.append(std::make_unique<LineStyleParameter>(String("lt12"), std::int16_t{5}));
    };
    // In single mode the one parameter takes each new index, so fillA ends at 4. A same-named
    // parameter of another kind is passed over, so a second fillA is appended. Array mode adds a
    // row for each new index and names it by its 1-based position, pens[1] for row 0. Existing
    // mode makes nothing: with no parameter, the literal is written.
    const Case cases[] = {
        {"single: made on an empty list, then reused",
         FillType,
         ScriptContext::Single,
         "fillA",
         [](ParameterList&) {},
         {{3, "fill fillA\n"}, {4, "fill fillA\n"}},
         "fillA=4"},
        {"single: a parameter of another kind is not taken",
         FillType,
         ScriptContext::Single,
         "fillA",
         [](ParameterList& list) { list.append(std::make_unique<PenParameter>(String("fillA"), std::int16_t{2})); },
         {{3, "fill fillA\n"}},
         "fillA=2;fillA=3"},
        {"array: a row per index, found again",
         PenType,
         ScriptContext::Array,
         "pens",
         [](ParameterList&) {},
         {{3, "pen pens[1]\n"}, {4, "pen pens[2]\n"}, {3, "pen pens[1]\n"}},
         "pens=3,4"},
        {"array: a first value of 0 always takes the first row",
         PenType,
         ScriptContext::Array,
         "pens",
         [](ParameterList& list) {
             // The first row holds 0 and the second is set to 5. Writing 5 still takes the first
             // row and overwrites its 0, so the list ends as pens=5,5 instead of reusing the
             // second row.
             auto pens = std::make_unique<PenParameter>(String("pens"), String(), std::int16_t{0}, 0, 2, 1, true);
             pens->setValue(5, 1, 0);
             list.append(std::move(pens));
         },
         {{5, "pen pens[1]\n"}},
         "pens=5,5"},
        {"array: found by name ignoring case",
         PenType,
         ScriptContext::Array,
         "PENS",
         [](ParameterList& list) {
             // A one-row array named pens holding 2. The lookup by PENS still finds it, and the
             // statement uses the stored spelling.
             list.append(std::make_unique<PenParameter>(String("pens"), String(), std::int16_t{2}, 0, 1, 1, true));
         },
         {{2, "pen pens[1]\n"}},
         "pens=2"},
        {"numbered: the next number, or the one holding the index",
         LineType,
         2,
         "lt",
         lineTypes,
         {{3, "line_type lt8\n"}, {9, "line_type lt7\n"}},
         "lt1=4;lt7=9;lt8=3"},
        {"numbered: two digits read", LineType, 2, "lt", twelve, {{3, "line_type lt13\n"}}, "lt12=5;lt13=3"},
        {"numbered: one digit read", LineType, 1, "lt", twelve, {{3, "line_type lt2\n"}}, "lt12=5;lt2=3"},
        {"numbered: every digit read below -4", LineType, -5, "lt", twelve, {{3, "line_type lt13\n"}}, "lt12=5;lt13=3"},
        {"existing: none gives the literal",
         LineType,
         ScriptContext::Existing,
         "lt",
         [](ParameterList&) {},
         {{3, "line_type 3\n"}},
         ""},
        {"existing: an array is used as an array",
         LineType,
         ScriptContext::Existing,
         "lt",
         [](ParameterList& list) {
             // An existing array lt holding 2 gains a second row for 3, which is written as lt[2].
             list.append(std::make_unique<LineStyleParameter>(String("lt"), String(), std::int16_t{2}, 0, 1, 1, true));
         },
         {{3, "line_type lt[2]\n"}},
         "lt=2,3"},
        {"a parameter takes index 0 too",
         FillType,
         ScriptContext::Single,
         "fillA",
         [](ParameterList&) {},
         {{0, "fill fillA\n"}},
         "fillA=0"},
        {"an empty name gives the literal",
         FillType,
         ScriptContext::Single,
         "",
         [](ParameterList&) {},
         {{3, "fill 3\n"}},
         ""},
    };
    // A fresh list per case keeps the parameters made by one case out of the next.
    for (const Case& c : cases) {
        ParameterList list;
        c.given(list);
        ScriptContext context(&list);
        // The list pointer given to the context is where found and made parameters live; every
        // case uses slot 0 and the same description.
        context.setParameter(c.type, String(c.name), String("description"), c.mode, 0);
        for (const auto& [index, statement] : c.writes)
            EXPECT_EQ(write(context, {c.what, c.type, index, 0, true, true, 0, ""}), statement) << c.what;
        EXPECT_EQ(listText(list), c.list) << c.what;
    }
}

// Pen slots 0 and 2 are backed by single parameters, and slot 3 is literal. A parameter-backed
// slot writes again when the slot changes, even if the pen index does not: 4 in slot 0 and then 4
// in slot 2 writes both names. The literal slot 3 then repeats nothing, and slot 4, past the slots
// that were set, writes the number.
TEST_F(ScriptContextTest, AParameterBackedPenSlotIsWrittenAgainAfterAnotherSlot)
{
    ParameterList list;
    ScriptContext context(&list);
    context.setPenParameter(0, String("contourPen"), String(), ScriptContext::Single);
    context.setPenParameter(2, String("fillPen"), String(), ScriptContext::Single);
    context.setPenParameter(3, String(), String(), ScriptContext::Literal);
    run(context, {
                     {"slot 0", PenType, 4, 0, true, true, 0, "pen contourPen\n"},
                     {"the same pen in slot 2", PenType, 4, 2, true, true, 0, "pen fillPen\n"},
                     {"again in slot 2", PenType, 4, 2, true, true, 0, ""},
                     {"the same pen in literal slot 3", PenType, 4, 3, true, true, 0, ""},
                     {"a slot beyond 3 is written literally", PenType, 5, 4, true, true, 0, "pen 5\n"},
                 });
    // Both parameters end up holding 4, and nothing was made for slots 3 or 4.
    EXPECT_EQ(listText(list), "contourPen=4;fillPen=4");
    // Slot 2 stays current even after the writes in slots 3 and 4.
    EXPECT_EQ(context.getCurrentPenSlot(), 2);
}

// A fill in this mode writes nothing, even with onlyIfChanged false and an indent. It is never
// reported as changed, and its current value is left untouched.
TEST_F(ScriptContextTest, NeverWrittenKindsWriteNothingAndAreNeverDue)
{
    ScriptContext context(nullptr);
    context.setFillParameter(String("f"), String(), ScriptContext::Never);
    run(context, {{"a fill in mode -4", FillType, 12, 0, false, true, 2, ""}});
    EXPECT_FALSE(context.isChanged(Fill(AttributeLink(std::int16_t{12}, FillType)), 0));
    EXPECT_EQ(context.getCurrent(FillType), 0xFFFC);
}

// setParameter routes each type to its own mode, name and description. reset clears modes and
// current values but keeps names, descriptions and the linear gradient name.
TEST_F(ScriptContextTest, SettingsDispatchByTypeCodeAndResetKeepsTheNames)
{
    ScriptContext context(nullptr);
    const std::pair<attribute_id, std::int32_t> kinds[] = {
        {PenType, 3}, {FillType, 0}, {FinishType, 0}, {LineType, 0}, {MaterialType, 0}};
    // Modes 1 to 5 in table order give each kind a distinct mode, so a setting routed to the wrong
    // kind shows up in the reads below.
    std::int32_t mode = 1;
    for (const auto& [type, slot] : kinds)
        context.setParameter(type, String("n"), String("d"), mode++, slot);
    // Mode 9 for Layer and for pen slot 4 must not reach anything read below: Layer reads 0 and
    // pen slot 3 keeps mode 1.
    context.setParameter(AttributeType::Layer, String("n"), String("d"), 9, 0);
    context.setParameter(PenType, String("n"), String("d"), 9, 4);
    mode = 1;
    for (const auto& [type, slot] : kinds)
        EXPECT_EQ(context.getMode(type, slot), mode++) << int(type);
    // Only pen slot 3 was set, so slot 0 reads 0.
    EXPECT_EQ(context.getMode(PenType, 0), 0);
    EXPECT_EQ(context.getMode(AttributeType::Layer, 0), 0);

    context.setCurrent(PenType, 6, 3);
    context.setCurrent(FillType, 2, 0);
    context.setLinearGradientName(String("g"));
    // hasCurrent is per slot: the pen became current in slot 3 only.
    EXPECT_TRUE(context.hasCurrent(PenType, 3));
    EXPECT_FALSE(context.hasCurrent(PenType, 0));
    EXPECT_EQ(context.getCurrent(PenType), 6);

    // After reset the current pen is 0 and the pen slot -1. The fill returns to the same value an
    // untouched fill reads.
    context.reset(nullptr);
    for (const auto& [type, slot] : kinds) {
        EXPECT_EQ(context.getMode(type, slot), 0) << int(type);
        EXPECT_STREQ(context.getName(type, slot).cStr(), "n") << int(type);
        EXPECT_STREQ(context.getDescription(type, slot).cStr(), "d") << int(type);
    }
    EXPECT_EQ(context.getCurrent(PenType), 0);
    EXPECT_EQ(context.getCurrentPenSlot(), -1);
    EXPECT_EQ(context.getCurrent(FillType), 0xFFFC);
    EXPECT_STREQ(context.getLinearGradientName().cStr(), "g");
}

TEST_F(ScriptContextTest, AnArrayRowPastASingleValueIsAnError)
{
    // The array mode finds the single value by name; a second index would
    // need a second row, which a single value does not have.
    ParameterList list;
    list.append(std::make_unique<PenParameter>(String("pens"), std::int16_t{3}));
    ScriptContext context(&list);
    context.setPenParameter(0, String("pens"), String(), ScriptContext::Array);
    EXPECT_EQ(write(context, {"the same index", PenType, 3, 0, true, true, 0, ""}), "pen pens\n");
    // An exception of any other type escapes the catch and fails the test.
    try {
        write(context, {"another index", PenType, 4, 0, true, true, 0, ""});
        ADD_FAILURE() << "no exception";
    } catch (const TracedException& exception) {
        EXPECT_STREQ(exception.getType().cStr(), "out_of_range");
    }
    // The failed write leaves the single value at 3 and adds no row.
    EXPECT_EQ(listText(list), "pens=3");
}

// Null comes back for a missing list, an empty name, and the Literal and Never modes, and none of
// these calls adds to the list.
TEST_F(ScriptContextTest, MakeAttributeParameterRefusesWhatItCannotUse)
{
    ParameterList list;
    const Fill fill(AttributeLink(std::int16_t{3}, FillType));
    const Pen pen(AttributeLink(std::int16_t{3}, PenType));
    // row starts at 7 so that a refused call resetting it to 0 is visible.
    std::uint64_t row = 7;
    EXPECT_EQ(makeAttributeParameter(fill, nullptr, String("f"), String(), ScriptContext::Single, row), nullptr);
    EXPECT_EQ(row, 0u);
    EXPECT_EQ(makeAttributeParameter(fill, &list, String(), String(), ScriptContext::Single, row), nullptr);
    EXPECT_EQ(makeAttributeParameter(fill, &list, String("f"), String(), ScriptContext::Literal, row), nullptr);
    EXPECT_EQ(makeAttributeParameter(fill, &list, String("f"), String(), ScriptContext::Never, row), nullptr);
    EXPECT_EQ(list.size(), 0u);

    // A new parameter carries the description; a single value has no columns.
    Parameter* made = makeAttributeParameter(pen, &list, String("p"), String("Pen"), 3, row);
    ASSERT_NE(made, nullptr);
    // Mode 3 with the name p on an empty list gives the name p1.
    EXPECT_STREQ(made->getName().cStr(), "p1");
    EXPECT_STREQ(made->getDescription().cStr(), "Pen");
    EXPECT_EQ(made->getType(), 11u);
    EXPECT_FALSE(made->isArray());
}

}  // namespace parameterstest
