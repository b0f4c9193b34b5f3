// Parameter lists: lookups, the library part's parameter handle in both
// directions (single values, grids, texts), and taking values and changed
// defaults from other lists.

#include "host/api/LibraryRecords.h"
#include "foundation/TracedException.h"
#include "parameters/AngleParameter.h"
#include "parameters/BooleanParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/ParameterLink.h"
#include "parameters/ParameterList.h"
#include "parameters/PenParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/RealSetting.h"
#include "parameters/StringParameter.h"
#include "parameters/TitleParameter.h"
#include "support/MemoryLeakCheck.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

namespace parametertest {

namespace {

using orvanta::Parameter;
using orvanta::ParameterList;
using orvanta::String;

// Tests ParameterList on its own: lookups by name, edits by position, the round trip through the
// library part's parameter handle, and reading records as the host lays them out. It also covers
// merging with a part's new defaults, taking values from another list, and copying one parameter.
// make and listOf build mixed lists in one expression, and lengthOf reads a length by name. The
// fixture's leak check runs around every test, so each handle a test makes must be released within
// it.
template <class P, class... Args>
std::unique_ptr<Parameter> make(Args... args)
{
    // The arguments are taken by value and passed on as copies. Each call yields a base pointer,
    // so listOf can take parameters of mixed types.
    return std::make_unique<P>(args...);
}

template <class... Parameters>
ParameterList listOf(Parameters&&... parameters)
{
    ParameterList list;
    (list.append(std::forward<Parameters>(parameters)), ...);
    // The fold appends in argument order, so the list's order is the order written.
    return list;
}

double lengthOf(const ParameterList& list, const char* name)
{
    const auto* length = dynamic_cast<const orvanta::LengthParameter*>(list.find(String(name)));
    // The value -1.0 stands for a name that is missing or not a length.
    return length != nullptr ? length->getValue() : -1.0;
}

class ParameterListTest : public MemoryLeakTest {};

TEST_F(ParameterListTest, LookupsIgnoreCaseAndAnswerNotFoundOrNull)
{
    ParameterList list;
    list.append(make<orvanta::LengthParameter>(String("Width"), 1.0));
    list.append(make<orvanta::RealParameter>(String("ratio"), 0.5));
    // A null parameter is not appended, so the size stays 2.
    list.append(nullptr);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.indexOf(String("width")), 0u);
    EXPECT_EQ(list.indexOf(String("depth")), ParameterList::NotFound);
    EXPECT_EQ(ParameterList().indexOf(String("width")), ParameterList::NotFound);
    // find ignores case just as indexOf does, and hands back the stored object itself.
    EXPECT_EQ(list.find(String("RATIO")), list.at(1));
    // at answers null past the end instead of throwing.
    EXPECT_EQ(list.at(5), nullptr);
    // set past the end appends. Setting index 0 afterwards replaces the first entry, leaving
    // three.
    list.set(make<orvanta::RealParameter>(String("third"), 3.0), 10);
    EXPECT_EQ(list.size(), 3u);
    list.set(make<orvanta::RealParameter>(String("first"), 1.0), 0);
    EXPECT_EQ(list.at(0)->getName(), "first");
    // Erasing past the end does nothing, and erasing index 0 removes first, leaving two.
    list.erase(9);
    list.erase(0);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.findParameter(String("Ratio")), nullptr);  // the exact lookup
}

