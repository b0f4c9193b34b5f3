// Custom parameter lists in XML: the written shape, reading singles and
// arrays back, the type words, and the elements that fail the whole read.

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/TracedException.h"
#include "parameters/BooleanParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/LongParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/TitleParameter.h"
#include "parameters/XMLParameter.h"
#include "parameters/XMLParameterList.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace parametertest {

namespace {

using orvanta::ParameterList;
using orvanta::String;
using orvanta::XMLParameterList;

// Writes the list under a customParameters root. The writer and stream live in an inner block, so
// both are gone before text is converted. The four false flags are passed as given.
std::string written(ParameterList& list)
{
    String text;
    {
        orvanta::DataBufferOut stream;
        stream.setTarget(text);
        orvanta::XMLWriter writer(&stream);
        XMLParameterList root(list, "customParameters");
        writer.write(root, false, false, false, false);
    }
    return text.cStr();
}

bool readInto(const std::string& text, ParameterList& list)
{
    orvanta::DataBufferIn stream(text.data(), static_cast<std::int32_t>(text.size()), 99);
    orvanta::XMLReader reader(&stream);
    XMLParameterList root(list, "customParameters");
    // Parameters read from the text are added to list, and the reader's result reports whether the
    // whole read succeeded.
    return reader.read(root);
}

// Wraps one parameter element with the given attributes and inner values in a customParameters
// root.
std::string element(const char* attributes, const char* values)
{
    return std::string("<customParameters><parameter ") + attributes + ">" + values + "</parameter></customParameters>";
}

TEST(XMLParameterList, WritesOneElementPerParameterWithAWord)
{
    ParameterList list;
    list.append(std::make_unique<orvanta::IntegerParameter>(String("W"), std::int16_t(3)));
    list.append(std::make_unique<orvanta::TitleParameter>(String("Geometry")));
    auto grid = std::make_unique<orvanta::LengthParameter>(String("steps"), String(), 0, 3, 0, true);
    grid->setValues({1, 2, 3, 4, 5, 6.5}, 3);
    list.append(std::move(grid));
    list.append(std::make_unique<orvanta::RealParameter>(String("r"), 1234567.0));
    list.append(std::make_unique<orvanta::BooleanParameter>(String("on"), true));
    // The title parameter writes no element. The length grid writes columnCount and its six values
    // in order. The real number keeps six significant digits, so 1234567 becomes 1.23457e+06, and
    // true is written as 1.
    EXPECT_EQ(written(list),
              "<customParameters>"
              "<parameter name=\"W\" type=\"short\"><value>3</value></parameter>"
              "<parameter name=\"steps\" type=\"length\" columnCount=\"3\"><value>1</value><value>2</value>"
              "<value>3</value><value>4</value><value>5</value><value>6.5</value></parameter>"
              "<parameter name=\"r\" type=\"float\"><value>1.23457e+06</value></parameter>"
              "<parameter name=\"on\" type=\"boolean\"><value>1</value></parameter>"
              "</customParameters>");

    ParameterList read;
    ASSERT_TRUE(readInto(written(list), read));
    // Four parameters come back because the title was never written.
    ASSERT_EQ(read.size(), 4u);
    const auto& steps = dynamic_cast<const orvanta::LengthParameter&>(*read.at(1));
    // Six values in three columns give two rows, and row 1, column 2 holds the last value, 6.5.
    EXPECT_EQ(steps.getRowCount(), 2u);
    EXPECT_EQ(steps.getColumnCount(), 3u);
    EXPECT_EQ(steps.getValue(1, 2), 6.5);
    EXPECT_TRUE(read.at(0)->equals(*list.at(0)));
    // The read value is 1234570, not 1234567, because the written text kept only six digits.
    EXPECT_EQ(dynamic_cast<const orvanta::RealParameter&>(*read.at(2)).getValue(), 1234570.0);
}

TEST(XMLParameterList, TypeWordsMakeTheirClasses)
{
    const struct {
        const char* word;
        const std::type_info& type;
        const char* writtenBack;
    } cases[] = {
        {"short", typeid(orvanta::IntegerParameter), "short"},
        {"long", typeid(orvanta::LongParameter), "short"},
        {"material", typeid(orvanta::FinishParameter), "material"},
        {"buildingMaterial", typeid(orvanta::MaterialParameter), "buildingMaterial"},
        {"string", typeid(orvanta::StringParameter), "string"},
    };
    // "long" reads as a LongParameter yet writes back as "short". "material" gives a
    // FinishParameter and "buildingMaterial" a MaterialParameter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        ParameterList list;
        const std::string text =
            element((std::string("name=\"p\" type=\"") + c.word + "\"").c_str(), "<value>7</value>");
        ASSERT_TRUE(readInto(text, list));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_TRUE(testsupport::dynamicType(*list.at(0)) == c.type);
        EXPECT_EQ(list.at(0)->getText(0, 0), "7");
        EXPECT_NE(written(list).find(std::string("type=\"") + c.writtenBack + "\""), std::string::npos);
    }
}

TEST(XMLParameterList, OneBadParameterFailsTheWholeRead)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a type word in another case", element("name=\"p\" type=\"Short\"", "<value>1</value>")},
        {"an unknown word", element("name=\"p\" type=\"title\"", "<value>1</value>")},
        {"values not a multiple of the columns",
         element("name=\"p\" type=\"short\" columnCount=\"2\"",
                 "<value>1</value><value>2</value><value>3</value><value>4</value><value>5</value>")},
        {"an empty name", element("name=\"\" type=\"short\"", "<value>1</value>")},
        {"no name", element("type=\"short\"", "<value>1</value>")},
        {"no values", element("name=\"p\" type=\"short\"", "")},
        {"no columns", element("name=\"p\" type=\"short\" columnCount=\"0\"", "<value>1</value>")},
        {"an empty element", "<customParameters><parameter name=\"p\" type=\"short\"/></customParameters>"},
    };
    // Type words must match case exactly, and "title" is not accepted. Five values do not fill
    // rows of 2 columns. A name must be present and non-empty, and there must be at least one
    // value and a nonzero columnCount. A self-closing element fails too.
    for (const auto& c : cases) {
        ParameterList list;
        EXPECT_FALSE(readInto(c.text, list)) << c.name;
    }
}

TEST(XMLParameterList, ReadingResetsTheListsValuesAndAppends)
{
    ParameterList list;
    list.append(std::make_unique<orvanta::RealParameter>(String("kept"), 5.0));
    // Reading into a list that already holds a parameter keeps it but resets its value, then
    // appends the read one.
    ASSERT_TRUE(readInto(element("name=\"p\" type=\"float\"", "<value>2</value>"), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(dynamic_cast<const orvanta::RealParameter&>(*list.at(0)).getValue(), 0.0);
    EXPECT_EQ(list.at(1)->getName(), "p");
}

TEST(XMLParameterList, TheWritingFormNeedsAParameter)
{
    ParameterList list;
    try {
        // Index 0 of an empty list has no parameter, so the constructor throws a TracedException
        // of type out_of_range whose message names the constructor.
        orvanta::XMLParameter parameter(list, 0);
        ADD_FAILURE() << "no exception";
    } catch (const orvanta::TracedException& e) {
        EXPECT_EQ(e.getType(), "out_of_range");
        EXPECT_EQ(e.getMessage(), "XMLParameter::XMLParameter");
    }
}

}  // namespace

}  // namespace parametertest
