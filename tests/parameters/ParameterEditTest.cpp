// The host's parameter edit through a component parameter memo: the requests
// in order, one value record per linked cell, the host's answer taken back,
// and the edit closed on every path; and reloading a part's defaults into an
// element whose parameters were never read.

#include "support/LibraryFixture.h"

#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "foundation/TracedException.h"
#include "parameters/ComponentParameterMemo.h"
#include "parameters/LengthParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "support/MemoryLeakCheck.h"

#include <memory>
#include <string>
#include <vector>

namespace parametertest {

namespace {

using librarytest::LibraryFixture;
using orvanta::ComponentLink;
using orvanta::ElementMemoStore;
using orvanta::Parameter;
using orvanta::ParameterLink;
using orvanta::String;

// Tests how a ComponentParameterMemo runs the host's parameter edit for a library part, and how it
// stores and reloads parameters. The fixture adds a part named Shelf with lengths, a 3 × 2 length
// grid and a text column. It then gives the memo its own stored values, which differ from the
// part's, so each checked cell shows whether it came from the element or the part. EditedPart
// answers loadPart by writing its stored list into a new memo store and loading from that store.
// editRequests reduces the host's log to the edit's requests, so each test can compare what was
// sent and in which order.
constexpr std::uint64_t EveryIndex = Parameter::Every;

// A library part's own parameters, edited as the part itself (its index).
class EditedPart : public orvanta::ComponentParameterMemo {
public:
    // This is the part the memo edits; fillHostReference hands its index to the host.
    ComponentLink link;
    // These are the values loadPart gives the memo, kept apart from the part's own defaults.
    orvanta::ParameterList stored;

    ComponentLink getComponentLink() const override { return link; }
    void loadPart(std::uint64_t, ElementMemoStore*& store) override
    {
        // A new store is made on each load. The list is written into its parameter slot, and the
        // memo then loads from that store.
        store = new ElementMemoStore();
        stored.writeHandle(*store->paramsSlot());
        loadFrom(*store);
    }
    void fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const override
    {
        record.partIndex = link.getIndex();
        // useDefault is always set. The tests expect every cell not sent to come back with the
        // part's value.
        useDefault = true;
    }
};

class ParameterEditTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        API::StoredPart part;
        part.documentName = "Shelf";
        part.a = 0.9;
        part.b = 0.4;
        API::StoredParameter steps = length("steps", 0.0);
        steps.columns = 2;
        steps.numbers = {1, 2, 3, 4, 5, 6};
        API::StoredParameter labels;
        labels.type = API::ParTextType;
        labels.name = "labels";
        labels.columns = 1;
        labels.texts = {"top", "bottom"};
        part.parameters = {
            length("A", 0.9), length("B", 0.4), length("ZZYZX", 1.8), steps, length("depth", 0.3), labels};
        shelf = store().addPart(part);
        memo.link = ComponentLink(shelf, 4, &library());
        // The stored grid holds 10 to 60 in two columns, ten times the part's 1 to 6, so a cell
        // shows whether the element's or the part's value won.
        auto grid = std::make_unique<orvanta::LengthParameter>(String("steps"), String(), 0, 2, 0, true);
        grid->setValues({10, 20, 30, 40, 50, 60}, 2);
        memo.stored.append(std::make_unique<orvanta::LengthParameter>(String("A"), 0.5));
        memo.stored.append(std::move(grid));
        memo.stored.append(std::make_unique<orvanta::LengthParameter>(String("depth"), 0.35));
        // The stored texts likewise differ from the part's top and bottom.
        auto texts = std::make_unique<orvanta::StringParameter>(String("labels"), String(), 0, 1, 0, true);
        texts->setValues({String("Oak \xc3\xa9"), String("Elm")}, 1);
        memo.stored.append(std::move(texts));
        // The memo is loaded here, through getCount, before the logs are cleared, so each test's
        // log holds only the requests that test causes.
        memo.getCount();
        host.clearLogs();
    }

    // The parameter edit's requests in order, with the cells of 'CHGP'.
    std::vector<std::string> editRequests() const
    {
        std::vector<std::string> sent;
        // Only the edit's four selectors are kept. A 'CHGP' entry stands for its cell text, such
        // as name=steps, row=1, column=2; each of the others stands for its selector.
        for (const API::RequestLogEntry& entry : host.getRequestLog()) {
            const std::string selector = API::selectorText(entry.selector);
            if (selector == "CHGP")
                sent.push_back(entry.arguments);
            else if (selector == "OPAR" || selector == "GPAR" || selector == "CPAR")
                sent.push_back(selector);
        }
        return sent;
    }

    double cell(const char* name, std::uint64_t row = 0, std::uint64_t column = 0)
    {
        auto* parameter = dynamic_cast<orvanta::LengthParameter*>(memo.find(String(name)));
        // The value -1.0 marks a name that is absent or not a length, and no expected value equals
        // it.
        return parameter != nullptr ? parameter->getValue(row, column) : -1.0;
    }