TEST_F(ParameterListTest, TheHandleFormKeepsEveryTypeSingleAndInGrids)
{
    ParameterList list;
    list.append(make<orvanta::IntegerParameter>(String("count"), std::int16_t(7)));
    list.append(make<orvanta::LengthParameter>(String("A"), 0.9));
    list.append(make<orvanta::AngleParameter>(String("angle"), 45.0));
    list.append(make<orvanta::BooleanParameter>(String("on"), true));
    list.append(make<orvanta::FinishParameter>(String("surface"), std::int16_t(12)));
    list.append(make<orvanta::PenParameter>(String("pen"), std::int16_t(3)));
    list.append(make<orvanta::StringParameter>(String("label"), String("Oak")));
    list.append(make<orvanta::TitleParameter>(String("Geometry")));
    // This is a grid of six values in two columns: three rows, with cell (2, 1) holding the last
    // value, 0.6.
    auto grid = std::make_unique<orvanta::LengthParameter>(String("steps"), 0.0);
    grid->setValues({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, 2);
    list.append(std::move(grid));
    auto texts = std::make_unique<orvanta::StringParameter>(String("names"), String());
    // This is a text grid of one column and three rows, with an empty text in the middle row.
    texts->setValues({String("a"), String(""), String("ccc")}, 1);
    list.append(std::move(texts));
    list.at(1)->setDescription(String("Width"));

    GSHandle handle = nullptr;
    // writeHandle makes a new handle. It is disposed before the checks, so the read list must hold
    // its own values.
    ASSERT_TRUE(list.writeHandle(handle));
    ParameterList read;
    ASSERT_TRUE(read.readHandle(handle));
    API::disposeParameterHandle(&handle);
    // Equality compares names and values. The loop below adds the exact class of each entry, in
    // order.
    EXPECT_TRUE(read == list);
    const std::type_index types[] = {typeid(orvanta::IntegerParameter), typeid(orvanta::LengthParameter),
                                     typeid(orvanta::AngleParameter),   typeid(orvanta::BooleanParameter),
                                     typeid(orvanta::FinishParameter),  typeid(orvanta::PenParameter),
                                     typeid(orvanta::StringParameter),  typeid(orvanta::TitleParameter),
                                     typeid(orvanta::LengthParameter),  typeid(orvanta::StringParameter)};
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(std::type_index(testsupport::dynamicType(*read.at(i))), types[i]) << i;
    EXPECT_EQ(read.at(1)->getDescription(), "Width");
    // The finish parameter's type code is checked as read, apart from its class.
    EXPECT_EQ(read.at(4)->getType(), 9u);
    const auto* steps = dynamic_cast<const orvanta::LengthParameter*>(read.at(8));
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->getRowCount(), 3u);
    EXPECT_DOUBLE_EQ(steps->getValue(2, 1), 0.6);
}

// Random lists of every kind of value, single and in grids: each record of
// the handle is, byte for byte, what the parameter writes over a record that
// held other bytes before (so padding and unused text are zero either way).
TEST_F(ParameterListTest, TheHandlesRecordsAreThoseEachParameterWritesOverAnyRecord)
{
    // A fixed seed makes the 200 random rounds the same on every run.
    std::mt19937 random(1600);
    // This builds a text of 0 to longest random lower-case letters.
    const auto text = [&random](std::size_t longest) {
        String made;
        for (std::size_t length = random() % (longest + 1); length > 0; --length)
            made = made + String(std::string(1, static_cast<char>('a' + random() % 26)).c_str());
        return made;
    };
    for (int round = 0; round < 200; ++round) {
        ParameterList list;
        // There are up to seven parameters per round, so empty lists are written too.
        for (std::size_t count = random() % 8; count > 0; --count) {
            std::unique_ptr<Parameter> made;
            switch (random() % 4) {
            case 0:
                made = make<orvanta::LengthParameter>(text(40), static_cast<double>(random() % 1000) / 7.0);
                break;
            case 1:
                made = make<orvanta::StringParameter>(text(40), text(300));
                break;
            case 2:
                made = make<orvanta::IntegerParameter>(text(40), static_cast<std::int16_t>(random() % 100));
                break;
            default: {
                auto grid = std::make_unique<orvanta::RealParameter>(text(40), 0.0);
                // The four reals go in one or two columns, giving four rows or two.
                grid->setValues({1.0, 2.0, 3.0, 4.0}, 1 + random() % 2);
                made = std::move(grid);
                break;
            }
            }
            made->setDescription(text(300));
            made->setIndex(static_cast<std::int16_t>(random() % 50));
            made->setFlags(static_cast<std::int16_t>(random() % 4));
            list.append(std::move(made));
        }
        GSHandle handle = nullptr;
        ASSERT_TRUE(list.writeHandle(handle)) << round;
        // The loop below runs once for each list entry, so for an empty list the records are never
        // read.
        const auto* records = reinterpret_cast<const API::LibraryParameter*>(handle == nullptr ? nullptr : *handle);
        for (std::size_t i = 0; i < list.size(); ++i) {
            API::LibraryParameter written;
            // The record is filled with a pattern first, so the comparison shows that
            // toHostParameter writes every byte the handle's record holds.
            std::memset(static_cast<void*>(&written), 0xA5, sizeof written);
            ASSERT_TRUE(list.at(i)->toHostParameter(written)) << round;
            // The grids are handles of their own: compared by their bytes.
            if (records[i].arrayFlag == API::ParArray) {
                ASSERT_EQ(BMGetHandleSize(written.array), BMGetHandleSize(records[i].array)) << round;
                ASSERT_EQ(std::memcmp(*written.array, *records[i].array,
                                      static_cast<std::size_t>(BMGetHandleSize(written.array))),
                          0)
                    << round;
                // The copy made for this comparison is freed, and the handle's own grid pointer is
                // put in its place. The whole-record comparison then tests only the other fields.
                BMKillHandle(&written.array);
                written.array = records[i].array;
            }
            ASSERT_EQ(std::memcmp(&written, &records[i], sizeof written), 0) << round << " " << i;
        }
        API::disposeParameterHandle(&handle);
    }
}

