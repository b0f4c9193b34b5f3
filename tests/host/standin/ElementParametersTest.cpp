// An element's parameters in the project file: the list of names, types and
// values reads back to the very records the host hands out, records the list
// cannot say stay records, and a bad list is refused with its place.

#include "standin/ElementMemoParts.h"
#include "standin/ElementParameters.h"
#include "standin/HostProject.h"

#include "host/gsroot/MemoryManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using API::StoredParameter;
using Memo = API::MemoParts;
using nlohmann::json;

// columns 0 means a single value. Otherwise the values form rows of that width, e.g. six numbers
// with columns 3 make two rows of three.
StoredParameter parameter(std::uint32_t type, const std::string& name, std::vector<double> numbers,
                          std::vector<std::string> texts = {}, std::int32_t columns = 0)
{
    StoredParameter made;
    made.type = type;
    made.name = name;
    made.numbers = std::move(numbers);
    made.texts = std::move(texts);
    made.columns = columns;
    return made;
}

// Changes the bytes of one memo part.
void changePart(Memo& memo, const std::string& name, const std::function<void(std::string&)>& change)
{
    // bytes() is copied into a local string, edited, and stored back with set.
    std::string bytes = memo[name].bytes();
    change(bytes);
    memo[name].set(bytes);
}

// The memo parts the host keeps of a parameter handle: the records with
// their grid handles nulled, each grid as a part of its own.
Memo memoOfHandle(const std::vector<StoredParameter>& parameters)
{
    // The handle's bytes are copied into records, one LibraryParameter per parameter, with record
    // i at offset i * sizeof record.
    GSHandle handle = API::parameterHandle(parameters);
    std::string records(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
    Memo memo;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        API::LibraryParameter record;
        // memcpy avoids reading the struct in place from string storage that may not be suitably
        // aligned for it.
        std::memcpy(static_cast<void*>(&record), records.data() + i * sizeof record, sizeof record);
        // Only array parameters carry a grid handle to split out.
        if (record.arrayFlag != API::ParArray)
            continue;
        // A non-empty grid becomes its own part "params[i].array"; a null or empty grid gets no
        // part.
        if (record.array != nullptr && BMGetHandleSize(record.array) > 0)
            memo["params[" + std::to_string(i) + "].array"].set(
                std::string(*record.array, static_cast<std::size_t>(BMGetHandleSize(record.array))));
        // Nulling the pointer keeps the record bytes independent of where the host put the grid,
        // so two memos built from equal lists compare equal.
        record.array = nullptr;
        std::memcpy(records.data() + i * sizeof record, static_cast<const void*>(&record), sizeof record);
    }
    // Grid bytes were copied above, before the handle and its grids are disposed.
    API::disposeParameterHandle(&handle);
    // An empty parameter list leaves the memo without a "params" part.
    if (!records.empty())
        memo["params"].set(records);
    return memo;
}