    std::int32_t shelf = 0;
    EditedPart memo;
};

TEST_F(ParameterEditTest, EveryLinkedCellGoesToTheHostAndTheHostsValuesComeBack)
{
    MemoryLeakCheck leaks;
    const struct {
        const char* name;
        std::vector<ParameterLink> links;
        std::vector<std::string> sent;
        double lastStep;  // the cell (2, 1) afterwards: an edit starts from the part's defaults
    } cases[] = {
        {"no links", {}, {}, 60.0},
        {"every cell of a 3 × 2 array",
         {ParameterLink(String("steps"), EveryIndex, EveryIndex)},
         {"OPAR", "name=steps, row=1, column=1", "name=steps, row=1, column=2", "name=steps, row=2, column=1",
          "name=steps, row=2, column=2", "name=steps, row=3, column=1", "name=steps, row=3, column=2", "GPAR", "CPAR"},
         60.0},
        {"one column of every row",
         {ParameterLink(String("steps"), EveryIndex, 1)},
         {"OPAR", "name=steps, row=1, column=2", "name=steps, row=2, column=2", "name=steps, row=3, column=2", "GPAR",
          "CPAR"},
         60.0},
        {"a single value",
         {ParameterLink(String("depth"), EveryIndex, EveryIndex)},
         {"OPAR", "name=depth, row=0, column=0", "GPAR", "CPAR"},
         6.0},
        {"a link naming nothing", {ParameterLink(String(), EveryIndex, EveryIndex, 0)}, {"OPAR", "GPAR", "CPAR"}, 6.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no links nothing at all is sent, not even the opening request.
        host.clearLogs();
        // Grid cells go out counted from 1 while links count from 0, so column 1 of steps is sent
        // as column=2. A single value goes out as row=0, column=0.
        EXPECT_TRUE(memo.applyChanges(c.links, false, false));
        EXPECT_EQ(editRequests(), c.sent);
        EXPECT_FALSE(host.isParameterEditOpen());
        // Cell (2, 1) holds 60 while steps is among the cells sent. Once it is not sent, the cell
        // falls back to the part's 6.
        EXPECT_EQ(cell("steps", 2, 1), c.lastStep);
    }
    EXPECT_EQ(cell("depth"), 0.3) << "the host's answer replaces cells not sent";
    // A was never linked, so it takes the part's 0.9 over the element's 0.5.
    EXPECT_EQ(cell("A"), 0.9);
}

TEST_F(ParameterEditTest, TextCellsTravelOneAtATimeThroughTheSharedBuffer)
{
    MemoryLeakCheck leaks;
    // A single link to the text column sends each of its two rows in turn. The element's texts,
    // not the part's, are what come back.
    EXPECT_TRUE(memo.applyChange(ParameterLink(String("labels")), false, false));
    EXPECT_EQ(editRequests(), (std::vector<std::string>{"OPAR", "name=labels, row=1, column=1",
                                                        "name=labels, row=2, column=1", "GPAR", "CPAR"}));
    auto& labels = dynamic_cast<orvanta::StringParameter&>(*memo.find(String("labels")));
    EXPECT_EQ(labels.getValue(0, 0), "Oak \xc3\xa9");
    EXPECT_EQ(labels.getValue(1, 0), "Elm");
}

TEST_F(ParameterEditTest, TheEditIsClosedOnEveryPath)
{
    const struct {
        const char* name;
        API::Selector failing;
        std::vector<ParameterLink> links;
        bool answer;
        bool throws;
        std::vector<std::string> sent;
    } cases[] = {
        {"the edit cannot open", 'OPAR', {ParameterLink(String("depth"))}, false, false, {"OPAR"}},
        {"a cell is refused, the others still go",
         'CHGP',
         {ParameterLink(String("depth")), ParameterLink(String("A"))},
         false,
         false,
         {"OPAR", "name=depth, row=0, column=0", "name=A, row=0, column=0", "GPAR", "CPAR"}},
        {"the answer is refused",
         'GPAR',
         {ParameterLink(String("depth"))},
         false,
         false,
         {"OPAR", "name=depth, row=0, column=0", "GPAR", "CPAR"}},
        {"closing is refused",
         'CPAR',
         {ParameterLink(String("depth"))},
         false,
         false,
         {"OPAR", "name=depth, row=0, column=0", "GPAR", "CPAR"}},
        {"a cell outside the grid throws", 0, {ParameterLink(String("steps"), 0, 5)}, false, true, {"OPAR", "CPAR"}},
        {"a row that is no address throws",
         0,
         {ParameterLink(String("depth"), 0xFFFFFFFEu, 0)},
         false,
         true,
         {"OPAR", "CPAR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryLeakCheck leaks;
        host.clearLogs();
        host.clearFailures();
        // Each failure is injected once, so only the first request of that selector is refused.
        if (c.failing != 0)
            host.injectFailure(c.failing, API::ErrGeneral, 1);
        // A cell outside the grid, such as column 5 of two columns, throws before any cell is
        // sent, yet the close request still goes out.
        if (c.throws) {
            try {
                memo.applyChanges(c.links, false, false);
                ADD_FAILURE() << "no exception";
            } catch (const orvanta::TracedException& e) {
                EXPECT_EQ(e.getType(), "out_of_range");
            }
        } else {
            // Every refused step makes applyChanges answer false. After a refused cell the other
            // cells are still sent, but after a refused opening nothing else is.
            EXPECT_EQ(memo.applyChanges(c.links, false, false), c.answer);
        }
        EXPECT_EQ(editRequests(), c.sent);
        // A refused close leaves the host's edit open: the host did not close it.
        EXPECT_EQ(host.isParameterEditOpen(), c.failing == 'CPAR');
        // The edit is closed here so that the next case can open one.
        if (host.isParameterEditOpen())
            orvanta::Host::request('CPAR');
    }
}

TEST_F(ParameterEditTest, TheHostKeepsOneEditAtATime)
{
    // target names the fixture's part. value is left as built, and inside the edit the host
    // answers it with ErrNotFound.
    API::ParameterEditTarget target;
    target.partIndex = shelf;
    API::ParameterValue value;
    API::ParameterEditAnswer answer;
    const struct {
        API::Selector selector;
        void* argument;
        API::ErrorCode result;
    } steps[] = {
        {'CHGP', &value, API::ErrNotInEdit}, {'GPAR', &answer, API::ErrNotInEdit}, {'CPAR', nullptr, API::ErrNotInEdit},
        {'OPAR', &target, API::NoError},     {'OPAR', &target, API::ErrNotInEdit}, {'CHGP', &value, API::ErrNotFound},
        {'GPAR', &answer, API::NoError},     {'CPAR', nullptr, API::NoError},
    };
    MemoryLeakCheck leaks;
    // Outside an edit, every edit request is refused with ErrNotInEdit. A second opening while one
    // is open is refused the same way, and afterwards the answer and the close succeed.
    for (const auto& step : steps) {
        SCOPED_TRACE(API::selectorText(step.selector));
        EXPECT_EQ(orvanta::Host::request(step.selector, step.argument), step.result);
    }
    // The answer carries a parameter handle of its own, released here for the leak check.
    API::disposeParameterHandle(&answer.parameters);
}

TEST_F(ParameterEditTest, StoringReleasesTheStoresEarlierHandleOnEveryPath)
{
    // The first allocation is the records' handle, the second the grid of "steps".
    for (const std::int32_t failing : {0, 1, 2}) {
        SCOPED_TRACE(failing);
        MemoryLeakCheck leaks;
        ElementMemoStore store;
        // A first store gives the store a handle, so the second store has an earlier handle to
        // replace.
        ASSERT_TRUE(memo.storeTo(store));
        const GSHandle earlier = store.params();
        // A value of 0 leaves allocations alone, while 1 and 2 refuse the records' handle or the
        // grid's.
        GS::MemoryManager::FailAllocation(failing);
        if (failing == 0) {
            ASSERT_TRUE(memo.storeTo(store));  // the leak check shows the earlier handle released
        } else {
            EXPECT_THROW(memo.storeTo(store), orvanta::TracedException);
            EXPECT_EQ(store.params(), earlier) << "the store keeps, and later releases, its handle";
        }
        // Failures are reset before the next round and before the round's leak check runs.
        GS::MemoryManager::ResetFailures();
    }
}

TEST_F(ParameterEditTest, ReloadReadsTheElementsValuesBeforeTakingThePartsParameters)
{
    // The reload must give the same result whether or not the element's parameters were read
    // first.
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore);
        EditedPart element;
        element.link = memo.link;
        // The element starts from the memo's stored values: depth 0.35 and A 0.5, with neither
        // ZZYZX nor B present.
        element.stored = memo.stored;
        if (loadedBefore)
            element.getCount();
        // After the reload, depth keeps the element's 0.35 and A takes the part's 0.9. ZZYZX and
        // B, which stored lacks, come from the part.
        element.reload(false, true, false);
        auto* depth = dynamic_cast<orvanta::LengthParameter*>(element.find(String("depth")));
        ASSERT_NE(depth, nullptr);
        EXPECT_EQ(depth->getValue(), 0.35) << "the element's value stays";
        EXPECT_EQ(dynamic_cast<orvanta::LengthParameter&>(*element.find(String("A"))).getValue(), 0.9)
            << "the sizes take the part's";
        EXPECT_NE(element.find(String("ZZYZX")), nullptr);
        EXPECT_NE(element.find(String("B")), nullptr);
    }
}

}  // namespace

}  // namespace parametertest