TEST_F(ParameterListTest, HostRecordsAreReadAsTheHostKeepsThem)
{
    // The records are laid out by hand, as the host would hand them over.
    std::vector<API::LibraryParameter> records(3);
    records[0].typeId = API::ParIntegerType;
    std::snprintf(records[0].name, sizeof records[0].name, "big");
    records[0].value = 40000.7;  // truncated, then its low 16 bits
    records[1].typeId = API::ParTextType;
    records[1].arrayFlag = API::ParArray;
    records[1].dim1 = 2;
    records[1].dim2 = 2;
    const GS::uchar_t two[] = {u'x', 0, u'y', 0};  // two texts for four cells
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(two), &records[1].array, sizeof two);
    records[2].typeId = API::ParRealType;
    records[2].arrayFlag = API::ParArray;
    // A dim1 of 0 with a dim2 of 3 still reads as three values.
    records[2].dim1 = 0;
    records[2].dim2 = 3;
    const double three[] = {1.0, 2.0, 3.0};
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(three), &records[2].array, sizeof three);
    GSHandle handle = nullptr;
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(records.data()), &handle,
                  static_cast<GSSize>(records.size() * sizeof(API::LibraryParameter)));
    ParameterList list;
    ASSERT_TRUE(list.readHandle(handle));
    // 40000 does not fit in 16 signed bits and wraps to 40000 − 65536 = −25536.
    EXPECT_EQ(dynamic_cast<const orvanta::IntegerParameter&>(*list.at(0)).getValue(), -25536);
    const auto& texts = dynamic_cast<const orvanta::StringParameter&>(*list.at(1));
    // A 2 × 2 text grid whose buffer holds only two texts reads as four empty texts.
    EXPECT_EQ(texts.getValues(), std::vector<String>(4, String()));
    EXPECT_EQ(dynamic_cast<const orvanta::RealParameter&>(*list.at(2)).getValues().size(), 3u);

    // A record whose type has no class empties the list.
    auto* held = reinterpret_cast<API::LibraryParameter*>(*handle);
    held[2].typeId = 17;
    EXPECT_FALSE(list.readHandle(handle));
    EXPECT_EQ(list.size(), 0u);
    // A type of 0 fails the read as well.
    held[2].typeId = 0;
    EXPECT_FALSE(list.readHandle(handle));
    // A null handle reads as success.
    EXPECT_TRUE(list.readHandle(nullptr));
    // The grid buffers and the handle made here are freed by the test itself, for the leak check.
    BMKillHandle(&records[1].array);
    BMKillHandle(&records[2].array);
    BMKillHandle(&handle);
}