TEST(ElementParameters, ListsReadBackAsTheRecordsTheHostHandsOut)
{
    StoredParameter described = parameter(API::ParPenType, "penContour", {7.0});
    described.description = "Contour pen \u00e6";
    described.flags = 3;
    // The expected texts have keys in alphabetical order because nlohmann::json objects are
    // ordered maps by default. Integer grid values appear as 1.0, a boolean's 1.0 appears as true,
    // and a title has no "value" key.
    const struct {
        const char* what;
        std::vector<StoredParameter> parameters;
        const char* expected;
    } cases[] = {
        {"lengths",
         {parameter(API::ParLengthType, "A", {0.6}), parameter(API::ParLengthType, "B", {0.7})},
         R"([{"name":"A","type":"length","value":0.6},{"name":"B","type":"length","value":0.7}])"},
        {"a text",
         {parameter(API::ParTextType, "finishName", {}, {"Eiche \u00e6"})},
         R"([{"name":"finishName","type":"text","value":"Eiche æ"}])"},
        {"a boolean",
         {parameter(API::ParBooleanType, "on", {1.0})},
         R"([{"name":"on","type":"boolean","value":true}])"},
        {"a grid of numbers",
         {parameter(API::ParIntegerType, "grid", {1, 2, 3, 4, 5, 6}, {}, 3)},
         R"([{"name":"grid","type":"integer","value":[[1.0,2.0,3.0],[4.0,5.0,6.0]]}])"},
        {"a grid of texts",
         {parameter(API::ParTextType, "names", {}, {"a", "", "c\u00e6", "d"}, 2)},
         R"([{"name":"names","type":"text","value":[["a",""],["cæ","d"]]}])"},
        {"description and flags",
         {described},
         R"([{"description":"Contour pen æ","flags":3,"name":"penContour","type":"pen","value":7.0}])"},
        {"a title without value", {parameter(API::ParTitleType, "Sizes", {})}, R"([{"name":"Sizes","type":"title"}])"},
        {"a name of the whole field",
         {parameter(API::ParRealType, std::string(31, 'n'), {2.5})},
         R"([{"name":"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn","type":"real","value":2.5}])"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Memo records = memoOfHandle(test.parameters);
        // Every case here must be expressible as a list, so a missing value is a failure.
        const std::optional<json> list = API::parametersToJson(records);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->dump(), test.expected);
        // read starts with an unrelated part, "gables", to show that parametersFromJson replaces
        // only the parameter parts.
        Memo read{{"gables", API::PackedBytes("kept")}};
        API::parametersFromJson(json::parse(test.expected), "parameters", read);
        Memo expected = records;
        expected["gables"].set("kept");
        EXPECT_EQ(read, expected) << "the same records, other parts kept";
        EXPECT_TRUE(API::holdsParameters(records, test.parameters));
    }
}

// Random lists of every type, single values and grids: the list form reads
// back to the records the host's own conversion makes.
TEST(ElementParameters, RandomListsReadBackAsTheHostsRecords)
{
    // A fixed seed makes any failing round reproducible.
    std::mt19937 random(35);
    std::uniform_int_distribution<std::uint32_t> type(API::ParIntegerType, API::ParMaterialType);
    std::uniform_int_distribution<int> small(0, 3);
    std::uniform_real_distribution<double> number(-1e6, 1e6);
    for (int round = 0; round < 200; ++round) {
        std::vector<StoredParameter> parameters;
        // small gives 0 to 3, and the loop runs down to 0 inclusive, so each list has one to four
        // parameters.
        for (int i = small(random); i >= 0; --i) {
            StoredParameter made;
            made.type = type(random);
            made.name = "p" + std::to_string(round) + "_" + std::to_string(i);
            made.flags = static_cast<std::int16_t>(small(random));
            if (small(random) == 0)
                made.description = "d" + std::to_string(i);
            const bool grid = small(random) == 0;
            // A grid has 1 to 4 columns and 1 to 4 rows; cells is their product, e.g. 3 columns
            // and 2 rows give 6 cells.
            made.columns = grid ? 1 + small(random) : 0;
            const int cells = grid ? made.columns * (1 + small(random)) : 1;
            const bool valueless = made.type == API::ParSeparatorType || made.type == API::ParTitleType;
            // Separators and titles get values only when they are grids. As single parameters they
            // stay valueless.
            for (int cell = 0; cell < cells && (grid || !valueless); ++cell)
                if (made.type == API::ParTextType)
                    made.texts.push_back(std::string(static_cast<std::size_t>(small(random)), 'x'));
                else
                    made.numbers.push_back(made.type == API::ParBooleanType ? small(random) % 2 : number(random));
            parameters.push_back(made);
        }
        SCOPED_TRACE(round);
        const Memo records = memoOfHandle(parameters);
        const std::optional<json> list = API::parametersToJson(records);
        ASSERT_TRUE(list.has_value());
        Memo read;
        // The list goes through its text form and back, as it would through the project file.
        API::parametersFromJson(json::parse(list->dump()), "parameters", read);
        EXPECT_EQ(read, records);
    }
}

