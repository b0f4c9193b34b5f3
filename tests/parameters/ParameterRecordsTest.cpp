// Parameters in the host's records: the 1,600-byte parameter record for every
// type in both shapes, grids checked against their handles, names and
// descriptions read only within their fields, the 48-byte command record and
// the 576-byte value record.

#include "host/api/LibraryRecords.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "parameters/BooleanParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/LongParameter.h"
#include "parameters/ParameterForm.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "support/MemoryLeakCheck.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace parametertest {

namespace {

using orvanta::Parameter;
using orvanta::String;

class ParameterRecordsTest : public MemoryLeakTest {};

// A record of type holding one number (or text for type 12).
API::LibraryParameter singleRecord(std::uint32_t type, double value)
{
    API::LibraryParameter record;
    record.typeId = type;
    std::strcpy(record.name, "p");
    // For the text type the text field gets "seven" with its terminator, since sizeof of the
    // literal counts that unit too, and value is left unset; every other type takes the number and
    // no text.
    if (type == API::ParTextType)
        std::memcpy(record.text, u"seven", sizeof(u"seven"));
    else
        record.value = value;
    return record;
}

// An array record of dim1 × dim2 whose grid holds bytes.
API::LibraryParameter gridRecord(std::uint32_t type, std::int32_t dim1, std::int32_t dim2, const void* bytes,
                                 GSSize size)
{
    API::LibraryParameter record;
    record.typeId = type;
    record.arrayFlag = API::ParArray;
    record.dim1 = dim1;
    record.dim2 = dim2;
    // BMPtrToHandle puts size bytes from bytes into a new handle stored in record.array; whoever
    // holds the record kills it with BMKillHandle, readable or not.
    BMPtrToHandle(static_cast<GSConstPtr>(bytes), &record.array, size);
    return record;
}

TEST_F(ParameterRecordsTest, EveryTypeRoundTripsThroughTheRecordSingleAndAsAnArray)
{
    // Indexed by type id, so classes[type] is the class expected for that id; entry 0 is empty
    // because the loop starts at type 1.
    const char* const classes[] = {"",
                                   "IntegerParameter",
                                   "LengthParameter",
                                   "AngleParameter",
                                   "RealParameter",
                                   "SwitchParameter",
                                   "ColourParameter",
                                   "IntensityParameter",
                                   "LineStyleParameter",
                                   "FinishParameter",
                                   "FillParameter",
                                   "PenParameter",
                                   "StringParameter",
                                   "BooleanParameter",
                                   "SeparatorParameter",
                                   "TitleParameter",
                                   "MaterialParameter"};
    // Ids 1 to 16 all make a parameter; 0 and 17 give nullptr, as UnknownTypesGiveNoParameter
    // shows.
    for (std::uint32_t type = 1; type <= 16; ++type) {
        SCOPED_TRACE(type);
        const API::LibraryParameter single = singleRecord(type, 3.0);
        const std::unique_ptr<Parameter> parameter = orvanta::makeParameter(single);
        ASSERT_NE(parameter, nullptr);
        // type_info::name is implementation-defined, so the class name is looked for inside it
        // rather than compared whole.
        EXPECT_NE(std::string(testsupport::dynamicType(*parameter).name()).find(classes[type]), std::string::npos);
        EXPECT_EQ(parameter->getType(), type);
        parameter->setDescription(String("Described"));
        parameter->setFlags(5);
        parameter->setIndex(9);

        // Each type is written twice from clones of one parameter: once as read, and once switched
        // to an array with two rows added and cell (2, 1) set to "1".
        for (const bool array : {false, true}) {
            std::unique_ptr<Parameter> shaped = parameter->clone();
            if (array) {
                shaped->setArray(true);
                shaped->addRows(2);
                shaped->setText(String("1"), 2, 1);
            }
            API::LibraryParameter record;
            ASSERT_TRUE(shaped->toHostParameter(record));
            EXPECT_EQ(record.typeId, type);
            EXPECT_EQ(record.flags, 5);
            EXPECT_EQ(record.index, 9);
            // The flag is expected only when the clone really became an array, since setArray may
            // leave some types single.
            EXPECT_EQ(record.arrayFlag, (array && shaped->isArray()) ? API::ParArray : 0);
            const std::unique_ptr<Parameter> read = orvanta::makeParameter(record);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(read->equals(*shaped));
            // equals does not compare names (two lengths with different names are equal in
            // ParameterTest), so the name is checked on its own.
            EXPECT_EQ(read->getName(), shaped->getName());
            EXPECT_EQ(read->getDescription(), "Described");
            EXPECT_EQ(read->getFlags(), 5);
            // Only an array record holds a handle, and it is killed for each shape so the leak
            // check sees none left.
            if (record.arrayFlag == API::ParArray)
                BMKillHandle(&record.array);
        }
    }
}

TEST_F(ParameterRecordsTest, UnknownTypesGiveNoParameter)
{
    // 0, 17 and the largest 32-bit value lie outside ids 1 to 16, so makeParameter gives nullptr
    // instead of a parameter.
    for (const std::uint32_t type : {0u, 17u, 0xFFFFFFFFu})
        EXPECT_EQ(orvanta::makeParameter(singleRecord(type, 1.0)), nullptr) << type;
}

TEST_F(ParameterRecordsTest, NumbersNarrowThroughOneConversion)
{
    // Each double goes through one saturating conversion to a 32-bit value, and the short keeps
    // the low 16 bits of it: 40000.7 truncates to 40000, which as a short is 40000 − 65536 =
    // −25536; 1e12 saturates to 2147483647, whose low 16 bits are all ones, −1; −1e12 gives
    // −2147483648, low bits 0. NaN gives 0, and any nonzero double, NaN included, reads as true.
    const struct {
        double stored;
        std::int16_t asShort;
        std::int32_t asLong;
        bool asBoolean;
    } cases[] = {
        {40000.7, -25536, 40000, true},    {-2.9, -2, -2, true},
        {std::nan(""), 0, 0, true},        {1e12, -1, 2147483647, true},
        {-1e12, 0, -2147483647 - 1, true}, {0.0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const API::LibraryParameter record = singleRecord(API::ParIntegerType, c.stored);
        const orvanta::IntegerParameter integer(record);
        EXPECT_EQ(integer.getValue(), c.asShort);
        const orvanta::LongParameter longer(record);
        EXPECT_EQ(longer.getValue(), c.asLong);
        const orvanta::BooleanParameter boolean(record);
        EXPECT_EQ(boolean.getValue(), c.asBoolean);
        API::LibraryParameter written;
        // Writing back stores the narrowed short, not the stored double, so 40000.7 comes out as
        // −25536.0.
        ASSERT_TRUE(integer.toHostParameter(written));
        EXPECT_EQ(written.value, static_cast<double>(c.asShort));
    }
}

TEST_F(ParameterRecordsTest, GridsAreCheckedAgainstTheirHandlesBeforeAnythingIsMade)
{
    const double eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const GS::uchar_t texts[] = {u'x', 0, u'y', 0};
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // A grid is readable when its cell count, each dimension below 1 counted as 1, fits the
    // handle: 4 × 2 = 8 doubles fill 64 bytes, 3 × 3 = 9 do not, and 0 × 3 counts as 1 × 3. 30000
    // × 30000 on eight bytes and the 32-bit limits are refused. Text grids count units, so 2 × 2
    // fits the four units and 5 × 1 does not.
    const struct {
        const char* name;
        std::uint32_t type;
        std::int32_t dim1;
        std::int32_t dim2;
        const void* bytes;
        GSSize size;
        bool readable;
        std::size_t values;
    } cases[] = {
        {"numbers filling the handle", API::ParRealType, 4, 2, eight, sizeof eight, true, 8},
        {"numbers inside the handle", API::ParRealType, 2, 3, eight, sizeof eight, true, 6},
        {"one number past the handle", API::ParRealType, 3, 3, eight, sizeof eight, false, 0},
        {"a dimension below 1 counts as 1", API::ParRealType, 0, 3, eight, sizeof eight, true, 3},
        {"both below 1", API::ParRealType, -5, -7, eight, sizeof eight, true, 1},
        {"30,000 squared on eight bytes", API::ParRealType, 30000, 30000, eight, 8, false, 0},
        {"the 32-bit limit in rows", API::ParRealType, most, 1, eight, sizeof eight, false, 0},
        {"the 32-bit limit in both", API::ParLengthType, most, most, eight, sizeof eight, false, 0},
        {"texts, count equal to the units", API::ParTextType, 2, 2, texts, sizeof texts, true, 4},
        {"texts, one past the units", API::ParTextType, 5, 1, texts, sizeof texts, false, 0},
        {"texts at the 32-bit limit", API::ParTextType, most, most, texts, sizeof texts, false, 0},
        {"an empty handle", API::ParIntegerType, 1, 1, eight, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API::LibraryParameter record = gridRecord(c.type, c.dim1, c.dim2, c.bytes, c.size);
        // The check and makeParameter agree in each case: a grid that fails the check gives no
        // parameter at all.
        EXPECT_EQ(orvanta::isGridReadable(record), c.readable);
        const std::unique_ptr<Parameter> parameter = orvanta::makeParameter(record);
        EXPECT_EQ(parameter != nullptr, c.readable);
        if (parameter != nullptr) {
            // The made parameter holds the clamped dim1 × dim2 cells, so −5 × −7 gives a single
            // cell.
            EXPECT_EQ(parameter->getRowCount() * parameter->getColumnCount(), c.values);
        }
        // A number form reads doubles, so a text grid fits it only when its handle holds that many.
        orvanta::RealParameter direct(String("r"), String(), 0, 1, 0, true);
        // For the 2 × 2 text case a number form would need 4 × sizeof(double) bytes, more than the
        // four text units hold, so unpack is expected to refuse it.
        const bool fitsNumbers =
            c.type != API::ParTextType || static_cast<std::size_t>(c.size) >= c.values * sizeof(double);
        EXPECT_EQ(direct.unpack(record), c.readable && fitsNumbers);
        BMKillHandle(&record.array);
    }
}

TEST_F(ParameterRecordsTest, ShortTextGridsGiveEmptyTextsAndOtherFlagsReadNothing)
{
    const GS::uchar_t two[] = {u'x', 0, u'y', 0};
    API::LibraryParameter record = gridRecord(API::ParTextType, 2, 2, two, sizeof two);
    const orvanta::StringParameter texts(record);
    // Four cells over a handle holding only two terminated texts read as four empty texts, not as
    // a partial "x" and "y".
    EXPECT_EQ(texts.getValues(), std::vector<String>(4, String()));
    record.dim1 = 1;
    record.dim2 = 2;
    // The same handle read as two cells gives both texts.
    EXPECT_EQ(orvanta::StringParameter(record).getValues(), (std::vector<String>{String("x"), String("y")}));
    BMKillHandle(&record.array);
    API::LibraryParameter noHandle;
    noHandle.arrayFlag = API::ParArray;
    noHandle.typeId = API::ParRealType;
    // An array flag with no handle reads as a parameter with no rows.
    EXPECT_EQ(orvanta::RealParameter(noHandle).getRowCount(), 0u);
    API::LibraryParameter odd = singleRecord(API::ParRealType, 2.0);
    // A flag that is neither 0 nor ParArray is not read as a grid: no rows, and pack into such a
    // record fails.
    odd.arrayFlag = 1;
    EXPECT_EQ(orvanta::RealParameter(odd).getRowCount(), 0u);
    orvanta::RealParameter packing(String("r"), 1.0);
    EXPECT_FALSE(packing.pack(odd));
}

TEST_F(ParameterRecordsTest, NamesAndDescriptionsAreReadOnlyWithinTheirFields)
{
    API::LibraryParameter record = singleRecord(API::ParRealType, 1.0);
    std::memset(record.name, 'n', sizeof record.name);  // no NUL in the field
    for (GS::uchar_t& unit : record.description)
        unit = u'd';
    record.dim1 = 77;  // the bytes after the fields are not text
    const orvanta::RealParameter parameter(record);
    // The name is read only up to its 32-byte field and the description up to 512 units, so the
    // unterminated fields stop there instead of running into dim1.
    EXPECT_EQ(parameter.getName(), String(32, 'n'));
    EXPECT_EQ(parameter.getDescription().getLength(), 512);
    // A name cut by the host inside a character keeps the whole ones.
    std::memset(record.name, 0, sizeof record.name);
    std::memset(record.name, 'a', 31);
    // 0xC3 opens a two-byte UTF-8 character whose second byte would lie past the field, so it is
    // dropped and the 31 whole characters stay.
    record.name[31] = '\xc3';
    EXPECT_EQ(orvanta::RealParameter(record).getName(), String(31, 'a'));
}

TEST_F(ParameterRecordsTest, WrittenNamesAndTextsAreCutAtWholeCharacters)
{
    // 30 ASCII bytes and a 2-byte character make 32 bytes: the character goes.
    const String name(String(30, 'a'), String("\xc3\xa9"));
    orvanta::StringParameter text(name, String(200, 'x'));
    text.setDescription(String(300, 'd'));
    API::LibraryParameter record;
    ASSERT_TRUE(text.toHostParameter(record));
    EXPECT_EQ(std::string(record.name), std::string(30, 'a'));
    // The 200-character text and the 300-character description are both written cut to 127
    // characters.
    EXPECT_EQ(String::ofField(record.text), String(127, 'x'));
    EXPECT_EQ(String::ofField(record.description), String(127, 'd'));
    // 29 + 2 = 31 bytes plus the terminator fill the 32-byte field exactly, so é is kept whole.
    const std::string exact = std::string(29, 'b') + "\xc3\xa9";
    orvanta::RealParameter fits(String(exact.c_str()), 1.0);
    ASSERT_TRUE(fits.toHostParameter(record));
    EXPECT_EQ(std::string(record.name), exact);
}

TEST_F(ParameterRecordsTest, ArraysGetAHandleThatTheRecordsOwnerFrees)
{
    orvanta::RealParameter grid(String("g"), String(), 0, 2, 0, true);
    // Four values in 2 columns make 2 rows, written as dim1 = dim2 = 2.
    grid.setValues({1, 2, 3, 4}, 2);
    API::LibraryParameter record;
    ASSERT_TRUE(grid.toHostParameter(record));
    EXPECT_EQ(record.arrayFlag, API::ParArray);
    EXPECT_EQ(record.dim1, 2);
    EXPECT_EQ(record.dim2, 2);
    ASSERT_NE(record.array, nullptr);
    // The handle holds exactly the cells, 4 × sizeof(double) bytes, with nothing around them.
    EXPECT_EQ(BMGetHandleSize(record.array), 4 * static_cast<GSSize>(sizeof(double)));
    BMKillHandle(&record.array);

    // With an allocation failure arranged, toHostParameter reports it by throwing a
    // TracedException of type "bad_alloc" rather than by returning false.
    GS::MemoryManager::FailAllocation(1);
    try {
        grid.toHostParameter(record);
        ADD_FAILURE() << "no exception";
    } catch (const orvanta::TracedException& e) {
        EXPECT_EQ(e.getType(), "bad_alloc");
    }
}

TEST_F(ParameterRecordsTest, CommandRecordsCarryKindFlagAndFirstValue)
{
    const struct {
        const char* name;
        std::unique_ptr<Parameter> parameter;
        std::int32_t kind;
        std::int32_t integer;
        double real;
        const char* text;
    } cases[] = {
        {"real", std::make_unique<orvanta::RealParameter>(String("r"), 2.75), 3, 0, 2.75, nullptr},
        {"boolean", std::make_unique<orvanta::BooleanParameter>(String("b"), true), 2, 1, 0.0, nullptr},
        {"short", std::make_unique<orvanta::IntegerParameter>(String("s"), std::int16_t(-4)), 2, -4, 0.0, nullptr},
        {"long", std::make_unique<orvanta::LongParameter>(String("l"), 70000), 2, 70000, 0.0, nullptr},
        {"text", std::make_unique<orvanta::StringParameter>(String("t"), String("Oak")), 1, 0, 0.0, "Oak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Any nonzero flags come out as flagged = 1, and reading the record back gives flags 1, so
        // the value 3 does not survive the round trip.
        c.parameter->setFlags(3);
        c.parameter->setIndex(6);
        API::CommandParameter record;
        // Booleans, shorts and longs fill longValue with the same kind, reals fill realValue, and
        // texts fill text; the unused value stays 0.
        ASSERT_TRUE(c.parameter->toCommandParameter(record));
        EXPECT_EQ(record.kind, c.kind);
        EXPECT_EQ(record.index, 6);
        EXPECT_EQ(record.flagged, 1);
        EXPECT_EQ(record.longValue, c.integer);
        EXPECT_EQ(record.realValue, c.real);
        EXPECT_EQ(std::string(record.name), c.parameter->getName().cStr());
        if (c.text != nullptr) {
            EXPECT_EQ(std::string(record.text), c.text);
        }
        const std::unique_ptr<Parameter> back = orvanta::makeCommandParameter(record);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getName(), c.parameter->getName());
        EXPECT_EQ(back->getFlags(), 1);
        // name and text point to memory the command record got from toCommandParameter; the test
        // frees both with disposePtr once the record has been read back.
        GSPtr name = const_cast<char*>(record.name);
        GSPtr text = const_cast<char*>(record.text);
        orvanta::disposePtr(name);
        orvanta::disposePtr(text);
    }
    API::CommandParameter real;
    real.kind = API::CommandParameter::Real;
    real.realValue = 2.75;
    orvanta::IntegerParameter integer(String("i"), String(), 0, 0, 0, false);
    // A real record read into an integer truncates 2.75 to 2.
    EXPECT_TRUE(integer.readCommandValue(real));
    EXPECT_EQ(integer.getValue(), 2);
    // Kind 9 is none of the kinds the cases produced, so both readCommandValue and
    // makeCommandParameter refuse it.
    real.kind = 9;
    EXPECT_FALSE(integer.readCommandValue(real));
    EXPECT_EQ(orvanta::makeCommandParameter(real), nullptr);
}

TEST_F(ParameterRecordsTest, ValueRecordsCountArrayCellsFromOne)
{
    orvanta::RealParameter grid(String("g"), String(), 0, 2, 4, true);
    grid.setValues({1, 2, 3, 4, 5, 6}, 2);
    orvanta::RealParameter single(String("s"), 7.5);
    orvanta::StringParameter text(String("t"), String("Oak"));
    // Cells are addressed from zero in the call but written from one in the record, so row 2,
    // column 0 becomes 3, 1; in row order with 2 columns it is cell 2 × 2 + 0 = 4, value 5. Single
    // and text parameters write row and column 0, and a text writes value 0.
    const struct {
        const char* name;
        Parameter& parameter;
        std::uint64_t row;
        std::uint64_t column;
        std::int32_t recordRow;
        std::int32_t recordColumn;
        double value;
    } cases[] = {
        {"array (2, 0)", grid, 2, 0, 3, 1, 5.0},
        {"array (0, 1)", grid, 0, 1, 1, 2, 2.0},
        {"single", single, 0, 0, 0, 0, 7.5},
        {"text", text, 0, 0, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API::ParameterValue record;
        c.parameter.toHostValueRecord(record, c.row, c.column);
        EXPECT_EQ(std::string(record.name), c.parameter.getName().cStr());
        EXPECT_EQ(record.row, c.recordRow);
        EXPECT_EQ(record.column, c.recordColumn);
        EXPECT_EQ(record.value, c.value);
        // Every record, numbers included, points at a text buffer.
        ASSERT_NE(record.text, nullptr);
    }
    API::ParameterValue first;
    text.toHostValueRecord(first, 0, 0);
    EXPECT_EQ(String(first.text), "Oak");
    // Value records share one text buffer: the next record overwrites it.
    API::ParameterValue second;
    orvanta::StringParameter elm(String("u"), String("Elm"));
    elm.toHostValueRecord(second, 0, 0);
    EXPECT_EQ(first.text, second.text);
    EXPECT_EQ(String(first.text), "Elm");
    API::ParameterValue outside;
    // Column 2 of a 2-column grid, the Every row and row 1 of a single value are outside, and
    // toHostValueRecord throws rather than growing as a non-const getValue does.
    EXPECT_THROW(grid.toHostValueRecord(outside, 0, 2), orvanta::TracedException);
    EXPECT_THROW(grid.toHostValueRecord(outside, Parameter::Every, 0), orvanta::TracedException);
    EXPECT_THROW(single.toHostValueRecord(outside, 1, 0), orvanta::TracedException);
}

}  // namespace

}  // namespace parametertest