TEST_F(ParameterListTest, MergeBringsAUsersListToThePartsNewDefaults)
{
    using L = orvanta::LengthParameter;
    struct Case {
        double userB;
        double oldB;
        double newB;
        double resultB;
    } cases[] = {
        {2.0, 2.0, 3.0, 3.0},  // the user kept the old default: the new one comes
        {7.0, 2.0, 2.0, 7.0},  // the user's own value stays
        {7.0, 2.0, 3.0, 3.0},  // the default changed: the cell takes it over
    };
    for (const Case& c : cases) {
        // user holds a, b and x. old, the part's former defaults, holds a and b, and fresh, its
        // new defaults, holds b and c.
        ParameterList user =
            listOf(make<L>(String("a"), 5.0), make<L>(String("b"), c.userB), make<L>(String("x"), 9.0));
        const ParameterList old = listOf(make<L>(String("a"), 1.0), make<L>(String("b"), c.oldB));
        const ParameterList fresh = listOf(make<L>(String("b"), c.newB), make<L>(String("c"), 4.0));
        // After the merge, a is gone because the old part had it and the new one does not. x stays
        // as the user's own, and c arrives from the new part, giving the order b, x, c.
        user.merge(fresh, old);
        ASSERT_EQ(user.size(), 3u);
        EXPECT_EQ(user.at(0)->getName(), "b");
        EXPECT_EQ(user.at(1)->getName(), "x");
        EXPECT_EQ(user.at(2)->getName(), "c");
        EXPECT_DOUBLE_EQ(lengthOf(user, "b"), c.resultB);
    }
    // A parameter whose type changed takes the new part's form.
    ParameterList user = listOf(make<L>(String("b"), 2.0));
    // The user's b still equals the old default, but its new form is a string, so the whole
    // parameter is replaced.
    user.merge(listOf(make<orvanta::StringParameter>(String("b"), String("two"))), listOf(make<L>(String("b"), 2.0)));
    EXPECT_NE(dynamic_cast<const orvanta::StringParameter*>(user.at(0)), nullptr);
}

TEST_F(ParameterListTest, AssignValuesTakesValuesByNameAndCanSkipTheSizes)
{
    using L = orvanta::LengthParameter;
    for (const bool skipSizes : {false, true}) {
        ParameterList list = listOf(make<L>(String("A"), 1.0), make<L>(String("ZZYZX"), 1.0), make<L>(String("w"), 1.0),
                                    make<orvanta::StringParameter>(String("t"), String("x")));
        const ParameterList other =
            listOf(make<L>(String("A"), 2.0), make<L>(String("ZZYZX"), 2.0), make<L>(String("w"), 2.0),
                   make<L>(String("t"), 2.0), make<L>(String("extra"), 2.0));
        // With skipSizes true, A and ZZYZX keep 1.0 while w still takes 2.0. t keeps "x" because
        // other's t is a length, and extra is not added, so the size stays 4.
        list.assignValues(other, skipSizes, true, true);
        EXPECT_EQ(list.size(), 4u);
        EXPECT_DOUBLE_EQ(lengthOf(list, "A"), skipSizes ? 1.0 : 2.0);
        EXPECT_DOUBLE_EQ(lengthOf(list, "ZZYZX"), skipSizes ? 1.0 : 2.0);
        EXPECT_DOUBLE_EQ(lengthOf(list, "w"), 2.0);
        EXPECT_EQ(dynamic_cast<const orvanta::StringParameter&>(*list.find(String("t"))).getValue(), "x");
    }
    // A grid whose rows differ stays unless rows may change.
    auto grid = std::make_unique<L>(String("g"), 0.0);
    grid->setValues({1.0, 2.0}, 1);
    auto longer = std::make_unique<L>(String("g"), 0.0);
    longer->setValues({3.0, 4.0, 5.0}, 1);
    ParameterList list;
    list.append(std::move(grid));
    ParameterList other;
    other.append(std::move(longer));
    // With the third flag false, the 2-row grid refuses the 3-row values; with it true, the grid
    // takes them and their row count.
    list.assignValues(other, false, false, true);
    EXPECT_EQ(dynamic_cast<const L&>(*list.at(0)).getRowCount(), 2u);
    list.assignValues(other, false, true, true);
    EXPECT_EQ(dynamic_cast<const L&>(*list.at(0)).getRowCount(), 3u);
}