// Lists with and without grids taken over a memo that held other grids:
// the memo keeps the records with their grid handles nulled, each grid as a
// part of its own, and nothing of what it held before.
TEST(ElementParameters, TakenHandlesKeepTheirRecordsAndGridsOnly)
{
    std::mt19937 random(1603);
    std::uniform_int_distribution<int> small(0, 3);
    std::uniform_real_distribution<double> number(-1e6, 1e6);
    for (int round = 0; round < 300; ++round) {
        std::vector<StoredParameter> parameters;
        // Even rounds may include grids; odd rounds never do, which covers replacing old grids
        // with none.
        const bool grids = round % 2 == 0;
        for (int i = small(random); i >= 0; --i) {
            const std::string name = "p" + std::to_string(i);
            if (grids && small(random) == 0)
                parameters.push_back(parameter(API::ParRealType, name, {number(random), number(random)}, {}, 1));
            else if (small(random) == 0)
                parameters.push_back(parameter(API::ParTextType, name, {}, {"t"}));
            else
                parameters.push_back(parameter(API::ParLengthType, name, {number(random)}));
        }
        // The memo starts with old records, old grids at indices 0 and 7, and an unrelated part.
        // Afterwards only "paragraphs" is expected to survive, even for index 7 when there are
        // fewer parameters.
        Memo stored;
        stored["params"].set("old records");
        stored["params[0].array"].set("old grid");
        stored["params[7].array"].set("old grid");
        stored["paragraphs"].set("kept");
        GSHandle handle = API::parameterHandle(parameters);
        API::takeParameters(handle, stored);
        // The test still disposes the handle itself after takeParameters.
        API::disposeParameterHandle(&handle);
        Memo expected = memoOfHandle(parameters);
        expected["paragraphs"].set("kept");
        SCOPED_TRACE(round);
        EXPECT_EQ(stored, expected);
    }
}

TEST(ElementParameters, RecordsTheListCannotSayStayRecords)
{
    // The good memo holds a length and a one-row grid of two reals, so it has "params" and
    // "params[1].array".
    const Memo good = memoOfHandle(
        {parameter(API::ParLengthType, "A", {0.6}), parameter(API::ParRealType, "grid", {1.0, 2.0}, {}, 2)});
    // Copies the good memo and reads its first record. It then lets the change edit that record or
    // the memo, and writes the record back, unchanged for cases that edit only the memo.
    const auto changed = [&good](const std::function<void(API::LibraryParameter&, Memo&)>& change) {
        Memo memo = good;
        API::LibraryParameter record;
        std::memcpy(static_cast<void*>(&record), memo["params"].bytes().data(), sizeof record);
        change(record, memo);
        changePart(memo, "params", [&record](std::string& bytes) {
            std::memcpy(bytes.data(), static_cast<const void*>(&record), sizeof record);
        });
        return memo;
    };
    const struct {
        const char* what;
        Memo memo;
    } cases[] = {
        {"an unknown type", changed([](API::LibraryParameter& record, Memo&) { record.typeId = 99; })},
        {"bytes after the name's end", changed([](API::LibraryParameter& record, Memo&) { record.name[5] = 'x'; })},
        {"a reserved byte", changed([](API::LibraryParameter& record, Memo&) { record.reserved[0] = 1; })},
        {"a grid shorter than its sizes", changed([](API::LibraryParameter&, Memo& memo) {
             // The grid part keeps one double although its record promises two.
             changePart(memo, "params[1].array", [](std::string& bytes) { bytes.resize(sizeof(double)); });
         })},
        {"a grid without its part", changed([](API::LibraryParameter&, Memo& memo) { memo.erase("params[1].array"); })},
        {"records cut short", changed([](API::LibraryParameter&, Memo& memo) {
             // Dropping a byte leaves "params" short of a whole number of records.
             changePart(memo, "params", [](std::string& bytes) { bytes.pop_back(); });
         })},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // None of these memos can be put as a list, so parametersToJson gives no value.
        EXPECT_FALSE(API::parametersToJson(test.memo).has_value());

        // The project file keeps them byte for byte.
        API::HostProject project;
        // Placing the memo on an element and saving and loading the project must return it byte
        // for byte.
        API::HostElement& placed = project.addElement(API::ObjectType);
        placed.memo = test.memo;
        API::HostProject loaded;
        std::string error;
        ASSERT_TRUE(loaded.loadText(project.saveText(), &error)) << error;
        EXPECT_EQ(loaded.findElement(placed.record.header.guid)->memo, test.memo);
    }
}

