/*
 * Checks the full request list. Each request appears once, and its display kind (first, both, own
 * or none) matches an expected table, with any request not named there expected to show nothing.
 * It also checks that the start-up check reads a ShowFirst or ShowOwn entry as the request it
 * wraps.
 */
#include "standin/RequestHandlers.h"
#include "standin/api/AllRequests.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using namespace API::Requests;

using KindBySelector = std::map<std::string, std::string>;

// Reads the selector's bytes from the highest down as four characters, so 0x41424344 becomes
// "ABCD".
std::string selectorText(API::Selector selector)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((selector >> shift) & 0xFF);
    return text;
}

// Shown::Nothing, and any value outside the cases, falls through to "none".
std::string kindText(Shown shown)
{
    switch (shown) {
    case Shown::First:
        return "first";
    case Shown::Both:
        return "both";
    case Shown::Own:
        return "own";
    case Shown::Nothing:
        break;
    }
    return "none";
}

template <typename... Listed>
KindBySelector kindsOf(RequestList<Listed...>)
{
    KindBySelector kinds;
    // RequestOf and Listing take each entry apart into its request's selector and its kind. A
    // selector listed twice fails the emplace and is reported.
    for (const auto& [selector, shown] : {std::pair{RequestOf<Listed>::selector, Listing<Listed>::shown}...})
        EXPECT_TRUE(kinds.emplace(selectorText(selector), kindText(shown)).second)
            << selectorText(selector) << " listed twice";
    return kinds;
}

// Each assignment overwrites the "none" set beforehand. A request missing from the list adds a new
// key instead, which the size check catches.
template <typename... Request>
void shows(KindBySelector& expected, const std::string& kind)
{
    ((expected[selectorText(Request::selector)] = kind), ...);
}

TEST(RequestList, TheLogDescribesEachRequestAsItsOwnListOfShownRequestsDid)
{
    // The log's lists before the request list carried them; every other
    // request of the table shows nothing.
    const KindBySelector listed = kindsOf(AllRequests());
    // Every listed request starts as "none"; the three groups below then mark their own.
    KindBySelector expected;
    for (const auto& entry : listed)
        expected[entry.first] = "none";
    shows<GetElementAnyDatabase, GetElement, CreateElement, GetDefaultElement, ChangeDefaultElement, GetElementHeader,
          GetElementUserData, SetElementUserData, GetElementBox, ElementRequestRPAS, ElementRequestDRWE, RedrawElement,
          GetElementPartIdentity, DecomposeElement, ObserveElement, GetElementPartName, GetElementFullId, GetElementId,
          GetElementLinks, GetTypedRelations, GetConnectedElements, GetElementMemo, OpenParameterEdit,
          ChangeParameterValue, PairElements, UnpairElements, DrawElementPrimitives, DrawSymbolPrimitives,
          GetNeighbourPoint, ListElements, TestElementFilter, DeleteElements, ReserveElements, ReleaseElements,
          LockElements, UnlockElements, GroupElements, UngroupElements, BringToFront, BringForward, SendToBack,
          SendBackward, GetElementLinkValues, RemoveElementLink, CreateElementLink, ChangeCurrentDatabase,
          ChangeCurrentWindow, GetDatabaseInfo, ChangeDatabaseInfo, CreateDatabase, DeleteDatabase, ChangeSelection,
          HighlightElements, ChangeStorey>(expected, "first");
    shows<ChangeElement, SetNavigatorItemPosition, CreateNavigatorItem, ChangeNavigatorItem, OpenProcessWindow,
          SetProcessPhase>(expected, "both");
    shows<EditElements, GetNeighbourType>(expected, "own");
    // Unequal sizes mean a request named above is absent from AllRequests.
    ASSERT_EQ(listed.size(), expected.size()) << "a request above is missing from the request list";
    for (const auto& [selector, kind] : expected)
        EXPECT_EQ(listed.at(selector), kind) << selector;
}

TEST(RequestList, TheStartUpCheckReadsATaggedEntryAsItsRequest)
{
    using Listed = RequestList<ShowFirst<GetElement>, GetElementHeader, ShowOwn<EditElements>>;
    API::RequestHandlers handlers;
    // EditElements still has no handler, so the check must fail on it.
    handlers.onEach<GetElement, GetElementHeader>([](API::Selector, void*, void*) { return API::NoError; });
    EXPECT_THROW(handlers.checkAnswersExactly(Listed()), std::logic_error);
    handlers.on<EditElements>([](void*, void*) { return API::NoError; });
    // This passes only if ShowFirst<GetElement> and ShowOwn<EditElements> count as GetElement and
    // EditElements.
    EXPECT_NO_THROW(handlers.checkAnswersExactly(Listed()));
}

}  // namespace