TEST_F(ParameterListTest, AddressingOutsideTheListThrowsWithItsOwnText)
{
    const ParameterList empty;
    ParameterList three =
        listOf(make<orvanta::RealParameter>(String("a"), 1.0), make<orvanta::RealParameter>(String("b"), 2.0),
               make<orvanta::RealParameter>(String("c"), 3.0));
    const ParameterList& constThree = three;
    const struct {
        const char* message;
        std::function<void()> call;
    } cases[] = {
        {"ParameterList::front", [&] { empty.front(); }},
        {"ParameterList::back", [&] { empty.back(); }},
        {"ParameterList::operator[]", [&] { three[5]; }},
        {"ParameterList::operator[] const", [&] { constThree[3]; }},
    };
    // Each call must throw out_of_range with a message naming the member, and the const operator
    // is named apart from the other.
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message << ": no exception";
        } catch (const orvanta::TracedException& e) {
            EXPECT_EQ(e.getType(), "out_of_range");
            EXPECT_EQ(e.getMessage(), c.message);
        }
    }
    // at is the lookup that does not throw: past the end it answers null.
    EXPECT_EQ(three.at(5), nullptr);
    EXPECT_EQ(three.front().getName(), "a");
    EXPECT_EQ(three.back().getName(), "c");
    three.insert(make<orvanta::RealParameter>(String("first"), 0.0), 0);
    // insert past the end appends, just as set does.
    three.insert(make<orvanta::RealParameter>(String("last"), 0.0), 10);
    EXPECT_EQ(three.front().getName(), "first");
    EXPECT_EQ(three.back().getName(), "last");
    EXPECT_EQ(three.size(), 5u);
}

TEST_F(ParameterListTest, SettingsGoInAndOutByName)
{
    ParameterList list = listOf(make<orvanta::RealParameter>(String("Depth"), 0.3));
    double value = 0;
    // makeSetting finds the parameter by name, ignoring case, and makes a setting for cell (0, 0).
    list.makeSetting(String("depth"), 0, 0)->getReal(value);
    EXPECT_EQ(value, 0.3);
    EXPECT_EQ(list.makeSetting(String("width"), 0, 0), nullptr);
    // setValue answers whether the name, looked up ignoring case, was found.
    EXPECT_TRUE(list.setValue(orvanta::RealSetting(0.4), String("DEPTH"), 0, 0));
    EXPECT_FALSE(list.setValue(orvanta::RealSetting(0.4), String("width"), 0, 0));
    EXPECT_EQ(dynamic_cast<const orvanta::RealParameter&>(*list.at(0)).getValue(), 0.4);
    EXPECT_EQ(list.findByLink(orvanta::ParameterLink(String("depth"))), list.at(0));
    // A link with an empty name finds nothing.
    EXPECT_EQ(list.findByLink(orvanta::ParameterLink(String(), 0, 0, 0)), nullptr);
    // clearValues resets the value to zero.
    list.clearValues();
    EXPECT_EQ(dynamic_cast<const orvanta::RealParameter&>(*list.at(0)).getValue(), 0.0);
}

TEST_F(ParameterListTest, CopyParameterTakesTheShapeAndTheRowsAsked)
{
    // The source is a 3 × 2 grid of 1 to 6, while each target starts as a single cell holding 9.
    auto source = std::make_unique<orvanta::RealParameter>(String("g"), String(), 0, 2, 0, true);
    source->setValues({1, 2, 3, 4, 5, 6}, 2);
    const ParameterList other = listOf(std::move(source));
    const struct {
        std::uint64_t rows;
        std::uint64_t column;
        bool permitted;
        std::vector<double> expected;
    } cases[] = {
        {ParameterList::NotFound, ParameterList::NotFound, true, {1, 2, 3, 4, 5, 6}},
        {1, ParameterList::NotFound, true, {1, 2, 0, 0, 0, 0}},  // the first row
        {2, 0, true, {9, 0, 0, 0, 0, 0}},                        // a column given: only the shape
        {ParameterList::NotFound, ParameterList::NotFound, false, {9}},
    };
    for (const auto& c : cases) {
        auto target = std::make_unique<orvanta::RealParameter>(String("g"), String(), 0, 1, 0, true);
        target->setValues({9}, 1);
        ParameterList list = listOf(std::move(target));
        // The name is looked up ignoring case, and rows counts the source rows to copy. NotFound
        // copies every row, while 1 copies the first row and leaves zeros in the rest of the 3 × 2
        // shape. With a column given, only the shape is taken and the target's 9 stays in the
        // first cell. When not permitted, the target is left as it was.
        list.copyParameter(other, String("G"), c.rows, c.column, c.permitted, true);
        EXPECT_EQ(dynamic_cast<const orvanta::RealParameter&>(*list.at(0)).getValues(), c.expected);
    }
}

}  // namespace

}  // namespace parametertest