// An add-on may give a single value grid sizes of 1 by 1: the list keeps
// them, so a migrated element is not written as a block of record bytes.
TEST(ElementParameters, SingleValuesWithGridSizesStayInTheList)
{
    Memo memo =
        memoOfHandle({parameter(API::ParLengthType, "A", {0.6}), parameter(API::ParTextType, "finish", {}, {"Oak"})});
    // Both records get grid sizes 1 by 1 while keeping single values.
    changePart(memo, "params", [](std::string& bytes) {
        for (std::size_t i = 0; i < 2; ++i) {
            API::LibraryParameter record;
            std::memcpy(static_cast<void*>(&record), bytes.data() + i * sizeof record, sizeof record);
            record.dim1 = 1;
            record.dim2 = 1;
            std::memcpy(bytes.data() + i * sizeof record, static_cast<const void*>(&record), sizeof record);
        }
    });
    const std::optional<json> list = API::parametersToJson(memo);
    ASSERT_TRUE(list.has_value());
    // The list keeps those sizes as "dimensions" [1, 1].
    EXPECT_EQ((*list)[0]["dimensions"], json::array({1, 1}));

    API::HostProject project;
    API::HostElement& placed = project.addElement(API::ObjectType);
    placed.memo = memo;
    const std::string text = project.saveText();
    // No "memo" key in the saved text shows the parts went out as a list rather than as record
    // bytes.
    EXPECT_EQ(text.find("\"memo\""), std::string::npos);
    API::HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(text, &error)) << error;
    EXPECT_EQ(loaded.findElement(placed.record.header.guid)->memo, memo);
}

TEST(ElementParameters, ABadListIsRefusedWithItsPlace)
{
    // Each message starts with the path passed as the second argument, "parameters", followed by
    // the index and field at fault. A 33-byte name is refused as longer than 32 bytes.
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {R"({"name": "A"})", "parameters: expected an array of parameters"},
        {R"([{"name": "A"}])", "parameters[0]: a parameter needs a \"name\" and a \"type\""},
        {R"([{"name": "A", "type": "lenght"}])", "parameters[0].type: unknown parameter type \"lenght\""},
        {R"([{"name": "A", "type": 17}])", "parameters[0].type: unknown parameter type 17"},
        {R"([{"name": "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg", "type": "length"}])",
         "parameters[0].name: longer than 32 bytes"},
        {R"([{"name": "A", "type": "length", "value": "wide"}])", "parameters[0].value: expected a number"},
        {R"([{"name": "A", "type": "text", "value": 3}])", "parameters[0].value: expected a text"},
        {R"([{"name": "A", "type": "real", "value": []}])", "parameters[0].value: expected rows of values"},
        {R"([{"name": "A", "type": "real", "value": [[1, 2], [3]]}])", "parameters[0].value[1]: expected a row of 2"},
        {R"([{"name": "A", "type": "real", "value": [[1, "x"]]}])", "parameters[0].value[0][1]: expected a number"},
        {R"([{"name": "A", "type": "real", "index": 40000}])", "parameters[0].index: 40000 is out of range"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.list);
        // The memo already holds "params". After the refusal it must still read "earlier", so a
        // refused list changes nothing.
        Memo memo{{"params", API::PackedBytes("earlier")}};
        try {
            API::parametersFromJson(json::parse(test.list), "parameters", memo);
            // Reaching this line means the list was accepted.
            ADD_FAILURE() << "not refused";
        } catch (const std::runtime_error& refusal) {
            EXPECT_EQ(std::string(refusal.what()), test.message);
        }
        EXPECT_EQ(memo.at("params").bytes(), "earlier") << "the memo stays as it was";
    }
}

}  // namespace
